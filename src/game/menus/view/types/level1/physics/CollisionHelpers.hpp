#pragma once

#include "game/menus/view/types/level1/physics/IPhysicsObject.hpp"

namespace quintavo {

class CollisionHelpers final {
public:
    CollisionHelpers();  // refuses: static functions only

    // Of the two bodies of a contact, the owner that is not `self` (null when that body has none).
    static IPhysicsObject* CollisionGetOther(const IPhysicsObject* self, const platform::ContactNotice& callback);
    static IPhysicsObject* ownerOf(const platform::PhysicsBody* body);
};

}  // namespace quintavo
