/*
 * Answers with an empty version and a null tracker, so callers need to check isSupported first.
 */
#include "platform/extensions/unavailable/UnavailableAnalyticsExtension.hpp"

namespace quintavo::platform {

std::string UnavailableAnalyticsExtension::version() const { return ""; }

std::shared_ptr<IAnalyticsTracker> UnavailableAnalyticsExtension::getTracker(const std::string&) { return nullptr; }

}  // namespace quintavo::platform
