#pragma once

namespace quintavo::platform {

// A turn of the mouse wheel at the pointer's place (drawable pixels of the window), by lines:
// positive away from the user, that is upwards. It is no touch and starts none.
struct WheelEvent {
    float x = 0;
    float y = 0;
    float lines = 0;
};

}  // namespace quintavo::platform
