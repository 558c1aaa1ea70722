#pragma once

#include <memory>
#include <vector>

#include "platform/display/DisplayObject.hpp"
#include "platform/display/Texture.hpp"
#include "platform/display/TextureSmoothing.hpp"
#include "platform/display/Vertex.hpp"

namespace quintavo::platform {

// Triangles with a colour and alpha per vertex, plain or textured. A vertex's u and v run from
// 0 to 1 across the texture given here. clear keeps the storage, so a mesh redrawn every frame
// allocates nothing once it has held its largest shape.
class Mesh final : public DisplayObject {
public:
    static std::shared_ptr<Mesh> create(std::shared_ptr<Texture> texture = nullptr) {
        return std::shared_ptr<Mesh>(new Mesh(std::move(texture)));
    }

    const std::shared_ptr<Texture>& texture() const { return _texture; }
    void setTexture(std::shared_ptr<Texture> texture) {
        _texture = std::move(texture);
        _drawnValid = false;
    }
    TextureSmoothing smoothing() const { return _smoothing; }
    void setSmoothing(TextureSmoothing smoothing) { _smoothing = smoothing; }

    // Returns the new vertex's index.
    int addVertex(const Vertex& vertex);
    // Throws std::out_of_range unless all three are indices of vertices already added.
    void addTriangle(int first, int second, int third);
    void clear();
    size_t numVertices() const { return _vertices.size(); }
    size_t numTriangles() const { return _indices.size() / 3; }
    const Vertex& vertexAt(size_t index) const { return _vertices.at(index); }

    void render(RenderSupport& support, const RenderState& state) override;

protected:
    Rectangle localBounds() const override { return boundsOfVertices(_vertices.data(), _vertices.size()); }

private:
    explicit Mesh(std::shared_ptr<Texture> texture) : _texture(std::move(texture)) {}

    std::shared_ptr<Texture> _texture;
    TextureSmoothing _smoothing = TextureSmoothing::Bilinear;
    std::vector<Vertex> _vertices;
    std::vector<int> _indices;
    // The vertices with u and v mapped onto the texture's source, remade after a change.
    std::vector<Vertex> _drawn;
    bool _drawnValid = false;
};

}  // namespace quintavo::platform
