#pragma once

#include <string>
#include <string_view>

namespace quintavo::platform {

// What a name must look like before it is joined to a root folder, so that nothing outside input
// can lead a read, write or deletion out of that folder.
class PathRules final {
public:
    PathRules() = delete;

    // One file name: not empty, not "." or "..", no "/" or "\", no control characters, at most
    // 255 bytes.
    static bool isPlainFileName(std::string_view name);
    // A relative path of plain file names joined by "/": no leading "/", no empty, "." or ".."
    // segments.
    static bool isRelativePathInside(std::string_view path);
    // The text with control characters replaced, fit for a log line.
    static std::string printable(std::string_view text);
};

}  // namespace quintavo::platform
