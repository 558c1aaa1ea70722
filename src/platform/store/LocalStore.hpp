#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

namespace quintavo::platform {

// Raised when a store cannot be opened or written.
class LocalStoreError final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A named local key-value store: one JSON object per name, kept in "<folder>/store/<name>.json".
// The object lives in memory between flushes; a flush writes a temporary file, syncs it to disk and
// renames it over the old file, so the file on disk is always either the old or the new object.
class LocalStore final {
public:
    static constexpr const char* SUBFOLDER = "store";
    // The deepest nesting a store file may hold (the top object counts as 1). The game writes
    // far less; a deeper file would make every copy and write of the object recurse that deep.
    static constexpr int MAX_DEPTH = 8;

    // Opens the store of that name. A missing file gives an empty object; a file that does not
    // hold a JSON object, or nests deeper than MAX_DEPTH, is set aside (see setAside) and the
    // store starts empty. Throws
    // LocalStoreError for a name that is not a plain file name or a file that cannot be read.
    static std::unique_ptr<LocalStore> open(const std::filesystem::path& appStorageFolder, const std::string& name);

    nlohmann::json& data() { return _data; }
    const nlohmann::json& data() const { return _data; }

    // Writes the object to disk. Throws LocalStoreError when any step fails; the object in memory
    // is kept as it is and the old file stays untouched.
    void flush();

    // Moves the store's file aside to "<name>.json.corrupt" (replacing an earlier one) and empties
    // the object. Returns the text to log about it.
    std::string setAside(const std::string& reason);
    // What happened to an unreadable file found by open, or empty when there was none.
    const std::string& setAsideNotice() const { return _setAsideNotice; }

    const std::filesystem::path& filePath() const { return _file; }

private:
    LocalStore(std::filesystem::path folder, std::filesystem::path file);
    void read();

    std::filesystem::path _folder;
    std::filesystem::path _file;
    nlohmann::json _data = nlohmann::json::object();
    std::string _setAsideNotice;
};

}  // namespace quintavo::platform
