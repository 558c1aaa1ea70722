/*
 * Keeps the tree of controls and gives it geometry, redraw requests, drawing and hit testing. A
 * change climbs to the root, whose handler receives the touched area; drawing and hit testing
 * later walk down from the root, applying each control's position and scale. Drawing goes through
 * the children forwards and hit testing backwards, so the topmost control is hit first. Setters
 * that change what shows ask for the old area before the change and the new one after it. A
 * control's own content may come from a cached picture, which is dropped when that content
 * changes.
 */
#include "platform/native/controls/NativeControl.hpp"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace quintavo::platform {

// Children may be held elsewhere and live on, so their plain pointers to this parent are cleared.
NativeControl::~NativeControl() {
    for (const auto& child : _children) child->_parent = nullptr;
    dropCache();
}

void NativeControl::setX(double x) { setPosition(x, _y); }
void NativeControl::setY(double y) { setPosition(_x, y); }

void NativeControl::setPosition(double x, double y) {
    if (x == _x && y == _y) return;
    invalidate();  // where it was
    _x = x;
    _y = y;
    invalidate();
}

// Negative sizes become 0 before the comparison, so setting -5 on an empty side changes nothing.
// Unlike a move, a new size also drops the cached picture.
void NativeControl::setSize(double width, double height) {
    width = std::max(0.0, width);
    height = std::max(0.0, height);
    if (width == _width && height == _height) return;
    invalidate();
    _width = width;
    _height = height;
    invalidatePicture();
}

// The cached picture is made without the scale and scaled when painted, so it stays valid here.
void NativeControl::setScale(double scale) {
    if (scale == _scale) return;
    invalidate();
    _scale = scale;
    invalidate();
}

void NativeControl::setVisible(bool visible) {
    if (visible == _visible) return;
    // invalidate does nothing for a hidden control, so hiding asks before the flag changes and
    // showing asks after.
    if (!visible) invalidate();  // while it still shows
    _visible = visible;
    if (visible) invalidate();
}

bool NativeControl::isShown() const {
    for (const NativeControl* control = this; control; control = control->_parent) {
        if (!control->_visible) return false;
    }
    return true;
}

void NativeControl::setMouseEnabled(bool enabled) { _mouseEnabled = enabled; }

// Turning the cache on makes no picture yet; the next draw does.
void NativeControl::setCacheAsBitmap(bool cache) {
    _cacheAsBitmap = cache;
    if (!cache) dropCache();
    invalidate();
}

// Adding a control that is already a child here takes it out and puts it back at the end, which
// brings it to the top.
void NativeControl::addChild(const std::shared_ptr<NativeControl>& child) {
    if (!child || child.get() == this) throw std::invalid_argument("NativeControl: no control to add");
    const std::shared_ptr<NativeControl> kept = child;  // it may be held only by its old parent
    if (kept->_parent) kept->_parent->removeChild(*kept);
    _children.push_back(kept);
    kept->_parent = this;
    kept->invalidate();
}

bool NativeControl::removeChild(const NativeControl& child) {
    const auto found = std::find_if(_children.begin(), _children.end(), [&](const auto& c) { return c.get() == &child; });
    if (found == _children.end()) return false;
    // Holds the control until the end of the call, since the erased entry may be the last owner
    // and the argument refers to the same object.
    const std::shared_ptr<NativeControl> removed = *found;
    removed->invalidate();  // while it still belongs to the tree
    _children.erase(found);
    removed->_parent = nullptr;
    return true;
}

void NativeControl::removeChildren() {
    while (!_children.empty()) removeChild(*_children.back());
}

bool NativeControl::contains(const NativeControl& child) const {
    return std::any_of(_children.begin(), _children.end(), [&](const auto& c) { return c.get() == &child; });
}

// If the parent was the only owner, the control is destroyed during this call and must not be used
// afterwards.
void NativeControl::removeFromParent() {
    if (_parent) _parent->removeChild(*this);
}

void NativeControl::invalidate() {
    NativeControl* root = this;
    while (root->_parent) root = root->_parent;
    if (!root->_redrawHandler || !isShown()) return;  // what does not show needs no drawing
    // Moving or scaling the root shifts the whole tree, so no single area is given.
    if (root == this) {
        root->_redrawHandler(std::nullopt);
    } else {
        root->_redrawHandler(globalDrawnArea());
    }
}

