#pragma once

#include <memory>
#include <string>

#include "platform/extensions/IAnalyticsTracker.hpp"

namespace quintavo::platform {

// The device's analytics extension. A build without analytics reports itself unsupported and is
// never asked for anything else. getTracker may throw when the extension cannot make one.
class IAnalyticsExtension {
public:
    virtual ~IAnalyticsExtension() = default;

    virtual bool isSupported() const = 0;
    virtual std::string version() const = 0;
    virtual std::shared_ptr<IAnalyticsTracker> getTracker(const std::string& trackingId) = 0;

    virtual void setDispatchInterval(double interval) = 0;
    // Manual dispatch sends queued hits only on dispatch(); automatic dispatch at the interval.
    virtual void setManualDispatch(bool manual) = 0;
    virtual void dispatch() = 0;
};

}  // namespace quintavo::platform
