/*
 * Implements what nodes of the display tree share: tween access, sizing, walks along the parent
 * links, coordinate conversion and hit testing. Setters only mark the cached matrix stale, and
 * transformationMatrix rebuilds it on the next read. getTransformationMatrix chains those matrices
 * up to the root, and bounds, width, height and the point conversions all go through it. The
 * parent pointer does not own, and a null one marks the root where each walk ends.
 */
#include "platform/display/DisplayObject.hpp"

#include <algorithm>
#include <cmath>

#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Stage.hpp"

namespace quintavo::platform {

DisplayObject::~DisplayObject() = default;

std::optional<TweenProperty> DisplayObject::tweenProperty(std::string_view name) {
    using Getter = float (DisplayObject::*)() const;
    using Setter = void (DisplayObject::*)(float);
    struct Named {
        std::string_view name;
        Getter get;
        Setter set;
    };
    // Static, because the returned closures keep a pointer to an entry long after this call has
    // returned.
    static constexpr Named PROPERTIES[] = {
        {"x", &DisplayObject::x, &DisplayObject::setX},
        {"y", &DisplayObject::y, &DisplayObject::setY},
        {"scaleX", &DisplayObject::scaleX, &DisplayObject::setScaleX},
        {"scaleY", &DisplayObject::scaleY, &DisplayObject::setScaleY},
        {"alpha", &DisplayObject::alpha, &DisplayObject::setAlpha},
        {"rotation", &DisplayObject::rotation, &DisplayObject::setRotation},
    };
    for (const Named& property : PROPERTIES) {
        if (property.name != name) continue;
        // A tween calls these only while this object lives. They hold the table's entry rather than
        // its member pointers, so that each fits in a std::function without a heap allocation
        // (tweens resolve their properties every time they begin).
        const Named* entry = &property;
        return TweenProperty{[this, entry] { return static_cast<double>((this->*(entry->get))()); },
                             [this, entry](double value) { (this->*(entry->set))(static_cast<float>(value)); }};
    }
    return std::nullopt;
}

void DisplayObject::setAlpha(float value) {
    // NaN is tested first because std::clamp would hand it back unchanged: its comparisons are
    // false for NaN.
    _alpha = std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f);
}

float DisplayObject::width() const { return getBounds(_parent).width; }
float DisplayObject::height() const { return getBounds(_parent).height; }

void DisplayObject::setWidth(float value) {
    // Measured at scale 1 so that a scale of 0 can be undone.
    setScaleX(1);
    const float actual = width();
    // An unrotated object 50 wide at scale 1, set to 100, gets scale 2. One with no width, such as
    // an empty container, would divide by zero, so it is left at scale 1.
    if (actual != 0) setScaleX(value / actual);
}

void DisplayObject::setHeight(float value) {
    setScaleY(1);
    const float actual = height();
    if (actual != 0) setScaleY(value / actual);
}

DisplayObject* DisplayObject::root() {
    DisplayObject* node = this;
    while (node->_parent != nullptr) node = node->_parent;
    return node;
}

// The cast gives nullptr when the topmost ancestor is not a Stage, which is how a detached tree is
// recognised.
Stage* DisplayObject::stage() { return dynamic_cast<Stage*>(root()); }

void DisplayObject::removeFromParent(bool dispose) {
    if (_parent != nullptr) {
        // The parent may hold the last reference, so nothing here touches the object after this
        // call.
        _parent->removeChild(*this, dispose);
    } else if (dispose) {
        this->dispose();
    }
}

bool DisplayObject::isAncestorOf(const DisplayObject& other) const {
    for (const DisplayObject* node = &other; node != nullptr; node = node->_parent) {
        if (node == this) return true;
    }
    return false;
}

const Matrix& DisplayObject::transformationMatrix() const {
    if (!_matrixValid) {
        _matrix = Matrix::fromProperties(_x, _y, _pivotX, _pivotY, _scaleX, _scaleY, _rotation);
        _matrixValid = true;
    }
    return _matrix;
}

Matrix DisplayObject::getTransformationMatrix(const DisplayObject* targetSpace) const {
    if (targetSpace == this) return {};
    if (targetSpace == _parent && targetSpace != nullptr) return transformationMatrix();
    // Up to the space the root is placed in, then down into the target's space.
    Matrix toGlobal;
    for (const DisplayObject* node = this; node != nullptr; node = node->_parent) {
        // The node's own matrix comes first and its parent's after it: a child at x 10 in a root
        // at x 100 with scale 2 has its origin at 10, then at 10 * 2 + 100 = 120.
        toGlobal = toGlobal.then(node->transformationMatrix());
    }
    if (targetSpace == nullptr) return toGlobal;
    // Both chains end in the space their root is placed in, so the result is meaningful only when
    // the two objects share a root or their roots are placed in the same space.
    return toGlobal.then(targetSpace->getTransformationMatrix(nullptr).inverted());
}

Rectangle DisplayObject::getBounds(const DisplayObject* targetSpace) const {
    return getTransformationMatrix(targetSpace).apply(localBounds());
}

Point DisplayObject::localToGlobal(Point local) const { return getTransformationMatrix(nullptr).apply(local); }

Point DisplayObject::globalToLocal(Point global) const {
    return getTransformationMatrix(nullptr).inverted().apply(global);
}

std::shared_ptr<DisplayObject> DisplayObject::hitTest(Point local, bool forTouch) {
    // Without forTouch, hidden and untouchable objects can be hit too.
    if (forTouch && (!_visible || !_touchable)) return nullptr;
    if (!localBounds().contains(local)) return nullptr;
    return sharedFromThis();
}

void DisplayObject::dispose() { removeEventListeners(); }

EventDispatcher* DisplayObject::bubbleParent() const { return _parent; }

}  // namespace quintavo::platform
