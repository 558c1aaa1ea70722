/*
 * Shows and changes the scroll position of a text area that it refers to weakly. It keeps no copy
 * of the position: the thumb's size and place are worked out from the target at each use, and a
 * listener on the target only asks for a new picture. Pointer input goes the other way, turning a
 * thumb position or a page step into a line for the target. Without a live target, when disabled,
 * or when there is nothing to scroll, the bar shows just its track.
 */
#include "platform/native/controls/NativeScrollBar.hpp"

#include <cairo.h>

#include <algorithm>
#include <cmath>

#include "platform/native/controls/NativeText.hpp"
#include "platform/native/controls/TextArea.hpp"

namespace quintavo::platform {

namespace {
constexpr uint32_t TRACK = 0xE4E4E4, TRACK_EDGE = 0xB0B0B0, THUMB = 0x9A9A9A, THUMB_DRAGGED = 0x6F6F6F;
}

NativeScrollBar::NativeScrollBar() = default;
NativeScrollBar::~NativeScrollBar() { detach(); }

// The listener captures this bar, so it must be removed before the bar dies or changes target. An
// id of 0 stands for no listener.
void NativeScrollBar::detach() {
    if (const auto target = _target.lock(); target && _scrollListener) target->removeScrollListener(_scrollListener);
    _scrollListener = 0;
    _target.reset();
}

void NativeScrollBar::setScrollTarget(const std::shared_ptr<TextArea>& target) {
    detach();
    _target = target;
    if (target) _scrollListener = target->addScrollListener([this] { invalidatePicture(); });
    update();
}

// A drag in progress ends here in both cases, so enabling the bar again does not resume it.
void NativeScrollBar::setEnabled(bool enabled) {
    _enabled = enabled;
    _dragging = false;
    update();
}

void NativeScrollBar::update() { invalidatePicture(); }

bool NativeScrollBar::active() const {
    const auto target = _target.lock();
    // Scroll positions start at 1, so a maximum of 1 means that everything fits. The check also
    // keeps the division in thumbY away from zero.
    return _enabled && target && target->maxScrollV() > 1;
}

double NativeScrollBar::thumbHeight() const {
    const auto target = _target.lock();
    if (!active()) return height();
    // With a height of 200 and 10 of 40 lines visible, the thumb is 50 high, if the minimum
    // allows.
    const double share = static_cast<double>(target->visibleLines()) / std::max(1, target->numLines());
    // The lower bound is capped at the bar's height because std::clamp needs bounds in order.
    return std::clamp(height() * share, std::min(MIN_THUMB, height()), height());
}

double NativeScrollBar::thumbY() const {
    const auto target = _target.lock();
    if (!active()) return 0;
    const double travel = height() - thumbHeight();
    // With 150 of travel, a maximum of 31 and position 16, the thumb starts at 150 * 15 / 30 = 75.
    return travel * (target->scrollV() - 1) / (target->maxScrollV() - 1);
}

void NativeScrollBar::scrollToThumb(double thumbTop) {
    const auto target = _target.lock();
    const double travel = height() - thumbHeight();
    if (!target || travel <= 0) return;
    const double share = std::clamp(thumbTop / travel, 0.0, 1.0);
    target->setScrollV(1 + static_cast<int>(std::lround(share * (target->maxScrollV() - 1))));
}

void NativeScrollBar::pointerDown(Point local) {
    if (!active()) return;
    const auto target = _target.lock();
    const double top = thumbY();
    if (local.y >= top && local.y < top + thumbHeight()) {
        _dragging = true;
        // Remembers where the thumb was gripped, so it does not jump to the pointer: a press at 60
        // on a thumb starting at 50 keeps 10 between them.
        _grabOffset = local.y - top;
        invalidatePicture();
        return;
    }
    // A press beside the thumb moves by one page towards the pointer, at least one line, and
    // starts no drag.
    const int page = std::max(1, target->visibleLines());
    target->setScrollV(target->scrollV() + (local.y < top ? -page : page));
}

void NativeScrollBar::pointerDrag(Point local) {
    if (_dragging && active()) scrollToThumb(local.y - _grabOffset);
}

void NativeScrollBar::pointerUp(Point, bool) {
    if (!_dragging) return;
    _dragging = false;
    invalidatePicture();
}

bool NativeScrollBar::pointerWheel(Point local, double lines) {
    const auto target = _target.lock();
    // An inactive bar leaves the wheel unused, so its parent is asked next.
    return active() && target->pointerWheel(local, lines);
}

void NativeScrollBar::drawSelf(cairo_t* cr, NativeText&) {
    NativeText::setColor(cr, TRACK);
    cairo_rectangle(cr, 0, 0, width(), height());
    cairo_fill(cr);
    NativeText::setColor(cr, TRACK_EDGE);
    cairo_set_line_width(cr, 1);
    cairo_rectangle(cr, 0.5, 0.5, std::max(0.0, width() - 1), std::max(0.0, height() - 1));
    cairo_stroke(cr);
    if (!active()) return;
    NativeText::setColor(cr, _dragging ? THUMB_DRAGGED : THUMB);
    cairo_rectangle(cr, 3, thumbY() + 2, std::max(0.0, width() - 6), std::max(0.0, thumbHeight() - 4));
    cairo_fill(cr);
}

}  // namespace quintavo::platform
