#pragma once

#include <memory>
#include <string>

#include "platform/animation/ITweenTarget.hpp"
#include "platform/display/BlendMode.hpp"
#include "platform/geom/Matrix.hpp"
#include "platform/geom/Point.hpp"
#include "platform/geom/Rectangle.hpp"
#include "platform/events/EventDispatcher.hpp"

namespace quintavo::platform {

class DisplayObjectContainer;
class RenderSupport;
class Stage;
struct RenderState;

// A node of the display tree, always held by std::shared_ptr. Its transform moves its pivot to
// (x, y) after scaling and rotating (radians) about the pivot. A node whose parent is destroyed
// is simply detached, so a node held elsewhere never dangles. Tweens animate its "x", "y",
// "scaleX", "scaleY", "alpha" and "rotation" (radians).
class DisplayObject : public EventDispatcher, public ITweenTarget {
public:
    ~DisplayObject() override;

    float x() const { return _x; }
    float y() const { return _y; }
    float pivotX() const { return _pivotX; }
    float pivotY() const { return _pivotY; }
    float scaleX() const { return _scaleX; }
    float scaleY() const { return _scaleY; }
    float rotation() const { return _rotation; }
    float alpha() const { return _alpha; }
    bool visible() const { return _visible; }
    bool touchable() const { return _touchable; }
    bool useHandCursor() const { return _useHandCursor; }
    BlendMode blendMode() const { return _blendMode; }
    const std::string& name() const { return _name; }

    void setX(float value) { _x = value; _matrixValid = false; }
    void setY(float value) { _y = value; _matrixValid = false; }
    void setPosition(float x, float y) { _x = x; _y = y; _matrixValid = false; }
    void setPivotX(float value) { _pivotX = value; _matrixValid = false; }
    void setPivotY(float value) { _pivotY = value; _matrixValid = false; }
    void setScaleX(float value) { _scaleX = value; _matrixValid = false; }
    void setScaleY(float value) { _scaleY = value; _matrixValid = false; }
    void setScale(float value) { _scaleX = _scaleY = value; _matrixValid = false; }
    void setRotation(float radians) { _rotation = radians; _matrixValid = false; }
    // Kept within 0 to 1; a value that is not a number counts as 0.
    void setAlpha(float value);
    void setVisible(bool value) { _visible = value; }
    // An untouchable object, with everything inside it, is passed over by touches.
    void setTouchable(bool value) { _touchable = value; }
    // Asks for the hand cursor while the pointer is over this object (see Stage).
    void setUseHandCursor(bool value) { _useHandCursor = value; }
    void setBlendMode(BlendMode mode) { _blendMode = mode; }
    void setName(std::string name) { _name = std::move(name); }

    // Size of the bounds in the parent's space. Setting one scales the object to that size;
    // objects with a size of their own (text fields, scale-9 images) resize instead.
    float width() const;
    float height() const;
    virtual void setWidth(float value);
    virtual void setHeight(float value);

    DisplayObjectContainer* parent() const { return _parent; }
    // The topmost ancestor (this object when it has no parent), and the stage it is on, if any.
    DisplayObject* root();
    Stage* stage();
    const Stage* stage() const { return const_cast<DisplayObject*>(this)->stage(); }
    // Removes the object from its parent, if any; disposing it too when asked.
    void removeFromParent(bool dispose = false);
    // Whether `other` is this object or lies inside it.
    bool isAncestorOf(const DisplayObject& other) const;

    // The transform into the parent's space.
    const Matrix& transformationMatrix() const;
    // From this object's space into `targetSpace`'s; nullptr means the space the root itself is
    // placed in (the stage's, for objects on a stage).
    Matrix getTransformationMatrix(const DisplayObject* targetSpace) const;
    // The box around the object in `targetSpace` (nullptr: as above).
    virtual Rectangle getBounds(const DisplayObject* targetSpace) const;
    Point localToGlobal(Point local) const;
    Point globalToLocal(Point global) const;

    // The topmost object under a point of this object's space, or nullptr. With `forTouch`,
    // invisible and untouchable objects and all they contain are passed over; alpha plays no
    // part, so a fully transparent area still takes touches.
    virtual std::shared_ptr<DisplayObject> hitTest(Point local, bool forTouch = false);

    // Removes every listener; containers dispose their children too. The object stays usable.
    virtual void dispose();

    // Draws the object; `state` already holds this object's own matrix, alpha and blend mode.
    virtual void render(RenderSupport& support, const RenderState& state) = 0;
    // Whether render would draw anything at all (visible, not transparent, not scaled to 0).
    bool isRendered() const { return _visible && _alpha > 0 && _scaleX != 0 && _scaleY != 0; }

    std::optional<TweenProperty> tweenProperty(std::string_view name) override;

    std::shared_ptr<DisplayObject> sharedFromThis() {
        return std::static_pointer_cast<DisplayObject>(shared_from_this());
    }

protected:
    DisplayObject() = default;
    // The object's own box in its own space (leaves; containers compute theirs from children).
    virtual Rectangle localBounds() const { return {}; }
    EventDispatcher* bubbleParent() const override;

private:
    friend class DisplayObjectContainer;

    DisplayObjectContainer* _parent = nullptr;
    float _x = 0;
    float _y = 0;
    float _pivotX = 0;
    float _pivotY = 0;
    float _scaleX = 1;
    float _scaleY = 1;
    float _rotation = 0;
    float _alpha = 1;
    bool _visible = true;
    bool _touchable = true;
    bool _useHandCursor = false;
    BlendMode _blendMode = BlendMode::Auto;
    std::string _name;
    mutable Matrix _matrix;
    mutable bool _matrixValid = false;
};

}  // namespace quintavo::platform
