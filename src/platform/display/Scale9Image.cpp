/*
 * Draws a texture as up to nine quads, one for each cell of a three by three grid. cuts finds the
 * cell borders in the texture and on the resized image; build trims each cell to the pixels the
 * texture really has and maps it to its new place. Changing size or colour only clears _valid, and
 * the next render rebuilds the cached vertices.
 */
#include "platform/display/Scale9Image.hpp"

#include <algorithm>
#include <stdexcept>

#include "platform/display/RenderSupport.hpp"

namespace quintavo::platform {

namespace {

// Where the three columns (or rows) start and end: in the texture, and once resized to `size`.
void cuts(float textureSize, float gridStart, float gridEnd, float size, float (&from)[4], float (&to)[4]) {
    from[0] = 0, from[1] = gridStart, from[2] = gridEnd, from[3] = textureSize;
    const float head = gridStart;
    const float tail = textureSize - gridEnd;
    // With a texture 30 wide and a grid from 10 to 20, head and tail are 10 each. At size 50 fit
    // is 1 and the borders are 0, 10, 40, 50; at size 10 fit is 0.5 and they are 0, 5, 5, 10,
    // which leaves the middle no width.
    const float fit = head + tail > size && head + tail > 0 ? size / (head + tail) : 1;
    to[0] = 0, to[1] = head * fit, to[2] = std::max(size - tail * fit, head * fit), to[3] = size;
}

// Maps `value` of [from0, from1] onto [to0, to1].
float lerp(float value, float from0, float from1, float to0, float to1) {
    // Needs from0 and from1 to differ; build skips cells without width or height before it calls
    // this.
    return to0 + (value - from0) / (from1 - from0) * (to1 - to0);
}

}  // namespace

Scale9Image::Scale9Image(std::shared_ptr<Texture> texture, const Rectangle& grid)
    : _texture(std::move(texture)), _grid(grid), _width(0), _height(0) {
    if (!_texture) throw std::invalid_argument("A scale-9 image needs a texture");
    if (grid.x < 0 || grid.y < 0 || grid.width < 0 || grid.height < 0 || grid.right() > _texture->width() ||
        grid.bottom() > _texture->height()) {
        throw std::invalid_argument("The scale-9 grid must lie inside the texture");
    }
    // Set only now, because the texture must be known not to be null before its size is read.
    _width = _texture->width();
    _height = _texture->height();
}

void Scale9Image::setColor(uint32_t color) {
    _color = color & 0xFFFFFF;
    // The colour is stored in each vertex, so a new one needs a rebuild.
    _valid = false;
}

void Scale9Image::setWidth(float value) {
    _width = std::max(value, 0.0f);
    _valid = false;
}

void Scale9Image::setHeight(float value) {
    _height = std::max(value, 0.0f);
    _valid = false;
}

void Scale9Image::build() {
    _vertices.clear();
    _indices.clear();
    float fromX[4], toX[4], fromY[4], toY[4];
    cuts(_texture->width(), _grid.left(), _grid.right(), _width, fromX, toX);
    cuts(_texture->height(), _grid.top(), _grid.bottom(), _height, fromY, toY);
    // The part of the frame that the region covers (all of it for an untrimmed texture).
    const std::optional<Rectangle>& frame = _texture->frame();
    const Rectangle& region = _texture->region();
    // The frame's x and y are relative to the region, hence the change of sign: a frame x of -3
    // puts the region 3 pixels in from the frame's left edge.
    const Rectangle covered = frame ? Rectangle{-frame->x, -frame->y, region.width, region.height}
                                    : Rectangle{0, 0, _texture->width(), _texture->height()};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            const Rectangle cell{fromX[col], fromY[row], fromX[col + 1] - fromX[col], fromY[row + 1] - fromY[row]};
            const Rectangle part = cell.intersection(covered);
            // Skips cells that lie wholly in the trimmed border and those squeezed to nothing,
            // such as the middle of a very small image.
            if (part.isEmpty() || toX[col + 1] <= toX[col] || toY[row + 1] <= toY[row]) continue;
            // A partly covered cell keeps its proportions: a cell from 10 to 20 stretched to 10 to
            // 40, with pixels only from 12 on, starts at 10 + 2 / 10 * 30 = 16.
            const float x0 = lerp(part.left(), cell.left(), cell.right(), toX[col], toX[col + 1]);
            const float x1 = lerp(part.right(), cell.left(), cell.right(), toX[col], toX[col + 1]);
            const float y0 = lerp(part.top(), cell.top(), cell.bottom(), toY[row], toY[row + 1]);
            const float y1 = lerp(part.bottom(), cell.top(), cell.bottom(), toY[row], toY[row + 1]);
            // Texture coordinates are asked for as fractions of the region, not of the frame.
            const Point uv0 = _texture->sourceUV((part.left() - covered.x) / covered.width,
                                                 (part.top() - covered.y) / covered.height);
            const Point uv1 = _texture->sourceUV((part.right() - covered.x) / covered.width,
                                                 (part.bottom() - covered.y) / covered.height);
            const float u0 = static_cast<float>(uv0.x), v0 = static_cast<float>(uv0.y);
            const float u1 = static_cast<float>(uv1.x), v1 = static_cast<float>(uv1.y);
            const Vertex corners[4] = {{x0, y0, u0, v0, _color, 1}, {x1, y0, u1, v0, _color, 1},
                                       {x0, y1, u0, v1, _color, 1}, {x1, y1, u1, v1, _color, 1}};
            appendQuad(corners, _vertices, _indices);
        }
    }
    _valid = true;
}

void Scale9Image::render(RenderSupport& support, const RenderState& state) {
    if (!_valid) build();
    if (_indices.empty()) return;
    support.addTriangles(_vertices.data(), _vertices.size(), _indices.data(), _indices.size(), state,
                         _texture->source().get(), _smoothing);
}

}  // namespace quintavo::platform
