#pragma once

#include "game/menus/view/types/level1/physics/PhysicsObjectBase.hpp"
#include "platform/physics/PhysicsWorld.hpp"

namespace quintavo {

// Base of the walls of the play field: `dimension` is a wall's thickness and `offset` how far it
// reaches into the screen, in screen pixels. Builds nothing itself.
class PhysicsObjectWall : public PhysicsObjectBase {
public:
    PhysicsObjectWall(platform::PhysicsWorld& space, const platform::PhysicsMaterial& material, double dimension,
                      double offset, double offsetY = 0);

protected:
    // A static body owned by this wall, to be given its shapes and then added to the world.
    platform::PhysicsBody& makeBody();

    platform::PhysicsWorld& _space;
    platform::PhysicsMaterial _material;
    double _dimension;
    double _offset;
    double _offsetY;
};

}  // namespace quintavo
