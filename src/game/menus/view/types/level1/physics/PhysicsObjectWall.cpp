/*
 * Keeps the wall's measures and makes an empty static body with the wall as owner, through which
 * contacts find their handler; a derived constructor adds the shapes and enters it in the world.
 */
#include "game/menus/view/types/level1/physics/PhysicsObjectWall.hpp"

namespace quintavo {

PhysicsObjectWall::PhysicsObjectWall(platform::PhysicsWorld& space, const platform::PhysicsMaterial& material,
                                     double dimension, double offset, double offsetY)
    : _space(space), _material(material), _dimension(dimension), _offset(offset), _offsetY(offsetY) {}

platform::PhysicsBody& PhysicsObjectWall::makeBody() {
    _body = std::make_unique<platform::PhysicsBody>(platform::BodyType::Static);
    _body->setOwner(this);
    return *_body;
}

}  // namespace quintavo
