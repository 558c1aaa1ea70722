#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/image/Bitmap.hpp"

namespace quintavo::test {

// A soft white dot fading to transparent at its rim, like the particle texture of the art.
inline platform::Bitmap softDot(int size) {
    platform::Bitmap dot(size, size);
    const double r = size / 2.0;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const double d = std::hypot(x + 0.5 - r, y + 0.5 - r) / r;
            const auto alpha = static_cast<uint32_t>(std::lround(255 * std::clamp(1 - d, 0.0, 1.0)));
            dot.setPixel(x, y, alpha << 24 | 0xFFFFFF);
        }
    }
    return dot;
}

}  // namespace quintavo::test
