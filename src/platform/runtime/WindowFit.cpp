/*
 * Scales both sides by the tighter of the two ratios, never above 1: 480 by 800 in an area of 1000
 * by 600 gives 0.75, so 360 by 600.
 */
#include "platform/runtime/WindowFit.hpp"

#include <algorithm>
#include <cmath>

namespace quintavo::platform {

WindowFit::Size WindowFit::fit(Size wanted, Size available) {
    if (available.width <= 0 || available.height <= 0 || wanted.width <= 0 || wanted.height <= 0) return wanted;
    const double scale = std::min({1.0, static_cast<double>(available.width) / wanted.width,
                                   static_cast<double>(available.height) / wanted.height});
    if (scale >= 1.0) return wanted;
    // Rounding down keeps the result inside the area, and the minimum of 1 stops a very thin side
    // from vanishing.
    return Size{std::max(1, static_cast<int>(std::floor(wanted.width * scale))),
                std::max(1, static_cast<int>(std::floor(wanted.height * scale)))};
}

}  // namespace quintavo::platform
