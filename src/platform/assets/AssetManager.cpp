/*
 * Loads queued images, XML documents and sounds in short steps on a task queue and keeps the
 * results by name for the lookups. enqueue collects files, loadQueue turns the collection into a
 * running load, and each step loads a limited number of files and then schedules the next step or
 * finishes. Atlas descriptions wait until the last file is in, so they may be queued before or
 * after their images. Every load has a number, and purge advances it, which makes a step or report
 * of an earlier load harmless.
 */
#include "platform/assets/AssetManager.hpp"

#include <pugixml.hpp>

#include <algorithm>
#include <set>
#include <stdexcept>

#include "platform/audio/IAudio.hpp"
#include "platform/display/GpuContext.hpp"
#include "platform/display/Texture.hpp"
#include "platform/display/TextureAtlas.hpp"
#include "platform/files/AppStorage.hpp"
#include "platform/files/BundleFiles.hpp"
#include "platform/image/PngCodec.hpp"
#include "platform/trace/Trace.hpp"

namespace quintavo::platform {

namespace {

constexpr std::string_view ATLAS_ROOT = "TextureAtlas";
constexpr std::string_view IMAGE_ENDING = ".png";

bool endsWith(std::string_view text, std::string_view ending) {
    return text.size() >= ending.size() && text.substr(text.size() - ending.size()) == ending;
}

std::string lowerCase(std::string text) {
    // The unsigned parameter matters: tolower is undefined for negative values, which a plain char
    // above 127 can have.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

}  // namespace

AssetManager::AssetManager(std::shared_ptr<GpuContext> gpu, std::shared_ptr<IAudio> audio, IZeroDelayQueue& tasks,
                           std::shared_ptr<const BundleFiles> bundle, std::shared_ptr<const AppStorage> storage,
                           AtlasReader readAtlas, Log log)
    : _gpu(std::move(gpu)),
      _audio(std::move(audio)),
      _tasks(tasks),
      _bundle(std::move(bundle)),
      _storage(std::move(storage)),
      _readAtlas(std::move(readAtlas)),
      _log(std::move(log)) {
    // The log is not required, as log() has a fallback. The other parts are used later without a
    // check.
    if (!_gpu || !_audio || !_bundle || !_storage || !_readAtlas) {
        throw std::invalid_argument(
            "AssetManager needs a GPU context, an audio back end, the bundle, app storage and an atlas reader");
    }
    // The listener captures this, so the destructor has to remove it.
    _gpuListener = _gpu->addTexturesRestoredListener([this] {
        _texturesRestored.forEach([](Notice& notice) { notice(); });
    });
}

AssetManager::~AssetManager() {
    // A scheduled step captures this as well and must not run after the manager is gone. Zero
    // means that no step is pending.
    if (_pendingStep) _tasks.cancel(_pendingStep);
    _gpu->removeListener(_gpuListener);
}

// Goes by the ending alone, in any case: "Hero.PNG" is an image. The contents are first examined
// when the file is loaded.
std::optional<AssetManager::Kind> AssetManager::kindOf(const std::string& path) {
    const std::string lower = lowerCase(path);
    if (endsWith(lower, IMAGE_ENDING)) return Kind::Image;
    if (endsWith(lower, ".xml") || endsWith(lower, ".pex")) return Kind::Xml;
    if (endsWith(lower, ".mp3") || endsWith(lower, ".wav") || endsWith(lower, ".ogg")) return Kind::Sound;
    return std::nullopt;
}

void AssetManager::enqueue(const std::string& path, const std::string& name) {
    const auto kind = kindOf(path);
    if (!kind) {
        log("Refused '" + path + "' as '" + name + "': not an image, XML document or sound");
        return;
    }
    // During a load this still adds to _queue, which the running load no longer reads, so the file
    // waits for the next loadQueue. If a name is queued twice for the same kind, the later file
    // replaces the earlier one.
    _queue.push_back(Queued{path, name, *kind});
}

void AssetManager::loadQueue(Progress onProgress) {
    // The handler of a refused call is dropped without being called.
    if (_loading) {
        log("Refused to load the queue: a load is already running");
        return;
    }
    _loading = true;
    _loadingQueue = std::move(_queue);
    // A moved-from vector has no guaranteed contents, so it is emptied explicitly.
    _queue.clear();
    _nextIndex = 0;
    _onProgress = std::move(onProgress);
    _atlasDescriptions.clear();
    // Even an empty queue goes through a step, so completion is reported from the task queue and
    // not from inside this call.
    scheduleStep(++_loadId);
}

void AssetManager::scheduleStep(uint64_t loadId) {
    _pendingStep = _tasks.add([this, loadId] { step(loadId); });
}

void AssetManager::step(uint64_t loadId) {
    // The task has started, so its id must not be cancelled any more.
    _pendingStep = 0;
    if (loadId != _loadId || !_loading) return;
    const size_t total = _loadingQueue.size();
    // With a limit of 4, ten files end their steps at 4, 8 and 10 and report 0.4, 0.8 and 1.
    const size_t end = std::min(total, _nextIndex + static_cast<size_t>(MAX_FILES_PER_STEP));
    while (_nextIndex < end) loadOne(_loadingQueue[_nextIndex++]);
    if (_nextIndex < total) {
        // Scheduled before the report, so that a handler calling purge finds the step and cancels
        // it.
        scheduleStep(loadId);
        report(loadId, static_cast<double>(_nextIndex) / static_cast<double>(total));
        return;
    }
    buildAtlases();
    // Cleared before the final report, so the handler may start the next load at once.
    _loading = false;
    _loadingQueue.clear();
    report(loadId, 1.0);
}

void AssetManager::report(uint64_t loadId, double ratio) {
    // A copy: the handler may purge this manager or start another load.
    const Progress progress = _onProgress;
    // Released before the call: the handler may start another load, and clearing afterwards would
    // wipe that load's handler.
    if (loadId == _loadId && ratio >= 1.0) _onProgress = nullptr;
    if (progress) progress(ratio);
}

// A file that fails is logged and passed over; exceptions stop here, so the rest of the queue
// still loads.
void AssetManager::loadOne(const Queued& asset) {
    try {
        const auto bytes = readFile(asset.path);
        if (!bytes) return fail(asset, "the file cannot be read");
        switch (asset.kind) {
            case Kind::Image:
                _textures[asset.name] = Texture::fromBitmap(_gpu, PngCodec::decode(*bytes, _gpu->maxTextureSize()));
                break;
            case Kind::Xml: {
                auto document = std::make_shared<pugi::xml_document>();
                const pugi::xml_parse_result parsed = document->load_buffer(bytes->data(), bytes->size());
                if (!parsed) return fail(asset, std::string("not well-formed XML: ") + parsed.description());
                const pugi::xml_node root = document->document_element();
                if (root.name() == ATLAS_ROOT) {
                    // "hero.png" becomes "hero", the name under which the image has to be queued.
                    // A folder in the path stays part of the name.
                    std::string imageName = root.attribute("imagePath").value();
                    if (endsWith(imageName, IMAGE_ENDING)) imageName.resize(imageName.size() - IMAGE_ENDING.size());
                    // The original text is kept because the atlas reader takes text, not the
                    // parsed document. An atlas description does not appear among the XML
                    // documents.
                    _atlasDescriptions.push_back({asset.name, std::move(imageName), {bytes->begin(), bytes->end()}});
                } else {
                    _xmls[asset.name] = std::move(document);
                }
                break;
            }
            case Kind::Sound: {
                AudioDecodeResult decoded = _audio->decode(*bytes);
                if (!decoded) return fail(asset, decoded.error);
                _sounds[asset.name] = std::move(decoded.sound);
                break;
            }
        }
    } catch (const std::exception& error) {
        fail(asset, error.what());
    }
}

std::optional<std::vector<uint8_t>> AssetManager::readFile(const std::string& path) const {
    const std::filesystem::path file(path);
    // A relative path is read from the bundle, an absolute one from app storage.
    if (!file.is_absolute()) return _bundle->readBytes(path);
    // Only a file directly inside app storage: a stored path must not lead anywhere else.
    const auto name = _storage->nameOf(file);
    if (!name) {
        log("Refused '" + path + "': not a file directly inside app storage");
        return std::nullopt;
    }
    return _storage->readBytes(*name);
}

void AssetManager::buildAtlases() {
    for (const AtlasDescription& description : _atlasDescriptions) {
        const auto image = _textures.find(description.imageName);
        // The image is missing if it failed to load, or if an earlier description already turned
        // it into an atlas.
        if (image == _textures.end()) {
            log("Atlas description '" + description.name + "' has no image named '" + description.imageName + "'");
            continue;
        }
        std::shared_ptr<TextureAtlas> atlas;
        try {
            // The reader may refuse by throwing or by returning null. In both cases the image
            // stays available as an ordinary texture.
            atlas = _readAtlas(image->second, description.text);
        } catch (const std::exception& error) {
            log("Atlas description '" + description.name + "' is refused: " + error.what());
            continue;
        }
        if (!atlas) {
            log("Atlas description '" + description.name + "' is refused: it is no usable atlas description");
            continue;
        }
        // Stored under the image's name, not the description's. The whole sheet then leaves the
        // textures, so lookups find its frames instead.
        _atlases[description.imageName] = std::move(atlas);
        _textures.erase(image);
    }
    _atlasDescriptions.clear();
}

void AssetManager::fail(const Queued& asset, const std::string& reason) const {
    log("Failed to load '" + asset.path + "' as '" + asset.name + "': " + reason);
}

void AssetManager::log(const std::string& line) const {
    if (_log) {
        _log(line);
    } else {
        Trace::write("AssetManager: " + line);
    }
}

void AssetManager::addXml(const std::string& name, std::shared_ptr<pugi::xml_document> document) {
    // A null document is ignored and leaves an existing entry of that name in place.
    if (document) _xmls[name] = std::move(document);
}

std::shared_ptr<const pugi::xml_document> AssetManager::getXml(std::string_view name) const {
    const auto found = _xmls.find(name);
    return found == _xmls.end() ? nullptr : found->second;
}

std::vector<std::string> AssetManager::getXmlNames() const {
    std::vector<std::string> names;
    for (const auto& [name, document] : _xmls) names.push_back(name);
    return names;
}

// A texture loaded on its own wins over an atlas frame of the same name; among the atlases, the
// first one that has the frame answers.
std::shared_ptr<Texture> AssetManager::getTexture(std::string_view name) const {
    if (const auto found = _textures.find(name); found != _textures.end()) return found->second;
    for (const auto& [atlasName, atlas] : _atlases) {
        if (auto texture = atlas->getTexture(name)) return texture;
    }
    return nullptr;
}

std::vector<std::string> AssetManager::getTextureNames(std::string_view prefix) const {
    // A name found both as a texture and as a frame, or in several atlases, is listed once.
    std::set<std::string, std::less<>> unique;
    for (const auto& [name, texture] : _textures) {
        if (TextureAtlas::isFrameOf(name, prefix)) unique.insert(name);
    }
    for (const auto& [atlasName, atlas] : _atlases) {
        for (auto& name : atlas->getFrameNames(prefix)) unique.insert(std::move(name));
    }
    std::vector<std::string> names(unique.begin(), unique.end());
    // The set is in plain text order, so the names are sorted again into frame order, which needs
    // the length of the prefix.
    std::sort(names.begin(), names.end(), [&prefix](const std::string& a, const std::string& b) {
        return TextureAtlas::frameOrder(a, b, prefix.size());
    });
    return names;
}

std::vector<std::shared_ptr<Texture>> AssetManager::getTextures(std::string_view prefix) const {
    std::vector<std::shared_ptr<Texture>> textures;
    // Goes through getTexture, so the result follows the order of getTextureNames and the same
    // precedence.
    for (const auto& name : getTextureNames(prefix)) textures.push_back(getTexture(name));
    return textures;
}

std::shared_ptr<TextureAtlas> AssetManager::getTextureAtlas(std::string_view name) const {
    const auto found = _atlases.find(name);
    return found == _atlases.end() ? nullptr : found->second;
}

std::shared_ptr<IAudioSound> AssetManager::getSound(std::string_view name) const {
    const auto found = _sounds.find(name);
    return found == _sounds.end() ? nullptr : found->second;
}

std::vector<std::string> AssetManager::getSoundNames(std::string_view prefix) const {
    std::vector<std::string> names;
    for (const auto& [name, sound] : _sounds) {
        // An empty prefix matches all sounds.
        if (name.starts_with(prefix)) names.push_back(name);
    }
    return names;
}

void AssetManager::purge() {
    if (_pendingStep) _tasks.cancel(_pendingStep);
    _pendingStep = 0;
    // Makes the number held by any earlier step or report out of date, also when purge is called
    // from a progress handler.
    ++_loadId;
    _loading = false;
    _onProgress = nullptr;
    _queue.clear();
    _loadingQueue.clear();
    _nextIndex = 0;
    _atlasDescriptions.clear();
    // Drops the manager's own references; an asset that a caller still holds through its shared
    // pointer lives on.
    _textures.clear();
    _atlases.clear();
    _sounds.clear();
    _xmls.clear();
}

}  // namespace quintavo::platform
