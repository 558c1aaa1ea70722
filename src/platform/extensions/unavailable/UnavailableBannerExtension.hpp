/*
 * Fills the banner interface with empty bodies, so code written against it runs unchanged where
 * there are no adverts. It keeps no state and never sends a notice.
 */
#pragma once

#include "platform/extensions/IBannerExtension.hpp"

namespace quintavo::platform {

// The desktop build has no banner adverts: unsupported, and every request does nothing.
class UnavailableBannerExtension final : public IBannerExtension {
public:
    bool isSupported() const override { return false; }
    std::string platformName() const override;
    void setLogging(bool) override {}
    void setRenderLayerType(int) override {}
    void setOperationMode(bool) override {}
    void setTestDevice(const std::string&) override {}
    void createBanner(const std::string&, const std::string&, int, int, bool) override {}
    void showBanner(const std::string&) override {}
    void hideAllBanners() override {}
    void removeBanner(const std::string&) override {}
    // The listener is dropped, but the id is fresh and nonzero, so it can be stored and later
    // passed to removeNoticeListener.
    ListenerId addNoticeListener(NoticeListener) override { return nextListenerId(); }
    void removeNoticeListener(ListenerId) override {}
};

}  // namespace quintavo::platform
