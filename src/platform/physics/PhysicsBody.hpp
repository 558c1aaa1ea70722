#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/physics/PhysicsTypes.hpp"

class b2Body;

namespace quintavo::platform {

class PhysicsWorld;
class PhysicsCompound;

// A rigid body in screen pixels. Outside a world it keeps its whole state itself; entering a world
// makes its engine body from that state, and leaving one reads the state back, so a body can go
// in and out of worlds any number of times.
class PhysicsBody {
public:
    explicit PhysicsBody(BodyType type = BodyType::Dynamic);
    ~PhysicsBody();
    PhysicsBody(const PhysicsBody&) = delete;
    PhysicsBody& operator=(const PhysicsBody&) = delete;

    // Shapes are placed relative to the body's origin. Each returns the shape's index.
    size_t addCircle(double radius, const PhysicsMaterial& material, CollisionFilter filter = {}, Point offset = {});
    size_t addRectangle(double left, double top, double width, double height, const PhysicsMaterial& material,
                        CollisionFilter filter = {});
    size_t shapeCount() const { return _shapes.size(); }

    // Set on every shape of the body.
    void setFilter(CollisionFilter filter);
    CollisionFilter filter(size_t shape = 0) const { return _shapes.at(shape).filter; }
    void setMaterial(const PhysicsMaterial& material);
    const PhysicsMaterial& material(size_t shape = 0) const { return _shapes.at(shape).material; }

    BodyType type() const;
    void setType(BodyType type);
    Point position() const;
    // A body of a compound takes its new place in the compound's frame.
    void setPosition(Point position);
    double rotation() const;
    void setRotation(double radians);
    Point velocity() const;
    void setVelocity(Point velocity);
    double angularVelocity() const;
    void setAngularVelocity(double radiansPerSecond);
    // 0: gravity does not act on the body.
    double gravityScale() const;
    void setGravityScale(double scale);
    // Continuous collision against every other body.
    bool isBullet() const;
    void setBullet(bool bullet);

    IBodyOwner* owner() const { return _owner; }
    void setOwner(IBodyOwner* owner) { _owner = owner; }
    PhysicsWorld* world() const { return _world; }
    PhysicsCompound* compound() const { return _compound; }

private:
    friend class PhysicsWorld;
    friend class PhysicsCompound;

    enum class ShapeKind { Circle, Rectangle };
    struct Shape {
        ShapeKind kind;
        Point offset;  // circle centre, or rectangle top left
        double width;  // circle radius, or rectangle width
        double height;
        PhysicsMaterial material;
        CollisionFilter filter;
    };

    struct State {
        BodyType type;
        Point position;
        double rotation = 0;
        Point velocity;
        double angularVelocity = 0;
        double gravityScale = 1;
        bool bullet = false;
    };

    void createEngineBody(PhysicsWorld& world);
    void destroyEngineBody();
    void addEngineShape(const Shape& shape);
    void refreshEngineShapes();
    // Sets position and rotation without telling the compound (the compound's own placing).
    void place(Point position, double rotation);

    std::vector<Shape> _shapes;
    State _state;
    IBodyOwner* _owner = nullptr;
    PhysicsWorld* _world = nullptr;
    PhysicsCompound* _compound = nullptr;
    b2Body* _engineBody = nullptr;
    uint64_t _serial = 0;  // new each time the body enters a world
};

}  // namespace quintavo::platform
