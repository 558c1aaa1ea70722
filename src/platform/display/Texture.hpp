#pragma once

#include <memory>
#include <optional>

#include "platform/display/Rectangle.hpp"
#include "platform/display/Vertex.hpp"
#include "platform/image/Bitmap.hpp"

namespace quintavo::platform {

class GpuContext;
class TextureSource;

// What an image shows: a region of a texture source, optionally placed inside a larger frame.
// A frame lets trimmed regions (atlas regions of one clip) all show at one place: frame.x and
// frame.y (0 or negative) give the region's offset, frame width and height the size shown.
class Texture {
public:
    // A texture over the whole of a new source made from the bitmap.
    static std::shared_ptr<Texture> fromBitmap(const std::shared_ptr<GpuContext>& context, Bitmap bitmap);
    static std::shared_ptr<Texture> fromSource(std::shared_ptr<TextureSource> source);
    // A region of `parent`, in the parent's pixels; throws std::invalid_argument when the region
    // does not lie inside the parent or the frame has no area.
    static std::shared_ptr<Texture> fromTexture(const std::shared_ptr<Texture>& parent, const Rectangle& region,
                                                std::optional<Rectangle> frame = std::nullopt);

    const std::shared_ptr<TextureSource>& source() const { return _source; }
    // The region in the source's pixels.
    const Rectangle& region() const { return _region; }
    const std::optional<Rectangle>& frame() const { return _frame; }
    // The size shown: the frame's when there is one, else the region's.
    float width() const { return _frame ? _frame->width : _region.width; }
    float height() const { return _frame ? _frame->height : _region.height; }

    // Corners 0 top left, 1 top right, 2 bottom left, 3 bottom right of a quad that shows this
    // texture stretched to width x height; positions and texture coordinates only.
    void fillQuad(Vertex (&corners)[4], float width, float height) const;
    // Maps coordinates 0 to 1 across this texture's region to coordinates across its source.
    Point sourceUV(float u, float v) const;

private:
    Texture(std::shared_ptr<TextureSource> source, const Rectangle& region, std::optional<Rectangle> frame);

    std::shared_ptr<TextureSource> _source;
    Rectangle _region;
    std::optional<Rectangle> _frame;
};

}  // namespace quintavo::platform
