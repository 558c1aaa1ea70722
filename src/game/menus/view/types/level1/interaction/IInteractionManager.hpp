#pragma once

#include <memory>

#include <pugixml.hpp>

#include "game/menus/view/types/level1/missile/IMissileView.hpp"
#include "interfaces/ISleepWakeupDestroy.hpp"
#include "platform/animation/IAdvanceable.hpp"

namespace quintavo {

namespace platform {
class DisplayObjectContainer;
}  // namespace platform

// The marbles the player is about to shoot: the marble on the cannon, the next one above it, the
// marbles pushed aside by power-ups, and the power-up slots of the HUD. It also fixes the top of
// the play field. Advanced by the wave's clock; touches count only between wakeup and sleep.
class IInteractionManager : public ISleepWakeupDestroy, public platform::IAdvanceable {
public:
    // Once per game: the game screen and the layout's `interaction` element.
    virtual void init(std::shared_ptr<platform::DisplayObjectContainer> screen, const pugi::xml_node& interaction) = 0;
    // Draws the wave's first two marbles, above their places.
    virtual void onRoundInit() = 0;
    // Slides the two marbles in; touches go on once the cannon marble has settled, when asked.
    virtual void start(bool interactive = true) = 0;
    // Moves the queue on after the cannon marble was fired.
    virtual void onCannonShot() = 0;
    // True when a power-up was placed in a free slot.
    virtual bool addPowerup() = 0;
    // Swaps the two marbles without asking for a touch.
    virtual void forceSwapMissiles() = 0;
    // The top of the play field, in screen pixels.
    virtual double spacePositionY() const = 0;
    // Every marble of the queue, each once, in drawing order.
    virtual const MissileList& missiles() const = 0;
    // The cannon marble once it has settled; nothing while marbles move.
    virtual MissilePtr missileToShot() const = 0;
};

}  // namespace quintavo
