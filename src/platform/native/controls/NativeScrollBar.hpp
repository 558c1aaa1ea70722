#pragma once

#include <memory>

#include "platform/events/ListenerId.hpp"
#include "platform/native/controls/NativeControl.hpp"

namespace quintavo::platform {

class TextArea;

// A vertical scroll bar bound to a text field: the thumb's length shows the share of the lines
// in view and its place the top line. Dragging the thumb scrolls the field, a press on the track
// pages towards it (one box of lines at a time), the wheel scrolls it. A disabled bar, or one
// whose field needs no scrolling, shows the bare track and takes no action.
class NativeScrollBar final : public NativeControl {
public:
    static constexpr double MIN_THUMB = 12;

    NativeScrollBar();
    ~NativeScrollBar() override;

    void setScrollTarget(const std::shared_ptr<TextArea>& target);
    std::shared_ptr<TextArea> scrollTarget() const { return _target.lock(); }
    bool enabled() const { return _enabled; }
    void setEnabled(bool enabled);
    // Reads the field again and redraws.
    void update();

    // The thumb's place and length along the track, in the bar's coordinates (for tests too).
    double thumbY() const;
    double thumbHeight() const;

    void pointerDown(Point local) override;
    void pointerDrag(Point local) override;
    void pointerUp(Point local, bool over) override;
    bool pointerWheel(Point local, double lines) override;

protected:
    void drawSelf(cairo_t* cr, NativeText& text) override;
    bool hitsSelf(Point local) const override { return insideBox(local); }

private:
    bool active() const;
    void scrollToThumb(double thumbTop);
    void detach();

    std::weak_ptr<TextArea> _target;
    ListenerId _scrollListener = 0;
    bool _enabled = true;
    bool _dragging = false;
    double _grabOffset = 0;
};

}  // namespace quintavo::platform
