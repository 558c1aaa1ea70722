#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/events/ListenerList.hpp"
#include "platform/image/Bitmap.hpp"
#include "platform/runtime/IZeroDelayQueue.hpp"

namespace pugi {
class xml_document;
}

namespace quintavo::platform {

class AppStorage;
class BundleFiles;
class GpuContext;
class IAudio;
class IAudioSound;
class Texture;
class TextureAtlas;

// A named load queue of images, XML documents and sounds, and what it loaded by name.
//
// A file is queued by its path: a relative path names a file of the app bundle, an absolute one a
// file directly inside app storage (any other absolute path is refused). Its ending says what it
// is: ".png" an image (a texture at scale 1, no mipmaps), ".xml" or ".pex" an XML document, ".mp3",
// ".wav" or ".ogg" a sound.
//
// loadQueue reads the queue from the next turn on, at most MAX_FILES_PER_STEP files a turn, and
// reports the progress (0 to 1) after each turn. A file that cannot be read or decoded counts as
// done and is logged, so the loading always completes. When every file is read, each atlas
// description (an XML document with the root TextureAtlas) is paired with the image whose name is
// its imagePath without ".png" and handed with it to the atlas reader the manager was given (the
// atlas documents' format belongs to their writer, not to this layer): the atlas takes that name
// and the image leaves the textures. Then the progress is 1.
//
// Textures are found by name among the loaded images and the regions of every atlas; a clip's
// frames by prefix (the prefix followed by digits only, in numeric order).
class AssetManager final {
public:
    using Progress = std::function<void(double ratio)>;
    using Log = std::function<void(const std::string& line)>;
    using Notice = std::function<void()>;
    // Builds an atlas from its image and the text of its description; nullptr when the text is
    // no usable description.
    using AtlasReader =
        std::function<std::unique_ptr<TextureAtlas>(std::shared_ptr<Texture> image, const std::string& description)>;

    static constexpr int MAX_FILES_PER_STEP = 10;

    // Log lines go to the developer trace output unless a log is given. Throws
    // std::invalid_argument when a service or the atlas reader is missing.
    AssetManager(std::shared_ptr<GpuContext> gpu, std::shared_ptr<IAudio> audio, IZeroDelayQueue& tasks,
                 std::shared_ptr<const BundleFiles> bundle, std::shared_ptr<const AppStorage> storage,
                 AtlasReader readAtlas, Log log = {});
    ~AssetManager();
    AssetManager(const AssetManager&) = delete;
    AssetManager& operator=(const AssetManager&) = delete;

    // Queues a file under a name; a file of an unknown kind is refused and logged.
    void enqueue(const std::string& path, const std::string& name);
    size_t numQueuedAssets() const { return _queue.size(); }
    // Starts reading the queue. While a load runs, a second one is refused and logged.
    void loadQueue(Progress onProgress);
    bool isLoading() const { return _loading; }

    // A loaded document kept under a name (a later one of the same name replaces it).
    void addXml(const std::string& name, std::shared_ptr<pugi::xml_document> document);
    std::shared_ptr<const pugi::xml_document> getXml(std::string_view name) const;
    std::vector<std::string> getXmlNames() const;

    std::shared_ptr<Texture> getTexture(std::string_view name) const;
    std::vector<std::shared_ptr<Texture>> getTextures(std::string_view prefix) const;
    std::vector<std::string> getTextureNames(std::string_view prefix) const;
    std::shared_ptr<TextureAtlas> getTextureAtlas(std::string_view name) const;

    std::shared_ptr<IAudioSound> getSound(std::string_view name) const;
    // The names of the loaded sounds that begin with the prefix, sorted.
    std::vector<std::string> getSoundNames(std::string_view prefix = {}) const;

    // Drops the queue, a load in progress, and every texture, atlas, sound and document.
    void purge();

    // After the device lost its textures and they were uploaded again.
    ListenerId addTexturesRestoredListener(Notice listener) { return _texturesRestored.add(std::move(listener)); }
    void removeTexturesRestoredListener(ListenerId id) { _texturesRestored.remove(id); }
    void removeEventListeners() { _texturesRestored.clear(); }

private:
    enum class Kind { Image, Xml, Sound };
    struct Queued {
        std::string path;
        std::string name;
        Kind kind;
    };
    struct AtlasDescription {
        std::string name;
        std::string imageName;  // its imagePath without ".png"
        std::string text;
    };

    static std::optional<Kind> kindOf(const std::string& path);
    void step(uint64_t loadId);
    void scheduleStep(uint64_t loadId);
    void loadOne(const Queued& asset);
    // The picture app storage keeps for a stored image file just written, if any.
    std::optional<Bitmap> keptPicture(const std::string& path) const;
    std::optional<std::vector<uint8_t>> readFile(const std::string& path) const;
    void buildAtlases();
    void report(uint64_t loadId, double ratio);
    void fail(const Queued& asset, const std::string& reason) const;
    void log(const std::string& line) const;

    std::shared_ptr<GpuContext> _gpu;
    std::shared_ptr<IAudio> _audio;
    IZeroDelayQueue& _tasks;
    std::shared_ptr<const BundleFiles> _bundle;
    std::shared_ptr<const AppStorage> _storage;
    AtlasReader _readAtlas;
    Log _log;

    std::vector<Queued> _queue;
    std::vector<Queued> _loadingQueue;
    size_t _nextIndex = 0;
    Progress _onProgress;
    bool _loading = false;
    uint64_t _loadId = 0;  // a step of an older load (purged, restarted) does nothing
    TaskId _pendingStep = 0;

    std::map<std::string, std::shared_ptr<Texture>, std::less<>> _textures;
    std::map<std::string, std::shared_ptr<TextureAtlas>, std::less<>> _atlases;
    std::map<std::string, std::shared_ptr<IAudioSound>, std::less<>> _sounds;
    std::map<std::string, std::shared_ptr<pugi::xml_document>, std::less<>> _xmls;
    // Atlas descriptions read by the current load, paired with their images at its end.
    std::vector<AtlasDescription> _atlasDescriptions;

    ListenerList<Notice> _texturesRestored;
    ListenerId _gpuListener = 0;
};

}  // namespace quintavo::platform
