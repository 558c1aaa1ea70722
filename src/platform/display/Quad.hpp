#pragma once

#include <cstdint>
#include <memory>

#include "platform/display/DisplayObject.hpp"
#include "platform/display/TextureSmoothing.hpp"
#include "platform/display/Vertex.hpp"

namespace quintavo::platform {

class TextureSource;

// A rectangle of colour from (0, 0) to (width, height). Each corner has its own colour and
// alpha: 0 top left, 1 top right, 2 bottom left, 3 bottom right.
class Quad : public DisplayObject {
public:
    static std::shared_ptr<Quad> create(float width, float height, uint32_t color = 0xFFFFFF) {
        return std::shared_ptr<Quad>(new Quad(width, height, color));
    }

    // The colour of corner 0; setting it sets all four.
    uint32_t color() const { return _colors[0]; }
    void setColor(uint32_t color);
    // Corner indices outside 0 to 3 throw std::out_of_range.
    uint32_t vertexColor(int corner) const;
    void setVertexColor(int corner, uint32_t color);
    float vertexAlpha(int corner) const;
    void setVertexAlpha(int corner, float alpha);

    // The corners as drawn, in the quad's own space.
    virtual void getVertices(Vertex (&corners)[4]) const;
    // The texture source drawn on the quad (none for a plain quad) and its filter.
    virtual const std::shared_ptr<TextureSource>& drawnSource() const;
    virtual TextureSmoothing drawnSmoothing() const { return TextureSmoothing::Bilinear; }

    void render(RenderSupport& support, const RenderState& state) override;

protected:
    Quad(float width, float height, uint32_t color);
    Rectangle localBounds() const override { return {0, 0, _width, _height}; }
    void setSize(float width, float height) { _width = width; _height = height; }
    float quadWidth() const { return _width; }
    float quadHeight() const { return _height; }

private:
    static int checkCorner(int corner);

    float _width;
    float _height;
    uint32_t _colors[4];
    float _alphas[4] = {1, 1, 1, 1};
};

}  // namespace quintavo::platform
