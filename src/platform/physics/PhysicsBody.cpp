/*
 * Wraps a Box2D body so that it can be set up, read and changed with or without a world. The
 * stored state and shape list are in pixels; createEngineBody turns them into an engine body in
 * metres, and destroyEngineBody reads the motion back so the body can be created again later.
 * While the engine body exists, it is the source for position, rotation and velocities, and
 * setters write to both sides. The shape list and the engine's fixtures must stay in matching
 * order, because material changes pair them by position.
 */
#include "platform/physics/PhysicsBody.hpp"

#include <box2d/box2d.h>

#include "platform/physics/PhysicsCompound.hpp"
#include "platform/physics/PhysicsWorld.hpp"

namespace quintavo::platform {

namespace {

b2BodyType toEngine(BodyType type) {
    switch (type) {
        case BodyType::Static: return b2_staticBody;
        case BodyType::Kinematic: return b2_kinematicBody;
        // Leaves the switch for the shared return, so a value outside the enum also becomes a
        // dynamic body.
        case BodyType::Dynamic: break;
    }
    return b2_dynamicBody;
}

b2Filter toEngine(CollisionFilter filter) {
    b2Filter f;
    // The engine keeps 16 bits; the game's categories fit in 15.
    f.categoryBits = static_cast<uint16>(filter.groupBits & 0xFFFFu);
    f.maskBits = static_cast<uint16>(filter.maskBits & 0xFFFFu);
    // Group 0 leaves the collision decision to the category and mask bits alone.
    f.groupIndex = 0;
    return f;
}

}  // namespace

PhysicsBody::PhysicsBody(BodyType type) { _state.type = type; }

// The compound forgets the body first, while it is still attached to its world.
PhysicsBody::~PhysicsBody() {
    if (_compound) _compound->forget(*this);
    if (_world) _world->remove(*this);
}

// For a circle the offset is the centre, and width and height both hold the radius. The shape is
// always stored; its fixture is made at once if the engine body exists, otherwise by
// createEngineBody. The result is the shape's index in the list.
size_t PhysicsBody::addCircle(double radius, const PhysicsMaterial& material, CollisionFilter filter, Point offset) {
    _shapes.push_back({ShapeKind::Circle, offset, radius, radius, material, filter});
    if (_engineBody) addEngineShape(_shapes.back());
    return _shapes.size() - 1;
}

// For a rectangle the offset is its left top corner relative to the body's origin, not its centre;
// addEngineShape works out the centre.
size_t PhysicsBody::addRectangle(double left, double top, double width, double height,
                                 const PhysicsMaterial& material, CollisionFilter filter) {
    _shapes.push_back({ShapeKind::Rectangle, {left, top}, width, height, material, filter});
    if (_engineBody) addEngineShape(_shapes.back());
    return _shapes.size() - 1;
}

// Applies one filter to every shape, replacing those given when the shapes were added. Since all
// fixtures get the same value, their order does not matter here.
void PhysicsBody::setFilter(CollisionFilter filter) {
    for (auto& shape : _shapes) shape.filter = filter;
    if (!_engineBody) return;
    for (b2Fixture* f = _engineBody->GetFixtureList(); f; f = f->GetNext()) f->SetFilterData(toEngine(filter));
}

void PhysicsBody::setMaterial(const PhysicsMaterial& material) {
    for (auto& shape : _shapes) shape.material = material;
    if (_engineBody) refreshEngineShapes();
}

BodyType PhysicsBody::type() const { return _state.type; }

void PhysicsBody::setType(BodyType type) {
    _state.type = type;
    if (_engineBody) _engineBody->SetType(toEngine(type));
}

// The engine moves the body as the world steps, so the stored position may be out of date until
// destroyEngineBody refreshes it.
Point PhysicsBody::position() const {
    if (!_engineBody) return _state.position;
    const b2Vec2 p = _engineBody->GetPosition();
    return {_world->toPixels(p.x), _world->toPixels(p.y)};
}

// Keeps the current rotation, then tells the compound, if there is one, about the new placement.
void PhysicsBody::setPosition(Point position) {
    place(position, rotation());
    if (_compound) _compound->onBodyMoved(*this, position, rotation());
}

double PhysicsBody::rotation() const { return _engineBody ? _engineBody->GetAngle() : _state.rotation; }

void PhysicsBody::setRotation(double radians) {
    place(position(), radians);
    if (_compound) _compound->onBodyMoved(*this, position(), radians);
}

// Moves the body without telling the compound; setPosition and setRotation do that afterwards.
// Both parts are passed together because the engine's transform call sets position and angle at
// once.
void PhysicsBody::place(Point position, double rotation) {
    _state.position = position;
    _state.rotation = rotation;
    if (!_engineBody) return;
    _engineBody->SetTransform(
        b2Vec2(static_cast<float>(_world->toMetres(position.x)), static_cast<float>(_world->toMetres(position.y))),
        static_cast<float>(rotation));
}

Point PhysicsBody::velocity() const {
    if (!_engineBody) return _state.velocity;
    const b2Vec2 v = _engineBody->GetLinearVelocity();
    return {_world->toPixels(v.x), _world->toPixels(v.y)};
}

void PhysicsBody::setVelocity(Point velocity) {
    _state.velocity = velocity;
    if (!_engineBody) return;
    _engineBody->SetLinearVelocity(
        b2Vec2(static_cast<float>(_world->toMetres(velocity.x)), static_cast<float>(_world->toMetres(velocity.y))));
}

double PhysicsBody::angularVelocity() const {
    return _engineBody ? _engineBody->GetAngularVelocity() : _state.angularVelocity;
}

void PhysicsBody::setAngularVelocity(double radiansPerSecond) {
    _state.angularVelocity = radiansPerSecond;
    if (_engineBody) _engineBody->SetAngularVelocity(static_cast<float>(radiansPerSecond));
}

double PhysicsBody::gravityScale() const { return _state.gravityScale; }

void PhysicsBody::setGravityScale(double scale) {
    _state.gravityScale = scale;
    if (_engineBody) _engineBody->SetGravityScale(static_cast<float>(scale));
}

bool PhysicsBody::isBullet() const { return _state.bullet; }

void PhysicsBody::setBullet(bool bullet) {
    _state.bullet = bullet;
    if (_engineBody) _engineBody->SetBullet(bullet);
}

// The world pointer is set first because addEngineShape reads the scale from it, and the engine
// body must exist before fixtures are attached. Shapes are added in list order, which
// refreshEngineShapes relies on.
void PhysicsBody::createEngineBody(PhysicsWorld& world) {
    _world = &world;
    b2BodyDef def;
    def.type = toEngine(_state.type);
    def.position.Set(static_cast<float>(world.toMetres(_state.position.x)),
                     static_cast<float>(world.toMetres(_state.position.y)));
    def.angle = static_cast<float>(_state.rotation);
    def.linearVelocity.Set(static_cast<float>(world.toMetres(_state.velocity.x)),
                           static_cast<float>(world.toMetres(_state.velocity.y)));
    def.angularVelocity = static_cast<float>(_state.angularVelocity);
    def.gravityScale = static_cast<float>(_state.gravityScale);
    def.bullet = _state.bullet;
    def.allowSleep = false;
    // The engine body carries this object's address, so the object must not move in memory while
    // the engine body exists.
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    _engineBody = world._engine->CreateBody(&def);
    for (const auto& shape : _shapes) addEngineShape(shape);
}

// Does nothing without an engine body. Type, gravity scale and bullet flag need no reading back,
// since their setters already keep the stored values current.
void PhysicsBody::destroyEngineBody() {
    if (!_engineBody) return;
    // Read the state back before the engine body goes.
    _state.position = position();
    _state.rotation = rotation();
    _state.velocity = velocity();
    _state.angularVelocity = angularVelocity();
    b2Body* engineBody = _engineBody;
    // Cleared before the engine call, because Box2D may report ended contacts while destroying a
    // body; getters called from there then answer from the state just saved. The world pointer is
    // still needed for the call and goes last.
    _engineBody = nullptr;
    _world->_engine->DestroyBody(engineBody);
    _world = nullptr;
}

void PhysicsBody::addEngineShape(const Shape& shape) {
    const double ppm = _world->pixelsPerMetre();
    // Both shapes are declared outside the branches because the definition only points to the
    // chosen one, which must live until CreateFixture copies it.
    b2CircleShape circle;
    b2PolygonShape box;
    b2FixtureDef def;
    if (shape.kind == ShapeKind::Circle) {
        circle.m_radius = static_cast<float>(shape.width / ppm);
        circle.m_p.Set(static_cast<float>(shape.offset.x / ppm), static_cast<float>(shape.offset.y / ppm));
        def.shape = &circle;
    } else {
        // Box2D wants the centre and half sizes. At 30 pixels per metre, a rectangle with left 0
        // and width 60 gets centre x (0 + 30) / 30 = 1 and half width 60 / 2 / 30 = 1.
        const b2Vec2 centre(static_cast<float>((shape.offset.x + shape.width / 2) / ppm),
                            static_cast<float>((shape.offset.y + shape.height / 2) / ppm));
        box.SetAsBox(static_cast<float>(shape.width / 2 / ppm), static_cast<float>(shape.height / 2 / ppm), centre, 0);
        def.shape = &box;
    }
    def.restitution = static_cast<float>(shape.material.elasticity);
    // Without this, bounces slower than the engine's threshold lose all their elasticity.
    def.restitutionThreshold = 0;
    def.friction = static_cast<float>(shape.material.dynamicFriction);
    def.density = static_cast<float>(shape.material.density);
    def.filter = toEngine(shape.filter);
    _engineBody->CreateFixture(&def);
}

// Needs an engine body; setMaterial checks for it. Shapes 0, 1, 2 appear in the engine's list as
// 2, 1, 0, so walking the shapes backwards gives each fixture its own material.
void PhysicsBody::refreshEngineShapes() {
    b2Fixture* f = _engineBody->GetFixtureList();
    // The engine lists fixtures newest first.
    for (auto shape = _shapes.rbegin(); shape != _shapes.rend() && f; ++shape, f = f->GetNext()) {
        f->SetRestitution(static_cast<float>(shape->material.elasticity));
        f->SetFriction(static_cast<float>(shape->material.dynamicFriction));
        f->SetDensity(static_cast<float>(shape->material.density));
    }
    // Changing a fixture's density does not update the body's mass in Box2D, so the mass is
    // recomputed once after all fixtures are set.
    _engineBody->ResetMassData();
}

}  // namespace quintavo::platform
