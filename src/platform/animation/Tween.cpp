/*
 * Moves a signed time through delay, cycles and repeat delays, and writes the eased values to the
 * target. advanceTime splits a step at the cycle ends, step places each piece in the current
 * cycle, apply writes the properties, and endCycle starts the next cycle or completes the tween.
 * Handlers run in the middle of this and may reset the tween, so state is settled before they are
 * called and handlers are copied first.
 */
#include "platform/animation/Tween.hpp"

#include <algorithm>

#include "platform/trace/Trace.hpp"

namespace quintavo::platform {

Tween::Tween(std::shared_ptr<ITweenTarget> target, double time, const std::string& transition) {
    reset(std::move(target), time, transition);
}

// The finish listeners are left alone, so a tween reset while on a clock still leaves that clock
// when it ends.
void Tween::reset(std::shared_ptr<ITweenTarget> target, double time, const std::string& transition) {
    _target = target;
    _transitionName = Transitions::resolve(transition);
    _transition = &Transitions::get(_transitionName);
    _properties.clear();
    _totalTime = sanitizeTime(time);
    _currentTime = 0;
    _delay = 0;
    _repeatDelay = 0;
    _progress = 0;
    _repeatCount = 1;
    _cycle = 0;
    _reverse = false;
    _begun = false;
    _complete = false;
    _onStart = _onUpdate = _onRepeat = _onComplete = nullptr;
}

Tween& Tween::animate(const std::string& property, double endValue) {
    // A property already resolved keeps its start value and accessors; only its end changes.
    auto same = std::find_if(_properties.begin(), _properties.end(),
                             [&property](const Property& p) { return p.name == property; });
    if (same != _properties.end()) {
        same->end = endValue;
    } else {
        Property added;
        added.name = property;
        added.end = endValue;
        _properties.push_back(std::move(added));
    }
    return *this;
}

Tween& Tween::moveTo(double x, double y) { return animate("x", x).animate("y", y); }
Tween& Tween::scaleTo(double scale) { return animate("scaleX", scale).animate("scaleY", scale); }
Tween& Tween::fadeTo(double alpha) { return animate("alpha", alpha); }

Tween& Tween::setDelay(double delay) {
    // Moves the start by the change, so a delay set after some advancing still counts from the
    // beginning.
    delay = sanitizeTime(delay);
    // The delay is stored as negative time. With a delay of 2 and 0.5 s passed the time is -1.5; a
    // new delay of 3 makes it -2.5. Once the tween has begun, the change no longer affects timing.
    if (!_begun) _currentTime += _delay - delay;
    _delay = delay;
    return *this;
}

Tween& Tween::setRepeatCount(int repeatCount) {
    // 0 is kept as endless, while a negative count falls back to a single cycle.
    _repeatCount = repeatCount < 0 ? 1 : repeatCount;
    return *this;
}

Tween& Tween::setReverse(bool reverse) {
    _reverse = reverse;
    return *this;
}

Tween& Tween::setRepeatDelay(double repeatDelay) {
    _repeatDelay = sanitizeTime(repeatDelay);
    return *this;
}

Tween& Tween::onStart(Handler handler) {
    _onStart = std::move(handler);
    return *this;
}
Tween& Tween::onUpdate(Handler handler) {
    _onUpdate = std::move(handler);
    return *this;
}
Tween& Tween::onRepeat(Handler handler) {
    _onRepeat = std::move(handler);
    return *this;
}
Tween& Tween::onComplete(Handler handler) {
    _onComplete = std::move(handler);
    return *this;
}

bool Tween::targets(const ITweenTarget* target) const {
    // A target that is gone matches nothing, not even null.
    auto held = _target.lock();
    return held && held.get() == target;
}

void Tween::advanceTime(double time) {
    double remaining = sanitizeTime(time);
    // One long step can cover several cycles. With a total time of 1, a repeat delay of 0.5 and
    // three cycles, a step of 2 ends the first cycle, waits 0.5 and stops halfway into the second.
    while (remaining > 0.0 && !_complete) {
        bool ended = false;
        const double left = step(remaining, ended);
        // Once ended, the time left is not spent: a completion callback that reset the tween made a
        // new one, which first runs at the next advance. A cycle of no length takes no time, so it
        // runs once per advance, or an endless one would never return.
        if (ended || left >= remaining) break;
        remaining = left;
    }
}

double Tween::step(double time, bool& ended) {
    _currentTime += time;
    if (_currentTime <= -TIME_EPSILON) return 0.0;  // the delay or the repeat delay is still running
    double left = 0.0;
    if (_currentTime >= _totalTime - TIME_EPSILON) {
        left = std::max(0.0, _currentTime - _totalTime);
        // Set to the exact end, so the equality test below recognises the end of a cycle even when
        // rounding left the sum slightly short.
        _currentTime = _totalTime;
    }
    if (!_begun) {
        _begun = true;
        call(_onStart);
    }
    // The clamp covers a time a hair below 0, which the tolerance above lets through. A tween of
    // no length goes straight to its end.
    apply(_totalTime > 0.0 ? std::clamp(_currentTime / _totalTime, 0.0, 1.0) : 1.0);
    if (_currentTime == _totalTime) ended = endCycle();
    return left;
}

void Tween::apply(double ratio) {
    // Cycles count from 0, so the odd ones run backwards: a ratio of 0.25 becomes 0.75, and the
    // cycle ends at the start values.
    const bool reversed = _reverse && _cycle % 2 == 1;
    const double along = reversed ? 1.0 - ratio : ratio;
    // The ends are exact whatever the transition computes there.
    _progress = along <= 0.0 ? 0.0 : along >= 1.0 ? 1.0 : (*_transition)(along);
    auto target = _target.lock();
    for (Property& property : _properties) {
        // Done on first use, so a property added to a running tween takes its start value at the
        // following step.
        if (!property.resolved) resolve(property, target.get());
        if (!target || !property.access) continue;
        const double value = _progress == 1.0   ? property.end
                             : _progress == 0.0 ? property.start
                                                : property.start + (property.end - property.start) * _progress;
        property.access->set(value);
    }
    call(_onUpdate);
}

void Tween::resolve(Property& property, ITweenTarget* target) {
    // Marked before the lookup, so a missing property is traced once and not at every step.
    property.resolved = true;
    if (!target) return;
    property.access = target->tweenProperty(property.name);
    if (!property.access) {
        Trace::write("Tween: the target has no property '" + property.name + "'");
        return;
    }
    property.start = property.access->get();
}

bool Tween::endCycle() {
    if (_repeatCount != 1) {
        // Counts down to the last cycle: 3 becomes 2, then 1, which completes at its end. An
        // endless 0 is left as it is.
        if (_repeatCount > 1) --_repeatCount;
        ++_cycle;
        _currentTime = -_repeatDelay;
        // Runs after the next cycle is set up, so the handler can set the repeat count to 1 to
        // make that cycle the last.
        call(_onRepeat);
        return false;
    }
    _complete = true;
    // Copied before the listeners run, since a reset clears the member.
    const Handler onComplete = _onComplete;
    notifyFinished();
    if (onComplete) onComplete();
    // Reported separately from _complete, which a reset in the handler has already turned back to
    // false.
    return true;
}

void Tween::call(const Handler& handler) {
    if (!handler) return;
    // The reference points to a member that the handler may clear by resetting the tween; the copy
    // keeps the running function alive.
    const Handler copy = handler;
    copy();
}

}  // namespace quintavo::platform
