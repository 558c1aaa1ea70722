/*
 * Gives an empty text, as there is no extension to have a version.
 */
#include "platform/extensions/unavailable/UnavailableSocialExtension.hpp"

namespace quintavo::platform {

std::string UnavailableSocialExtension::version() const { return ""; }

}  // namespace quintavo::platform
