#pragma once

#include "game/menus/view/types/level1/physics/PhysicsObjectWall.hpp"

namespace quintavo {

// The bottom, left and right walls: one static body of three rectangles around the screen,
// each reaching `offset` pixels into it. Collides with every category; offsetY is not used.
class WallNormal final : public PhysicsObjectWall {
public:
    WallNormal(platform::PhysicsWorld& space, const platform::PhysicsMaterial& material, double dimension,
               double offset, double offsetY = 0);
};

}  // namespace quintavo
