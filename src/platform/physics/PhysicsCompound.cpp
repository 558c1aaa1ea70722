/*
 * Keeps a rotating frame, an angle and a translation, and stores each body's place relative to it.
 * Attaching converts the body's world place into the frame once; a turn changes the frame and then
 * writes every body's world place back from the stored one. A body moved from outside has its
 * stored place recomputed, so the next turn starts from there.
 */
#include "platform/physics/PhysicsCompound.hpp"

#include <algorithm>
#include <cmath>

#include "platform/physics/PhysicsBody.hpp"
#include "platform/physics/PhysicsWorld.hpp"

namespace quintavo::platform {

PhysicsCompound::~PhysicsCompound() {
    if (_world) _world->remove(*this);
    for (const auto& member : _members) member.body->_compound = nullptr;
}

void PhysicsCompound::attach(PhysicsBody& body) {
    if (body._compound == this) return;
    // Must precede the change to kinematic below, because detaching from the old compound makes
    // the body dynamic.
    if (body._compound) body._compound->detach(body);
    body.setAngularVelocity(0);
    body.setVelocity({});
    body.setGravityScale(0);
    body.setType(BodyType::Kinematic);
    body._compound = this;
    _members.push_back({&body, toLocal(body.position()), body.rotation() - _angle});
    if (_world) _world->add(body);
}

void PhysicsCompound::detach(PhysicsBody& body) {
    if (body._compound != this) return;
    forget(body);
    body.setType(BodyType::Dynamic);
}

void PhysicsCompound::rotate(Point pivot, double radians) {
    // New frame: turn the old one about the pivot.
    const double c = std::cos(radians);
    const double s = std::sin(radians);
    const Point t = _translation - pivot;
    // A quarter turn about (10, 0) with the translation at (0, 0) gives t = (-10, 0), turned to
    // (0, -10), so the new translation is (10, -10).
    _translation = Point{c * t.x - s * t.y, s * t.x + c * t.y} + pivot;
    _angle += radians;
    const double ca = std::cos(_angle);
    const double sa = std::sin(_angle);
    for (const auto& member : _members) placeMember(member, ca, sa);
}

std::vector<PhysicsBody*> PhysicsCompound::bodies() const {
    std::vector<PhysicsBody*> result;
    result.reserve(_members.size());
    for (const auto& member : _members) result.push_back(member.body);
    return result;
}


// The inverse of the frame's transform: subtract the translation first, then turn by -_angle.
Point PhysicsCompound::toLocal(Point world) const {
    const double c = std::cos(_angle);
    const double s = std::sin(_angle);
    const Point d = world - _translation;
    return {c * d.x + s * d.y, -s * d.x + c * d.y};
}

void PhysicsCompound::placeMember(const Member& member, double cosAngle, double sinAngle) const {
    const Point p{cosAngle * member.local.x - sinAngle * member.local.y,
                  sinAngle * member.local.x + cosAngle * member.local.y};
    member.body->place(p + _translation, member.localRotation + _angle);
}

void PhysicsCompound::onBodyMoved(PhysicsBody& body, Point position, double rotation) {
    for (auto& member : _members) {
        if (member.body != &body) continue;
        member.local = toLocal(position);
        member.localRotation = rotation - _angle;
        return;
    }
}

void PhysicsCompound::forget(PhysicsBody& body) {
    std::erase_if(_members, [&body](const Member& member) { return member.body == &body; });
    body._compound = nullptr;
}

}  // namespace quintavo::platform
