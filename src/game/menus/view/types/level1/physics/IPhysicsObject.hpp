#pragma once

#include "platform/physics/PhysicsTypes.hpp"

namespace quintavo {

// An object that owns a body of the play's physics world and hears the beginnings of its contacts.
class IPhysicsObject : public platform::IBodyOwner {
public:
    virtual void handleBeginContact(const platform::ContactNotice& callback) = 0;
};

}  // namespace quintavo
