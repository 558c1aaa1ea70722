#pragma once

#include <memory>
#include <string>

#include "core/service/tracking/IAppTracker.hpp"
#include "interfaces/IDestroyable.hpp"

namespace quintavo {

class ILogger;
namespace platform {
class IAnalyticsExtension;
class IAnalyticsTracker;
}  // namespace platform

// Analytics hits through the device's analytics extension; without one (or when making its
// tracker fails) every operation does nothing.
class GoogleAnalyticsTracker final : public IAppTracker, public IDestroyable {
public:
    static constexpr double DISPATCH_INTERVAL = 1;

    // The tracking identifiers: configuration of the build.
    struct TrackingIds {
        std::string android;  // and every other non-iOS device
        std::string ios;
        static TrackingIds fromBuildConfig();
    };

    // isIOS chooses the iOS tracking identifier.
    GoogleAnalyticsTracker(std::shared_ptr<platform::IAnalyticsExtension> extension, bool isIOS,
                           const TrackingIds& ids = TrackingIds::fromBuildConfig());

    void startApp() override;
    void exitApp(double time) override;
    void enterMenu(const std::string& menuID) override;
    void exitMenu(const std::string& menuID, double time) override;
    void linkToSocial(const std::string& socialID) override;
    void shareHighScore(const std::string& socialID, int64_t score) override;
    void enterLevel(int32_t level) override;
    void exitLevel(int32_t level, double time, bool isGameOver) override;
    void logError(const std::string& message) override;

    void destroy() override;

private:
    std::shared_ptr<platform::IAnalyticsExtension> _extension;
    std::shared_ptr<platform::IAnalyticsTracker> _tracker;
    std::shared_ptr<ILogger> _logger;
};

}  // namespace quintavo
