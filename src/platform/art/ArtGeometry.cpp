/*
 * Does the arithmetic of 2D affine transforms and converts them from and to SVG's transform text.
 * The product is the centre of it: parsing folds a list of steps into one matrix with it, and a
 * rotation about a point is three matrices multiplied. The methods change no shared state; failure
 * shows in the result, as an empty optional from parsing and as the identity from inverting.
 */
#include "platform/art/ArtGeometry.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <numbers>
#include <vector>

#include "platform/art/ArtParsing.hpp"

namespace quintavo::platform {

// With y pointing down a positive angle turns clockwise: 90 degrees takes (1, 0) to (0, 1), up to
// rounding.
ArtMatrix ArtMatrix::rotationDegrees(double degrees) {
    const double rad = degrees * std::numbers::pi / 180;
    const double cs = std::cos(rad);
    const double sn = std::sin(rad);
    return {cs, sn, -sn, cs, 0, 0};
}

ArtMatrix ArtMatrix::operator*(const ArtMatrix& o) const {
    // The translation of o goes through this matrix's linear part before tx and ty are added.
    // Translation by (10, 0) times scaling by 2 takes (1, 1) to (12, 2).
    return {a * o.a + c * o.b,         b * o.a + d * o.b,         a * o.c + c * o.d,
            b * o.c + d * o.d,         a * o.tx + c * o.ty + tx,  b * o.tx + d * o.ty + ty};
}

Rectangle ArtMatrix::apply(const Rectangle& r) const {
    // All four corners are needed because a rotation can make any of them the extreme one: a 10 by
    // 4 box at the origin turned by 90 degrees becomes left -4, top 0, width 4, height 10.
    const Point p[4] = {apply(r.x, r.y), apply(r.right(), r.y), apply(r.x, r.bottom()), apply(r.right(), r.bottom())};
    double left = p[0].x, right = p[0].x, top = p[0].y, bottom = p[0].y;
    for (const Point& q : p) {
        left = std::min(left, q.x);
        right = std::max(right, q.x);
        top = std::min(top, q.y);
        bottom = std::max(bottom, q.y);
    }
    return {left, top, right - left, bottom - top};
}

bool ArtMatrix::invertible() const {
    const double det = determinant();
    // An infinite or NaN determinant is refused as well as zero, since dividing by it would spoil
    // every entry.
    return std::isfinite(det) && det != 0;
}

ArtMatrix ArtMatrix::inverted() const {
    if (!invertible()) return {};
    const double det = determinant();
    const double ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    // The new translation undoes the old one in the inverted space: for scale 2 and tx 10, ia is
    // 0.5 and the result is -5, so 12 goes back to 1.
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

std::optional<ArtMatrix> ArtMatrix::parseSvg(std::string_view text) {
    ArtMatrix result;
    size_t pos = 0;
    auto skipSeparators = [&] {
        while (pos < text.size() && (std::isspace(static_cast<unsigned char>(text[pos])) || text[pos] == ',')) ++pos;
    };
    skipSeparators();
    while (pos < text.size()) {
        const size_t nameStart = pos;
        while (pos < text.size() && std::isalpha(static_cast<unsigned char>(text[pos]))) ++pos;
        const std::string_view name = text.substr(nameStart, pos - nameStart);
        while (pos < text.size() && std::isspace(static_cast<unsigned char>(text[pos]))) ++pos;
        // Empty or blank text does not enter the loop and gives the identity, but a step without a
        // name or an opening bracket makes the whole text malformed.
        if (name.empty() || pos >= text.size() || text[pos] != '(') return std::nullopt;
        const size_t close = text.find(')', pos);
        if (close == std::string_view::npos) return std::nullopt;
        const std::optional<std::vector<double>> args = parseNumberList(text.substr(pos + 1, close - pos - 1));
        pos = close + 1;
        if (!args) return std::nullopt;
        const std::vector<double>& v = *args;
        const size_t n = v.size();
        // Starts as the identity, so the skews need to set one entry.
        ArtMatrix step;
        if (name == "matrix" && n == 6) {
            step = {v[0], v[1], v[2], v[3], v[4], v[5]};
        } else if (name == "translate" && (n == 1 || n == 2)) {
            step = translation(v[0], n == 2 ? v[1] : 0);
        } else if (name == "scale" && (n == 1 || n == 2)) {
            // One number scales both axes, while a single number for translate leaves y at 0.
            step = scaling(v[0], n == 2 ? v[1] : v[0]);
        } else if (name == "rotate" && (n == 1 || n == 3)) {
            step = rotationDegrees(v[0]);
            // Read from the right: the centre moves to the origin, the turn is made, and the
            // centre moves back. The centre itself stays where it was.
            if (n == 3) step = translation(v[1], v[2]) * step * translation(-v[1], -v[2]);
        } else if (name == "skewX" && n == 1) {
            step.c = std::tan(v[0] * std::numbers::pi / 180);
        } else if (name == "skewY" && n == 1) {
            step.b = std::tan(v[0] * std::numbers::pi / 180);
        } else {
            return std::nullopt;
        }
        // The step written last acts on a point first: "translate(10 5) scale(2)" takes (1, 1) to
        // (2, 2) and then to (12, 7).
        result = result * step;
        skipSeparators();
    }
    return result;
}

std::string ArtMatrix::toSvg() const {
    return "matrix(" + svgNumber(a) + " " + svgNumber(b) + " " + svgNumber(c) + " " + svgNumber(d) + " " +
           svgNumber(tx) + " " + svgNumber(ty) + ")";
}

}  // namespace quintavo::platform
