/*
 * Subscribes to a world's begin contacts and passes each one to the owners of its bodies, bodyA's
 * first. A weak lifetime token tells whether the raw world pointer may still be used.
 */
#include "game/menus/view/types/level1/physics/ContactListener.hpp"

#include "game/menus/view/types/level1/physics/CollisionHelpers.hpp"

namespace quintavo {

ContactListener::ContactListener(platform::PhysicsWorld& space) : _space(&space), _spaceAlive(space.lifetime()) {
    _listenerId = space.addBeginContactListener([this](const platform::ContactNotice& notice) { onBeginContact(notice); });
}

ContactListener::~ContactListener() { destroy(); }

void ContactListener::destroy() {
    if (_listenerId != 0 && !_spaceAlive.expired()) _space->removeBeginContactListener(_listenerId);
    // Zero marks the listener as unsubscribed, so the destructor does nothing after an explicit
    // destroy.
    _listenerId = 0;
}

void ContactListener::onBeginContact(const platform::ContactNotice& callback) {
    // The first handler may take bodies out of the world or end the world itself.
    const std::weak_ptr<const bool> alive = _spaceAlive;
    // Local copies stay usable even if the first handler destroys this listener.
    platform::PhysicsWorld* space = _space;
    if (IPhysicsObject* first = CollisionHelpers::ownerOf(callback.bodyA)) first->handleBeginContact(callback);
    if (alive.expired() || !space->holds(callback.bodyB, callback.serialB)) return;
    if (IPhysicsObject* second = CollisionHelpers::ownerOf(callback.bodyB)) second->handleBeginContact(callback);
}

}  // namespace quintavo
