#pragma once

#include <memory>
#include <vector>

#include "game/menus/view/types/level1/animations/IAnimationRadius.hpp"
#include "platform/animation/AnimationClock.hpp"
#include "platform/lightning/LightningBolt.hpp"

namespace quintavo {

class ISoundManagerMenus;
namespace platform {
class Mesh;
}  // namespace platform

// Lightning from the radius marble to every marble it took with it. The bolts light up almost
// together and go out one after another; all of them are drawn anew each frame, so they flicker,
// into one stroke that is drawn in a single call.
class AnimationRadius final : public IAnimationRadius {
public:
    static constexpr const char* SOUND = "radius";
    static constexpr uint32_t BOLT_COLOR = 0xDDEEFF;
    // The fade-ins start this fraction of their schedule apart.
    static constexpr double FADE_IN_STAGGER = 0.05;

    AnimationRadius(std::shared_ptr<ISoundManagerMenus> sound, platform::LightningBolt::Random random);

    void init(std::shared_ptr<platform::DisplayObjectContainer> container, double scaleXY,
              const pugi::xml_node& radius) override;
    void start(platform::Point from, const std::vector<platform::Point>& targets) override;
    void advanceTime(double time) override;
    void destroy() override;

    // The bolts now shown, and the stroke they are drawn into.
    const std::vector<std::shared_ptr<platform::LightningBolt>>& activeBolts() const { return _active; }
    const std::shared_ptr<platform::Mesh>& stroke() const { return _stroke; }

private:
    void scheduleBolt(const std::shared_ptr<platform::LightningBolt>& bolt, double schedule);
    void show(const platform::LightningBolt* bolt);
    void retire(const platform::LightningBolt* bolt);
    void cleanUp();

    std::shared_ptr<ISoundManagerMenus> _sound;
    platform::LightningBolt::Random _random;
    platform::AnimationClock _clock;
    std::weak_ptr<platform::DisplayObjectContainer> _container;
    std::shared_ptr<platform::Mesh> _stroke;
    // Every bolt of the current start until it has gone out (tweens hold their targets weakly),
    // and those of them now shown.
    std::vector<std::shared_ptr<platform::LightningBolt>> _bolts;
    std::vector<std::shared_ptr<platform::LightningBolt>> _active;
    double _scale = 1;
    double _delay = 0;
    double _duration = 0;
};

}  // namespace quintavo
