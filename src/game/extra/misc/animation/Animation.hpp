#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/extra/misc/animation/TweenVO.hpp"
#include "interfaces/IDestroyable.hpp"
#include "platform/animation/IAdvanceable.hpp"

namespace quintavo {

namespace platform {
class AnimationClock;
}

// One `animation` element: its tweens and its duration (the largest of its own attribute and its
// tweens' durations; delays are not added), run on its own clock.
class Animation final : public IDestroyable, public platform::IAdvanceable {
public:
    Animation(std::string id, double duration, std::vector<TweenVO> tweens);
    ~Animation() override;

    const std::string& id() const { return _id; }
    double duration() const { return _duration; }
    const std::vector<TweenVO>& tweens() const { return _tweens; }

    // Every property of every tween to its start value.
    void prepare();
    // One tween per TweenVO towards the end values, then, when given, onComplete after the duration.
    void start(std::function<void()> onComplete);

    void advanceTime(double time) override;
    void destroy() override;

private:
    std::string _id;
    double _duration;
    std::vector<TweenVO> _tweens;
    std::shared_ptr<platform::AnimationClock> _clock;
};

}  // namespace quintavo
