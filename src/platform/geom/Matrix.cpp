/*
 * Builds, combines, applies and inverts affine transforms, with each result returned as a new
 * value.
 */
#include "platform/geom/Matrix.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace quintavo::platform {

Matrix Matrix::rotationDegrees(double degrees) {
    const double rad = degrees * std::numbers::pi / 180;
    const double cs = std::cos(rad);
    const double sn = std::sin(rad);
    return {cs, sn, -sn, cs, 0, 0};
}

Matrix Matrix::fromProperties(double x, double y, double pivotX, double pivotY, double scaleX, double scaleY,
                              double rotation) {
    // The translation is solved last, from the finished linear part, so that the pivot lands
    // exactly on (x, y). With x 100, pivotX 10, scaleX 2 and no rotation, tx is 100 - 10 * 2 = 80,
    // and the pivot maps to 10 * 2 + 80 = 100. The zero-rotation branch skips the trigonometry and
    // leaves b and c at 0.
    Matrix m;
    if (rotation == 0) {
        m.a = scaleX;
        m.d = scaleY;
    } else {
        const double cosR = std::cos(rotation);
        const double sinR = std::sin(rotation);
        m.a = scaleX * cosR;
        m.b = scaleX * sinR;
        m.c = -scaleY * sinR;
        m.d = scaleY * cosR;
    }
    m.tx = x - pivotX * m.a - pivotY * m.c;
    m.ty = y - pivotX * m.b - pivotY * m.d;
    return m;
}

Matrix Matrix::operator*(const Matrix& o) const {
    return {a * o.a + c * o.b,         b * o.a + d * o.b,         a * o.c + c * o.d,
            b * o.c + d * o.d,         a * o.tx + c * o.ty + tx,  b * o.tx + d * o.ty + ty};
}

Rectangle Matrix::apply(const Rectangle& r) const {
    // Rotation or a negative scale can make any corner the outermost one, so all four are
    // compared.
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

bool Matrix::invertible() const {
    const double det = determinant();
    // A NaN or infinite determinant is refused along with zero, since inverted() divides by it.
    return std::isfinite(det) && det != 0;
}

Matrix Matrix::inverted() const {
    if (!invertible()) return {};
    const double det = determinant();
    const double ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    // The offset is undone after the linear part: for scale 2 and tx 10, ia is 0.5 and the new tx
    // is -5, so 10 maps back to 0.
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

}  // namespace quintavo::platform
