#pragma once

#include <memory>

#include "interfaces/IDestroyable.hpp"
#include "platform/events/ListenerId.hpp"
#include "platform/physics/PhysicsWorld.hpp"

namespace quintavo {

// Hands the beginning of every contact to the owners of both bodies: the first body's owner,
// then the second's (skipped when an earlier handler took that body out of the world).
class ContactListener final : public IDestroyable {
public:
    explicit ContactListener(platform::PhysicsWorld& space);
    ~ContactListener() override;

    // Stops listening; safe after the world is gone.
    void destroy() override;

private:
    void onBeginContact(const platform::ContactNotice& callback);

    platform::PhysicsWorld* _space;
    std::weak_ptr<const bool> _spaceAlive;
    platform::ListenerId _listenerId = 0;
};

}  // namespace quintavo
