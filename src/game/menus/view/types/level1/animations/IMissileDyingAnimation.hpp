#pragma once

#include <cstdint>
#include <memory>

#include "interfaces/IDestroyable.hpp"
#include "platform/animation/IAdvanceable.hpp"

namespace quintavo {

namespace platform {
class DisplayObject;
class DisplayObjectContainer;
// The particle layer's emitter; it comes with the particle layer.
class ParticleSystem;
}  // namespace platform

// The burst of a marble that lost its last life. Advanced by the wave's clock.
class IMissileDyingAnimation : public IDestroyable, public platform::IAdvanceable {
public:
    static constexpr double DEFAULT_EMISSION_TIME = 0.5;

    // Once per game: the game screen and the particle system of "particleMissileDying".
    virtual void init(std::shared_ptr<platform::DisplayObjectContainer> container,
                      std::shared_ptr<platform::ParticleSystem> particles) = 0;
    // Bursts where the object stands at the call, in its type's colour (0 for a rainbow marble).
    virtual void startWith(std::shared_ptr<platform::DisplayObject> target, uint32_t color,
                           double emissionTime = DEFAULT_EMISSION_TIME) = 0;
    // Ends the burst at once.
    virtual void stop() = 0;
};

}  // namespace quintavo
