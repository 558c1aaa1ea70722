#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quintavo::platform {

// Whole-file reads and atomic writes. Failures are written to the developer trace output.
class FileIo final {
public:
    // The ending of the temporary file a write goes to before it is renamed over the target.
    inline static const std::string TEMPORARY_SUFFIX = ".~writing";

    FileIo() = delete;

    static std::optional<std::vector<uint8_t>> readBytes(const std::filesystem::path& path);
    static std::optional<std::string> readText(const std::filesystem::path& path);
    // Writes to a temporary file beside the target, flushes it to the disk and renames it over
    // the target, so the target holds either its old content or all of the new. Every step is
    // checked; on a failure the target is untouched, the temporary file removed and false returned.
    static bool writeAtomically(const std::filesystem::path& path, std::string_view bytes);
};

}  // namespace quintavo::platform
