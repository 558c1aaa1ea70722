/*
 * Forwards its calls to a platform asset manager that it owns alone, and appends to the caller's
 * list where the interface asks for that. The constructor wires that manager to the shared
 * services, the converter's atlas reader and a logging callback. Files and documents come in
 * through enqueue(), loadQueue() and addXml(), after which the getters serve them by name.
 */
#include "core/service/filesloader/AppAssetsManager.hpp"

#include <pugixml.hpp>

#include "engine/gpu/utils/gpu_converter/importer/DocumentTextures.hpp"
#include "loggers/LoggerFactory.hpp"
#include "platform/PlatformServices.hpp"
#include "platform/assets/AssetManager.hpp"
#include "platform/audio/IAudioSound.hpp"
#include "platform/display/TextureAtlas.hpp"
#include "platform/runtime/IAppRuntime.hpp"

namespace quintavo {

AppAssetsManager::AppAssetsManager(const platform::PlatformServices& services)
    : _logger(LoggerFactory::getLoggerOfClassFromInstance(*this)) {
    // The platform manager's lines all tell of something it could not load or use.
    const std::weak_ptr<ILogger> logger = _logger;
    _manager = std::make_unique<platform::AssetManager>(
        services.gpu, services.audio, services.runtime->zeroDelayQueue(), services.bundle, services.appStorage,
        &DocumentTextures::atlasFromXml, [logger](const std::string& line) {
            // The callback holds the logger weakly and so does not keep it alive; a line that
            // arrives after the logger has gone is dropped.
            if (const auto log = logger.lock()) log->error(line);
        });
}

// Defined here because unique_ptr needs the complete AssetManager type to delete it, and the
// header only declares that type.
AppAssetsManager::~AppAssetsManager() = default;

void AppAssetsManager::enqueue(const std::string& path, const std::string& name) { _manager->enqueue(path, name); }

void AppAssetsManager::loadQueue(Progress onProgress) { _manager->loadQueue(std::move(onProgress)); }

// Only the pointer is handed on, so the document itself is not copied here; FilesLoader passes a
// separate copy for each module.
void AppAssetsManager::addXml(const std::string& name, std::shared_ptr<pugi::xml_document> document) {
    _manager->addXml(name, std::move(document));
}

void AppAssetsManager::purge() { _manager->purge(); }

platform::ListenerId AppAssetsManager::addTexturesRestoredListener(Notice listener) {
    return _manager->addTexturesRestoredListener(std::move(listener));
}

void AppAssetsManager::removeEventListeners() { _manager->removeEventListeners(); }

std::shared_ptr<platform::Texture> AppAssetsManager::getTexture(const std::string& name) const {
    return _manager->getTexture(name);
}

void AppAssetsManager::getTextures(const std::string& prefix,
                                   std::vector<std::shared_ptr<platform::Texture>>& into) const {
    // Nothing is cleared first: a list that already holds two textures has five after three
    // matches.
    for (auto& texture : _manager->getTextures(prefix)) into.push_back(std::move(texture));
}

std::shared_ptr<platform::TextureAtlas> AppAssetsManager::getTextureAtlas(const std::string& name) const {
    return _manager->getTextureAtlas(name);
}

std::shared_ptr<platform::IAudioSound> AppAssetsManager::getSound(const std::string& name) const {
    return _manager->getSound(name);
}

void AppAssetsManager::getSoundNames(const std::string& prefix, std::vector<std::string>& into) const {
    for (auto& name : _manager->getSoundNames(prefix)) into.push_back(std::move(name));
}

std::shared_ptr<const pugi::xml_document> AppAssetsManager::getXml(const std::string& name) const {
    return _manager->getXml(name);
}

}  // namespace quintavo
