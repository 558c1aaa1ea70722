/*
 * Keeps a node's position, scale and rotation as views of one matrix, and works out its bounds.
 * The getters derive their values from the matrix, and the setters change a copy and hand it to
 * the virtual setMatrix, so an override sees those changes too. Bounds start from the subclass's
 * contentBounds, gain the reach of the node's filters when asked, and also serve width and height,
 * which the size setters use to find the new scale.
 */
#include "platform/art/ArtNode.hpp"

#include <cmath>
#include <numbers>

#include "platform/art/ArtContainer.hpp"

namespace quintavo::platform {

ArtNode::ArtNode(ArtNodeKind kind, std::shared_ptr<const ArtModule> module) : _kind(kind), _module(std::move(module)) {}

void ArtNode::setX(double x) {
    Matrix m = _matrix;
    m.tx = x;
    setMatrix(m);
}

void ArtNode::setY(double y) {
    Matrix m = _matrix;
    m.ty = y;
    setMatrix(m);
}

// The length of the x axis, so it is not negative; mirroring is reported by scaleY.
double ArtNode::scaleX() const { return std::hypot(_matrix.a, _matrix.b); }

double ArtNode::scaleY() const {
    const double length = std::hypot(_matrix.c, _matrix.d);
    return _matrix.determinant() < 0 ? -length : length;
}

void ArtNode::setScaleX(double scale) {
    Matrix m = _matrix;
    const double current = scaleX();
    if (current != 0) {
        // Scaling both entries by one ratio keeps the axis direction, and with it rotation and
        // skew.
        m.a *= scale / current;
        m.b *= scale / current;
    } else {
        // The x axis has collapsed: take the direction from the y axis.
        const double angle = std::atan2(-m.c, m.d);
        m.a = scale * std::cos(angle);
        m.b = scale * std::sin(angle);
    }
    setMatrix(m);
}

void ArtNode::setScaleY(double scale) {
    Matrix m = _matrix;
    const double current = scaleY();
    if (current != 0) {
        // The current value carries the mirror sign: going from -2 to -4 is a ratio of 2, and the
        // node stays mirrored.
        m.c *= scale / current;
        m.d *= scale / current;
    } else {
        // The y axis has collapsed: it is rebuilt a quarter turn from the x axis, without skew.
        const double angle = std::atan2(m.b, m.a);
        m.c = -scale * std::sin(angle);
        m.d = scale * std::cos(angle);
    }
    setMatrix(m);
}

double ArtNode::rotation() const {
    // A collapsed x axis has no direction, so the angle is read from the y axis.
    if (_matrix.a == 0 && _matrix.b == 0) return std::atan2(-_matrix.c, _matrix.d) * 180 / std::numbers::pi;
    return std::atan2(_matrix.b, _matrix.a) * 180 / std::numbers::pi;
}

void ArtNode::setRotation(double degrees) {
    // Turn the linear part by the difference, which keeps scale and skew.
    Matrix turn = Matrix::rotationDegrees(degrees - rotation());
    Matrix m = turn * _matrix;
    // Multiplying by the turn also swings the translation round the parent's origin; putting it
    // back keeps the registration point in place.
    m.tx = _matrix.tx;
    m.ty = _matrix.ty;
    setMatrix(m);
}

Matrix ArtNode::concatenatedMatrix() const {
    Matrix m = _matrix;
    // Each parent goes on the left, because its transform acts after the child's. The root's own
    // matrix is included.
    for (const ArtNode* p = _parent; p != nullptr; p = p->_parent) m = p->_matrix * m;
    return m;
}

Matrix ArtNode::transformTo(const ArtNode* target) const {
    if (target == nullptr || target == this) return {};
    // The direct parent is answered without inverting, which avoids rounding.
    if (target == _parent) return _matrix;
    // Goes up to the stage from this node, then down into the target's space.
    return target->concatenatedMatrix().inverted() * concatenatedMatrix();
}

std::optional<Rectangle> ArtNode::boundsOrNone(const Matrix& matrix, bool withFilters) const {
    std::optional<Rectangle> box = contentBounds(matrix, withFilters);
    // A node that draws nothing stays without a box; filter margins are not added to it.
    if (!box || !withFilters) return box;
    for (const ArtFilter& filter : _filters) {
        if (filter.type == ArtFilter::Type::Other) {
            // Drawn in the node's own space over SVG's default filter region: 10% past each side.
            const std::optional<Rectangle> local = contentBounds({}, true);
            if (local) {
                const Rectangle region = local->grown(local->width * 0.1, local->height * 0.1, local->width * 0.1,
                                                    local->height * 0.1);
                // For content of 100 by 40 the region is 120 by 48 before the matrix. It is joined
                // to the box, so what earlier filters added is kept.
                box = box->unionWith(matrix.apply(region));
            }
            continue;
        }
        const ArtFilter::Margins m = filter.margins();
        // These margins are added after the matrix has been applied, so it does not scale them,
        // and those of several filters add up.
        box = box->grown(m.left, m.top, m.right, m.bottom);
    }
    return box;
}

Rectangle ArtNode::boundsThrough(const Matrix& matrix, bool withFilters) const {
    return boundsOrNone(matrix, withFilters).value_or(Rectangle{});
}

Rectangle ArtNode::getBounds(const ArtNode* targetSpace) const { return boundsThrough(transformTo(targetSpace), false); }

Rectangle ArtNode::getDrawnBounds(const ArtNode* targetSpace) const {
    return boundsThrough(transformTo(targetSpace), true);
}

double ArtNode::width() const { return boundsThrough(_matrix, false).width; }
double ArtNode::height() const { return boundsThrough(_matrix, false).height; }

void ArtNode::setWidth(double width) {
    const double current = this->width();
    // A zero size gives no ratio to scale by, and an infinite or NaN request would ruin the
    // matrix. Otherwise a width of 50 at scaleX 2, set to 100, gives scaleX 4.
    if (current == 0 || !std::isfinite(width)) return;
    setScaleX(scaleX() * width / current);
}

void ArtNode::setHeight(double height) {
    const double current = this->height();
    if (current == 0 || !std::isfinite(height)) return;
    // scaleY keeps its sign here, so a mirrored node stays mirrored.
    setScaleY(scaleY() * height / current);
}

// Matches the default numChildren of 0: no index has a child.
std::shared_ptr<ArtNode> ArtNode::getChildAt(int) const { return nullptr; }

}  // namespace quintavo::platform
