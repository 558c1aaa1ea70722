/*
 * A pair of coordinates, zero by default, with exact comparison.
 */
#pragma once

namespace quintavo::platform {

struct Point {
    float x = 0;
    float y = 0;

    friend bool operator==(const Point&, const Point&) = default;
};

}  // namespace quintavo::platform
