/*
 * Counts advances up to a delay, then tells the finish listeners and runs the function once, until
 * a reset arms it again.
 */
#include "platform/animation/DelayedCall.hpp"

#include <algorithm>

namespace quintavo::platform {

DelayedCall::DelayedCall(std::function<void()> call, double delay) { reset(std::move(call), delay); }

void DelayedCall::reset(std::function<void()> call, double delay) {
    _call = std::move(call);
    _totalTime = sanitizeTime(delay);
    _currentTime = 0;
    _complete = false;
}

void DelayedCall::advanceTime(double time) {
    time = sanitizeTime(time);
    if (_complete) return;
    _currentTime = std::min(_totalTime, _currentTime + time);
    if (_currentTime < _totalTime - TIME_EPSILON) return;
    _currentTime = _totalTime;
    _complete = true;
    // A copy, because a listener or the function itself may reset this object and replace _call
    // meanwhile.
    const std::function<void()> call = _call;
    notifyFinished();
    if (call) call();
}

}  // namespace quintavo::platform
