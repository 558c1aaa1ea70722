#pragma once

#include <string>

namespace quintavo::platform {

// True for an "http://" or "https://" address (scheme in any case) with a host and no spaces or
// control characters: the only addresses the game hands to the browser.
bool isWebAddress(const std::string& url);

}  // namespace quintavo::platform
