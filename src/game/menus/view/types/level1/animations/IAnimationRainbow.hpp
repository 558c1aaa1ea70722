#pragma once

#include "interfaces/IDestroyable.hpp"
#include "platform/animation/IAdvanceable.hpp"

namespace quintavo {

// The rainbow power-up's effect. Advanced by the wave's clock.
class IAnimationRainbow : public IDestroyable, public platform::IAdvanceable {
public:
    // Once per game.
    virtual void init() = 0;
    // A rainbow marble landed. The effect plays its own sound, and the wave relies on that.
    virtual void start() = 0;
};

}  // namespace quintavo
