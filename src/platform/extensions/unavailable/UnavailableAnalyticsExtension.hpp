#pragma once

#include "platform/extensions/IAnalyticsExtension.hpp"

namespace quintavo::platform {

// The desktop build has no analytics: unsupported, makes no tracker, sends nothing.
class UnavailableAnalyticsExtension final : public IAnalyticsExtension {
public:
    bool isSupported() const override { return false; }
    std::string version() const override;
    std::shared_ptr<IAnalyticsTracker> getTracker(const std::string& trackingId) override;
    void setDispatchInterval(double) override {}
    void setManualDispatch(bool) override {}
    void dispatch() override {}
};

}  // namespace quintavo::platform
