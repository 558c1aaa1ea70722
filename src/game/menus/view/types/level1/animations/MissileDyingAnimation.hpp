#pragma once

#include "game/menus/view/types/level1/animations/IMissileDyingAnimation.hpp"
#include "game/menus/view/types/level1/animations/MissileParticlesBase.hpp"

namespace quintavo {

// The burst where a marble died: it emits for a while at that place, and everything is cleared
// after twice that time.
class MissileDyingAnimation final : public IMissileDyingAnimation, private MissileParticlesBase {
public:
    // The emitter shows at once on a start.
    static constexpr double FIRST_STEP = 0.001;

    explicit MissileDyingAnimation(std::shared_ptr<IResolutionMatcher> resolutionMatcher)
        : MissileParticlesBase(std::move(resolutionMatcher)) {}

    void init(std::shared_ptr<platform::DisplayObjectContainer> container,
              std::shared_ptr<platform::ParticleSystem> particles) override {
        attach(container, std::move(particles));
    }
    void startWith(std::shared_ptr<platform::DisplayObject> target, uint32_t color,
                   double emissionTime = DEFAULT_EMISSION_TIME) override;
    void stop() override;
    void advanceTime(double time) override { _clock.advanceTime(time); }
    void destroy() override { detach(); }

    using MissileParticlesBase::particles;
};

}  // namespace quintavo