Rectangle NativeControl::globalDrawnArea() const {
    const Rectangle area = drawnArea();
    // With an even scale and no rotation, two corners are enough. A control at x 10 with scale 2
    // and width 50, under an unmoved root, covers 10 to 110, and 9 to 111 with the margin. Hidden
    // children are counted too.
    const Point topLeft = localToGlobal({area.left(), area.top()});
    const Point bottomRight = localToGlobal({area.right(), area.bottom()});
    // A pixel more on each side for antialiased edges.
    Rectangle drawn = Rectangle{topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y}.grown(1, 1, 1, 1);
    for (const auto& child : _children) drawn = drawn.unionWith(child->globalDrawnArea());
    return drawn;
}

void NativeControl::invalidatePicture() {
    dropCache();
    invalidate();
}

void NativeControl::dropCache() {
    if (_cache) cairo_surface_destroy(_cache);
    _cache = nullptr;
}

void NativeControl::draw(cairo_t* cr, NativeText& text) {
    if (!_visible) return;
    cairo_save(cr);
    cairo_translate(cr, _x, _y);
    cairo_scale(cr, _scale, _scale);
    // Only what reaches the part of the picture being drawn.
    double clipLeft = 0, clipTop = 0, clipRight = 0, clipBottom = 0;
    // Cairo gives the clip in the current coordinates, here already the control's own, so it can
    // be compared with drawnArea directly.
    cairo_clip_extents(cr, &clipLeft, &clipTop, &clipRight, &clipBottom);
    const Rectangle area = drawnArea();
    const bool reaches = area.right() >= clipLeft && area.left() <= clipRight && area.bottom() >= clipTop &&
                         area.top() <= clipBottom;
    if (reaches && _cacheAsBitmap) {
        drawCached(cr, text);
    } else if (reaches) {
        drawSelf(cr, text);
    }
    // Children are drawn even when the control itself is outside the clip, because they may lie
    // beyond its box.
    for (const auto& child : _children) child->draw(cr, text);
    cairo_restore(cr);
}

void NativeControl::drawCached(cairo_t* cr, NativeText& text) {
    // Rounded up so that a fractional size keeps its last pixel: 50.3 gives 51. A box without area
    // has no picture, and none is made.
    const int width = static_cast<int>(std::ceil(_width));
    const int height = static_cast<int>(std::ceil(_height));
    if (width <= 0 || height <= 0) return;
    if (!_cache) {
        _cache = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
        cairo_t* own = cairo_create(_cache);
        // The antialiasing in force at the first drawing stays in the picture until the cache is
        // dropped.
        cairo_set_antialias(own, cairo_get_antialias(cr));
        drawSelf(own, text);
        cairo_destroy(own);
    }
    cairo_set_source_surface(cr, _cache, 0, 0);
    cairo_paint(cr);
}

bool NativeControl::hitsSelf(Point) const { return false; }

// The point is turned into local coordinates by undoing position, then scale: a parent x of 30
// with the control at 10 and scale 2 gives 10. A scale of 0 is ruled out first because it would
// divide by zero. Children are asked even when the point lies outside this control's box.
std::shared_ptr<NativeControl> NativeControl::hitTest(Point inParent) {
    if (!_visible || !_mouseEnabled || _scale == 0) return nullptr;
    const Point local{(inParent.x - _x) / _scale, (inParent.y - _y) / _scale};
    for (auto it = _children.rbegin(); it != _children.rend(); ++it) {
        const std::shared_ptr<NativeControl> child = *it;  // copied: the list may change meanwhile
        if (auto hit = child->hitTest(local)) return hit;
    }
    // Requires that the control is already owned by a shared_ptr.
    return hitsSelf(local) ? shared_from_this() : nullptr;
}

// The parents' transforms are undone first, from the root down. A scale of 0 cannot be undone and
// gives a default point.
Point NativeControl::globalToLocal(Point global) const {
    const Point inParent = _parent ? _parent->globalToLocal(global) : global;
    if (_scale == 0) return {};
    return {(inParent.x - _x) / _scale, (inParent.y - _y) / _scale};
}

Point NativeControl::localToGlobal(Point local) const {
    const Point inParent{_x + local.x * _scale, _y + local.y * _scale};
    return _parent ? _parent->localToGlobal(inParent) : inParent;
}

// The walk begins at the other control itself, so a control is its own ancestor; press and release
// handling in ControlView rely on this.
bool NativeControl::isAncestorOf(const NativeControl& other) const {
    for (const NativeControl* node = &other; node; node = node->_parent) {
        if (node == this) return true;
    }
    return false;
}

void NativeControl::forEach(const std::function<void(NativeControl&)>& fn) {
    fn(*this);
    // A copy of the list, so fn may add or remove children during the walk; those removed
    // meanwhile are still visited.
    const auto children = _children;
    for (const auto& child : children) child->forEach(fn);
}

}  // namespace quintavo::platform
