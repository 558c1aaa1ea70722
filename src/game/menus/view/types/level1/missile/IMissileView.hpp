#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/menus/view/types/level1/missile/IMissileImage.hpp"
#include "platform/events/ListenerId.hpp"
#include "platform/physics/PhysicsBody.hpp"

namespace quintavo {

class IMissileView;
using MissilePtr = std::shared_ptr<IMissileView>;
using MissileList = std::vector<MissilePtr>;

// A marble event (MissileViewEvent's types): the marble that sent it and, for a hit on the
// cluster, the cluster marble touched. Valid only during the listener's call.
struct MissileEvent {
    std::string_view type;
    MissilePtr target;
    MissilePtr data;
};
using MissileEventListener = std::function<void(const MissileEvent& event)>;

// A marble of the play: its types, lives and score, its physics body and its image, and the
// events it sends from its contacts.
class IMissileView {
public:
    virtual ~IMissileView() = default;

    virtual platform::ListenerId addEventListener(std::string_view type, MissileEventListener listener) = 0;
    // False when no listener of that type has the handle.
    virtual bool removeEventListener(std::string_view type, platform::ListenerId id) = 0;

    // Each time the pool hands the marble out: collides with the top wall only, the default
    // material, no gravity, continuous collision, not a penalty marble.
    virtual void init() = 0;
    // When it goes back to the pool: no listeners, no type, full lives, out of every world and
    // compound, the image upright and fully shown.
    virtual void reset() = 0;

    virtual int32_t type() const = 0;
    // The image takes the texture of the new type.
    virtual void setType(int32_t type) = 0;
    // The type the match graph compares; a resting rainbow's is rewritten during a chain search.
    virtual int32_t externalType() const = 0;
    virtual void setExternalType(int32_t type) = 0;
    virtual bool isPlus() const = 0;
    virtual void switchToNormal() = 0;

    // Collides with nothing from now on, with the heavy material and no continuous collision.
    virtual void setHeavy() = 0;
    // A penalty marble: collides with the walls too, and its wall contacts send nothing.
    virtual void setMistake() = 0;
    virtual bool isMistake() const = 0;

    virtual bool isPowerup() const = 0;
    // Launch speed in pixels per second at scale 1.
    virtual double speed() const = 0;
    virtual int32_t life() const = 0;
    virtual void setLife(int32_t life) = 0;
    virtual bool isDead() const = 0;
    // What removing the marble is worth; more with fewer lives left.
    virtual int32_t score() const = 0;
    // The physics radius r.
    virtual double radius() const = 0;

    virtual platform::PhysicsBody& body() = 0;
    virtual const platform::PhysicsBody& body() const = 0;
    virtual IMissileImage& view() = 0;
    // Copies the body's position and rotation to the image.
    virtual void update() = 0;
    // The direction in which the image moved between its two latest updates, in radians.
    virtual double velocityAngle() const = 0;
    // "M" followed by the marble's number.
    virtual std::string toString() const = 0;
};

}  // namespace quintavo
