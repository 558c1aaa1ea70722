/*
 * Judges an address by its scheme, the character after it and its lack of blanks and control
 * characters, without parsing the host further.
 */
#include "platform/url/WebAddress.hpp"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace quintavo::platform {

namespace {

bool startsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               // std::tolower is undefined for negative values, so each char is made unsigned
               // first.
               return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
           });
}

}  // namespace

bool isWebAddress(const std::string& url) {
    std::string_view rest;
    for (std::string_view scheme : {"http://", "https://"}) {
        if (startsWithNoCase(url, scheme)) rest = std::string_view(url).substr(scheme.size());
    }
    if (rest.empty() || rest.front() == '/') return false;
    // With an unsigned parameter, bytes from 0x80 up compare above the space and pass.
    return std::none_of(url.begin(), url.end(), [](unsigned char c) { return c <= ' ' || c == 0x7F; });
}

}  // namespace quintavo::platform
