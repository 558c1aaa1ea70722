#pragma once

#include <functional>

#include "platform/animation/ClockAnimation.hpp"

namespace quintavo::platform {

// Calls a function once its delay has passed. A delay of 0 calls at the first advance. Cancel it
// by taking it off its clock (AnimationClock::remove); it can be reset and used again.
class DelayedCall final : public ClockAnimation {
public:
    DelayedCall(std::function<void()> call, double delay);

    void reset(std::function<void()> call, double delay);
    void advanceTime(double time) override;

    bool isComplete() const { return _complete; }
    double totalTime() const { return _totalTime; }
    double currentTime() const { return _currentTime; }

private:
    std::function<void()> _call;
    double _totalTime = 0;
    double _currentTime = 0;
    bool _complete = false;
};

}  // namespace quintavo::platform
