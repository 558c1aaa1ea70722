#pragma once

#include <functional>
#include <memory>

#include "core/service/adverts/IAdverts.hpp"
#include "platform/events/ListenerId.hpp"

namespace quintavo {

class ILogger;
namespace platform {
class IBannerExtension;
struct BannerNotice;
}  // namespace platform

// Banners through the device's advert extension; without one, nothing is ever shown.
class AdvertsMobile final : public IAdverts {
public:
    static constexpr double CREATE_DELAY_SECONDS = 0.1;
    static constexpr int RENDER_LAYER_TYPE = 2;
    static constexpr int BANNER_SIZE_CODE = 0;
    static constexpr int BANNER_POSITION_CODE = 8;

    // Runs a task after some seconds on the global animation clock.
    using DelayedCall = std::function<void(double delaySeconds, std::function<void()> task)>;

    // The ad units per placement and platform, and the test device: configuration of the build.
    struct AdUnits {
        std::string androidInGame;
        std::string androidGameOver;
        std::string iosInGame;
        std::string iosGameOver;
        std::string testDevice;
        static AdUnits fromBuildConfig();
    };

    AdvertsMobile(std::shared_ptr<platform::IBannerExtension> extension, DelayedCall delayedCall,
                  AdUnits units = AdUnits::fromBuildConfig());
    ~AdvertsMobile() override;

    void show(const std::string& type) override;
    void hide() override;
    bool isShowingNow() const override { return _showing; }
    void destroy() override;

private:
    bool supported() const;
    void onBannerNotice(const platform::BannerNotice& notice);
    // The ad unit of a placement on this device's platform; empty for an unknown placement.
    std::string unitFor(const std::string& type) const;

    std::shared_ptr<platform::IBannerExtension> _extension;
    DelayedCall _delayedCall;
    AdUnits _units;
    std::shared_ptr<ILogger> _logger;
    platform::ListenerId _noticeListener = 0;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);  // delayed tasks check it
    bool _hidden = false;
    bool _showing = false;
};

}  // namespace quintavo
