/*
 * Keeps files in one folder, turning a name into a path only after checking it and leaving reads
 * and writes to FileIo. Reads and writes happen at once, while a deletion becomes a record in
 * _pending plus a queued task, which finishDeletion matches by serial number. A write first
 * settles unfinished deletions of its name and stores their outcome in the record, so the later
 * task only reports it.
 */
#include "platform/files/AppStorage.hpp"

#include <SDL.h>

#include <algorithm>
#include <memory>

#include "platform/files/FileIo.hpp"
#include "platform/files/PathRules.hpp"
#include "platform/trace/Trace.hpp"

namespace quintavo::platform {

namespace {
// Without a trailing separator, which SDL_GetPrefPath always gives: a file's parent_path() has
// none, and nameOf compares the two.
std::filesystem::path normalAbsolute(const std::filesystem::path& path) {
    std::error_code error;
    std::filesystem::path absolute = std::filesystem::absolute(path, error);
    std::filesystem::path normal = (error ? path : absolute).lexically_normal();
    // "/data/app/" has an empty filename, so parent_path() turns it into "/data/app". The root "/"
    // has no relative path and stays as it is.
    if (!normal.has_filename() && normal.has_relative_path()) normal = normal.parent_path();
    return normal;
}
}  // namespace

AppStorage::AppStorage(std::filesystem::path root, IZeroDelayQueue& tasks)
    : _root(normalAbsolute(root)), _tasks(tasks) {
    std::error_code error;
    std::filesystem::create_directories(_root, error);
    if (error) Trace::write("AppStorage: could not make " + PathRules::printable(_root.string()) + ": " + error.message());
}

AppStorage::~AppStorage() {
    for (Deletion& deletion : _pending) {
        // The task captures this, so it must not outlive the storage. A deletion with an outcome
        // is skipped, because its name may since have been written again.
        _tasks.cancel(deletion.task);
        if (!deletion.deleted) removeFile(deletion.name);
    }
}

std::filesystem::path AppStorage::defaultRoot(const std::string& organisation, const std::string& app) {
    std::unique_ptr<char, decltype(&SDL_free)> pref(SDL_GetPrefPath(organisation.c_str(), app.c_str()), SDL_free);
    if (pref) return std::filesystem::path(pref.get());
    Trace::write(std::string("AppStorage: no storage folder from SDL (") + SDL_GetError() + "), using a temporary one");
    return std::filesystem::temp_directory_path() / app;
}

bool AppStorage::isStorageName(std::string_view name) {
    // Without the suffix check, a file stored as "a.xml.~writing" would be overwritten by the next
    // write of "a.xml".
    return PathRules::isPlainFileName(name) && !name.ends_with(FileIo::TEMPORARY_SUFFIX);
}

std::vector<std::string> AppStorage::listFiles() const {
    std::vector<std::string> names;
    std::error_code error;
    for (auto it = std::filesystem::directory_iterator(_root, error); !error && it != std::filesystem::directory_iterator();
         it.increment(error)) {
        // Kept apart from the loop's error, so one entry whose type cannot be read does not end
        // the listing.
        std::error_code typeError;
        const std::string name = it->path().filename().string();
        if (std::filesystem::is_regular_file(it->symlink_status(typeError)) && isStorageName(name)) names.push_back(name);
    }
    if (error) Trace::write("AppStorage: could not list " + PathRules::printable(_root.string()) + ": " + error.message());
    std::sort(names.begin(), names.end());
    return names;
}

std::optional<std::filesystem::path> AppStorage::resolve(const std::string& name) const {
    if (!isStorageName(name)) {
        Trace::write("AppStorage: refused the file name '" + PathRules::printable(name) + "'");
        return std::nullopt;
    }
    return _root / name;
}

std::optional<std::string> AppStorage::nameOf(const std::filesystem::path& path) const {
    if (!path.is_absolute()) return std::nullopt;
    const std::filesystem::path normal = path.lexically_normal();
    const std::string name = normal.filename().string();
    if (normal.parent_path() != _root || !isStorageName(name)) return std::nullopt;
    return name;
}

bool AppStorage::exists(const std::string& name) const {
    const auto path = resolve(name);
    std::error_code error;
    return path && std::filesystem::is_regular_file(std::filesystem::symlink_status(*path, error));
}

bool AppStorage::writeBytes(const std::string& name, const std::vector<uint8_t>& bytes) {
    return write(name, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

bool AppStorage::writeText(const std::string& name, std::string_view text) { return write(name, text); }

bool AppStorage::write(const std::string& name, std::string_view bytes) {
    const auto path = resolve(name);
    if (!path) return false;
    // Must come before the write: a deletion left for its task would remove the new file.
    doQueuedDeletions(name);
    return FileIo::writeAtomically(*path, bytes);
}

std::optional<std::string> AppStorage::readText(const std::string& name) const {
    const auto path = resolve(name);
    return path ? FileIo::readText(*path, FileIo::Links::Refuse) : std::nullopt;
}

std::optional<std::vector<uint8_t>> AppStorage::readBytes(const std::string& name) const {
    const auto path = resolve(name);
    return path ? FileIo::readBytes(*path, FileIo::Links::Refuse) : std::nullopt;
}

void AppStorage::deleteFile(const std::string& name, DeleteCallback onComplete) {
    const uint64_t serial = ++_lastSerial;
    Deletion deletion{serial, 0, name, std::nullopt, std::move(onComplete)};
    // Having an outcome already, a refused name skips removeFile later and is not traced a second
    // time.
    if (!resolve(name)) deletion.deleted = false;
    // The serial stands in for a pointer or index, which would go stale as _pending grows and
    // loses records. The record is added after this call, so the task must run later.
    deletion.task = _tasks.add([this, serial] { finishDeletion(serial); });
    _pending.push_back(std::move(deletion));
}

bool AppStorage::removeFile(const std::string& name) const {
    const auto path = resolve(name);
    if (!path) return false;
    std::error_code error;
    const auto status = std::filesystem::symlink_status(*path, error);
    // Folders are turned away here because remove() would delete an empty one. For a link, it
    // removes the link and not its target.
    if (error || !(std::filesystem::is_regular_file(status) || std::filesystem::is_symlink(status))) return false;
    if (!std::filesystem::remove(*path, error)) {
        if (error) Trace::write("AppStorage: could not delete " + PathRules::printable(name) + ": " + error.message());
        return false;
    }
    return true;
}

void AppStorage::doQueuedDeletions(const std::string& name) {
    for (Deletion& deletion : _pending) {
        // With two deletions of one name queued, the first removes the file and gets true, the
        // second finds nothing and gets false. Records that already have an outcome keep it, so a
        // later write cannot change it.
        if (deletion.name == name && !deletion.deleted) deletion.deleted = removeFile(name);
    }
}

void AppStorage::finishDeletion(uint64_t serial) {
    auto found =
        std::find_if(_pending.begin(), _pending.end(), [serial](const Deletion& d) { return d.serial == serial; });
    if (found == _pending.end()) return;
    // Moved out and erased before the callback runs, since the callback may queue another deletion
    // and so change _pending.
    Deletion deletion = std::move(*found);
    _pending.erase(found);
    const bool deleted = deletion.deleted ? *deletion.deleted : removeFile(deletion.name);
    if (deletion.callback) deletion.callback(deleted);
}

}  // namespace quintavo::platform
