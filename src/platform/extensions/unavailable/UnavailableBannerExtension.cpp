/*
 * Gives the fixed name "desktop", whichever desktop system the program runs on.
 */
#include "platform/extensions/unavailable/UnavailableBannerExtension.hpp"

namespace quintavo::platform {

std::string UnavailableBannerExtension::platformName() const { return "desktop"; }

}  // namespace quintavo::platform
