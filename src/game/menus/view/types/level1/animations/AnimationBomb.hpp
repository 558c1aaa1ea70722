#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/menus/view/types/level1/animations/IAnimationBomb.hpp"
#include "platform/animation/AnimationClock.hpp"

namespace quintavo {

class ISoundManagerMenus;
namespace platform {
class DisplayObjectContainer;
class PropertyTarget;
}  // namespace platform

// The explosion clip plays where the bomb hit, and the three hills shake. Every shake swings
// about the places the hills had at init, so a shake cut short by the next bomb does not leave
// the hills off their places for good.
class AnimationBomb final : public IAnimationBomb {
public:
    static constexpr const char* SOUND = "bomb";
    // Each hill's three legs, in pixels at scale 1 from its place; the last leg goes home.
    static constexpr double SHAKES[3][3] = {{3, -2, 0}, {-6, 1, 0}, {4, -4, 0}};

    explicit AnimationBomb(std::shared_ptr<ISoundManagerMenus> sound);

    void init(const std::vector<std::shared_ptr<platform::DisplayObject>>& hills,
              std::shared_ptr<platform::MovieClip> explosion, double scaleXY, const pugi::xml_node& bomb) override;
    void start(double x, double y) override;
    void advanceTime(double time) override { _clock.advanceTime(time); }
    void destroy() override;

private:
    void shakeHills();
    void explode(double x, double y);

    std::shared_ptr<ISoundManagerMenus> _sound;
    platform::AnimationClock _clock;
    std::vector<std::shared_ptr<platform::DisplayObject>> _hills;
    std::vector<double> _hillPlaces;
    std::shared_ptr<platform::MovieClip> _explosion;
    std::weak_ptr<platform::DisplayObjectContainer> _explosionContainer;
    // The clip's frame as a number a tween can run through.
    std::shared_ptr<platform::PropertyTarget> _frame;
    double _appScale = 1;
    double _legDuration = 0;
    std::string _transition;
    double _delay = 0;
};

}  // namespace quintavo
