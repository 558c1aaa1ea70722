/*
 * Holds a rectangle's size with a colour and alpha per corner, and turns them into four vertices
 * at render time. Corner numbers are checked before they index the arrays, and render goes through
 * virtual calls, so a subclass can change the vertices, texture or smoothing without its own
 * render.
 */
#include "platform/display/Quad.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/display/RenderSupport.hpp"

namespace quintavo::platform {

Quad::Quad(float width, float height, uint32_t color) : _width(width), _height(height) { setColor(color); }

int Quad::checkCorner(int corner) {
    if (corner < 0 || corner > 3) throw std::out_of_range("Quad corner must be 0 to 3");
    return corner;
}

// The mask keeps the low 24 bits: 0xFF336699 is stored as 0x336699.
void Quad::setColor(uint32_t color) { std::fill(std::begin(_colors), std::end(_colors), color & 0xFFFFFF); }

uint32_t Quad::vertexColor(int corner) const { return _colors[checkCorner(corner)]; }

void Quad::setVertexColor(int corner, uint32_t color) { _colors[checkCorner(corner)] = color & 0xFFFFFF; }

float Quad::vertexAlpha(int corner) const { return _alphas[checkCorner(corner)]; }

void Quad::setVertexAlpha(int corner, float alpha) {
    // NaN is caught first because clamp would let it through; other values are limited, so 1.5
    // becomes 1.
    _alphas[checkCorner(corner)] = std::isnan(alpha) ? 0.0f : std::clamp(alpha, 0.0f, 1.0f);
}

void Quad::getVertices(Vertex (&corners)[4]) const {
    // The corners run top left, top right, bottom left, bottom right, the same order as the
    // colours and alphas.
    corners[0].x = 0, corners[0].y = 0;
    corners[1].x = _width, corners[1].y = 0;
    corners[2].x = 0, corners[2].y = _height;
    corners[3].x = _width, corners[3].y = _height;
    for (int i = 0; i < 4; ++i) {
        corners[i].u = corners[i].v = 0;
        corners[i].color = _colors[i];
        corners[i].alpha = _alphas[i];
    }
}

const std::shared_ptr<TextureSource>& Quad::drawnSource() const {
    // Static because the caller receives a reference, which must outlive the call.
    static const std::shared_ptr<TextureSource> none;
    return none;
}

void Quad::render(RenderSupport& support, const RenderState& state) {
    Vertex corners[4];
    getVertices(corners);
    support.addQuad(corners, state, drawnSource().get(), drawnSmoothing());
}

}  // namespace quintavo::platform
