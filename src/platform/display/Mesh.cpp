#include "platform/display/Mesh.hpp"

#include <stdexcept>

#include "platform/display/RenderSupport.hpp"

namespace quintavo::platform {

int Mesh::addVertex(const Vertex& vertex) {
    _vertices.push_back(vertex);
    _drawnValid = false;
    return static_cast<int>(_vertices.size()) - 1;
}

void Mesh::addTriangle(int first, int second, int third) {
    const int count = static_cast<int>(_vertices.size());
    // All three are checked before any is stored, so a throw leaves the index list in whole
    // triples.
    for (int index : {first, second, third}) {
        if (index < 0 || index >= count) throw std::out_of_range("Mesh triangle names a vertex that does not exist");
    }
    _indices.insert(_indices.end(), {first, second, third});
}

void Mesh::clear() {
    _vertices.clear();
    // The indices must go with the vertices they name.
    _indices.clear();
    _drawnValid = false;
}

void Mesh::render(RenderSupport& support, const RenderState& state) {
    if (_indices.empty()) return;
    if (!_drawnValid) {
        // Grows as the vertices grew (geometrically), so a mesh whose size varies from frame to
        // frame soon stops allocating; a plain copy would reallocate at every new largest size.
        if (_drawn.capacity() < _vertices.size()) _drawn.reserve(_vertices.capacity());
        _drawn.assign(_vertices.begin(), _vertices.end());
        if (_texture) {
            for (Vertex& v : _drawn) {
                const Point uv = _texture->sourceUV(v.u, v.v);
                v.u = uv.x;
                v.v = uv.y;
            }
        }
        _drawnValid = true;
    }
    support.addTriangles(_drawn.data(), _drawn.size(), _indices.data(), _indices.size(), state,
                         _texture ? _texture->source().get() : nullptr, _smoothing);
}

}  // namespace quintavo::platform
