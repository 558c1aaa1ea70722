/*
 * Hands web addresses to a launcher, by default SDL's, and answers false for the rest; a refusal,
 * or a failure of the SDL call, is also traced.
 */
#include "platform/url/SdlUrlOpener.hpp"

#include <SDL.h>

#include "platform/files/PathRules.hpp"
#include "platform/trace/Trace.hpp"
#include "platform/url/WebAddress.hpp"

namespace quintavo::platform {

namespace {

bool sdlOpen(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) == 0) return true;
    Trace::write("SdlUrlOpener: the browser could not open " + url + ": " + SDL_GetError());
    return false;
}

}  // namespace

// An empty launcher selects sdlOpen, so open can call _launcher without testing it.
SdlUrlOpener::SdlUrlOpener(Launcher launcher) : _launcher(launcher ? std::move(launcher) : Launcher(sdlOpen)) {}

bool SdlUrlOpener::open(const std::string& url) {
    if (!isWebAddress(url)) {
        Trace::write("SdlUrlOpener: refused to open an address that is not http or https: " + PathRules::printable(url));
        return false;
    }
    return _launcher(url);
}

}  // namespace quintavo::platform
