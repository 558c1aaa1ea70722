#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/IZeroDelayQueue.hpp"

namespace quintavo::platform {

// The app's own storage folder: files addressed by plain names directly inside it. A name with a
// separator, "." or "..", control characters, or the ending of a write in progress is refused and
// written to the developer trace output. Writes are atomic (temporary file, flushed, renamed).
// Deletions are asynchronous: they are queued and done on the next turn of the loop, and each
// reports its outcome to its callback then. Operations on one name keep the order they were asked
// in: a write of a name whose deletion is still queued first does that deletion. Its files are
// regular files themselves: a symbolic link in the folder is neither listed, nor found, nor read
// through (it may be deleted).
class AppStorage final {
public:
    using DeleteCallback = std::function<void(bool deleted)>;

    // Makes the folder when it does not exist.
    AppStorage(std::filesystem::path root, IZeroDelayQueue& tasks);
    // Deletions still queued are done now; their callbacks are dropped with the storage.
    ~AppStorage();
    AppStorage(const AppStorage&) = delete;
    AppStorage& operator=(const AppStorage&) = delete;

    // The user's folder for this app (SDL_GetPrefPath), or a folder in the temporary folder when
    // SDL cannot give one.
    static std::filesystem::path defaultRoot(const std::string& organisation, const std::string& app);
    static bool isStorageName(std::string_view name);

    const std::filesystem::path& root() const { return _root; }
    // The names of the files at the top of the folder, sorted; folders are left out.
    std::vector<std::string> listFiles() const;
    // The full path of a file, or nothing when the name is refused.
    std::optional<std::filesystem::path> resolve(const std::string& name) const;
    // The file name when the path names a file directly inside the folder (as resolve gives),
    // else nothing: how a path read back from a stored document is checked before use.
    std::optional<std::string> nameOf(const std::filesystem::path& path) const;

    bool exists(const std::string& name) const;
    bool writeBytes(const std::string& name, const std::vector<uint8_t>& bytes);
    bool writeText(const std::string& name, std::string_view text);
    std::optional<std::string> readText(const std::string& name) const;
    std::optional<std::vector<uint8_t>> readBytes(const std::string& name) const;
    // Queues the deletion of a file (never a folder); the callback hears whether a file was
    // deleted. A refused name also reports false, on the next turn like every other deletion.
    void deleteFile(const std::string& name, DeleteCallback onComplete = nullptr);
    size_t pendingDeletions() const { return _pending.size(); }

private:
    struct Deletion {
        uint64_t serial = 0;
        TaskId task = 0;
        std::string name;
        std::optional<bool> deleted;  // set once the file was dealt with
        DeleteCallback callback;
    };

    bool write(const std::string& name, std::string_view bytes);
    bool removeFile(const std::string& name) const;
    void doQueuedDeletions(const std::string& name);
    void finishDeletion(uint64_t serial);

    std::filesystem::path _root;
    IZeroDelayQueue& _tasks;
    std::vector<Deletion> _pending;
    uint64_t _lastSerial = 0;
};

}  // namespace quintavo::platform
