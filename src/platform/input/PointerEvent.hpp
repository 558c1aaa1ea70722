#pragma once

namespace quintavo::platform {

// Mouse and finger become one pointer. Coordinates are in drawable pixels of the window. A turn
// of the mouse wheel comes as the phase "wheel" at the pointer's place, with the lines turned in
// wheelY (positive away from the user, that is upwards); it is no touch and starts none.
enum class PointerPhase { Hover, Began, Moved, Ended, Wheel };

struct PointerEvent {
    PointerPhase phase = PointerPhase::Hover;
    float x = 0;
    float y = 0;
    float wheelY = 0;
};

// The key code the game sees for the device's back key (Escape on a desktop).
inline constexpr int BACK_KEY_CODE = 16777238;

}  // namespace quintavo::platform
