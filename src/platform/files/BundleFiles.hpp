#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace quintavo::platform {

// The read-only files of the app bundle, addressed by paths relative to the app folder
// ("assets/xml/assets.xml"). A path that could leave the folder (absolute, "..", empty or "."
// segments, backslashes) is refused and written to the developer trace output.
class BundleFiles final {
public:
    // The folder that holds "assets/": the program's own folder unless a test gives another.
    explicit BundleFiles(std::filesystem::path root = defaultRoot());

    // The program's folder (SDL_GetBasePath), or the current folder when SDL cannot tell.
    static std::filesystem::path defaultRoot();

    const std::filesystem::path& root() const { return _root; }
    // The full path of a bundle file, or nothing when the relative path is refused.
    std::optional<std::filesystem::path> resolve(const std::string& relativePath) const;
    bool exists(const std::string& relativePath) const;
    std::optional<std::string> readText(const std::string& relativePath) const;
    std::optional<std::vector<uint8_t>> readBytes(const std::string& relativePath) const;

private:
    std::filesystem::path _root;
};

}  // namespace quintavo::platform
