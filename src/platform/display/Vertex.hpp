#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/geom/Rectangle.hpp"

namespace quintavo::platform {

// One corner of drawn geometry in its object's own space: position, texture coordinates
// (0 to 1 across the whole texture source), colour 0xRRGGBB and alpha 0 to 1.
struct Vertex {
    float x = 0;
    float y = 0;
    float u = 0;
    float v = 0;
    uint32_t color = 0xFFFFFF;
    float alpha = 1;
};

// Appends a quad (corners 0 top left, 1 top right, 2 bottom left, 3 bottom right) as two
// triangles to an indexed vertex list.
inline void appendQuad(const Vertex (&corners)[4], std::vector<Vertex>& vertices, std::vector<int>& indices) {
    const int base = static_cast<int>(vertices.size());
    vertices.insert(vertices.end(), std::begin(corners), std::end(corners));
    indices.insert(indices.end(), {base, base + 1, base + 2, base + 1, base + 3, base + 2});
}

// The box around the positions (members x and y) of `count` vertices (empty at the origin for none).
template <typename AnyVertex>
Rectangle boundsOfVertices(const AnyVertex* vertices, size_t count) {
    if (count == 0) return {};
    float minX = vertices[0].x, maxX = minX, minY = vertices[0].y, maxY = minY;
    for (size_t i = 1; i < count; ++i) {
        minX = std::min(minX, vertices[i].x);
        maxX = std::max(maxX, vertices[i].x);
        minY = std::min(minY, vertices[i].y);
        maxY = std::max(maxY, vertices[i].y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

}  // namespace quintavo::platform
