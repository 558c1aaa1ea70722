#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "core/service/filesloader/IFilesLoader.hpp"
#include "platform/PlatformServices.hpp"
#include "platform/events/ListenerId.hpp"
#include "platform/runtime/IZeroDelayQueue.hpp"

namespace pugi {
class xml_document;
}

namespace quintavo {

class AppAssetsManager;
class IAppEventDispatcher;
class ILogger;

// Loads a module from the merged asset list: the bundle's "assets/xml/assets.xml", each of whose
// modules takes, after its own assets, the assets of the stored "assets.xml" module of the same id.
// A stored asset is used only when its path names a file directly inside app storage; any other is
// dropped and logged, since the stored list is outside input. The merged list is built at the first
// load and kept; a stored list that cannot be read leaves the bundle's list as it is.
//
// Progress goes to the loading screen; the completion ("GlobalEvent__menus_load_complete" for
// "menus") is posted on the turn after the last file. Once a module has loaded, a GPU context that
// is made again puts the loading screen up until the module's textures are uploaded again.
class FilesLoader final : public IFilesLoader {
public:
    static constexpr const char* BUNDLE_ASSETS_PATH = "assets/xml/assets.xml";
    static constexpr const char* STORED_ASSETS_NAME = "assets.xml";
    // The id under which every module's manager holds a copy of the merged list.
    static constexpr const char* ASSETS_XML_ID = "assetsXml";

    // The services' runtime, GPU context, audio, bundle and app storage are used; the runtime
    // outlives the loader.
    FilesLoader(std::shared_ptr<IAppEventDispatcher> bus, const platform::PlatformServices& services);
    ~FilesLoader() override;
    FilesLoader(const FilesLoader&) = delete;
    FilesLoader& operator=(const FilesLoader&) = delete;

    void loadModule(const std::string& moduleId) override;
    void unloadModule(const std::string& moduleId) override;
    std::shared_ptr<IAppAssetManager> getAssetManager(const std::string& moduleId) override;
    // Unloads every module and stops listening to the GPU context.
    void destroy() override;

private:
    void buildMergedList();
    std::shared_ptr<pugi::xml_document> getXmlAtPath(const std::string& address, bool exists,
                                                     const std::optional<std::string>& text) const;
    void onProgress(const std::string& moduleId, double ratio);
    void onModuleLoaded(const std::string& moduleId);
    void onLoadComplete(const std::string& moduleId);
    void onContextCreated();
    void onTexturesRestored();
    void cancelPendingCompletion();
    void post(const char* type) const;

    std::shared_ptr<IAppEventDispatcher> _bus;
    platform::PlatformServices _services;
    std::shared_ptr<ILogger> _logger;
    std::shared_ptr<pugi::xml_document> _mergedList;
    std::map<std::string, std::shared_ptr<AppAssetsManager>> _managers;
    std::string _currentId;
    platform::TaskId _pendingCompletion = 0;
    uint64_t _loadStart = 0;
    platform::ListenerId _contextCreatedListener = 0;
    bool _destroyed = false;
};

}  // namespace quintavo
