#pragma once

#include "platform/geom/Point.hpp"
#include "platform/geom/Rectangle.hpp"

namespace quintavo::platform {

// A 2D affine transform mapping (x, y) to (a x + c y + tx, b x + d y + ty), the form of SVG's
// matrix(a b c d e f). A * B applies B first, then A: a node's place on the stage is its
// parent's matrix times its own. The art runtime and the display tree both place their nodes
// with it.
struct Matrix {
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double tx = 0;
    double ty = 0;

    static Matrix translation(double x, double y) { return {1, 0, 0, 1, x, y}; }
    static Matrix scaling(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }
    static Matrix rotationDegrees(double degrees);
    // The transform of a display object: pivot to the origin, scale, rotate (radians), move.
    static Matrix fromProperties(double x, double y, double pivotX, double pivotY, double scaleX, double scaleY,
                                 double rotation);

    Matrix operator*(const Matrix& o) const;
    // First this, then `outer`: outer * this.
    Matrix then(const Matrix& outer) const { return outer * *this; }
    // This transform followed by a translation.
    Matrix translated(double x, double y) const { return translation(x, y) * *this; }
    Point apply(double x, double y) const { return {a * x + c * y + tx, b * x + d * y + ty}; }
    Point apply(Point p) const { return apply(p.x, p.y); }
    // The bounding box of a rectangle's four transformed corners.
    Rectangle apply(const Rectangle& r) const;

    double determinant() const { return a * d - b * c; }
    bool invertible() const;
    // The inverse; the identity for a transform that has none.
    Matrix inverted() const;
    bool isIdentity() const { return a == 1 && b == 0 && c == 0 && d == 1 && tx == 0 && ty == 0; }
    bool operator==(const Matrix&) const = default;
};

}  // namespace quintavo::platform
