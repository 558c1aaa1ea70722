#pragma once

#include <memory>

#include "game/menus/view/types/level1/physics/IPhysicsObject.hpp"
#include "interfaces/IDestroyable.hpp"
#include "platform/physics/PhysicsBody.hpp"

namespace quintavo {

// Holds one body; its contact handler does nothing.
class PhysicsObjectBase : public IDestroyable, public IPhysicsObject {
public:
    // Takes the body out of its world and drops it.
    void destroy() override;
    void handleBeginContact(const platform::ContactNotice& callback) override;

    platform::PhysicsBody* body() const { return _body.get(); }

protected:
    std::unique_ptr<platform::PhysicsBody> _body;
};

}  // namespace quintavo
