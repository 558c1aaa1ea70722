/*
 * Adds one full-width rectangle whose top is set back by its own height: offsetY 50, dimension 100
 * and offset 10 give y = -40 to 60.
 */
#include "game/menus/view/types/level1/physics/WallUp.hpp"

#include "AppSettings.hpp"

namespace quintavo {

WallUp::WallUp(platform::PhysicsWorld& space, const platform::PhysicsMaterial& material, double dimension,
               double offset, double offsetY)
    : PhysicsObjectWall(space, material, dimension, offset, offsetY) {
    platform::PhysicsBody& body = makeBody();
    body.addRectangle(0, offsetY - dimension + offset, AppSettings::SCREEN_WIDTH, dimension, material);
    space.add(body);
}

}  // namespace quintavo
