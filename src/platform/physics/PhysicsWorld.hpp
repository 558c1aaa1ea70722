#pragma once

#include <functional>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/events/ListenerId.hpp"
#include "platform/physics/PhysicsTypes.hpp"

class b2World;
class b2Body;

namespace quintavo::platform {

class PhysicsBody;
class PhysicsCompound;

// A 2D rigid-body world in screen pixels over Box2D, which works in metres: positions, lengths,
// speeds and gravity are converted with one fixed scale at this boundary.
//
// Contacts are reported per pair of bodies: the first touching pair of shapes of two bodies
// begins their contact, and it ends when no pair of their shapes touches any more. The world is
// locked during a step, so beginnings are queued during the step and handed to the listeners
// right after it, in the order they happened; a contact whose body left the world (or left and
// came back) before its turn is dropped.
class PhysicsWorld {
public:
    using BeginContactListener = std::function<void(const ContactNotice&)>;

    PhysicsWorld(Point gravity, double pixelsPerMetre);
    // Every body and compound leaves, keeping its state.
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // A body already in another world moves to this one.
    void add(PhysicsBody& body);
    void remove(PhysicsBody& body);
    // A compound brings all its bodies with it.
    void add(PhysicsCompound& compound);
    void remove(PhysicsCompound& compound);
    // Every body and compound leaves.
    void clear();

    void step(double seconds, int velocityIterations, int positionIterations);

    ListenerId addBeginContactListener(BeginContactListener listener);
    void removeBeginContactListener(ListenerId id);

    // Whether the body is in this world and has not left it since it got that serial; safe to ask
    // about a body that no longer exists.
    bool holds(const PhysicsBody* body, uint64_t serial) const {
        const auto found = _bodies.find(serial);
        return found != _bodies.end() && found->second == body;
    }

    double pixelsPerMetre() const { return _pixelsPerMetre; }
    Point gravity() const { return _gravity; }
    size_t bodyCount() const { return _bodies.size(); }
    // Expires when the world is destroyed; lets holders of a plain reference check it.
    std::weak_ptr<const bool> lifetime() const { return _alive; }

    // Conversions at the boundary with the engine.
    double toMetres(double pixels) const { return pixels / _pixelsPerMetre; }
    double toPixels(double metres) const { return metres * _pixelsPerMetre; }

private:
    friend class PhysicsBody;
    class ContactCounter;

    // How many pairs of shapes of two bodies touch, the bodies' pointers in order.
    struct TouchingBodies {
        b2Body* first;
        b2Body* second;
        int shapePairs;
    };
    struct QueuedContact {
        uint64_t serialA;
        uint64_t serialB;
        Point positionA;
        Point positionB;
    };

    uint64_t enter(PhysicsBody& body);
    void leave(PhysicsBody& body);
    std::vector<TouchingBodies>::iterator touchingSlot(b2Body* a, b2Body* b);
    bool isSlotOf(std::vector<TouchingBodies>::iterator slot, b2Body* a, b2Body* b) const;
    void onBeginTouch(b2Body* a, b2Body* b);
    void onEndTouch(b2Body* a, b2Body* b);
    void dispatchContacts();
    // False when a listener ended the world.
    bool notifyListeners(const ContactNotice& notice, const std::weak_ptr<bool>& alive);

    double _pixelsPerMetre;
    Point _gravity;
    std::unique_ptr<b2World> _engine;
    std::unique_ptr<ContactCounter> _counter;
    std::unordered_map<uint64_t, PhysicsBody*> _bodies;  // by serial
    std::vector<PhysicsCompound*> _compounds;
    // Sorted by pair: a vector keeps its storage as contacts come and go, so that a step allocates
    // nothing once it has grown.
    std::vector<TouchingBodies> _touching;
    std::vector<QueuedContact> _queue;
    // The storage of the queue last handed out, given back to the queue at the next step.
    std::vector<QueuedContact> _spareQueue;
    // In the order they were added, which is the order of their ids; shared, so that a listener
    // that removes itself or ends the world keeps running to its end.
    std::vector<std::pair<ListenerId, std::shared_ptr<const BeginContactListener>>> _listeners;
    uint64_t _lastSerial = 0;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace quintavo::platform
