/*
 * Takes the held body out of the world it is in before freeing it, and ignores contacts by
 * default.
 */
#include "game/menus/view/types/level1/physics/PhysicsObjectBase.hpp"

#include "platform/physics/PhysicsWorld.hpp"

namespace quintavo {

void PhysicsObjectBase::destroy() {
    if (_body && _body->world()) _body->world()->remove(*_body);
    _body.reset();
}

void PhysicsObjectBase::handleBeginContact(const platform::ContactNotice& /*callback*/) {}

}  // namespace quintavo
