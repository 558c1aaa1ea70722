#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include <pugixml.hpp>

#include "interfaces/ISleepWakeupDestroy.hpp"
#include "platform/geom/Point.hpp"

namespace quintavo {

namespace platform {
class DisplayObjectContainer;
}  // namespace platform

// The cannon at the top of the play field: it turns towards the pointer while the player drags
// below it, fires when the pointer is lifted, and tints its laser sight with the colour of the
// marble on it. Positions are in the game screen's coordinates; angles in radians, 0 straight
// down, negative towards the right of the screen.
class ICannonManager : public ISleepWakeupDestroy {
public:
    using ShotCallback = std::function<void()>;

    // Once per game: the game screen, the shot callback (the game screen passes none) and the
    // layout's `cannon` element.
    virtual void init(std::shared_ptr<platform::DisplayObjectContainer> container, ShotCallback onShotCallback,
                      const pugi::xml_node& cannon) = 0;
    // The sight's first frame in white.
    virtual void resetMissileColor() = 0;
    // The colour of the marble that has just settled on the cannon; 0 (the rainbow) shows the
    // sight's second frame.
    virtual void setMissileColor(uint32_t color) = 0;
    // Where the next marble waits.
    virtual platform::Point missileUpGlobalPosition() const = 0;
    // Where the loaded marble sits and about which the cannon turns.
    virtual platform::Point missileDownGlobalPosition() const = 0;
    // The muzzle.
    virtual platform::Point shootingPosition() const = 0;
    virtual double shootingAngle() const = 0;
    virtual bool canShoot() const = 0;
    virtual void setCanShoot(bool canShoot) = 0;
    virtual ShotCallback onShotCallback() const = 0;
    virtual void setOnShotCallback(ShotCallback callback) = 0;
    // A release fires only when the latest aim was at or below this line.
    virtual double fingerMinPositionY() const = 0;
    // The sight's present tint.
    virtual uint32_t missileColor() const = 0;
};

}  // namespace quintavo
