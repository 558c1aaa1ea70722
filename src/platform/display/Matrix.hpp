#pragma once

#include "platform/display/Point.hpp"
#include "platform/display/Rectangle.hpp"

namespace quintavo::platform {

// A 2D affine transform: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct Matrix {
    float a = 1;
    float b = 0;
    float c = 0;
    float d = 1;
    float tx = 0;
    float ty = 0;

    // The transform of a display object: pivot to the origin, scale, rotate (radians), move.
    static Matrix fromProperties(float x, float y, float pivotX, float pivotY, float scaleX, float scaleY,
                                 float rotation);

    Point transform(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // First this, then `outer`.
    Matrix then(const Matrix& outer) const;
    float determinant() const { return a * d - b * c; }
    bool isInvertible() const { return determinant() != 0; }
    // Callers check isInvertible first; a singular matrix gives the identity.
    Matrix inverted() const;
    // The axis-aligned box around the transformed corners of `r`.
    Rectangle transformBounds(const Rectangle& r) const;

    friend bool operator==(const Matrix&, const Matrix&) = default;
};

}  // namespace quintavo::platform
