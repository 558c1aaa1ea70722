#pragma once

namespace quintavo::platform {

// The look of the mouse pointer where the platform has one: the arrow, or the hand over
// something that can be clicked.
enum class PointerCursor { Arrow, Hand };

}  // namespace quintavo::platform
