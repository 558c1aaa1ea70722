#pragma once

#include <memory>

#include "platform/SdlTypes.hpp"
#include "platform/image/Bitmap.hpp"

namespace quintavo::platform {

class GpuContext;

// One GPU texture and the straight-alpha bitmap it was made from, kept so that the texture can be
// uploaded again after a lost context or after the bitmap was redrawn.
class TextureSource {
public:
    // Throws std::invalid_argument for an empty bitmap or one larger than the context allows,
    // std::runtime_error when SDL cannot make the texture.
    static std::shared_ptr<TextureSource> create(const std::shared_ptr<GpuContext>& context, Bitmap bitmap);
    ~TextureSource();
    TextureSource(const TextureSource&) = delete;
    TextureSource& operator=(const TextureSource&) = delete;

    int width() const { return _bitmap.width(); }
    int height() const { return _bitmap.height(); }
    const Bitmap& bitmap() const { return _bitmap; }
    // Null while the context is lost.
    SDL_Texture* sdlTexture() const { return _texture; }
    // Whether the texture was last uploaded to SDL's software renderer, whose rasterizer cannot
    // draw large textured triangles.
    bool isOnSoftwareRenderer() const { return _onSoftwareRenderer; }

    // Keeps the new bitmap and uploads it; a new size makes a new GPU texture.
    void update(Bitmap bitmap);
    // Replaces the pixels of a rectangle at (x, y) with the part and uploads only those; the part
    // must lie inside the texture.
    void updateRegion(const Bitmap& part, int x, int y);

private:
    friend class GpuContext;
    explicit TextureSource(std::weak_ptr<GpuContext> context);
    void upload();
    void release();
    void forget() { _texture = nullptr; }  // the renderer that owned it is gone
    void check(const Bitmap& bitmap) const;

    std::weak_ptr<GpuContext> _context;
    Bitmap _bitmap;
    SDL_Texture* _texture = nullptr;
    bool _onSoftwareRenderer = false;
};

}  // namespace quintavo::platform
