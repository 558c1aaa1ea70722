/*
 * Runs the pulse as a loop over a table of target scales, with one tween that is reset and put
 * back on the private clock for each step. Completion of a step starts the next, so the loop lasts
 * until stopPulseAnim or destroy takes the tween off the clock.
 */
#include "game/extra/controller/ButtonPulseHandler.hpp"

#include <array>

#include "platform/animation/AnimationClock.hpp"
#include "platform/animation/Tween.hpp"
#include "platform/display/MovieClip.hpp"

namespace quintavo {

namespace {

struct PulseStep {
    double scaleX;
    double scaleY;
};

// Each row holds absolute targets, not increments: (1.025, 1), then (1, 1.025), then (1, 1). The
// second step therefore narrows the clip while it grows taller.
constexpr std::array<PulseStep, 3> PULSE_STEPS{{{ButtonPulseHandler::PULSE_SCALE, ButtonPulseHandler::NORMAL_SCALE},
                                                {ButtonPulseHandler::NORMAL_SCALE, ButtonPulseHandler::PULSE_SCALE},
                                                {ButtonPulseHandler::NORMAL_SCALE, ButtonPulseHandler::NORMAL_SCALE}}};

}  // namespace

ButtonPulseHandler::ButtonPulseHandler(std::shared_ptr<platform::MovieClip> clip)
    : ButtonHandler(std::move(clip)), _clock(std::make_shared<platform::AnimationClock>()) {
    if (this->clip()) _tween = std::make_shared<platform::Tween>(this->clip(), ANIM_DURATION);
}

ButtonPulseHandler::~ButtonPulseHandler() {
    if (_clock) _clock->purge();
}

void ButtonPulseHandler::startPulseAnim() {
    stopPulseAnim();
    runStep(0);
}

void ButtonPulseHandler::runStep(size_t step) {
    if (!_tween || !_clock || !clip()) return;
    // Wraps the index: after step 2 the callback passes 3, and 3 % 3 is 0.
    _step = step % PULSE_STEPS.size();
    _tween->reset(clip(), ANIM_DURATION);
    _tween->animate("scaleX", PULSE_STEPS[_step].scaleX).animate("scaleY", PULSE_STEPS[_step].scaleY);
    _tween->onComplete([this] { runStep(_step + 1); });
    _clock->add(_tween);
}

void ButtonPulseHandler::stopPulseAnim() {
    if (const auto& shown = clip()) {
        shown->setScaleX(static_cast<float>(NORMAL_SCALE));
        shown->setScaleY(static_cast<float>(NORMAL_SCALE));
    }
    if (_clock && _tween) _clock->remove(_tween);
}

bool ButtonPulseHandler::isPulsing() const { return _clock && _tween && _clock->contains(_tween); }

void ButtonPulseHandler::advanceTime(double time) {
    // The local copy keeps the clock alive for the whole call, even if a callback runs destroy and
    // resets _clock.
    if (const auto clock = _clock) clock->advanceTime(time);
}

void ButtonPulseHandler::destroy() {
    // With the clip gone first, runStep returns at its check.
    ButtonHandler::destroy();
    if (_clock) _clock->purge();
    _tween.reset();
    _clock.reset();
}

}  // namespace quintavo
