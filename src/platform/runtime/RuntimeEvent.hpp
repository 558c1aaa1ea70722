#pragma once

#include "platform/input/PointerEvent.hpp"

namespace quintavo::platform {

// What the loop hands to the game from the outside world, in the order it happened.
struct RuntimeEvent {
    enum class Kind { Pointer, BackKey, Activate, Deactivate, Exit, RenderDeviceReset };

    Kind kind = Kind::Pointer;
    PointerEvent pointer{};  // for Kind::Pointer

    static RuntimeEvent of(Kind kind) { return RuntimeEvent{kind, {}}; }
    static RuntimeEvent ofPointer(PointerEvent pointer) { return RuntimeEvent{Kind::Pointer, pointer}; }
};

}  // namespace quintavo::platform
