#pragma once

#include "game/menus/view/types/level1/animations/IMissileTailAnimation.hpp"
#include "game/menus/view/types/level1/animations/MissileParticlesBase.hpp"

namespace quintavo {

// The trail of particles the flying marble leaves: the emitter follows the marble each frame and
// the particles stay where they were emitted.
class MissileTailAnimation final : public IMissileTailAnimation, private MissileParticlesBase {
public:
    // The emitter jumps to the marble at once on a start.
    static constexpr double FIRST_STEP = 0.001;

    explicit MissileTailAnimation(std::shared_ptr<IResolutionMatcher> resolutionMatcher)
        : MissileParticlesBase(std::move(resolutionMatcher)) {}

    void init(std::shared_ptr<platform::DisplayObjectContainer> container,
              std::shared_ptr<platform::ParticleSystem> particles) override {
        attach(container, std::move(particles));
    }
    void startWith(std::shared_ptr<platform::DisplayObject> target, uint32_t color) override;
    void stop() override;
    void advanceTime(double time) override;
    void destroy() override;

    using MissileParticlesBase::particles;

private:
    std::shared_ptr<platform::DisplayObject> _follower;
};

}  // namespace quintavo
