/*
 * Keeps the renderer, the texture size limit and a list of weak references to texture sources, and
 * brings the textures back after a device reset. handleEvent leads to restore, which notifies,
 * uploads and notifies again in that order. The walks over textures go through forEachLive, which
 * drops expired entries first, so the list never keeps a texture alive.
 */
#include "platform/display/GpuContext.hpp"

#include <SDL.h>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "platform/display/TextureSource.hpp"
#include "platform/trace/Trace.hpp"

namespace quintavo::platform {

GpuContext::GpuContext(SDL_Renderer* renderer, GpuProfile statedProfile) : _renderer(renderer) {
    if (renderer == nullptr) throw std::invalid_argument("GpuContext needs a renderer");
    SDL_RendererInfo info{};
    int reported = 0;
    if (SDL_GetRendererInfo(renderer, &info) == 0) {
        // The smaller side counts, since one limit serves both: 16384 by 2048 gives 2048. A failed
        // query leaves 0, and the stated profile then decides.
        reported = std::min(info.max_texture_width, info.max_texture_height);
    }
    _maxTextureSize = maxTextureSizeFor(reported, statedProfile);
}

GpuContext::~GpuContext() {
    forEachLive([](TextureSource& source) { source.release(); });
}

int GpuContext::maxTextureSizeFor(int reportedSize, GpuProfile statedProfile) {
    if (reportedSize >= EXTENDED_TEXTURE_SIZE) return EXTENDED_TEXTURE_SIZE;
    if (reportedSize > 0) return BASELINE_TEXTURE_SIZE;
    return statedProfile == GpuProfile::Extended ? EXTENDED_TEXTURE_SIZE : BASELINE_TEXTURE_SIZE;
}

bool GpuContext::handleEvent(const SDL_Event& event) {
    if (event.type != SDL_RENDER_DEVICE_RESET && event.type != SDL_RENDER_TARGETS_RESET) return false;
    restore();
    return true;
}

void GpuContext::restore(SDL_Renderer* renderer) {
    if (renderer != nullptr && renderer != _renderer) {
        // The old renderer's textures went with it; only the new one's can be made.
        forEachLive([](TextureSource& source) { source.forget(); });
        _renderer = renderer;
    }
    // These listeners run before the upload walk takes its copy of the list, so sources tracked by
    // them are uploaded in the same restore.
    _contextCreated.forEach([](Notice& notice) { notice(); });
    forEachLive([](TextureSource& source) {
        try {
            source.upload();
        } catch (const std::exception& e) {
            // One texture that cannot be made again must not keep the others from returning.
            Trace::write(std::string("Texture restore failed: ") + e.what());
        }
    });
    _texturesRestored.forEach([](Notice& notice) { notice(); });
}

void GpuContext::simulateLoss() {
    // The sources stay listed, so a later restore still finds them.
    forEachLive([](TextureSource& source) { source.release(); });
}

void GpuContext::removeListener(ListenerId id) {
    if (!_contextCreated.remove(id)) _texturesRestored.remove(id);
}

size_t GpuContext::numLiveTextures() const {
    size_t count = 0;
    forEachLive([&count](TextureSource&) { ++count; });
    return count;
}

void GpuContext::track(const std::shared_ptr<TextureSource>& source) {
    // Pruning on each addition keeps dead entries from piling up when textures come and go without
    // a walk in between.
    std::erase_if(_sources, [](const std::weak_ptr<TextureSource>& s) { return s.expired(); });
    _sources.push_back(source);
}

template <typename Fn>
void GpuContext::forEachLive(Fn&& fn) const {
    std::erase_if(_sources, [](const std::weak_ptr<TextureSource>& s) { return s.expired(); });
    // A copy: a texture made while restoring (by a listener) must not invalidate the walk.
    const std::vector<std::weak_ptr<TextureSource>> sources = _sources;
    for (const std::weak_ptr<TextureSource>& weak : sources) {
        // The lock holds the source for the whole call, even if fn drops its last other owner; one
        // that died since the copy was taken is skipped.
        if (std::shared_ptr<TextureSource> source = weak.lock()) fn(*source);
    }
}

}  // namespace quintavo::platform
