#pragma once

#include "platform/display/Point.hpp"

namespace quintavo::platform {

// An axis-aligned rectangle; x, y is its top-left corner.
struct Rectangle {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    float left() const { return x; }
    float top() const { return y; }
    float right() const { return x + width; }
    float bottom() const { return y + height; }
    bool isEmpty() const { return width <= 0 || height <= 0; }

    // Edges inclusive on the top and left, exclusive on the bottom and right, so that two
    // rectangles that share an edge never both contain a point on it.
    bool contains(Point p) const { return p.x >= x && p.y >= y && p.x < right() && p.y < bottom(); }
    // The overlap of both, or an empty rectangle when they do not overlap.
    Rectangle intersection(const Rectangle& other) const;
    // The smallest rectangle holding both.
    Rectangle unionWith(const Rectangle& other) const;

    friend bool operator==(const Rectangle&, const Rectangle&) = default;
};

}  // namespace quintavo::platform
