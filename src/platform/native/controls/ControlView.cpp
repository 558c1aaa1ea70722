/*
 * Connects a tree of controls to the view that hosts it: redraw requests from the root become
 * invalidated areas of the view, and pointer events become calls on single controls. A press
 * stores its target, which receives the moves and the release until it is let go; without one,
 * moves only update the hovered control. The pressed control is held strongly and the hovered one
 * weakly, so hovering does not keep a removed control alive.
 */
#include "platform/native/controls/ControlView.hpp"

#include <cairo.h>

#include "platform/art/ArtBitmap.hpp"
#include "platform/art/ArtRenderer.hpp"
#include "platform/native/controls/NativeText.hpp"

namespace quintavo::platform {

ControlView::ControlView() : _root(std::make_shared<NativeControl>()), _text(std::make_unique<NativeText>()) {
    _root->setRedrawHandler([this](const std::optional<Rectangle>& area) {
        if (area) {
            invalidate(*area);
        } else {
            invalidate();
        }
    });
}

// The root is shared and may outlive the view, while its handler captures this view, so the
// handler has to go first.
ControlView::~ControlView() { _root->setRedrawHandler(nullptr); }

bool ControlView::hasVisibleContent() const { return _root->visible(); }

void ControlView::draw(ArtBitmap& picture, ArtQuality quality, Point origin) {
    if (!hasVisibleContent()) return;
    cairo_t* cr = cairo_create(picture.surface());
    // Moves the layer's coordinates so that origin lands on the picture's top left corner.
    cairo_translate(cr, -origin.x, -origin.y);
    cairo_set_antialias(cr, quality == ArtQuality::Best ? CAIRO_ANTIALIAS_DEFAULT : CAIRO_ANTIALIAS_NONE);
    _root->draw(cr, *_text);
    cairo_destroy(cr);
    // Pending drawing must reach the surface before its pixels are read directly.
    cairo_surface_flush(picture.surface());
}

bool ControlView::handlePointer(const PointerEvent& event) {
    const Point at{event.x, event.y};
    switch (event.phase) {
        case PointerPhase::Began:
            return press(at);
        case PointerPhase::Moved:
            if (!_pressed) {
                hover(at);
                return false;  // the press went elsewhere, and so do its moves
            }
            _pressed->pointerDrag(_pressed->globalToLocal(at));
            return true;
        case PointerPhase::Ended:
            return release(at);
        case PointerPhase::Hover:
            return hover(at);
    }
    return false;
}

bool ControlView::press(Point at) {
    // The target is found before anything closes, so a press on an open list still hits the list.
    const std::shared_ptr<NativeControl> target = _root->hitTest(at);
    _root->forEach([&](NativeControl& control) {
        // A control counts as its own ancestor, so the target and its parents are spared. With no
        // target, every control is told, which closes an open list when the press lands on empty
        // space.
        if (!target || !control.isAncestorOf(*target)) control.pressedElsewhere();
    });
    _pressed = target;
    if (!target) return false;
    setHovered(target);
    target->pointerDown(target->globalToLocal(at));
    return true;
}

bool ControlView::release(Point at) {
    if (!_pressed) {
        hover(at);
        return false;
    }
    // The member is emptied before the call, so a handler that leads back into the view no longer
    // finds a press in progress.
    const std::shared_ptr<NativeControl> pressed = std::move(_pressed);  // kept alive for the call
    _pressed.reset();
    const std::shared_ptr<NativeControl> under = _root->hitTest(at);
    // A release over a descendant of the pressed control also counts as over it.
    pressed->pointerUp(pressed->globalToLocal(at), under && pressed->isAncestorOf(*under));
    // Hovering stands still during a drag, so it catches up here, after the handler may have
    // changed the tree.
    hover(at);
    return true;
}

bool ControlView::hover(Point at) {
    const std::shared_ptr<NativeControl> target = _root->hitTest(at);
    setHovered(target);
    return target != nullptr;
}

bool ControlView::handleWheel(const WheelEvent& event) {
    const Point at{event.x, event.y};
    const double lines = event.lines;
    const std::shared_ptr<NativeControl> target = _root->hitTest(at);
    for (NativeControl* control = target.get(); control; control = control->parent()) {
        if (control->pointerWheel(control->globalToLocal(at), lines)) break;
    }
    // The event counts as taken whenever a control lies under the pointer, even if none of them
    // scrolled.
    return target != nullptr;
}

void ControlView::setHovered(const std::shared_ptr<NativeControl>& control) {
    const std::shared_ptr<NativeControl> previous = _hovered.lock();
    if (previous == control) return;
    // Stored before the callbacks, so that they already see the new state through cursor().
    _hovered = control;
    if (previous) previous->pointerOut();
    if (control) control->pointerOver();
}

PointerCursor ControlView::cursor() const {
    if (_pressed) return _pressed->cursor();
    const auto hovered = _hovered.lock();
    return hovered ? hovered->cursor() : PointerCursor::Arrow;
}

}  // namespace quintavo::platform
