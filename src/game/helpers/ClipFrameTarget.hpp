#pragma once

#include <memory>
#include <string>

#include "platform/animation/ITweenTarget.hpp"

namespace quintavo {

namespace platform {
class MovieClip;
}  // namespace platform

// Lets a tween run a frame clip through its frames: the property "currentFrame" shows the whole
// part of the tweened value, kept within the clip's frames. The clip is held weakly.
class ClipFrameTarget final : public platform::ITweenTarget {
public:
    static constexpr const char* CURRENT_FRAME = "currentFrame";

    explicit ClipFrameTarget(const std::shared_ptr<platform::MovieClip>& clip) : _clip(clip) {}

    std::optional<platform::TweenProperty> tweenProperty(std::string_view name) override;

private:
    std::weak_ptr<platform::MovieClip> _clip;
};

}  // namespace quintavo
