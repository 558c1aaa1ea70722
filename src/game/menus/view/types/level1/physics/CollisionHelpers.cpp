/*
 * Finds the game objects behind a contact through each body's owner, giving null for a missing
 * body or an owner that is not an IPhysicsObject.
 */
#include "game/menus/view/types/level1/physics/CollisionHelpers.hpp"

#include "errors/KelvornError.hpp"
#include "platform/physics/PhysicsBody.hpp"

namespace quintavo {

CollisionHelpers::CollisionHelpers() { throw KelvornError(KelvornError::DONT_INSTANCIATE); }

IPhysicsObject* CollisionHelpers::ownerOf(const platform::PhysicsBody* body) {
    return body ? dynamic_cast<IPhysicsObject*>(body->owner()) : nullptr;
}

IPhysicsObject* CollisionHelpers::CollisionGetOther(const IPhysicsObject* self, const platform::ContactNotice& callback) {
    IPhysicsObject* first = ownerOf(callback.bodyA);
    // If self owns neither body, the result is bodyA's owner.
    return first == self ? ownerOf(callback.bodyB) : first;
}

}  // namespace quintavo
