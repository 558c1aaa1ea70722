#pragma once

#include "game/menus/view/types/level1/physics/PhysicsObjectWall.hpp"

namespace quintavo {

// The top wall of the play field: its lower face lies `offset` pixels below offsetY (the top of the
// play field). Keeps the engine's default filter.
class WallUp final : public PhysicsObjectWall {
public:
    WallUp(platform::PhysicsWorld& space, const platform::PhysicsMaterial& material, double dimension, double offset,
           double offsetY = 0);
};

}  // namespace quintavo
