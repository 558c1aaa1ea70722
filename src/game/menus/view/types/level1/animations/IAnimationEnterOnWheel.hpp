#pragma once

#include "game/menus/view/types/level1/missile/IMissileView.hpp"
#include "interfaces/IDestroyable.hpp"

namespace quintavo {

namespace platform {
class AnimationClock;
}  // namespace platform

// The wave's entry: the cluster's marbles fly in. Not advanced itself; it runs its tweens on the
// clock it is given.
class IAnimationEnterOnWheel : public IDestroyable {
public:
    // Once per game.
    virtual void init() = 0;
    // The cluster's marbles, the centre first. Every image but the centre's leaves the screen and
    // comes back, on `clock`, to where it stood at the call; by the returned number of seconds,
    // which depends only on the number of marbles, every image is back in place.
    virtual double start(const MissileList& missiles, platform::AnimationClock& clock) = 0;
};

}  // namespace quintavo
