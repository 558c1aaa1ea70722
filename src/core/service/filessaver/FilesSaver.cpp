/*
 * Encodes a module's atlases as PNG, writes them with their XML documents into app storage and
 * notes each written file in an XML list held in memory. saveFromRasterizer opens the module's
 * entry in that list and saveModuleFiles fills it through saveXml and saveImage, which both go on
 * to store and write. The list itself reaches storage only through saveAssetsXml, so that call
 * belongs after the last module. Failures travel back as false or an empty optional, and the two
 * callback-reporting methods turn them into one event. The logger doubles as the alive mark: once
 * destroy has dropped it, the saving methods return at once.
 */
#include "core/service/filessaver/FilesSaver.hpp"

#include <exception>
#include <system_error>
#include <utility>

#include "core/service/filessaver/FilesSaverEventType.hpp"
#include "core/service/filessaver/StoredAssetList.hpp"
#include "engine/gpu/utils/gpu_converter/AtlasDocumentWriter.hpp"
#include "engine/gpu/utils/gpu_converter/ConverterXml.hpp"
#include "engine/gpu/utils/gpu_converter/consts/ConverterFileNames.hpp"
#include "loaders/types/consts/AssetTypes.hpp"
#include "loggers/LoggerFactory.hpp"
#include "platform/files/AppStorage.hpp"
#include "platform/files/FileIo.hpp"
#include "platform/files/PathRules.hpp"
#include "platform/image/PngCodec.hpp"
#include "platform/runtime/MillisecondClock.hpp"

