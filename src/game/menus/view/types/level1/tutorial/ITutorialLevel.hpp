#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include <pugixml.hpp>

#include "interfaces/IDestroyable.hpp"
#include "platform/animation/IAdvanceable.hpp"
#include "platform/geom/Rectangle.hpp"

namespace quintavo {

namespace platform {
class DisplayObjectContainer;
}  // namespace platform

// The in-game tutorial as the play uses it. Advanced by the wave's clock.
class ITutorialLevel : public IDestroyable, public platform::IAdvanceable {
public:
    // Once per game: the game screen, the layout's `tutorial` element and the part of the play
    // field in which a release fires the cannon.
    virtual void init(std::shared_ptr<platform::DisplayObjectContainer> screen, const pugi::xml_node& tutorial,
                      const platform::Rectangle& shootingArea) = 0;
    // After the cluster's entry. True: the marble-swap step has started, and onComplete will be
    // called once, without arguments, when it is done; false: the player may shoot at once.
    virtual bool onRoundStart(std::function<void()> onComplete) = 0;
    // The queue's two marbles have finished swapping.
    virtual void onMissileSwitch() = 0;
    // An award left every slot holding a power-up; asked for each slot holding a bomb, left to
    // right, until one answers true. True: the power-up step shows, and onComplete will be called
    // once with the same x and y. Before the tutorial is finished, any type but the bomb is a
    // programming error (KelvornError).
    virtual bool onPowerAppear(std::function<void(double x, double y)> onComplete, int32_t missileType, double x,
                               double y) = 0;
    // The player tapped a power-up in its slot.
    virtual void onPowerUsed(int32_t missileType) = 0;
    // A shot, before the queue moves on.
    virtual void onMissileShot(int32_t missileType) = 0;
    // A marble settled on the cannon; the queue ignores the answer.
    virtual bool onMissileOnCannon(int32_t missileType) = 0;
    // A counted mistake.
    virtual void onMiss() = 0;
    // True once the first step has been shown, or when the tutorial has none.
    virtual bool firstIsDone() const = 0;
};

}  // namespace quintavo
