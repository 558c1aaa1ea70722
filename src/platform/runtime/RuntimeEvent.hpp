#pragma once

#include "platform/input/PointerEvent.hpp"
#include "platform/input/WheelEvent.hpp"

namespace quintavo::platform {

// What the loop hands to the game from the outside world, in the order it happened.
struct RuntimeEvent {
    enum class Kind { Pointer, BackKey, Activate, Deactivate, Exit, RenderDeviceReset, Wheel };

    Kind kind = Kind::Pointer;
    PointerEvent pointer{};  // for Kind::Pointer
    WheelEvent wheel{};      // for Kind::Wheel

    static RuntimeEvent of(Kind kind) { return RuntimeEvent{kind, {}, {}}; }
    static RuntimeEvent ofPointer(PointerEvent pointer) { return RuntimeEvent{Kind::Pointer, pointer, {}}; }
    static RuntimeEvent ofWheel(WheelEvent wheel) { return RuntimeEvent{Kind::Wheel, {}, wheel}; }
};

}  // namespace quintavo::platform
