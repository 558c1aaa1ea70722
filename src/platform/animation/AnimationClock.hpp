#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/animation/DelayedCall.hpp"
#include "platform/animation/IAdvanceable.hpp"
#include "platform/animation/Tween.hpp"

namespace quintavo::platform {

// Advances what is put on it (tweens, delayed calls, other clocks, any advanceable), in the order
// of adding, each time its owner advances it; it is an advanceable itself, so clocks nest.
// - add is idempotent: an object already on the clock keeps its place.
// - An object added during an advance first runs at the next advance.
// - Removing (or purging) during an advance is safe: what was removed is not advanced again, and
//   nobody else is skipped.
// - Tweens and delayed calls leave the clock by themselves when they end, before their completion
//   callback runs, so the callback may put them back.
// The clock keeps what is on it alive.
class AnimationClock final : public IAdvanceable {
public:
    AnimationClock() = default;
    ~AnimationClock() override;
    AnimationClock(const AnimationClock&) = delete;
    AnimationClock& operator=(const AnimationClock&) = delete;

    void add(const std::shared_ptr<IAdvanceable>& object);
    void remove(const std::shared_ptr<IAdvanceable>& object);
    bool contains(const std::shared_ptr<IAdvanceable>& object) const;
    // Takes everything off the clock.
    void purge();

    // A new tween of the target, already on the clock; configure it before the next advance.
    std::shared_ptr<Tween> tween(std::shared_ptr<ITweenTarget> target, double time,
                                 const std::string& transition = Transitions::LINEAR);
    // Calls the function after the delay; remove the returned call to cancel it.
    std::shared_ptr<DelayedCall> delayCall(std::function<void()> call, double delay);
    // Takes every tween of that target off this clock (not off clocks nested in it).
    void removeTweens(const std::shared_ptr<ITweenTarget>& target);
    bool hasTweens(const std::shared_ptr<ITweenTarget>& target) const;

    void advanceTime(double time) override;

    // The seconds by which the clock has been advanced in all.
    double elapsedTime() const { return _elapsedTime; }
    bool isEmpty() const;

private:
    struct Entry {
        std::shared_ptr<IAdvanceable> object;
        ClockAnimation* animation = nullptr;  // the same object when it ends by itself
        ListenerId finishListener = 0;
    };

    void removeEntry(const IAdvanceable* object);
    void clearEntry(Entry& entry);
    void compact();

    std::vector<Entry> _entries;
    double _elapsedTime = 0;
    int _busy = 0;  // loops walking the slots
};

}  // namespace quintavo::platform
