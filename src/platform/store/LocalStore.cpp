/*
 * Loads a named JSON object into memory and writes it back on flush. open checks the name, builds
 * the path and calls read, which sorts a file into three cases: absent leaves the object empty,
 * unreadable by the system throws, and readable with unusable content is moved aside. Content is
 * measured for depth before it is parsed into a tree, and _data is replaced only once both checks
 * pass.
 */
#include "platform/store/LocalStore.hpp"

#include <string>
#include <system_error>

#include "platform/files/FileIo.hpp"
#include "platform/files/PathRules.hpp"

namespace quintavo::platform {
namespace fs = std::filesystem;

namespace {

// Reads a JSON text without keeping it, stopping at its first error or at an array or object
// nested deeper than the limit. The parser itself walks iteratively, so this is safe at any depth.
class DepthCheck final : public nlohmann::json_sax<nlohmann::json> {
public:
    explicit DepthCheck(int limit) : _limit(limit) {}
    bool tooDeep() const { return _tooDeep; }

    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool key(string_t&) override { return true; }
    bool start_object(std::size_t) override { return enter(); }
    bool end_object() override { return leave(); }
    bool start_array(std::size_t) override { return enter(); }
    bool end_array() override { return leave(); }
    // Returning false ends the walk with _tooDeep still false, so broken text is left for the real
    // parse in read to reject.
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

private:
    bool enter() {
        // With a limit of 8 the eighth open bracket passes and the ninth sets the flag. The false
        // returned then stops the parser, so no later bracket can clear the flag again.
        _tooDeep = ++_depth > _limit;
        return !_tooDeep;
    }
    bool leave() {
        --_depth;
        return true;
    }

    int _limit;
    int _depth = 0;
    bool _tooDeep = false;
};

}  // namespace

LocalStore::LocalStore(fs::path folder, fs::path file) : _folder(std::move(folder)), _file(std::move(file)) {}

std::unique_ptr<LocalStore> LocalStore::open(const fs::path& appStorageFolder, const std::string& name) {
    if (!PathRules::isPlainFileName(name)) throw LocalStoreError("not a plain store name: '" + name + "'");
    fs::path folder = appStorageFolder / SUBFOLDER;
    // The constructor is private, which std::make_unique could not reach, hence the plain new.
    std::unique_ptr<LocalStore> store(new LocalStore(folder, folder / (name + ".json")));
    store->read();
    return store;
}

void LocalStore::read() {
    std::error_code ec;
    fs::file_status status = fs::status(_file, ec);
    // A missing file, or a path through something that is not a folder, is a store never written.
    if (status.type() == fs::file_type::not_found || ec == std::errc::not_a_directory) return;
    // Tested after the missing-file case, since status may set ec for a file that merely does not
    // exist.
    if (ec) throw LocalStoreError("cannot read " + _file.string() + ": " + ec.message());
    // A folder or device under this name throws and stays where it is; only regular files are ever
    // set aside on opening.
    if (status.type() != fs::file_type::regular) throw LocalStoreError("not a regular file: " + _file.string());

    const std::optional<std::string> text = FileIo::readText(_file);
    if (!text) throw LocalStoreError("cannot read " + _file.string());

    DepthCheck depth(MAX_DEPTH);
    // The result is ignored on purpose: a syntax error shows up again in the parse below, and only
    // the depth matters here.
    nlohmann::json::sax_parse(*text, &depth);
    if (depth.tooDeep()) {
        _setAsideNotice = setAside("it nests deeper than " + std::to_string(MAX_DEPTH) + " levels");
        return;
    }
    // The false turns exceptions off, so bad or empty text comes back as a discarded value. A
    // valid text such as [1] parses but is refused for not being an object.
    nlohmann::json parsed = nlohmann::json::parse(*text, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) {
        _setAsideNotice = setAside("it does not hold a JSON object");
        return;
    }
    _data = std::move(parsed);
}

std::string LocalStore::setAside(const std::string& reason) {
    // Emptied before the rename, so the store starts empty whether or not the move succeeds.
    _data = nlohmann::json::object();
    fs::path aside = _file;
    // Appends to the file name without a separator: scores.json becomes scores.json.corrupt in the
    // same folder.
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
    // Opening creates nothing on disk, so the first flush makes the folder. An existing folder is
    // no error, which is why ec is checked and not the returned bool.
    fs::create_directories(_folder, ec);
    if (ec) throw LocalStoreError("cannot make the folder " + _folder.string() + ": " + ec.message());

    if (!FileIo::writeAtomically(_file, _data.dump())) throw LocalStoreError("cannot write " + _file.string());
}

}  // namespace quintavo::platform
