#pragma once

#include "platform/geom/Point.hpp"

namespace quintavo::platform {

// An axis-aligned rectangle in screen pixels: left and top edges, width and height.
struct Rectangle {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    double right() const { return x + width; }
    double bottom() const { return y + height; }
    // The left and top edges are inside, the right and bottom edges outside.
    bool contains(Point p) const { return x <= p.x && p.x < right() && y <= p.y && p.y < bottom(); }

    friend bool operator==(const Rectangle&, const Rectangle&) = default;
};

}  // namespace quintavo::platform
