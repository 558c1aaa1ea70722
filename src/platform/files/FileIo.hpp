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

    // Whether a read may go through a symbolic link that the path names.
    enum class Links { Follow, Refuse };

    FileIo() = delete;

    // Nothing unless the path names a regular file (through a link only when links are followed).
    static std::optional<std::vector<uint8_t>> readBytes(const std::filesystem::path& path, Links links = Links::Follow);
    static std::optional<std::string> readText(const std::filesystem::path& path, Links links = Links::Follow);
    // Writes to a temporary file beside the target, flushes it to the disk, renames it over the
    // target and syncs the folder, so the target holds either its old content or all of the new.
    // Every step is checked; on a failure the target is untouched, the temporary file removed and
    // false returned. The one way files are written.
    static bool writeAtomically(const std::filesystem::path& path, std::string_view bytes);
};

}  // namespace quintavo::platform
