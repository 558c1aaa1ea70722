#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "game/menus/view/types/level1/animations/IAnimationLevelClear.hpp"
#include "platform/animation/AnimationClock.hpp"

namespace quintavo {

class ISoundManagerMenus;
namespace platform {
class DisplayObjectContainer;
}  // namespace platform

// The two banners that cross the screen between waves: each flies in from the right, stops at its
// laid-out place, drifts a little and flies out to the left, the lower one 0.2 s behind.
class AnimationLevelClear final : public IAnimationLevelClear {
public:
    static constexpr const char* SOUND = "levelComplete";
    static constexpr double LOWER_BANNER_DELAY = 0.2;
    // From the start of the banners to the completion.
    static constexpr double COMPLETION_DELAY = 2.2;

    explicit AnimationLevelClear(std::shared_ptr<ISoundManagerMenus> sound);

    void init(std::shared_ptr<platform::DisplayObject> upper, std::shared_ptr<platform::DisplayObject> lower,
              const pugi::xml_node& element = {}) override;
    void start(std::function<void()> onComplete, double delay = DEFAULT_DELAY) override;
    void advanceTime(double time) override { _clock.advanceTime(time); }
    void destroy() override;

private:
    // One leg of a banner's crossing: seconds, and where it ends in banner widths from its place.
    struct Leg {
        double seconds;
        double widths;
    };
    struct Banner {
        std::shared_ptr<platform::DisplayObject> object;
        double place = 0;
        double width = 0;
        std::vector<Leg> legs;
    };

    void play(const Banner& banner);
    // Off the screen's tree, hidden, back at its place.
    static void putAway(const Banner& banner);
    void cancel();

    std::shared_ptr<ISoundManagerMenus> _sound;
    platform::AnimationClock _clock;
    std::weak_ptr<platform::DisplayObjectContainer> _container;
    Banner _upper;
    Banner _lower;
};

}  // namespace quintavo
