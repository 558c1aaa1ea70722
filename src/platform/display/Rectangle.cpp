/*
 * Works out the overlap and the union of two rectangles from their edges.
 */
#include "platform/display/Rectangle.hpp"

#include <algorithm>

namespace quintavo::platform {

Rectangle Rectangle::intersection(const Rectangle& other) const {
    const float l = std::max(left(), other.left());
    const float t = std::max(top(), other.top());
    const float r = std::min(right(), other.right());
    const float b = std::min(bottom(), other.bottom());
    // Touching edges are no overlap: 0 to 10 and 10 to 20 give l = r = 10.
    if (r <= l || b <= t) return {};
    return {l, t, r - l, b - t};
}

Rectangle Rectangle::unionWith(const Rectangle& other) const {
    // An empty rectangle still counts by its position.
    const float l = std::min(left(), other.left());
    const float t = std::min(top(), other.top());
    return {l, t, std::max(right(), other.right()) - l, std::max(bottom(), other.bottom()) - t};
}

}  // namespace quintavo::platform
