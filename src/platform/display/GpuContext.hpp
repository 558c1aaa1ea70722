#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/SdlTypes.hpp"
#include "platform/events/ListenerId.hpp"
#include "platform/events/ListenerList.hpp"

namespace quintavo::platform {

class TextureSource;

// Which texture sizes the GPU allows: the extended profile 4096 pixels a side, the baseline 2048.
enum class GpuProfile { Baseline, Extended };

// The renderer that textures live on and the list of live textures, so that all of them can be
// uploaded again from their kept bitmaps when the device loses its context. Destroy the context
// (or every texture) before the SDL renderer: it releases the SDL textures it knows.
class GpuContext {
public:
    using Notice = std::function<void()>;

    // `statedProfile` applies when the renderer states no limit (SDL's software renderer).
    explicit GpuContext(SDL_Renderer* renderer, GpuProfile statedProfile = GpuProfile::Baseline);
    ~GpuContext();
    GpuContext(const GpuContext&) = delete;
    GpuContext& operator=(const GpuContext&) = delete;

    SDL_Renderer* renderer() const { return _renderer; }
    int maxTextureSize() const { return _maxTextureSize; }
    bool isExtendedProfile() const { return _maxTextureSize >= EXTENDED_TEXTURE_SIZE; }
    // 4096 when the renderer reports at least 4096, 2048 for any other report but 0; a report of
    // 0 means "no limit" and gives the stated profile's size.
    static int maxTextureSizeFor(int reportedSize, GpuProfile statedProfile);

    // Restores after SDL_RENDER_DEVICE_RESET and SDL_RENDER_TARGETS_RESET; returns whether the
    // event was one of them.
    bool handleEvent(const SDL_Event& event);
    // Tells the context-created listeners, uploads every live texture again from its bitmap
    // (onto `renderer` when the caller had to make a new one), then tells the
    // textures-restored listeners.
    void restore(SDL_Renderer* renderer = nullptr);
    // Drops every SDL texture as a lost device does; nothing textured draws until restore.
    void simulateLoss();

    ListenerId addContextCreatedListener(Notice listener) { return _contextCreated.add(std::move(listener)); }
    ListenerId addTexturesRestoredListener(Notice listener) { return _texturesRestored.add(std::move(listener)); }
    void removeListener(ListenerId id);

    size_t numLiveTextures() const;

    static constexpr int BASELINE_TEXTURE_SIZE = 2048;
    static constexpr int EXTENDED_TEXTURE_SIZE = 4096;

private:
    friend class TextureSource;
    void track(const std::shared_ptr<TextureSource>& source);
    template <typename Fn>
    void forEachLive(Fn&& fn) const;

    SDL_Renderer* _renderer;
    int _maxTextureSize;
    mutable std::vector<std::weak_ptr<TextureSource>> _sources;
    ListenerList<Notice> _contextCreated;
    ListenerList<Notice> _texturesRestored;
};

}  // namespace quintavo::platform
