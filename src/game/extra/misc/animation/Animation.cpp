/*
 * Sets targets to their start values on prepare and moves them to their end values on start. The
 * two are separate calls: start does not apply the start values, so without prepare a tween sets
 * out from wherever its target stands.
 */
#include "game/extra/misc/animation/Animation.hpp"

#include <algorithm>

#include "platform/animation/AnimationClock.hpp"
#include "platform/display/DisplayObject.hpp"

namespace quintavo {

Animation::Animation(std::string id, double duration, std::vector<TweenVO> tweens)
    : _id(std::move(id)),
      _duration(duration),
      _tweens(std::move(tweens)),
      _clock(std::make_shared<platform::AnimationClock>()) {
    // With an attribute of 0.5 and tweens of 0.3 and 0.8, the duration becomes 0.8.
    for (const TweenVO& tween : _tweens) _duration = std::max(_duration, tween.duration);
}

Animation::~Animation() = default;

void Animation::prepare() {
    for (const TweenVO& tween : _tweens) {
        const auto target = tween.target.lock();
        if (!target) continue;
        for (const TweenVO::Property& property : tween.props) {
            // A property name the target does not offer is skipped.
            if (const auto access = target->tweenProperty(property.name)) access->set(property.values.start);
        }
    }
}

void Animation::start(std::function<void()> onComplete) {
    if (!_clock) return;
    for (const TweenVO& tween : _tweens) {
        const auto target = tween.target.lock();
        // Targets are held weakly, so a tween whose target is gone is left out; the completion
        // call below still comes after the full duration.
        if (!target) continue;
        auto& made = *_clock->tween(target, tween.duration, tween.transition);
        made.setDelay(tween.delay);
        for (const TweenVO::Property& property : tween.props) made.animate(property.name, property.values.end);
    }
    if (onComplete) _clock->delayCall(std::move(onComplete), _duration);
}

void Animation::advanceTime(double time) {
    // Held for the call: a completion callback may destroy this animation.
    if (const auto clock = _clock) clock->advanceTime(time);
}

void Animation::destroy() {
    if (_clock) _clock->purge();
    // Without a clock, later calls to start and advanceTime do nothing.
    _clock.reset();
    _tweens.clear();
}

}  // namespace quintavo
