#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/geom/Point.hpp"
#include "platform/geom/Rectangle.hpp"

namespace quintavo::platform {

// A 2D affine transform mapping (x, y) to (a x + c y + tx, b x + d y + ty), the form of SVG's
// matrix(a b c d e f). A * B applies B first, then A: a node's place on the stage is its
// parent's matrix times its own.
struct ArtMatrix {
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double tx = 0;
    double ty = 0;

    static ArtMatrix translation(double x, double y) { return {1, 0, 0, 1, x, y}; }
    static ArtMatrix scaling(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }
    static ArtMatrix rotationDegrees(double degrees);

    ArtMatrix operator*(const ArtMatrix& o) const;
    // This transform followed by a translation.
    ArtMatrix translated(double x, double y) const { return translation(x, y) * *this; }
    Point apply(double x, double y) const { return {a * x + c * y + tx, b * x + d * y + ty}; }
    // The bounding box of a rectangle's four transformed corners.
    Rectangle apply(const Rectangle& r) const;

    double determinant() const { return a * d - b * c; }
    bool invertible() const;
    // The inverse; the identity for a transform that has none.
    ArtMatrix inverted() const;
    bool isIdentity() const { return a == 1 && b == 0 && c == 0 && d == 1 && tx == 0 && ty == 0; }
    bool operator==(const ArtMatrix&) const = default;

    // Parses an SVG transform list ("translate(10 5) rotate(30)"); nothing for malformed text.
    static std::optional<ArtMatrix> parseSvg(std::string_view text);
    std::string toSvg() const;
};

}  // namespace quintavo::platform
