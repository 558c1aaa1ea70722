/*
 * Computes overlaps, unions and margins from the edges, then turns the edges back into a corner
 * and a size.
 */
#include "platform/geom/Rectangle.hpp"

#include <algorithm>

namespace quintavo::platform {

Rectangle Rectangle::intersection(const Rectangle& other) const {
    const double l = std::max(left(), other.left());
    const double t = std::max(top(), other.top());
    const double r = std::min(right(), other.right());
    const double b = std::min(bottom(), other.bottom());
    // Rectangles that only touch have r == l or b == t and give the default rectangle at the
    // origin, not a zero-width strip at the shared edge.
    if (r <= l || b <= t) return {};
    return {l, t, r - l, b - t};
}

Rectangle Rectangle::unionWith(const Rectangle& other) const {
    const double l = std::min(left(), other.left());
    const double t = std::min(top(), other.top());
    return {l, t, std::max(right(), other.right()) - l, std::max(bottom(), other.bottom()) - t};
}

Rectangle Rectangle::grown(double byLeft, double byTop, double byRight, double byBottom) const {
    // Negative amounts shrink the side they are given for.
    return {x - byLeft, y - byTop, width + byLeft + byRight, height + byTop + byBottom};
}

}  // namespace quintavo::platform
