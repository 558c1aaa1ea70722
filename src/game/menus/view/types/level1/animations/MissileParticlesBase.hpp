#pragma once

#include <cstdint>
#include <memory>

#include "platform/animation/AnimationClock.hpp"

namespace quintavo {

class IResolutionMatcher;
namespace platform {
class DisplayObjectContainer;
class ParticleSystem;
}  // namespace platform

// What the marble's tail and its dying burst share: one particle system per game on the game
// screen, scaled to the screen once, coloured per marble, advanced by a clock of its own.
class MissileParticlesBase {
public:
    explicit MissileParticlesBase(std::shared_ptr<IResolutionMatcher> resolutionMatcher);
    virtual ~MissileParticlesBase();
    MissileParticlesBase(const MissileParticlesBase&) = delete;
    MissileParticlesBase& operator=(const MissileParticlesBase&) = delete;

    const std::shared_ptr<platform::ParticleSystem>& particles() const { return _particles; }

protected:
    // Disposes of the previous game's system, then shows the new one (hidden until it plays).
    void attach(const std::shared_ptr<platform::DisplayObjectContainer>& container,
                std::shared_ptr<platform::ParticleSystem> particles);
    void detach();
    // Particles emitted from now on start and finish in the colour, fully opaque.
    void colorParticles(uint32_t color);
    // Ends the emission and clears every particle at once.
    void silence();

    std::shared_ptr<IResolutionMatcher> _resolutionMatcher;
    platform::AnimationClock _clock;
    std::shared_ptr<platform::ParticleSystem> _particles;
};

}  // namespace quintavo
