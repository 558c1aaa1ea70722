/*
 * Cuts rectangular views out of a shared source and turns them into quad corners. The factories
 * check their input before they call the constructor, which checks nothing. Regions are held in
 * the source's own pixels, so a texture cut from another points straight at the source and keeps
 * no link to its parent. fillQuad places the region within the quad and gets its texture
 * coordinates from sourceUV.
 */
#include "platform/display/Texture.hpp"

#include <stdexcept>

#include "platform/display/TextureSource.hpp"

namespace quintavo::platform {

Texture::Texture(std::shared_ptr<TextureSource> source, const Rectangle& region, std::optional<Rectangle> frame)
    : _source(std::move(source)), _region(region), _frame(frame) {}

std::shared_ptr<Texture> Texture::fromBitmap(const std::shared_ptr<GpuContext>& context, Bitmap bitmap) {
    return fromSource(TextureSource::create(context, std::move(bitmap)));
}

std::shared_ptr<Texture> Texture::fromSource(std::shared_ptr<TextureSource> source) {
    if (!source) throw std::invalid_argument("A texture needs a source");
    // Measured before the source is moved into the constructor, which leaves this pointer null.
    const Rectangle whole{0, 0, static_cast<float>(source->width()), static_cast<float>(source->height())};
    return std::shared_ptr<Texture>(new Texture(std::move(source), whole, std::nullopt));
}

std::shared_ptr<Texture> Texture::fromTexture(const std::shared_ptr<Texture>& parent, const Rectangle& region,
                                              std::optional<Rectangle> frame) {
    if (!parent) throw std::invalid_argument("A sub-texture needs a parent texture");
    const Rectangle& outer = parent->_region;
    // Limits come from the parent's region, not its frame; a region may end exactly on the
    // parent's right or bottom edge.
    if (region.x < 0 || region.y < 0 || region.width < 0 || region.height < 0 || region.right() > outer.width ||
        region.bottom() > outer.height) {
        throw std::invalid_argument("Texture region lies outside its parent texture");
    }
    if (frame && (frame->width <= 0 || frame->height <= 0)) {
        throw std::invalid_argument("Texture frame has no area");
    }
    // In a parent whose region starts at (100, 50), a region at (10, 5) starts at (110, 55) in the
    // source.
    const Rectangle inSource{outer.x + region.x, outer.y + region.y, region.width, region.height};
    return std::shared_ptr<Texture>(new Texture(parent->_source, inSource, frame));
}

Point Texture::sourceUV(float u, float v) const {
    // With a region at x 64, 32 wide, in a source 256 wide, u 0.5 gives (64 + 16) / 256 = 0.3125.
    return {(_region.x + u * _region.width) / static_cast<float>(_source->width()),
            (_region.y + v * _region.height) / static_cast<float>(_source->height())};
}

void Texture::fillQuad(Vertex (&corners)[4], float width, float height) const {
    float left = 0, top = 0, right = width, bottom = height;
    if (_frame) {
        // The region sits inside the frame at (-frame.x, -frame.y); scale both to the quad.
        const float sx = width / _frame->width;
        const float sy = height / _frame->height;
        // For a quad 200 wide, a frame 100 wide with x -10 and a region 50 wide, sx is 2, so the
        // image runs from 20 to 120.
        left = -_frame->x * sx;
        top = -_frame->y * sy;
        right = left + _region.width * sx;
        bottom = top + _region.height * sy;
    }
    const Point uv0 = sourceUV(0, 0);
    const Point uv1 = sourceUV(1, 1);
    corners[0].x = left, corners[0].y = top, corners[0].u = uv0.x, corners[0].v = uv0.y;
    corners[1].x = right, corners[1].y = top, corners[1].u = uv1.x, corners[1].v = uv0.y;
    corners[2].x = left, corners[2].y = bottom, corners[2].u = uv0.x, corners[2].v = uv1.y;
    corners[3].x = right, corners[3].y = bottom, corners[3].u = uv1.x, corners[3].v = uv1.y;
}

}  // namespace quintavo::platform
