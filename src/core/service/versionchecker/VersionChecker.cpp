/*
 * Compares what an earlier run stored with the current app, cheapest test first. check() matches
 * the version key, then takes the module ids in turn; each module is looked up in the asset list,
 * and each of its assets passes through path, existence, size and digest tests. The first failure
 * ends the whole check. The bytes of a file that passes are handed to the shared storage, so the
 * check has to run before the modules are loaded for that read to be of use.
 */
#include "core/service/versionchecker/VersionChecker.hpp"

#include <filesystem>
#include <system_error>

#include "AppSettings.hpp"
#include "core/model/appdata/IAppData.hpp"
#include "core/service/filessaver/StoredAssetList.hpp"
#include "engine/gpu/utils/gpu_converter/consts/ConverterFileNames.hpp"
#include "game/GameModuleIDs.hpp"
#include "loggers/LoggerFactory.hpp"
#include "platform/files/AppStorage.hpp"
#include "platform/files/PathRules.hpp"

namespace quintavo {

using platform::PathRules;

VersionChecker::VersionChecker(std::shared_ptr<IAppData> appData,
                               std::shared_ptr<platform::AppStorage> storage)
    : _appData(std::move(appData)),
      _storage(std::move(storage)),
      _logger(LoggerFactory::getLoggerOfClassFromInstance(*this)) {}

// With version 1.2.0 on a 960 by 640 screen the key is "1.2.0__960x640", so a change of either
// screen side fails the check just as a new version does.
std::string VersionChecker::currentVersionKey() {
    return std::string(AppSettings::VERSION) + "__" + std::to_string(AppSettings::SCREEN_WIDTH) + "x" +
           std::to_string(AppSettings::SCREEN_HEIGHT);
}

bool VersionChecker::check() {
    // _appData is null after destroy(), and this test then answers before the released storage or
    // logger is touched.
    if (!_appData || !isSameAppVersion()) return false;
    for (const std::string& moduleId : GameModuleIDs::getAll()) {
        if (!areModuleFilesInPlace(moduleId)) {
            _logger->warning("Module " + moduleId + " files aren't in place, break!!!");
            return false;
        }
        _logger->debug("Module " + moduleId + " files are in place");
    }
    return true;
}

bool VersionChecker::isSameAppVersion() {
    const std::string stored = _appData->version();
    if (stored.empty()) return false;
    const std::string current = currentVersionKey();
    const bool same = stored == current;
    if (!same)
        _logger->debug("oldVersion= " + PathRules::printable(stored) + " , currentVersion= " + current);
    _logger->debug(std::string("sameAppVersion= ") + (same ? "true" : "false"));
    return same;
}

// Reads and parses the list anew for each module; nothing is kept between calls. A module listed
// with no assets passes.
bool VersionChecker::areModuleFilesInPlace(const std::string& moduleId) {
    if (!_storage->exists(ConverterFileNames::ASSETS_LIST)) {
        _logger->error("assets.xml isn't in the application storage directory!!!");
        return false;
    }
    const auto text = _storage->readText(ConverterFileNames::ASSETS_LIST);
    if (!text) {
        _logger->error("assets.xml read error the file could not be read");
        return false;
    }
    // The document owns the nodes, so module and asset below are valid only while it lives.
    pugi::xml_document list;
    const auto parsed =
        list.load_buffer(text->data(), text->size(), pugi::parse_default, pugi::encoding_utf8);
    if (!parsed) {
        _logger->error(std::string("assets.xml read error ") + parsed.description() + " at offset " +
                       std::to_string(parsed.offset));
        return false;
    }
    // A missing root gives a null node, and searching that gives a null module, so both cases end
    // in the branch below. Of two modules with the same id only the first is looked at.
    const auto module = list.child(StoredAssetList::ROOT)
                            .find_child_by_attribute(StoredAssetList::MODULE, "id", moduleId.c_str());
    if (!module) {
        _logger->error("module with ID " + moduleId + " is null!!!");
        return false;
    }
    for (const auto& asset : module.children(StoredAssetList::ASSET)) {
        if (!isAssetInPlace(moduleId, asset)) return false;
    }
    return true;
}

bool VersionChecker::isAssetInPlace(const std::string& moduleId, const pugi::xml_node& asset) {
    const std::string storedPath = asset.attribute("path").value();
    const auto name = _storage->nameOf(storedPath);
    if (!name) {
        _logger->error(
            "File from module " + moduleId +
            " names a path outside the application storage directory: " + PathRules::printable(storedPath));
        return false;
    }
    const std::filesystem::path path = _storage->root() / *name;
    if (!_storage->exists(*name)) {
        _logger->warning("File from module " + moduleId + " isn't at location " + path.string());
        return false;
    }
    // The size first, so that a file of another size is not read at all.
    std::error_code error;
    // With the error code given, a failure does not throw; it sets error, and content then stays
    // empty.
    const auto size = std::filesystem::file_size(path, error);
    const auto recorded = StoredAssetList::recordedSize(asset);
    std::optional<std::vector<uint8_t>> content;
    if (!error && recorded == size) content = _storage->readBytesFromDisk(*name);
    const auto text = [&content] {
        return std::string_view(reinterpret_cast<const char*>(content->data()), content->size());
    };
    // Empty content stands for an unreadable size, a size that differs from the record, or a
    // failed read. It must be tested before text(), which dereferences it.
    if (!content || !StoredAssetList::recordsContent(asset, text())) {
        _logger->warning("File from module " + moduleId + " at location " + path.string() +
                         " isn't the file that was written");
        return false;
    }
    // The module's files are loaded next: from these bytes.
    _storage->keepForNextRead(*name, std::move(*content));
    return true;
}

void VersionChecker::destroy() {
    _appData.reset();
    _storage.reset();
    _logger.reset();
}

}  // namespace quintavo
