/*
 * Keeps a bitmap in memory and a matching SDL texture in step with it. Creation and full updates
 * first validate the bitmap, then store it, then send it to the GPU, while a region update patches
 * the stored pixels before the texture. The stored bitmap is what upload() reads, so the texture
 * can be rebuilt from it at any time. The context is held weakly and locked when needed, and
 * failures are thrown as exceptions.
 */
#include "platform/display/TextureSource.hpp"

#include <SDL.h>

#include <cstring>
#include <stdexcept>
#include <string>

#include "platform/display/GpuContext.hpp"

namespace quintavo::platform {

std::shared_ptr<TextureSource> TextureSource::create(const std::shared_ptr<GpuContext>& context, Bitmap bitmap) {
    if (!context) throw std::invalid_argument("A texture needs a GPU context");
    std::shared_ptr<TextureSource> source(new TextureSource(context));
    // Checking before the move means a rejected bitmap never reaches the source. Tracking comes
    // last, so a source whose upload throws is never registered with the context.
    source->check(bitmap);
    source->_bitmap = std::move(bitmap);
    source->upload();
    context->track(source);
    return source;
}

TextureSource::TextureSource(std::weak_ptr<GpuContext> context) : _context(std::move(context)) {}

TextureSource::~TextureSource() { release(); }

void TextureSource::check(const Bitmap& bitmap) const {
    const std::shared_ptr<GpuContext> context = _context.lock();
    if (!context) throw std::runtime_error("The GPU context of this texture is gone");
    if (bitmap.empty()) throw std::invalid_argument("A texture cannot be made from an empty bitmap");
    const int limit = context->maxTextureSize();
    // The limit holds for each side and is inclusive: with a limit of 4096, 4096x10 passes and
    // 4097x10 throws.
    if (bitmap.width() > limit || bitmap.height() > limit) {
        throw std::invalid_argument("Texture of " + std::to_string(bitmap.width()) + "x" +
                                    std::to_string(bitmap.height()) + " exceeds the maximum size " +
                                    std::to_string(limit));
    }
}

void TextureSource::update(Bitmap bitmap) {
    check(bitmap);
    // Must be compared before the move below replaces the old bitmap and its size.
    const bool sameSize = bitmap.width() == _bitmap.width() && bitmap.height() == _bitmap.height();
    _bitmap = std::move(bitmap);
    if (_texture != nullptr && sameSize) {
        if (SDL_UpdateTexture(_texture, nullptr, _bitmap.data(), _bitmap.pitch()) != 0) {
            throw std::runtime_error(std::string("Cannot update texture: ") + SDL_GetError());
        }
        return;
    }
    release();
    upload();
}

void TextureSource::updateRegion(const Bitmap& part, int x, int y) {
    if (x < 0 || y < 0 || x + part.width() > _bitmap.width() || y + part.height() > _bitmap.height()) {
        throw std::invalid_argument("TextureSource: the region lies outside the texture");
    }
    for (int row = 0; row < part.height(); ++row) {
        // Four bytes per pixel: with a bitmap pitch of 40, a part at (3, 1) has its first row
        // written at byte 1 * 40 + 3 * 4 = 52.
        std::memcpy(_bitmap.data() + static_cast<size_t>(y + row) * _bitmap.pitch() + static_cast<size_t>(x) * 4,
                    part.data() + static_cast<size_t>(row) * part.pitch(), static_cast<size_t>(part.pitch()));
    }
    // With no texture, the change stays in the bitmap and goes out with the next upload().
    if (_texture == nullptr) return;
    const SDL_Rect area{x, y, part.width(), part.height()};
    if (SDL_UpdateTexture(_texture, &area, part.data(), part.pitch()) != 0) {
        throw std::runtime_error(std::string("Cannot update texture: ") + SDL_GetError());
    }
}

void TextureSource::upload() {
    const std::shared_ptr<GpuContext> context = _context.lock();
    if (!context) throw std::runtime_error("The GPU context of this texture is gone");
    release();
    SDL_Texture* texture = SDL_CreateTexture(context->renderer(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                             _bitmap.width(), _bitmap.height());
    if (texture == nullptr) throw std::runtime_error(std::string("Cannot create texture: ") + SDL_GetError());
    if (SDL_UpdateTexture(texture, nullptr, _bitmap.data(), _bitmap.pitch()) != 0) {
        SDL_DestroyTexture(texture);
        throw std::runtime_error(std::string("Cannot upload texture: ") + SDL_GetError());
    }
    // Stored only once the pixels are in, so a failed upload leaves the member null.
    _texture = texture;
    SDL_RendererInfo info;
    // Asked again at each upload; a failed query counts as not software.
    _onSoftwareRenderer = SDL_GetRendererInfo(context->renderer(), &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

void TextureSource::release() {
    if (_texture != nullptr) SDL_DestroyTexture(_texture);
    // Nulling the pointer lets update() and then upload() both call this without destroying the
    // texture twice.
    _texture = nullptr;
}

}  // namespace quintavo::platform
