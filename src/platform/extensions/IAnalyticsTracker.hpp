#pragma once

#include <optional>
#include <string>

namespace quintavo::platform {

// One tracker of the analytics extension, made for one tracking identifier. Hits are queued by the
// extension and sent at its dispatch interval.
class IAnalyticsTracker {
public:
    virtual ~IAnalyticsTracker() = default;

    virtual void setAppName(const std::string& name) = 0;
    virtual void setAppVersion(const std::string& version) = 0;

    virtual void sendView(const std::string& screenName) = 0;
    virtual void sendTiming(const std::string& category, double value, const std::optional<std::string>& name) = 0;
    virtual void sendSocial(const std::string& network, const std::string& action) = 0;
    virtual void sendException(const std::string& description, bool fatal) = 0;
};

}  // namespace quintavo::platform
