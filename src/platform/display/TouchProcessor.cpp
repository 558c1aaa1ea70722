/*
 * Turns each pointer event into a touch and dispatches it to the object concerned. The last
 * target, phase and position carry over between calls, so events must arrive in the order they
 * happened. All of that is stored before listeners run.
 */
#include "platform/display/TouchProcessor.hpp"

#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/TouchEvent.hpp"

namespace quintavo::platform {

namespace {

bool wantsHandCursor(const DisplayObject* node) {
    for (; node != nullptr; node = node->parent()) {
        if (node->useHandCursor()) return true;
    }
    return false;
}

}  // namespace

void TouchProcessor::process(const PointerEvent& pointer) {
    const std::shared_ptr<DisplayObject> previous = _target.lock();
    const PointerPhase previousPhase = _lastPhase;
    const bool wasPressed = previousPhase == PointerPhase::Began || previousPhase == PointerPhase::Moved;
    // A move or end without a press before it is hit-tested like a hover. If the pressed object
    // has been destroyed, the target is null and nothing is dispatched.
    const bool continues = (pointer.phase == PointerPhase::Moved || pointer.phase == PointerPhase::Ended) && wasPressed;

    Touch touch;
    touch.phase = pointer.phase;
    touch.globalX = pointer.x;
    touch.globalY = pointer.y;
    touch.previousGlobalX = _lastX;
    touch.previousGlobalY = _lastY;
    // A touch keeps the object it began on; anything else looks for what lies under the pointer.
    touch.target = continues ? previous : _stage.hitTest(_stage.globalToLocal({pointer.x, pointer.y}), true);

    _target = touch.target;
    _lastPhase = pointer.phase;
    _lastX = pointer.x;
    _lastY = pointer.y;
    _handCursor = wantsHandCursor(touch.target.get());

    // The event only refers to the touch, so the touch must outlive it.
    TouchEvent event(touch);
    const bool wasHovering = previousPhase == PointerPhase::Hover;
    if (wasHovering && previous && previous != touch.target) previous->dispatchEvent(event);
    if (touch.target) touch.target->dispatchEvent(event);
}

}  // namespace quintavo::platform
