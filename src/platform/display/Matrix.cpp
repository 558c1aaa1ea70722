/*
 * Builds, combines and inverts affine transforms by writing out the six coefficients directly.
 * Each operation returns a new value and leaves its operands unchanged.
 */
#include "platform/display/Matrix.hpp"

#include <algorithm>
#include <cmath>

namespace quintavo::platform {

Matrix Matrix::fromProperties(float x, float y, float pivotX, float pivotY, float scaleX, float scaleY,
                              float rotation) {
    Matrix m;
    // Without rotation b and c keep their 0, which avoids the sine and cosine.
    if (rotation == 0) {
        m.a = scaleX;
        m.d = scaleY;
    } else {
        const float cosR = std::cos(rotation);
        const float sinR = std::sin(rotation);
        m.a = scaleX * cosR;
        m.b = scaleX * sinR;
        m.c = -scaleY * sinR;
        m.d = scaleY * cosR;
    }
    // The offset makes the pivot land on x, y: with x 100, pivotX 10, scaleX 2 and no rotation, tx
    // is 80, and the point 10 maps to 20 + 80 = 100.
    m.tx = x - pivotX * m.a - pivotY * m.c;
    m.ty = y - pivotX * m.b - pivotY * m.d;
    return m;
}

// Order matters: doubling and then moving by 5 gives tx 5, while moving first gives 10.
Matrix Matrix::then(const Matrix& o) const {
    return {o.a * a + o.c * b,        o.b * a + o.d * b,        o.a * c + o.c * d,
            o.b * c + o.d * d,        o.a * tx + o.c * ty + o.tx, o.b * tx + o.d * ty + o.ty};
}

Matrix Matrix::inverted() const {
    const float det = determinant();
    if (det == 0) return {};
    return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

Rectangle Matrix::transformBounds(const Rectangle& r) const {
    // Rotation can make any corner the outermost, so all four are needed: a quarter turn takes a
    // 10 by 20 box at the origin to x -20 to 0, y 0 to 10.
    const Point corners[4] = {transform({r.left(), r.top()}), transform({r.right(), r.top()}),
                              transform({r.left(), r.bottom()}), transform({r.right(), r.bottom()})};
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Point& p : corners) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

}  // namespace quintavo::platform
