#include "platform/store/LocalStore.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <system_error>

namespace quintavo::platform {
namespace fs = std::filesystem;

namespace {

// The name becomes a file name, so only plain names are accepted: no separators, no "..".
bool isPlainName(const std::string& name) {
    if (name.empty() || name.front() == '.') return false;
    return std::all_of(name.begin(), name.end(), [](unsigned char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
               c == '.';
    });
}

std::string errnoText(const std::string& what, const fs::path& path) {
    return what + " " + path.string() + ": " + std::strerror(errno);
}

// Writes all bytes to a new file and syncs it; throws on any short or failed step.
void writeSynced(const fs::path& path, const std::string& bytes) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) throw LocalStoreError(errnoText("cannot create", path));
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            std::string text = errnoText("cannot write", path);
            ::close(fd);
            throw LocalStoreError(text);
        }
        done += static_cast<size_t>(n);
    }
    if (::fsync(fd) != 0) {
        std::string text = errnoText("cannot sync", path);
        ::close(fd);
        throw LocalStoreError(text);
    }
    if (::close(fd) != 0) throw LocalStoreError(errnoText("cannot close", path));
}

// Makes the rename itself durable; a folder that cannot be synced only weakens durability.
void syncFolder(const fs::path& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

LocalStore::LocalStore(fs::path folder, fs::path file) : _folder(std::move(folder)), _file(std::move(file)) {}

std::unique_ptr<LocalStore> LocalStore::open(const fs::path& appStorageFolder, const std::string& name) {
    if (!isPlainName(name)) throw LocalStoreError("not a plain store name: '" + name + "'");
    fs::path folder = appStorageFolder / SUBFOLDER;
    std::unique_ptr<LocalStore> store(new LocalStore(folder, folder / (name + ".json")));
    store->read();
    return store;
}

void LocalStore::read() {
    std::error_code ec;
    fs::file_status status = fs::status(_file, ec);
    // A missing file, or a path through something that is not a folder, is a store never written.
    if (status.type() == fs::file_type::not_found || ec == std::errc::not_a_directory) return;
    if (ec) throw LocalStoreError("cannot read " + _file.string() + ": " + ec.message());
    if (status.type() != fs::file_type::regular) throw LocalStoreError("not a regular file: " + _file.string());

    std::ifstream in(_file, std::ios::binary);
    if (!in) throw LocalStoreError(errnoText("cannot open", _file));
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) throw LocalStoreError(errnoText("cannot read", _file));

    nlohmann::json parsed = nlohmann::json::parse(text.str(), nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) {
        _setAsideNotice = setAside("it does not hold a JSON object");
        return;
    }
    _data = std::move(parsed);
}

std::string LocalStore::setAside(const std::string& reason) {
    _data = nlohmann::json::object();
    fs::path aside = _file;
    aside += ".corrupt";
    std::error_code ec;
    fs::rename(_file, aside, ec);
    if (ec) return "Store file " + _file.string() + " is unreadable (" + reason + ") and could not be moved aside: " +
                   ec.message() + "; starting empty";
    return "Store file " + _file.string() + " is unreadable (" + reason + "); moved aside to " + aside.string() +
           " and starting empty";
}

void LocalStore::flush() {
    std::error_code ec;
    fs::create_directories(_folder, ec);
    if (ec) throw LocalStoreError("cannot make the folder " + _folder.string() + ": " + ec.message());

    fs::path temporary = _file;
    temporary += ".tmp";
    try {
        writeSynced(temporary, _data.dump(2));
    } catch (...) {
        fs::remove(temporary, ec);
        throw;
    }
    if (::rename(temporary.c_str(), _file.c_str()) != 0) {
        std::string text = errnoText("cannot replace", _file);
        fs::remove(temporary, ec);
        throw LocalStoreError(text);
    }
    syncFolder(_folder);
}

}  // namespace quintavo::platform
