#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/service/filesloader/IAppAssetManager.hpp"
#include "platform/events/ListenerId.hpp"

namespace quintavo {

class ILogger;
namespace platform {
class AssetManager;
struct PlatformServices;
}  // namespace platform

// A module's asset manager: the platform's load queue (textures at scale 1 without mipmaps, at
// most ten files a turn), whose atlas descriptions are read as the converter's atlas documents.
// A file that cannot be loaded counts as done and is logged at ERROR, so a load always completes.
class AppAssetsManager final : public IAppAssetManager {
public:
    using Progress = std::function<void(double ratio)>;
    using Notice = std::function<void()>;

    explicit AppAssetsManager(const platform::PlatformServices& services);
    ~AppAssetsManager() override;

    // A path relative to the bundle, or the absolute path of a file directly inside app storage.
    void enqueue(const std::string& path, const std::string& name);
    void loadQueue(Progress onProgress);
    void addXml(const std::string& name, std::shared_ptr<pugi::xml_document> document);
    // Releases every texture, sound and document and stops a load in progress.
    void purge();
    platform::ListenerId addTexturesRestoredListener(Notice listener);
    void removeEventListeners();

    std::shared_ptr<platform::Texture> getTexture(const std::string& name) const override;
    using ITextureHolder::getTextures;
    void getTextures(const std::string& prefix, std::vector<std::shared_ptr<platform::Texture>>& into) const override;
    std::shared_ptr<platform::TextureAtlas> getTextureAtlas(const std::string& name) const override;
    std::shared_ptr<platform::IAudioSound> getSound(const std::string& name) const override;
    using IAppAssetManager::getSoundNames;
    void getSoundNames(const std::string& prefix, std::vector<std::string>& into) const override;
    std::shared_ptr<const pugi::xml_document> getXml(const std::string& name) const override;

private:
    std::shared_ptr<ILogger> _logger;
    std::unique_ptr<platform::AssetManager> _manager;
};

}  // namespace quintavo
