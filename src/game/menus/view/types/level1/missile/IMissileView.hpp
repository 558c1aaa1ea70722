#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/menus/view/types/level1/missile/IMissileImage.hpp"
#include "platform/physics/PhysicsBody.hpp"

namespace quintavo {

// A marble of the play as the rules see it: its types, its physics body and its image. The marble
// object (with its events, lives and score) implements this; the members the rules do not read
// yet are added with it.
class IMissileView {
public:
    virtual ~IMissileView() = default;

    virtual int32_t type() const = 0;
    virtual void setType(int32_t type) = 0;
    // The type the match graph compares; a resting rainbow's is rewritten during a chain search.
    virtual int32_t externalType() const = 0;
    virtual void setExternalType(int32_t type) = 0;
    virtual bool isPlus() const = 0;
    virtual void switchToNormal() = 0;
    virtual bool isPowerup() const = 0;
    // Collides with nothing from now on, with the heavy material and no continuous collision.
    virtual void setHeavy() = 0;

    virtual platform::PhysicsBody& body() = 0;
    virtual const platform::PhysicsBody& body() const = 0;
    virtual IMissileImage& view() = 0;
    // The direction in which the image moved between its two latest updates, in radians.
    virtual double velocityAngle() const = 0;
    // "M" followed by the marble's number.
    virtual std::string toString() const = 0;
};

using MissilePtr = std::shared_ptr<IMissileView>;
using MissileList = std::vector<MissilePtr>;

}  // namespace quintavo
