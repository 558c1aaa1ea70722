#pragma once

#include "platform/geom/Point.hpp"

namespace quintavo::platform {

// An axis-aligned rectangle in pixels; x, y is its top-left corner.
struct Rectangle {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    double left() const { return x; }
    double top() const { return y; }
    double right() const { return x + width; }
    double bottom() const { return y + height; }
    bool isEmpty() const { return width <= 0 || height <= 0; }

    // Edges inclusive on the top and left, exclusive on the bottom and right, so that two
    // rectangles that share an edge never both contain a point on it.
    bool contains(Point p) const { return p.x >= x && p.y >= y && p.x < right() && p.y < bottom(); }
    // The overlap of both, or an empty rectangle when they do not overlap.
    Rectangle intersection(const Rectangle& other) const;
    // The smallest rectangle holding both.
    Rectangle unionWith(const Rectangle& other) const;
    // Grown by the given amounts on each side.
    Rectangle grown(double left, double top, double right, double bottom) const;

    friend bool operator==(const Rectangle&, const Rectangle&) = default;
};

}  // namespace quintavo::platform
