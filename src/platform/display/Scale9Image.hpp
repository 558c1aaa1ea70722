#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/display/DisplayObject.hpp"
#include "platform/display/Texture.hpp"
#include "platform/display/TextureSmoothing.hpp"
#include "platform/display/Vertex.hpp"

namespace quintavo::platform {

// A texture cut into three columns and three rows by a grid rectangle: resizing it stretches
// the middle column sideways, the middle row up and down and the centre both ways, while the
// corners keep their size. Made smaller than its two corners together, the corners shrink
// alike and the middle vanishes.
class Scale9Image final : public DisplayObject {
public:
    // `grid` is in the texture's pixels (its frame's, for a framed texture). Throws
    // std::invalid_argument for a null texture or a grid that does not lie inside it.
    static std::shared_ptr<Scale9Image> create(std::shared_ptr<Texture> texture, const Rectangle& grid) {
        return std::shared_ptr<Scale9Image>(new Scale9Image(std::move(texture), grid));
    }

    const std::shared_ptr<Texture>& texture() const { return _texture; }
    const Rectangle& grid() const { return _grid; }
    uint32_t color() const { return _color; }
    void setColor(uint32_t color);
    TextureSmoothing smoothing() const { return _smoothing; }
    void setSmoothing(TextureSmoothing smoothing) { _smoothing = smoothing; }

    // Resize rather than scale.
    void setWidth(float value) override;
    void setHeight(float value) override;

    void render(RenderSupport& support, const RenderState& state) override;

protected:
    Rectangle localBounds() const override { return {0, 0, _width, _height}; }

private:
    Scale9Image(std::shared_ptr<Texture> texture, const Rectangle& grid);
    void build();

    std::shared_ptr<Texture> _texture;
    Rectangle _grid;
    float _width;
    float _height;
    uint32_t _color = 0xFFFFFF;
    TextureSmoothing _smoothing = TextureSmoothing::Bilinear;
    bool _valid = false;
    std::vector<Vertex> _vertices;
    std::vector<int> _indices;
};

}  // namespace quintavo::platform
