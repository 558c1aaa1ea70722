#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "platform/display/Rectangle.hpp"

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

// The box around the positions of `count` vertices (empty at the origin for none).
inline Rectangle boundsOfVertices(const Vertex* vertices, size_t count) {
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