namespace quintavo {

namespace {

using platform::PathRules;

// Borrows the bytes without copying them, so the vector must outlive the view. The length travels
// along, which lets zero bytes inside a PNG through.
std::string_view asText(const std::vector<uint8_t>& bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

}  // namespace

// The root element is made here because startModule and saveAssetsXml both work on
// document_element(), which would be a null node in an empty document.
FilesSaver::FilesSaver(std::shared_ptr<platform::AppStorage> storage)
    : _storage(std::move(storage)), _logger(LoggerFactory::getLoggerOfClassFromInstance(*this)) {
    _assetsXml.append_child(StoredAssetList::ROOT);
}

// A save that fails midway leaves the entry in the list with the assets written up to then; it
// stays there until the same module id is saved again.
void FilesSaver::saveFromRasterizer(ExportedModule module, const std::string& moduleId) {
    if (!_logger) return;
    const uint64_t start = platform::MillisecondClock::now();
    // The entry is a pugixml handle into _assetsXml, not a copy, so what the helpers append
    // through it lands in the stored list.
    const auto entry = StoredAssetList::startModule(_assetsXml.document_element(), moduleId);
    if (!saveModuleFiles(module, moduleId, entry)) {
        notify(FilesSaverEventType::ERROR_WHILE_EXPORTING);
        return;
    }
    _logger->debug("Total time encode and output data " +
                   std::to_string(platform::MillisecondClock::now() - start) + " ms.");
    notify(FilesSaverEventType::EXPORTER_DATA_COMPLETE);
}

// Stops at the first file that fails. A module with two atlases gives five files and five assets
// in this order: configuration, image 0, document 0, image 1, document 1.
bool FilesSaver::saveModuleFiles(ExportedModule& module, const std::string& id, pugi::xml_node entry) {
    if (!saveXml(ConverterFileNames::configDocument(id), module.configXml, entry,
                 ConverterFileNames::CONFIG_ASSET_ID)) {
        return false;
    }
    for (size_t i = 0; i < module.atlases.size(); ++i) {
        const auto index = static_cast<int32_t>(i);
        const std::string assetId = ConverterFileNames::atlasAssetId(index);
        ExportedAtlas& atlas = module.atlases[i];
        // Only the bitmap is moved out; atlas.subTextures is still needed for the document below.
        // Image and document share one asset id and are told apart by their type.
        if (!saveImage(ConverterFileNames::atlasImage(index, id), std::move(atlas.bitmap), entry, assetId)) return false;
        const std::string document =
            AtlasDocumentWriter::toText(AtlasVO{ConverterFileNames::atlasImagePath(index), atlas.subTextures});
        if (!saveXml(ConverterFileNames::atlasDocument(index, id), document, entry, assetId)) return false;
    }
    return true;
}

// The name is checked first, since the log line and store both dereference it.
bool FilesSaver::saveXml(const std::optional<std::string>& name, const std::string& text, pugi::xml_node entry,
                         const std::string& assetId) {
    if (!isNamed(name, entry)) return false;
    if (text.empty()) {
        _logger->error("Unable to export NULL data! path " + *name);
        return false;
    }
    return store(*name, text, entry, AssetTypes::XML, assetId);
}

// The bitmap comes by value so that it can be passed on to the storage at the end. It is encoded
// before that move, and a failed encode or write returns before the storage is given the picture.
bool FilesSaver::saveImage(const std::optional<std::string>& name, platform::Bitmap bitmap,
                           pugi::xml_node entry, const std::string& assetId) {
    if (!isNamed(name, entry)) return false;
    const auto bytes = encode(bitmap, *name);
    if (!bytes || !store(*name, asText(*bytes), entry, AssetTypes::IMG, assetId)) return false;
    // The game loads the atlas next: from the picture, not from decoding the file again.
    if (name->find('/') == std::string::npos) _storage->keepPicture(*name, std::move(bitmap));
    return true;
}

// The module id for the message is read back from the entry, where it serves as the id attribute.
bool FilesSaver::isNamed(const std::optional<std::string>& name, const pugi::xml_node& entry) {
    if (!name) {
        _logger->error("Unable to export data of module " +
                       PathRules::printable(entry.attribute("id").value()) + ": its file names are not safe");
    }
    return name.has_value();
}

// The asset is appended only after the write succeeded, so a failed file adds no asset. The list
// receives the full path and the very bytes that were written, from which its size and digest are
// taken.
bool FilesSaver::store(const std::string& name, std::string_view content, pugi::xml_node entry,
                       const char* type, const std::string& assetId) {
    const auto path = write(name, content);
    if (path) StoredAssetList::appendAsset(entry, type, assetId, path->string(), content);
    return path.has_value();
}

// Works apart from the asset list: nothing is appended. An item "gem" in module "set" becomes
// "set/gem.png", whose slash sends it down the directory branch of write.
bool FilesSaver::saveFromRasterizerSnapshot(const TextureItem& item, const std::string& moduleName) {
    if (!_logger) return false;
    const std::string& textureName = item.textureName();
    const auto name = ConverterFileNames::snapshot(textureName, moduleName);
    if (!name) {
        _logger->error("Unable to export the texture " + PathRules::printable(textureName) + " of module " +
                       PathRules::printable(moduleName) + ": the names are not safe");
        return false;
    }
    const std::unique_ptr<platform::ArtBitmap> picture = item.exportGraphic();
    if (!picture) {
        _logger->error("Unable to export NULL data! path " + *name);
        return false;
    }
    const auto bytes = encode(picture->toBitmap(), *name);
    return bytes && write(*name, asText(*bytes));
}

// Turns an encoder exception into an empty result, so that a bad image ends as an ordinary failed
// save and the callback still gets its event.
std::optional<std::vector<uint8_t>> FilesSaver::encode(const platform::Bitmap& bitmap,
                                                       const std::string& name) {
    try {
        return platform::PngCodec::encode(bitmap);
    } catch (const std::exception& error) {
        _logger->error("Unable to encode the image " + name + ": " + error.what());
        return std::nullopt;
    }
}

// A slash in the relative path decides the route: flat names go through the storage, names with a
// folder are written directly once the folder exists.
std::optional<std::filesystem::path> FilesSaver::write(const std::string& relativePath,
                                                       std::string_view bytes) {
    const std::filesystem::path path = _storage->root() / relativePath;
    _logger->debug("Saving file at " + path.string());
    bool written = false;
    if (relativePath.find('/') == std::string::npos) {
        // Through the storage, which first finishes a deletion of the same name still queued.
        written = _storage->writeText(relativePath, bytes);
    } else {
        std::error_code error;
        // The error code is tested rather than the return value, because create_directories also
        // returns false when the folder is already there.
        std::filesystem::create_directories(path.parent_path(), error);
        written = !error && platform::FileIo::writeAtomically(path, bytes);
    }
    if (!written) {
        _logger->error("Unable to write the file " + path.string());
        return std::nullopt;
    }
    return path;
}

// Writes the whole list as it stands, without checking whether the module saves before it
// succeeded; that decision lies with the caller.
void FilesSaver::saveAssetsXml() {
    if (!_logger) return;
    const bool written =
        write(ConverterFileNames::ASSETS_LIST, ConverterXml::toText(_assetsXml.document_element()))
            .has_value();
    notify(written ? FilesSaverEventType::ASSETS_XML_COMPLETE : FilesSaverEventType::ERROR_WHILE_EXPORTING);
}

void FilesSaver::cleanup() {
    _callback = nullptr;
}

// Resetting the document removes its root element too, so no module could be added afterwards. The
// dropped logger keeps the saving methods from getting that far.
void FilesSaver::destroy() {
    cleanup();
    _logger.reset();
    _assetsXml.reset();
}

void FilesSaver::notify(const char* type) {
    if (!_callback) return;
    // Runs a copy because the receiver may call cleanup from inside the call, which would
    // otherwise destroy the function object while it is running.
    const Callback callback = _callback;
    callback(type);
}

}  // namespace quintavo
