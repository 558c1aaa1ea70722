#pragma once

namespace quintavo::platform {

// How a display object's pixels combine with what lies below. Auto takes the parent's mode;
// the stage draws with Normal. Colours are straight alpha throughout.
enum class BlendMode { Auto, Normal, Add, None };

}  // namespace quintavo::platform
