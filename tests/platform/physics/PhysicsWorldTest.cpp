/*
 * Steps a PhysicsWorld at a fixed frame rate and checks motion, collision filters, contact
 * notices, compounds and lifetimes. Positions and speeds are in pixels with y pointing down, and
 * the world is given its scale in pixels per metre. The tests own the bodies and compounds and
 * lend them to the world by reference, so either side may be destroyed first. Contacts reach
 * listeners while step() runs, and several tests change the world from inside a listener. Most
 * scenes are laid out so that the moment and place of contact can be worked out by hand.
 */
#include "platform/physics/PhysicsWorld.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "platform/physics/PhysicsBody.hpp"
#include "platform/physics/PhysicsCompound.hpp"

namespace quintavo::platform {
namespace {

constexpr double FRAME = 1.0 / 60;
// Balls and walls share this material, and a bounce between them keeps its speed: a ball that
// meets a wall at 10 px/s leaves it at 10.
const PhysicsMaterial BOUNCY{1, 0, 0, 1, 0};

void run(PhysicsWorld& world, double seconds) {
    // Dividing by FRAME can land just below a whole number, and a plain cast would then lose a
    // step. Rounding gives 30 steps for 0.5 s.
    for (int i = 0; i < static_cast<int>(std::lround(seconds / FRAME)); ++i) world.step(FRAME, 5, 5);
}

// With a gravity scale of 0 a ball flies straight at constant speed, so tests can expect start +
// velocity * time. Everything is set before the body joins a world, so the body itself has to hold
// this state until it is added.
std::unique_ptr<PhysicsBody> ball(Point position, Point velocity, CollisionFilter filter = {}, double radius = 10) {
    auto body = std::make_unique<PhysicsBody>(BodyType::Dynamic);
    body->addCircle(radius, BOUNCY, filter);
    body->setPosition(position);
    body->setVelocity(velocity);
    body->setGravityScale(0);
    body->setBullet(true);
    return body;
}

std::unique_ptr<PhysicsBody> wall(double left, double top, double width, double height) {
    auto body = std::make_unique<PhysicsBody>(BodyType::Static);
    // The body stays at its default position, the origin, so the rectangle's own coordinates are
    // also world coordinates.
    body->addRectangle(left, top, width, height, BOUNCY);
    return body;
}

// The listener keeps a pointer to this object, so a Recorder must not be copied or moved, and must
// live as long as its world is stepped.
struct Recorder {
    explicit Recorder(PhysicsWorld& world) {
        world.addBeginContactListener([this](const ContactNotice& n) { notices.push_back(n); });
    }
    // Either body may come first in a notice, so both orders count.
    size_t between(const PhysicsBody* a, const PhysicsBody* b) const {
        size_t n = 0;
        for (const auto& notice : notices) {
            if ((notice.bodyA == a && notice.bodyB == b) || (notice.bodyA == b && notice.bodyB == a)) ++n;
        }
        return n;
    }
    std::vector<ContactNotice> notices;
};

TEST(PhysicsWorld, BodyKeepsItsStateOutsideAWorldAndAcrossWorldsOfOtherScales) {
    auto body = ball({100, 100}, {60, 0}, {7, 2});
    PhysicsWorld first({0, 450}, 30);
    first.add(*body);
    run(first, 1);
    EXPECT_NEAR(body->position().x, 160, 0.01);
    first.remove(*body);
    EXPECT_EQ(first.bodyCount(), 0u);
    EXPECT_EQ(body->world(), nullptr);
    EXPECT_NEAR(body->position().x, 160, 0.01);
    EXPECT_NEAR(body->velocity().x, 60, 0.01);
    EXPECT_EQ(body->filter(), (CollisionFilter{7, 2}));

    // The scale differs on purpose. The body's 160 px are 5.33 m at 30 px per metre, and carrying
    // the metres over would put it at 267 px here. Kept in pixels, it goes on from 160 to 190 in
    // half a second.
    PhysicsWorld second({0, 450}, 50);
    second.add(*body);
    run(second, 0.5);
    EXPECT_NEAR(body->position().x, 190, 0.01);
    EXPECT_NEAR(body->position().y, 100, 0.01);
}

TEST(PhysicsWorld, GravityInPixelsActsOnlyOnBodiesWithAGravityScale) {
    for (const double pixelsPerMetre : {20.0, 45.0}) {
        PhysicsWorld world({0, 450}, pixelsPerMetre);
        auto falling = ball({0, 0}, {});
        falling->setGravityScale(1);
        auto floating = ball({100, 0}, {});
        world.add(*falling);
        world.add(*floating);
        // Each step adds to the speed before it moves the body, so the fall is 0.125 * 1830 =
        // 228.75 px, not the 225 px of g t^2 / 2. The result must be the same for both scales.
        run(world, 1);
        // Sixty steps of semi-implicit Euler: g dt^2 n (n + 1) / 2.
        EXPECT_NEAR(falling->position().y, 450.0 / 3600 * 60 * 61 / 2, 0.05) << pixelsPerMetre;
        EXPECT_EQ(floating->position().y, 0) << pixelsPerMetre;
    }
}

TEST(PhysicsWorld, ShapesCollideWhenEachGroupMeetsTheOthersMask) {
    struct Case {
        CollisionFilter a, b;
        bool collide;
    };
    const uint32_t all = CollisionFilter::ALL;
    // Each filter's first number is combined with the other's second, and both results must be
    // non-zero. For {7, 2} with {1, all}, 7 & all passes but 1 & 2 is 0, so the shapes pass
    // through each other.
    const Case cases[] = {
        {{7, 2}, {7, all}, true}, {{7, 2}, {1, all}, false}, {{7, 2}, {7, 2}, true}, {{7, 7}, {1, all}, true},
        {{7, 3}, {7, 2}, true},   {{0, 0}, {7, 7}, false},   {{2, all}, {7, 2}, true}, {{7, 2}, {4, 5}, false},
    };
    for (const Case& c : cases) {
        PhysicsWorld world({0, 0}, 30);
        Recorder recorder(world);
        auto a = ball({100, 100}, {200, 0}, c.a);
        auto b = ball({200, 100}, {-200, 0}, c.b);
        world.add(*a);
        world.add(*b);
        run(world, 0.5);
        EXPECT_EQ(recorder.between(a.get(), b.get()), c.collide ? 1u : 0u)
            << c.a.groupBits << "/" << c.a.maskBits << " with " << c.b.groupBits << "/" << c.b.maskBits;
        // The balls touch after 0.2 s, with a at x = 140. By 0.5 s a bounce has taken it back to
        // about 80 and a free flight on to 200, so 150 tells the two apart.
        EXPECT_EQ(a->position().x < 150, c.collide) << "bounced back, or passed through";
    }
}

TEST(PhysicsWorld, TwoShapesOfOneBodyMakeOneContactAtACorner) {
    struct Case {
        bool oneBody;
        size_t notices;
    };
    for (const Case c : {Case{true, 1}, Case{false, 2}}) {
        PhysicsWorld world({0, 0}, 30);
        Recorder recorder(world);
        PhysicsBody corner(BodyType::Static);
        corner.addRectangle(-100, 0, 100, 300, BOUNCY);  // left wall, face at x = 0
        auto floor = wall(0, 200, 300, 100);             // bottom wall, face at y = 200
        if (c.oneBody) corner.addRectangle(0, 200, 300, 100, BOUNCY);
        // The second rectangle must already be on the corner body here in the one-body case.
        // Otherwise the floor joins as a body of its own, and the same geometry gives two body
        // pairs and two notices.
        world.add(corner);
        if (!c.oneBody) world.add(*floor);
        auto b = ball({110, 90}, {-300, 300});  // reaches x = 10 and y = 190 together
        world.add(*b);
        run(world, 1);
        EXPECT_EQ(recorder.notices.size(), c.notices) << (c.oneBody ? "one body" : "two bodies");
        // Both speeds must turn round even when there is a single notice: it is the report that is
        // merged, not the push of either wall.
        EXPECT_GT(b->velocity().x, 0);
        EXPECT_LT(b->velocity().y, 0);
    }
}

TEST(PhysicsWorld, NoticeTellsWhereTheBodiesWereWhenTheyBeganToTouch) {
    PhysicsWorld world({0, 0}, 30);
    Recorder recorder(world);
    auto target = wall(200, 0, 50, 300);
    world.add(*target);
    auto b = ball({100, 100}, {600, 0});
    world.add(*b);
    run(world, 0.5);
    ASSERT_EQ(recorder.notices.size(), 1u);
    const ContactNotice& n = recorder.notices[0];
    // The ball may be either side of the notice, so its position, like its serial below, is picked
    // by comparing pointers.
    const Point at = n.bodyA == b.get() ? n.positionA : n.positionB;
    EXPECT_NEAR(at.x, 190, 0.5);
    EXPECT_NEAR(at.y, 100, 0.01);
    // Contact comes after 0.15 s at x = 190. The remaining 0.35 s carry the ball back 210 px, so a
    // position read late would be far from the one in the notice.
    EXPECT_LT(b->position().x, 100);  // long gone since
    EXPECT_TRUE(world.holds(b.get(), n.bodyA == b.get() ? n.serialA : n.serialB));
}

TEST(PhysicsWorld, ContactOfABodyThatLeftTheWorldBeforeItsTurnIsDropped) {
    for (const bool comesBack : {false, true}) {
        PhysicsWorld world({0, 0}, 30);
        auto target = wall(200, 0, 50, 300);
        world.add(*target);
        auto first = ball({100, 50}, {600, 0});
        // Both balls have the same distance and speed to the wall, so they hit it in the same step
        // and the second contact is still waiting while the first is delivered.
        auto second = ball({100, 150}, {600, 0});
        world.add(*first);
        world.add(*second);
        std::vector<ContactNotice> delivered;
        world.addBeginContactListener([&](const ContactNotice& n) {
            delivered.push_back(n);
            PhysicsBody* other = (n.bodyA == first.get() || n.bodyB == first.get()) ? second.get() : first.get();
            world.remove(*other);
            // The body is back under the same pointer, so a check for mere presence would let the
            // old contact through. It must be dropped all the same.
            if (comesBack) world.add(*other);
        });
        run(world, 0.5);
        EXPECT_EQ(delivered.size(), 1u) << (comesBack ? "left and came back" : "left");
    }
}

TEST(PhysicsWorld, ListenersRemovedOrWorldDestroyedDuringTheDispatchAreSafe) {
    auto world = std::make_unique<PhysicsWorld>(Point{0, 0}, 30);
    auto target = wall(200, 0, 50, 300);
    world->add(*target);
    auto first = ball({100, 50}, {600, 0});
    auto second = ball({100, 150}, {600, 0});
    world->add(*first);
    world->add(*second);
    int calledA = 0;
    int calledB = 0;
    // Listener A is registered first and captures this variable by reference, so it sees the id
    // that is filled in afterwards.
    ListenerId idB = 0;
    world->addBeginContactListener([&](const ContactNotice&) {
        ++calledA;
        // A runs before B and removes it during the first contact, so B hears nothing. The second
        // contact removes an id that is already gone, which must do no harm.
        world->removeBeginContactListener(idB);
    });
    idB = world->addBeginContactListener([&](const ContactNotice&) { ++calledB; });
    run(*world, 0.5);
    EXPECT_EQ(calledA, 2);
    EXPECT_EQ(calledB, 0);

    // Moving the balls away from the wall ends their contacts, so hitting it again counts as a new
    // beginning.
    first->setPosition({100, 50});
    second->setPosition({100, 150});
    first->setVelocity({600, 0});
    second->setVelocity({600, 0});
    int calls = 0;
    world->addBeginContactListener([&](const ContactNotice&) {
        ++calls;
        world.reset();
    });
    // The world may vanish inside step(), so the pointer is tested before each round. The second
    // ball's contact is lost with the world, which leaves one call.
    for (int i = 0; i < 60 && world; ++i) world->step(FRAME, 5, 5);
    EXPECT_EQ(world, nullptr);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(first->world(), nullptr);
    EXPECT_EQ(target->world(), nullptr);
}

TEST(PhysicsWorld, ListenerAddedDuringTheDispatchHearsFromTheNextContactOn) {
    PhysicsWorld world({0, 0}, 30);
    auto target = wall(200, 0, 50, 300);
    world.add(*target);
    auto first = ball({100, 50}, {600, 0});
    auto second = ball({100, 150}, {600, 0});
    world.add(*first);
    world.add(*second);
    int calledFirst = 0;
    int calledAdded = 0;
    ListenerId firstId = 0;
    firstId = world.addBeginContactListener([&](const ContactNotice&) {
        ++calledFirst;
        // The new listener must miss the notice now being delivered and hear the second ball's.
        // Hearing both would make its count 2.
        world.addBeginContactListener([&](const ContactNotice&) { ++calledAdded; });
        world.removeBeginContactListener(firstId);  // still running: it must stay valid to its end
    });
    run(world, 0.5);
    EXPECT_EQ(calledFirst, 1);
    EXPECT_EQ(calledAdded, 1);
}

TEST(PhysicsWorld, CompoundTurnsItsBodiesAboutAPointWithoutDrift) {
    PhysicsWorld world({0, 450}, 30);
    PhysicsCompound compound;
    const Point pivot{240, 400};
    std::vector<std::unique_ptr<PhysicsBody>> bodies;
    std::vector<Point> start;
    for (int i = 0; i < 60; ++i) {
        const double a = i * 0.7;
        const double d = 20.0 + i;
        bodies.push_back(ball({pivot.x + d * std::cos(a), pivot.y + d * std::sin(a)}, {5, 5}));
        // Gravity and the speed of {5, 5} would carry a free body away, so they show that only the
        // compound moves its members.
        bodies.back()->setGravityScale(1);
        start.push_back(bodies.back()->position());
        compound.attach(*bodies.back());
    }
    world.add(compound);
    EXPECT_EQ(world.bodyCount(), 60u);
    EXPECT_EQ(bodies[0]->type(), BodyType::Kinematic);

    compound.rotate(pivot, std::numbers::pi / 2);  // a quarter turn clockwise on the screen
    // With y pointing down, a positive quarter turn takes (x, y) to (-y, x). The first ball goes
    // from (20, 0) right of the pivot to (0, 20) below it.
    const Point d0 = start[0] - pivot;
    EXPECT_NEAR(bodies[0]->position().x, pivot.x - d0.y, 1e-3);
    EXPECT_NEAR(bodies[0]->position().y, pivot.y + d0.x, 1e-3);
    EXPECT_NEAR(bodies[0]->rotation(), std::numbers::pi / 2, 1e-6);

    // 3600 turns of a tenth of a degree make one full circle, and the quarter turn back below
    // should then restore every start position. Small errors added up by each rotation would show
    // here.
    for (int i = 0; i < 3600; ++i) {
        compound.rotate(pivot, std::numbers::pi * 2 / 3600);
        world.step(FRAME, 5, 5);
    }
    compound.rotate(pivot, -std::numbers::pi / 2);
    for (size_t i = 0; i < bodies.size(); ++i) {
        EXPECT_NEAR(bodies[i]->position().x, start[i].x, 2e-3) << i;
        EXPECT_NEAR(bodies[i]->position().y, start[i].y, 2e-3) << i;
    }
}

TEST(PhysicsWorld, ContactsDoNotMoveACompoundAndADetachedBodyIsFreeAgain) {
    PhysicsWorld world({0, 450}, 30);
    Recorder recorder(world);
    PhysicsCompound compound;
    auto member = ball({200, 100}, {});
    compound.attach(*member);
    world.add(compound);
    auto shot = ball({100, 100}, {600, 0});
    world.add(*shot);
    run(world, 0.5);
    EXPECT_EQ(recorder.between(member.get(), shot.get()), 1u);
    EXPECT_NEAR(member->position().x, 200, 1e-3);
    EXPECT_NEAR(member->position().y, 100, 1e-3);
    EXPECT_LT(shot->velocity().x, 0);

    // A body moved from outside keeps its new place in the turning frame.
    member->setPosition({220, 100});
    // A half turn takes the offset of 20 to -20, hence x = 180. With the offset from before the
    // move, the body would have stayed at 200.
    compound.rotate({200, 100}, std::numbers::pi);
    EXPECT_NEAR(member->position().x, 180, 1e-3);

    compound.detach(*member);
    EXPECT_EQ(compound.size(), 0u);
    EXPECT_EQ(member->type(), BodyType::Dynamic);
    EXPECT_EQ(member->world(), &world);
    member->setGravityScale(1);
    member->setVelocity({0, -200});
    run(world, 2);
    // Two seconds at -200 px/s under a gravity of 450 give -400 + 900 = 500 px, so it ends near y
    // = 600.
    EXPECT_GT(member->position().y, 500);  // burst up, then fell
}

TEST(PhysicsWorld, SlowBounceKeepsItsElasticity) {
    PhysicsWorld world({0, 0}, 30);
    auto target = wall(200, 0, 50, 300);
    world.add(*target);
    auto b = ball({185, 100}, {10, 30});  // 0.33 m/s into the wall, below the engine's usual threshold
    world.add(*b);
    run(world, 2);
    EXPECT_NEAR(b->velocity().x, -10, 0.05);
    EXPECT_NEAR(b->velocity().y, 30, 0.05);
}

TEST(PhysicsWorld, BodiesAndCompoundsMayGoBeforeTheirWorld) {
    PhysicsWorld world({0, 0}, 30);
    auto compound = std::make_unique<PhysicsCompound>();
    auto member = ball({200, 100}, {});
    auto other = ball({100, 100}, {600, 0});
    compound->attach(*member);
    world.add(*compound);
    world.add(*other);
    // Destroying a body has to take it out of both its compound and the world, since each refers
    // to it.
    member.reset();
    EXPECT_EQ(compound->size(), 0u);
    compound.reset();
    other.reset();
    EXPECT_EQ(world.bodyCount(), 0u);
    // One more step shows that the world no longer reaches for the destroyed bodies.
    world.step(FRAME, 5, 5);
}

}  // namespace
}  // namespace quintavo::platform
