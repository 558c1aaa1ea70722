#pragma once

#include <functional>
#include <string>

#include "platform/events/ListenerId.hpp"

namespace quintavo::platform {

enum class BannerNoticeType { LOADED, FAILED_TO_LOAD, OPENED, CLOSED };

constexpr const char* bannerNoticeTypeName(BannerNoticeType type) {
    switch (type) {
        case BannerNoticeType::LOADED: return "loaded";
        case BannerNoticeType::FAILED_TO_LOAD: return "failedToLoad";
        case BannerNoticeType::OPENED: return "opened";
        case BannerNoticeType::CLOSED: return "closed";
    }
    return "unknown";
}

// A notice about one banner, named by the id it was created with.
struct BannerNotice {
    BannerNoticeType type = BannerNoticeType::LOADED;
    std::string bannerId;
};

// The device's banner-advert extension. The settings and codes (render-layer type, operation mode,
// size and position codes) are the extension's own; a build without adverts reports itself
// unsupported and is never asked for anything else.
class IBannerExtension {
public:
    using NoticeListener = std::function<void(const BannerNotice&)>;

    virtual ~IBannerExtension() = default;

    virtual bool isSupported() const = 0;
    // The device platform's name as the extension reports it ("Android", "iOS", ...).
    virtual std::string platformName() const = 0;

    virtual void setLogging(bool enabled) = 0;
    virtual void setRenderLayerType(int type) = 0;
    virtual void setOperationMode(bool flag) = 0;
    virtual void setTestDevice(const std::string& deviceId) = 0;

    virtual void createBanner(const std::string& bannerId, const std::string& unitId, int sizeCode, int positionCode,
                              bool visible) = 0;
    virtual void showBanner(const std::string& bannerId) = 0;
    virtual void hideAllBanners() = 0;
    virtual void removeBanner(const std::string& bannerId) = 0;

    virtual ListenerId addNoticeListener(NoticeListener listener) = 0;
    virtual void removeNoticeListener(ListenerId id) = 0;
};

}  // namespace quintavo::platform
