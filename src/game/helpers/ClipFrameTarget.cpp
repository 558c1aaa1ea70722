/*
 * Exposes a clip's frame number as a tweenable property; once the clip is gone, reads give 0 and
 * writes do nothing.
 */
#include "game/helpers/ClipFrameTarget.hpp"

#include <algorithm>
#include <cmath>

#include "platform/display/MovieClip.hpp"

namespace quintavo {

std::optional<platform::TweenProperty> ClipFrameTarget::tweenProperty(std::string_view name) {
    if (name != CURRENT_FRAME) return std::nullopt;
    // Both functions capture this, so the target must outlive the property it returns.
    return platform::TweenProperty{
        [this] {
            const auto clip = _clip.lock();
            return clip ? static_cast<double>(clip->currentFrame()) : 0.0;
        },
        [this](double frame) {
            const auto clip = _clip.lock();
            if (!clip) return;
            const double last = clip->numFrames() - 1;
            // With 10 frames, 9.7 shows frame 9, and so does 12.
            clip->setCurrentFrame(static_cast<int>(std::clamp(std::trunc(frame), 0.0, last)));
        }};
}

}  // namespace quintavo
