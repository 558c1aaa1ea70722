#pragma once

#include <memory>

#include "platform/display/Touch.hpp"
#include "platform/input/PointerEvent.hpp"

namespace quintavo::platform {

class Stage;

// Turns the one pointer into touch events on the stage's objects. Hover and "began" go to the
// topmost touchable object under the pointer; "moved" and "ended" go to the object that the
// touch began on. When the pointer hovers onto another object (or begins a touch there), the
// object it hovered before hears of it first.
class TouchProcessor {
public:
    explicit TouchProcessor(Stage& stage) : _stage(stage) {}

    void process(const PointerEvent& pointer);
    // Whether the object under the pointer, or one around it, asks for the hand cursor.
    bool isHandCursorWanted() const { return _handCursor; }

private:
    Stage& _stage;
    std::weak_ptr<DisplayObject> _target;
    PointerPhase _lastPhase = PointerPhase::Ended;
    float _lastX = 0;
    float _lastY = 0;
    bool _handCursor = false;
};

}  // namespace quintavo::platform
