/*
 * Turns a module id into a filled asset manager. loadModule() builds the merged list once, queues
 * the module's assets in a fresh AppAssetsManager and leaves the rest to the progress callback:
 * onProgress() reports to the loading screen, and a ratio of 1 leads to onModuleLoaded(), which
 * queues onLoadComplete(). Managers are kept by id, while the current id, the start time and the
 * pending completion are single fields shared by all loads.
 */
#include "core/service/filesloader/FilesLoader.hpp"

#include <pugixml.hpp>

#include <sstream>

#include "core/events/GlobalEvent.hpp"
#include "core/events/IAppEventDispatcher.hpp"
#include "core/service/filesloader/AppAssetsManager.hpp"
#include "errors/KelvornError.hpp"
#include "game/GameModuleIDs.hpp"
#include "loadingscreen/LoadingScreenEvent.hpp"
#include "loadingscreen/LoadingScreenMessage.hpp"
#include "loggers/LoggerFactory.hpp"
#include "platform/display/GpuContext.hpp"
#include "platform/files/AppStorage.hpp"
#include "platform/files/BundleFiles.hpp"
#include "platform/files/PathRules.hpp"
#include "platform/runtime/IAppRuntime.hpp"
#include "platform/runtime/MillisecondClock.hpp"

namespace quintavo {

namespace {

constexpr const char* MODULE = "module";
constexpr const char* ASSET = "asset";

// format_raw adds no indentation or line breaks, which keeps an asset's log entry compact.
std::string xmlText(const pugi::xml_node& node) {
    std::ostringstream text;
    node.print(text, "", pugi::format_raw);
    return text.str();
}

}  // namespace

FilesLoader::FilesLoader(std::shared_ptr<IAppEventDispatcher> bus, const platform::PlatformServices& services)
    : _bus(std::move(bus)), _services(services), _logger(LoggerFactory::getLoggerOfClassFromInstance(*this)) {}

FilesLoader::~FilesLoader() { destroy(); }

void FilesLoader::loadModule(const std::string& moduleId) {
    if (_destroyed) return;
    // Must run before _currentId is set: unloading clears that field when the ids match, so the
    // other order would lose the new id.
    unloadModule(moduleId);
    _currentId = moduleId;
    if (!_mergedList) buildMergedList();

    _loadStart = platform::MillisecondClock::now();
    auto manager = std::make_shared<AppAssetsManager>(_services);
    auto copy = std::make_shared<pugi::xml_document>();
    // reset() with a document makes a deep copy, so each manager holds its own and the merged list
    // stays untouched when a module is purged.
    copy->reset(*_mergedList);
    manager->addXml(ASSETS_XML_ID, std::move(copy));
    // Registered before loadQueue() because onModuleLoaded() looks the manager up here and returns
    // early when it is missing.
    _managers[moduleId] = manager;

    const pugi::xml_node module =
        _mergedList->document_element().find_child_by_attribute(MODULE, "id", moduleId.c_str());
    // An empty node has no children, so an unknown id queues no asset and the method still goes on
    // to loadQueue().
    if (!module) _logger->error("module with id '" + moduleId + "' isn't in the assets list!!!");
    for (const pugi::xml_node asset : module.children(ASSET)) {
        _logger->debug("push to queue " + xmlText(asset));
        manager->enqueue(asset.attribute("path").value(), asset.attribute("id").value());
    }
    // The id is captured by value because the callback can outlive the caller's string. It also
    // captures this loader, whose destroy() purges each manager and so stops a load in progress.
    manager->loadQueue([this, moduleId](double ratio) { onProgress(moduleId, ratio); });
}

void FilesLoader::buildMergedList() {
    const platform::BundleFiles& bundle = *_services.bundle;
    const platform::AppStorage& storage = *_services.appStorage;
    // The addresses serve only the log lines; when a name does not resolve, the relative one
    // stands in.
    const auto bundleAddress = bundle.resolve(BUNDLE_ASSETS_PATH);
    const auto storedAddress = storage.resolve(STORED_ASSETS_NAME);
    auto merged = getXmlAtPath(bundleAddress ? bundleAddress->string() : BUNDLE_ASSETS_PATH,
                               bundle.exists(BUNDLE_ASSETS_PATH), bundle.readText(BUNDLE_ASSETS_PATH));
    const auto stored = getXmlAtPath(storedAddress ? storedAddress->string() : STORED_ASSETS_NAME,
                                     storage.exists(STORED_ASSETS_NAME), storage.readText(STORED_ASSETS_NAME));
    // Without a readable bundle list, a bare "assets" root takes its place. It still counts as
    // built, so later loads do not read the files again.
    _mergedList = merged ? std::move(merged) : std::make_shared<pugi::xml_document>();
    if (!_mergedList->document_element()) _mergedList->append_child("assets");
    if (!stored) return;

    // The walk goes over the bundle's modules, so a stored module whose id the bundle lacks adds
    // nothing. With assets a and b in the bundle's "menus" and c in the stored one, the result is
    // a, b, c.
    for (pugi::xml_node module : _mergedList->document_element().children(MODULE)) {
        const std::string id = module.attribute("id").value();
        for (const pugi::xml_node storedModule : stored->document_element().children(MODULE)) {
            if (id != storedModule.attribute("id").value()) continue;
            for (const pugi::xml_node asset : storedModule.children(ASSET)) {
                const std::string path = asset.attribute("path").value();
                if (!storage.nameOf(path)) {
                    _logger->error("The stored asset '" + std::string(asset.attribute("id").value()) +
                                   "' is refused: " + platform::PathRules::printable(path) +
                                   " is no file directly inside the application storage directory");
                    // Drops just this asset; the later ones of the same stored module are still
                    // considered.
                    continue;
                }
                // Copied, not linked, because the stored document is freed when this method
                // returns.
                module.append_copy(asset);
            }
        }
    }
}

std::shared_ptr<pugi::xml_document> FilesLoader::getXmlAtPath(const std::string& address, bool exists,
                                                              const std::optional<std::string>& text) const {
    // A missing file and an unreadable one get different log lines, but the caller sees null for
    // both.
    if (!exists) {
        _logger->error("getXmlAtPath " + address + " doesn't exists!!!");
        return nullptr;
    }
    auto document = std::make_shared<pugi::xml_document>();
    // The encoding is fixed, so pugixml does not guess it from the first bytes.
    if (!text || !document->load_buffer(text->data(), text->size(), pugi::parse_default, pugi::encoding_utf8)) {
        _logger->error("getXmlAtPath " + address + " erorr while reading file!!!");
        return nullptr;
    }
    return document;
}

void FilesLoader::onProgress(const std::string& moduleId, double ratio) {
    // The screen takes a percentage: a ratio of 0.25 is sent as 25.
    _bus->dispatchEvent(
        LoadingScreenEvent::createEventWith(LoadingScreenEvent::SHOW_LOADING_PERCENTAGE, "", ratio * 100));
    // Checked after the report, so the screen gets its 100 before the module counts as loaded.
    if (ratio >= 1) onModuleLoaded(moduleId);
}

void FilesLoader::onModuleLoaded(const std::string& moduleId) {
    const auto found = _managers.find(moduleId);
    if (found == _managers.end()) return;  // unloaded from inside the progress report
    found->second->addTexturesRestoredListener([this] { onTexturesRestored(); });
    // Registered at the first finished load and only once, so further modules do not make a new
    // context announce itself several times.
    if (!_contextCreatedListener) {
        _contextCreatedListener = _services.gpu->addContextCreatedListener([this] { onContextCreated(); });
    }
    _logger->debug("Total time loading module '" + moduleId + "' in " +
                   std::to_string(platform::MillisecondClock::now() - _loadStart) + " ms.");
    cancelPendingCompletion();
    // Queued instead of posted here, so the bus listeners do not run inside the asset manager's
    // progress callback.
    _pendingCompletion = _services.runtime->zeroDelayQueue().add([this, moduleId] { onLoadComplete(moduleId); });
}

void FilesLoader::onLoadComplete(const std::string& moduleId) {
    // The task is already running, so its id is cleared first; a listener that unloads the module
    // then finds nothing to cancel.
    _pendingCompletion = 0;
    if (moduleId == GameModuleIDs::MENUS) {
        post(GlobalEvent::MENUS_LOAD_COMPLETE);
        return;
    }
    // Only the menus module has a completion event. Any other id that finishes loading ends in
    // this exception, which comes out of the queued task and not out of loadModule().
    throw KelvornError("FilesLoader, _id " + moduleId + " unknown to send complete!!!");
}

void FilesLoader::onContextCreated() {
    // SHOW goes out ahead of the two texts that fill the screen.
    _bus->dispatchEvent(LoadingScreenEvent::createEventWith(LoadingScreenEvent::SHOW));
    _bus->dispatchEvent(
        LoadingScreenEvent::createEventWith(LoadingScreenEvent::SHOW_MESSAGE, LoadingScreenMessage::RESTORING_TEXTURES));
    // No percentage: the screen shows an empty second line.
    _bus->dispatchEvent(LoadingScreenEvent::createEventWith(LoadingScreenEvent::SHOW_LOADING_PERCENTAGE));
}

void FilesLoader::onTexturesRestored() { _bus->dispatchEvent(LoadingScreenEvent::createEventWith(LoadingScreenEvent::HIDE)); }

void FilesLoader::unloadModule(const std::string& moduleId) {
    const auto found = _managers.find(moduleId);
    if (found != _managers.end()) {
        // Emptied before the entry goes, because a caller of getAssetManager() may still hold the
        // manager and keep it alive.
        found->second->purge();
        found->second->removeEventListeners();
        _managers.erase(found);
    }
    if (moduleId == _currentId) {
        _currentId.clear();
        cancelPendingCompletion();
    }
}

// A manager is handed out as soon as loadModule() has registered it, so it may still be loading.
std::shared_ptr<IAppAssetManager> FilesLoader::getAssetManager(const std::string& moduleId) {
    const auto found = _managers.find(moduleId);
    if (found != _managers.end()) return found->second;
    if (_logger) _logger->error("assetManager with id '" + moduleId + "' isn't registered here!!!");
    return nullptr;
}

void FilesLoader::cancelPendingCompletion() {
    // Zero means that no task is queued, so this can be called when nothing is pending.
    if (_pendingCompletion) _services.runtime->zeroDelayQueue().cancel(_pendingCompletion);
    _pendingCompletion = 0;
}

void FilesLoader::post(const char* type) const { _bus->dispatchEvent(GlobalEvent::createEventWith(type)); }

void FilesLoader::destroy() {
    if (_destroyed) return;
    // Set before the teardown, so a loadModule() call made during or after it returns at once.
    _destroyed = true;
    while (!_managers.empty()) unloadModule(std::string(_managers.begin()->first));  // a copy: the entry goes
    _currentId.clear();
    cancelPendingCompletion();
    // The context is shared and can outlive this loader, and the listener captures the loader, so
    // it has to be removed by hand.
    if (_contextCreatedListener) _services.gpu->removeListener(_contextCreatedListener);
    _contextCreatedListener = 0;
    _mergedList.reset();
    // Released last, after the managers, the queued task and the context listener that would
    // dispatch on it are gone.
    _bus.reset();
}

}  // namespace quintavo
