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

// The particle tail of the flying marble. Advanced by the wave's clock.
class IMissileTailAnimation : public IDestroyable, public platform::IAdvanceable {
public:
    // Once per game: the game screen and the particle system of "particleMissileTail".
    virtual void init(std::shared_ptr<platform::DisplayObjectContainer> container,
                      std::shared_ptr<platform::ParticleSystem> particles) = 0;
    // Follows the object's position each time it is advanced, until stop; the colour is the
    // cannon's (white for a rainbow marble).
    virtual void startWith(std::shared_ptr<platform::DisplayObject> target, uint32_t color) = 0;
    // Ends the tail at once.
    virtual void stop() = 0;
};

}  // namespace quintavo
