#pragma once

#include <vector>

#include "platform/physics/PhysicsTypes.hpp"

namespace quintavo::platform {

class PhysicsBody;
class PhysicsWorld;

// Bodies turned together as one about a point. The engine has no such thing, so the bodies are
// kinematic and each has a fixed place in the compound's frame; turning the frame puts every body
// at its place again, computed from the frame, so no drift builds up however long it turns.
// No contact moves a body of a compound.
class PhysicsCompound {
public:
    PhysicsCompound() = default;
    // The bodies stay where they are, leaving the compound.
    ~PhysicsCompound();
    PhysicsCompound(const PhysicsCompound&) = delete;
    PhysicsCompound& operator=(const PhysicsCompound&) = delete;

    // The body stops, becomes kinematic and keeps its present place in the frame. It joins the
    // compound's world when the compound is in one.
    void attach(PhysicsBody& body);
    // The body becomes a free dynamic body where it is, staying in the world it is in.
    void detach(PhysicsBody& body);
    // Turns the frame about a point; a positive angle turns clockwise on the screen.
    void rotate(Point pivot, double radians);

    double rotation() const { return _angle; }
    std::vector<PhysicsBody*> bodies() const;
    size_t size() const { return _members.size(); }
    PhysicsWorld* world() const { return _world; }

private:
    friend class PhysicsWorld;
    friend class PhysicsBody;

    struct Member {
        PhysicsBody* body;
        Point local;
        double localRotation;
    };

    Point toLocal(Point world) const;
    void placeMember(const Member& member, double cosAngle, double sinAngle) const;
    // A body of the compound was moved from outside: its place in the frame follows.
    void onBodyMoved(PhysicsBody& body, Point position, double rotation);
    void forget(PhysicsBody& body);

    std::vector<Member> _members;
    PhysicsWorld* _world = nullptr;
    // Frame to world: world = R(_angle) * local + _translation.
    double _angle = 0;
    Point _translation;
};

}  // namespace quintavo::platform
