/*
 * Checks untrusted names and paths by their text alone, without touching the disk: the path check
 * splits at "/" and holds each segment to the file-name rule.
 */
#include "platform/files/PathRules.hpp"

#include <algorithm>

namespace quintavo::platform {

namespace {
constexpr size_t MAX_NAME_BYTES = 255;

bool isControl(char c) {
    // Where char is signed, UTF-8 bytes from 0x80 up are negative and would pass for control
    // characters without this cast.
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 || byte == 0x7f;
}
}  // namespace

bool PathRules::isPlainFileName(std::string_view name) {
    if (name.empty() || name.size() > MAX_NAME_BYTES || name == "." || name == "..") return false;
    return std::none_of(name.begin(), name.end(), [](char c) { return c == '/' || c == '\\' || isControl(c); });
}

bool PathRules::isRelativePathInside(std::string_view path) {
    if (path.empty()) return false;
    size_t begin = 0;
    while (true) {
        const size_t end = path.find('/', begin);
        if (!isPlainFileName(path.substr(begin, end == std::string_view::npos ? end : end - begin))) return false;
        if (end == std::string_view::npos) return true;
        // After a trailing "/" the next segment is empty, so "a/" fails just as "a//b" does.
        begin = end + 1;
    }
}

std::string PathRules::printable(std::string_view text) {
    std::string out(text);
    std::replace_if(out.begin(), out.end(), isControl, '?');
    return out;
}

}  // namespace quintavo::platform
