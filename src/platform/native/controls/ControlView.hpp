#pragma once

#include <memory>

#include "platform/native/NativeView.hpp"
#include "platform/native/controls/NativeControl.hpp"

namespace quintavo::platform {

class NativeText;

// A view of the native layer that shows a tree of native controls and hands them the pointer: a
// press goes to the deepest control under it that takes input, which then gets the drags and the
// release of that press; hovering tells controls when the pointer comes over them and leaves; the
// wheel goes to the control under the pointer and up its parents until one uses it. A press
// closes the open parts of every other control. The view takes an event only when a control takes
// it (or the press that it continues went to a control).
class ControlView final : public NativeView {
public:
    ControlView();
    ~ControlView() override;

    // The root of the tree; its position and scale place the tree in the layer.
    const std::shared_ptr<NativeControl>& root() const { return _root; }

    bool hasVisibleContent() const override;
    void draw(ArtBitmap& picture, ArtQuality quality, Point origin) override;
    bool handlePointer(const PointerEvent& event) override;
    bool handleWheel(const WheelEvent& event) override;
    PointerCursor cursor() const override;

private:
    bool press(Point at);
    bool release(Point at);
    bool hover(Point at);
    void setHovered(const std::shared_ptr<NativeControl>& control);

    std::shared_ptr<NativeControl> _root;
    std::unique_ptr<NativeText> _text;
    std::shared_ptr<NativeControl> _pressed;
    std::weak_ptr<NativeControl> _hovered;
};

}  // namespace quintavo::platform
