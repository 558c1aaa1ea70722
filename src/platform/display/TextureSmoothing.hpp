#pragma once

namespace quintavo::platform {

// The filter used when a texture is drawn scaled.
enum class TextureSmoothing { None, Bilinear, Trilinear };

}  // namespace quintavo::platform
