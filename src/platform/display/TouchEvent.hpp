#pragma once

#include <optional>
#include <string_view>

#include "platform/display/Touch.hpp"
#include "platform/events/Event.hpp"

namespace quintavo::platform {

// The "touch" event; it bubbles from the touch's target. The object that the pointer has just
// left also gets one, whose touch no longer concerns it (getTouch gives nullptr there).
class TouchEvent final : public Event {
public:
    static constexpr std::string_view TOUCH = "touch";

    explicit TouchEvent(const Touch& touch) : Event(TOUCH, true), _touch(touch) {}

    const Touch& touch() const { return _touch; }
    // The touch when it concerns `object` (and is in `phase`, when one is given), else nullptr.
    const Touch* getTouch(const DisplayObject& object, std::optional<PointerPhase> phase = std::nullopt) const {
        if (!_touch.isTouching(object) || (phase && *phase != _touch.phase)) return nullptr;
        return &_touch;
    }
    bool interactsWith(const DisplayObject& object) const { return getTouch(object) != nullptr; }

private:
    const Touch& _touch;
};

}  // namespace quintavo::platform
