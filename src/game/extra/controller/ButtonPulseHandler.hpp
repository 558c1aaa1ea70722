#pragma once

#include <memory>

#include "game/extra/controller/ButtonHandler.hpp"
#include "platform/animation/IAdvanceable.hpp"

namespace quintavo {

namespace platform {
class AnimationClock;
class Tween;
}  // namespace platform

// A button with the fixed frames 0 (out) and 1 (over or pressed) that can also pulse: an endless
// cycle of three 0.5 s steps on its own clock (wider by 2.5 %, then taller by 2.5 %, then normal).
// The owning screen puts the handler on its clock for the pulse to run.
class ButtonPulseHandler final : public ButtonHandler, public platform::IAdvanceable {
public:
    static constexpr double ANIM_DURATION = 0.5;
    static constexpr double NORMAL_SCALE = 1;
    static constexpr double PULSE_SCALE = 1.025;

    explicit ButtonPulseHandler(std::shared_ptr<platform::MovieClip> clip);
    ~ButtonPulseHandler() override;

    // Stops any pulse, then begins at the first step.
    void startPulseAnim();
    // The clip back to scale 1 and the pulse off the clock.
    void stopPulseAnim();
    bool isPulsing() const;

    void advanceTime(double time) override;
    // setInteraction(false), forgets the clip, the name and the tween, empties and drops the clock.
    void destroy() override;

private:
    void runStep(size_t step);

    std::shared_ptr<platform::AnimationClock> _clock;
    std::shared_ptr<platform::Tween> _tween;
    size_t _step = 0;
};

}  // namespace quintavo
