#include "platform/physics/PhysicsWorld.hpp"

#include <box2d/box2d.h>

#include <algorithm>

#include "platform/physics/PhysicsBody.hpp"
#include "platform/physics/PhysicsCompound.hpp"

namespace quintavo::platform {

// Turns the engine's contacts of pairs of shapes into touches of pairs of bodies.
class PhysicsWorld::ContactCounter final : public b2ContactListener {
public:
    explicit ContactCounter(PhysicsWorld& world) : _world(world) {}
    void BeginContact(b2Contact* contact) override {
        _world.onBeginTouch(contact->GetFixtureA()->GetBody(), contact->GetFixtureB()->GetBody());
    }
    void EndContact(b2Contact* contact) override {
        _world.onEndTouch(contact->GetFixtureA()->GetBody(), contact->GetFixtureB()->GetBody());
    }

private:
    PhysicsWorld& _world;
};

namespace {

PhysicsBody* bodyOf(b2Body* engineBody) {
    return reinterpret_cast<PhysicsBody*>(engineBody->GetUserData().pointer);
}

// Orders the two addresses, so (a, b) and (b, a) share one count whichever way round the engine
// reports a contact.
std::pair<b2Body*, b2Body*> pairKey(b2Body* a, b2Body* b) { return a < b ? std::pair{a, b} : std::pair{b, a}; }

}  // namespace

// Where the pair of the two bodies is, or belongs, in the sorted list of touching pairs.
std::vector<PhysicsWorld::TouchingBodies>::iterator PhysicsWorld::touchingSlot(b2Body* a, b2Body* b) {
    const auto key = pairKey(a, b);
    return std::lower_bound(_touching.begin(), _touching.end(), key, [](const TouchingBodies& entry, const auto& wanted) {
        return std::pair{entry.first, entry.second} < wanted;
    });
}

bool PhysicsWorld::isSlotOf(std::vector<TouchingBodies>::iterator slot, b2Body* a, b2Body* b) const {
    const auto key = pairKey(a, b);
    return slot != _touching.end() && slot->first == key.first && slot->second == key.second;
}

// The scale is declared before the engine and so is ready when gravity is converted: 300 pixels at
// 30 per metre becomes 10. A scale of zero or less is replaced by 1, which keeps the divisions
// valid.
PhysicsWorld::PhysicsWorld(Point gravity, double pixelsPerMetre)
    : _pixelsPerMetre(pixelsPerMetre > 0 ? pixelsPerMetre : 1),
      _gravity(gravity),
      _engine(std::make_unique<b2World>(
          b2Vec2(static_cast<float>(gravity.x / _pixelsPerMetre), static_cast<float>(gravity.y / _pixelsPerMetre)))),
      _counter(std::make_unique<ContactCounter>(*this)) {
    _engine->SetContactListener(_counter.get());
    _engine->SetAllowSleeping(false);
}

PhysicsWorld::~PhysicsWorld() {
    *_alive = false;
    // Runs while the contact listener is still set, since destroying engine bodies reports the end
    // of their contacts. The listener is unset afterwards because _counter, declared after
    // _engine, is destroyed before it.
    clear();
    _engine->SetContactListener(nullptr);
}

void PhysicsWorld::add(PhysicsBody& body) {
    if (body._world == this) return;
    if (body._world) body._world->remove(body);
    body._serial = enter(body);
    body.createEngineBody(*this);
}

void PhysicsWorld::remove(PhysicsBody& body) {
    if (body._world != this) return;
    leave(body);
}

void PhysicsWorld::add(PhysicsCompound& compound) {
    if (compound._world == this) return;
    if (compound._world) compound._world->remove(compound);
    compound._world = this;
    _compounds.push_back(&compound);
    for (const auto& member : compound._members) add(*member.body);
}

void PhysicsWorld::remove(PhysicsCompound& compound) {
    if (compound._world != this) return;
    // The bodies stay members, so adding the compound to a world later brings them in again.
    for (const auto& member : compound._members) remove(*member.body);
    compound._world = nullptr;
    _compounds.erase(std::remove(_compounds.begin(), _compounds.end(), &compound), _compounds.end());
}

void PhysicsWorld::clear() {
    while (!_compounds.empty()) remove(*_compounds.back());
    while (!_bodies.empty()) leave(*_bodies.begin()->second);
    _queue.clear();
    _touching.clear();
}

uint64_t PhysicsWorld::enter(PhysicsBody& body) {
    // Counting starts at 1, so 0 can mark a body that is in no world. A body that comes back gets
    // a new number, and contacts queued under its old one no longer match it.
    const uint64_t serial = ++_lastSerial;
    _bodies.emplace(serial, &body);
    return serial;
}

void PhysicsWorld::leave(PhysicsBody& body) {
    _bodies.erase(body._serial);
    body.destroyEngineBody();  // the engine ends the body's contacts as it goes
    body._serial = 0;
}

void PhysicsWorld::step(double seconds, int velocityIterations, int positionIterations) {
    // A time of zero or less skips the simulation, but contacts still waiting are handed out.
    if (seconds > 0) _engine->Step(static_cast<float>(seconds), velocityIterations, positionIterations);
    dispatchContacts();
}

ListenerId PhysicsWorld::addBeginContactListener(BeginContactListener listener) {
    const ListenerId id = nextListenerId();
    _listeners.emplace_back(id, std::make_shared<const BeginContactListener>(std::move(listener)));
    return id;
}

void PhysicsWorld::removeBeginContactListener(ListenerId id) {
    std::erase_if(_listeners, [id](const auto& entry) { return entry.first == id; });
}

void PhysicsWorld::onBeginTouch(b2Body* a, b2Body* b) {
    const auto slot = touchingSlot(a, b);
    if (isSlotOf(slot, a, b)) {  // these two bodies already touch
        ++slot->shapePairs;
        return;
    }
    const auto key = pairKey(a, b);
    _touching.insert(slot, {key.first, key.second, 1});
    PhysicsBody* bodyA = bodyOf(a);
    PhysicsBody* bodyB = bodyOf(b);
    _queue.push_back({bodyA->_serial, bodyB->_serial, bodyA->position(), bodyB->position()});
}

void PhysicsWorld::onEndTouch(b2Body* a, b2Body* b) {
    const auto slot = touchingSlot(a, b);
    if (!isSlotOf(slot, a, b)) return;
    if (--slot->shapePairs <= 0) _touching.erase(slot);
}

void PhysicsWorld::dispatchContacts() {
    if (_queue.empty()) return;
    // Handed out whole: listeners may step the world again, which queues into fresh storage.
    std::vector<QueuedContact> queue = std::move(_queue);
    _queue = std::move(_spareQueue);
    _queue.clear();
    const std::weak_ptr<bool> alive = _alive;
    for (const auto& contact : queue) {
        // Earlier handlers may have taken bodies out, or destroyed the world itself.
        const auto a = _bodies.find(contact.serialA);
        const auto b = _bodies.find(contact.serialB);
        if (a == _bodies.end() || b == _bodies.end()) continue;
        const ContactNotice notice{a->second,         b->second,          contact.positionA,
                                   contact.positionB, contact.serialA, contact.serialB};
        if (!notifyListeners(notice, alive)) return;
    }
    queue.clear();
    _spareQueue = std::move(queue);
}

bool PhysicsWorld::notifyListeners(const ContactNotice& notice, const std::weak_ptr<bool>& alive) {
    // A listener removed by an earlier one is not called any more; one added is called from the
    // next contact on. Ids grow in the order of adding, so the walk goes by id, up to the last
    // one present now, and needs no copy of the list.
    if (_listeners.empty()) return true;
    const ListenerId lastPresent = _listeners.back().first;
    ListenerId lastCalled = 0;
    for (;;) {
        const auto next = std::upper_bound(_listeners.begin(), _listeners.end(), lastCalled,
                                           [](ListenerId id, const auto& entry) { return id < entry.first; });
        if (next == _listeners.end() || next->first > lastPresent) return true;
        lastCalled = next->first;
        const std::shared_ptr<const BeginContactListener> listener = next->second;
        (*listener)(notice);
        if (alive.expired()) return false;
    }
}

}  // namespace quintavo::platform
