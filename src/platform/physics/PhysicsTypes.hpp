#pragma once

#include <cstdint>

#include "platform/geom/Point.hpp"

namespace quintavo::platform {

class PhysicsBody;

enum class BodyType { Static, Kinematic, Dynamic };

// Surface and mass of a shape. The engine has one friction coefficient: the dynamic friction is
// used; static and rolling friction have no counterpart and are kept only as given.
struct PhysicsMaterial {
    double elasticity = 0;
    double dynamicFriction = 0;
    double staticFriction = 0;
    double density = 1;
    double rollingFriction = 0;
};

// Two shapes collide when the group bits of each share a bit with the mask bits of the other.
// The defaults are the engine's: group 1, every mask bit.
struct CollisionFilter {
    static constexpr uint32_t ALL = 0xFFFFFFFFu;
    uint32_t groupBits = 1;
    uint32_t maskBits = ALL;

    friend bool operator==(const CollisionFilter&, const CollisionFilter&) = default;
};

// The object a body belongs to; the body's owner slot refers to it without owning it.
class IBodyOwner {
public:
    virtual ~IBodyOwner() = default;
};

// The beginning of a contact between two bodies, with where each body was at that moment (a body
// may have moved on by the time the notice is handled, right after the step).
// The serials tell whether a body is still the one of the contact (PhysicsWorld::holds).
struct ContactNotice {
    PhysicsBody* bodyA = nullptr;
    PhysicsBody* bodyB = nullptr;
    Point positionA;
    Point positionB;
    uint64_t serialA = 0;
    uint64_t serialB = 0;
};

}  // namespace quintavo::platform
