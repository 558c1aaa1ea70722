/*
 * Loads one JSON object from a file when a store is opened and writes it back on flush. open
 * checks the name, builds the path and calls read, which leaves the object empty, fills it from
 * the file, or throws so that the caller gets no store. Changes made through data() stay in memory
 * until flush is called.
 */
#include "platform/store/LocalStore.hpp"

#include <system_error>

#include "platform/files/FileIo.hpp"
#include "platform/files/PathRules.hpp"

namespace quintavo::platform {
namespace fs = std::filesystem;

LocalStore::LocalStore(fs::path folder, fs::path file) : _folder(std::move(folder)), _file(std::move(file)) {}

std::unique_ptr<LocalStore> LocalStore::open(const fs::path& appStorageFolder, const std::string& name) {
    // The name becomes part of a path, so it is checked before the disk is touched.
    if (!PathRules::isPlainFileName(name)) throw LocalStoreError("not a plain store name: '" + name + "'");
    fs::path folder = appStorageFolder / SUBFOLDER;
    // std::make_unique cannot reach the private constructor, hence the plain new.
    std::unique_ptr<LocalStore> store(new LocalStore(folder, folder / (name + ".json")));
    store->read();
    return store;
}

void LocalStore::read() {
    std::error_code ec;
    fs::file_status status = fs::status(_file, ec);
    // A missing file, or a path through something that is not a folder, is a store never written.
    if (status.type() == fs::file_type::not_found || ec == std::errc::not_a_directory) return;
    // Comes after the missing-file test, because ec may be set for a missing file too.
    if (ec) throw LocalStoreError("cannot read " + _file.string() + ": " + ec.message());
    if (status.type() != fs::file_type::regular) throw LocalStoreError("not a regular file: " + _file.string());

    const std::optional<std::string> text = FileIo::readText(_file);
    if (!text) throw LocalStoreError("cannot read " + _file.string());

    // With exceptions turned off, a syntax error comes back as a discarded value, so broken text
    // and valid JSON that is no object, such as [1], are handled alike.
    nlohmann::json parsed = nlohmann::json::parse(*text, nullptr, false);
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
    // A folder that already exists is no error here, so every flush can make this call.
    fs::create_directories(_folder, ec);
    if (ec) throw LocalStoreError("cannot make the folder " + _folder.string() + ": " + ec.message());

    if (!FileIo::writeAtomically(_file, _data.dump(2))) throw LocalStoreError("cannot write " + _file.string());
}

}  // namespace quintavo::platform
