#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/animation/ClockAnimation.hpp"
#include "platform/animation/ITweenTarget.hpp"
#include "platform/animation/Transitions.hpp"

namespace quintavo::platform {

// Animates named numeric properties of a target towards end values over a time, eased by a named
// transition. The start values are read when the tween begins, after its delay; the last step of
// the last cycle writes the exact end values (the start values when that cycle runs reversed).
// Repeats: 1 plays once, n plays n cycles, 0 repeats without end; with reverse on, every second
// cycle runs backwards. A tween can be reset and used again.
// The target is held weakly: once it is gone the tween writes nothing, but its timing and its
// callbacks go on.
class Tween final : public ClockAnimation {
public:
    using Handler = std::function<void()>;

    Tween(std::shared_ptr<ITweenTarget> target, double time, const std::string& transition = Transitions::LINEAR);

    // Makes the tween new again, as if just constructed: no properties, no callbacks, no delay,
    // one cycle, not reversed.
    void reset(std::shared_ptr<ITweenTarget> target, double time, const std::string& transition = Transitions::LINEAR);

    // Animates the property of that name to the end value; naming a property again replaces its end.
    Tween& animate(const std::string& property, double endValue);
    Tween& moveTo(double x, double y);
    Tween& scaleTo(double scale);
    Tween& fadeTo(double alpha);

    Tween& setDelay(double delay);
    Tween& setRepeatCount(int repeatCount);
    Tween& setReverse(bool reverse);
    Tween& setRepeatDelay(double repeatDelay);

    Tween& onStart(Handler handler);
    Tween& onUpdate(Handler handler);
    Tween& onRepeat(Handler handler);
    Tween& onComplete(Handler handler);

    void advanceTime(double time) override;

    bool isComplete() const { return _complete; }
    bool targets(const ITweenTarget* target) const;
    std::shared_ptr<ITweenTarget> target() const { return _target.lock(); }
    double totalTime() const { return _totalTime; }
    // Seconds into the current cycle; negative while a delay or a repeat delay runs.
    double currentTime() const { return _currentTime; }
    // The eased progress of the last step, from 0 to 1.
    double progress() const { return _progress; }
    double delay() const { return _delay; }
    int repeatCount() const { return _repeatCount; }
    bool reverse() const { return _reverse; }
    double repeatDelay() const { return _repeatDelay; }
    // The transition as it runs ("linear" for an unknown name).
    const std::string& transition() const { return _transitionName; }

private:
    struct Property {
        std::string name;
        double end = 0;
        double start = 0;
        bool resolved = false;
        std::optional<TweenProperty> access;
    };

    // One cycle's worth of the time at most; returns the time left over past the end of the cycle.
    double step(double time, bool& ended);
    void apply(double ratio);
    void resolve(Property& property, ITweenTarget* target);
    // Starts the next cycle, or completes the tween; true when it completed.
    bool endCycle();
    static void call(const Handler& handler);

    std::weak_ptr<ITweenTarget> _target;
    std::string _transitionName;
    const Transitions::Function* _transition = nullptr;
    std::vector<Property> _properties;
    double _totalTime = 0;
    double _currentTime = 0;
    double _delay = 0;
    double _repeatDelay = 0;
    double _progress = 0;
    int _repeatCount = 1;
    int _cycle = 0;
    bool _reverse = false;
    bool _begun = false;
    bool _complete = false;
    Handler _onStart;
    Handler _onUpdate;
    Handler _onRepeat;
    Handler _onComplete;
};

}  // namespace quintavo::platform
