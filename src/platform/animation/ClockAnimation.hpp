#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "platform/animation/IAdvanceable.hpp"
#include "platform/events/ListenerId.hpp"

namespace quintavo::platform {

// An animation that ends by itself (a tween that completed, a delayed call that fired). When it
// ends it tells its listeners, which are the clocks holding it, before it runs its own completion
// callback, so that the callback may reset it and put it on a clock again.
class ClockAnimation : public IAdvanceable {
public:
    ClockAnimation() = default;
    ClockAnimation(const ClockAnimation&) = delete;
    ClockAnimation& operator=(const ClockAnimation&) = delete;

    ListenerId addFinishListener(std::function<void()> listener);
    void removeFinishListener(ListenerId id);

protected:
    void notifyFinished();

    // The seconds by which two times may differ and still count as equal, so that a sum of decimal
    // steps (ten advances of 0.1 s) reaches the time it adds up to.
    static constexpr double TIME_EPSILON = 1e-9;
    // A time argument as the animations use it: negative and non-finite values count as 0.
    static double sanitizeTime(double time);

private:
    std::vector<std::pair<ListenerId, std::function<void()>>> _finishListeners;
};

}  // namespace quintavo::platform
