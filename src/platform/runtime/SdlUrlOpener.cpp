/*
 * Checks an address before handing it to the launcher, whose result becomes the answer of
 * openUrl(). A refused address never reaches the launcher, so the check holds for a replaced
 * launcher as well as for the SDL one.
 */
#include "platform/runtime/SdlUrlOpener.hpp"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <string_view>

#include "platform/files/PathRules.hpp"
#include "platform/trace/Trace.hpp"

namespace quintavo::platform {

namespace {

bool startsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               // std::tolower is undefined for negative values, which a plain char can hold, hence
               // the casts.
               return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
           });
}

bool sdlOpen(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) == 0) return true;
    Trace::write("SdlUrlOpener: the browser could not open " + url + ": " + SDL_GetError());
    return false;
}

}  // namespace

SdlUrlOpener::SdlUrlOpener(Launcher launcher) : _launcher(launcher ? std::move(launcher) : Launcher(sdlOpen)) {}

bool SdlUrlOpener::isWebAddress(const std::string& url) {
    std::string_view rest;
    for (std::string_view scheme : {"http://", "https://"}) {
        if (startsWithNoCase(url, scheme)) rest = std::string_view(url).substr(scheme.size());
    }
    if (rest.empty() || rest.front() == '/') return false;
    return std::none_of(rest.begin(), rest.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte <= 0x20 || byte == 0x7f;
    });
}

bool SdlUrlOpener::openUrl(const std::string& url) {
    if (!isWebAddress(url)) {
        Trace::write("SdlUrlOpener: refused to open an address that is not http or https: " + PathRules::printable(url));
        return false;
    }
    return _launcher(url);
}

}  // namespace quintavo::platform
