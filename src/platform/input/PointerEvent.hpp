#pragma once

namespace quintavo::platform {

// Mouse and finger become one pointer. Coordinates are in drawable pixels of the window.
enum class PointerPhase { Hover, Began, Moved, Ended };

struct PointerEvent {
    PointerPhase phase = PointerPhase::Hover;
    float x = 0;
    float y = 0;
};

// The key code the game sees for the device's back key (Escape on a desktop).
inline constexpr int BACK_KEY_CODE = 16777238;

}  // namespace quintavo::platform
