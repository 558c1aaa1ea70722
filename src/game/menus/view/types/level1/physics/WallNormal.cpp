/*
 * Builds its whole body in the constructor and adds it to the world last, once all three
 * rectangles are in place.
 */
#include "game/menus/view/types/level1/physics/WallNormal.hpp"

#include "AppSettings.hpp"
#include "game/menus/view/types/level1/physics/CollisionCategories.hpp"

namespace quintavo {

WallNormal::WallNormal(platform::PhysicsWorld& space, const platform::PhysicsMaterial& material, double dimension,
                       double offset, double offsetY)
    : PhysicsObjectWall(space, material, dimension, offset, offsetY) {
    const double w = AppSettings::SCREEN_WIDTH;
    const double h = AppSettings::SCREEN_HEIGHT;
    const double d = dimension;
    const double o = offset;
    const platform::CollisionFilter filter{CollisionCategories::GetAll(), platform::CollisionFilter::ALL};
    platform::PhysicsBody& body = makeBody();
    body.addRectangle(0, h - o, w, d - o, material, filter);   // bottom
    // With a dimension of 100 and an offset of 10 the left rectangle spans x = -90 to 10, and the
    // right one starts at w - 10.
    body.addRectangle(-d + o, 0, d, h + d, material, filter);  // left, its right face at x = o
    body.addRectangle(w - o, 0, d, h + d, material, filter);   // right, its left face at x = w - o
    space.add(body);
}

}  // namespace quintavo
