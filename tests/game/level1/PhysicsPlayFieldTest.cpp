/*
 * Runs the play field's collision rules in a physics world: category bits, walls, contact listener
 * and marble filters. The categories live in one static table, so the tests rebuild or clear it
 * themselves. In the PlayField tests launch() puts a probe into the world, run() steps it at 60
 * frames a second, and the listener reports a contact to the owners of both bodies, where a probe
 * records it. The tests then compare the records with what should have been hit.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <stdexcept>

#include "AppSettings.hpp"
#include "errors/KelvornError.hpp"
#include "game/menus/view/types/level1/physics/CollisionCategories.hpp"
#include "game/menus/view/types/level1/physics/CollisionCategoryName.hpp"
#include "game/menus/view/types/level1/physics/CollisionHelpers.hpp"
#include "game/menus/view/types/level1/physics/ContactListener.hpp"
#include "game/menus/view/types/level1/physics/WallNormal.hpp"
#include "game/menus/view/types/level1/physics/WallUp.hpp"
#include "platform/physics/PhysicsCompound.hpp"
#include "support/TraceCapture.hpp"

namespace quintavo {
namespace {

using platform::CollisionFilter;
using platform::Point;

// Clears first because the table outlives a test, then adds the names in the order getAll() gives,
// which decides their bits.
void registerCategories() {
    CollisionCategories::destroy();
    for (const auto& name : CollisionCategoryName::getAll()) CollisionCategories::Add(name);
}

TEST(CollisionCategories, ThePlaysThreeNamesTakeTheFirstThreeBits) {
    registerCategories();
    EXPECT_EQ(CollisionCategories::Get("normalWall"), 1u);
    EXPECT_EQ(CollisionCategories::Get("upWall"), 2u);
    EXPECT_EQ(CollisionCategories::Get("upWall", "normalWall"), 3u);
    EXPECT_EQ(CollisionCategories::Get("missile"), 4u);
    EXPECT_EQ(CollisionCategories::GetAll(), 7u);
    EXPECT_EQ(CollisionCategories::GetNone(), 0u);
    CollisionCategories::Add("missile");
    EXPECT_EQ(CollisionCategories::GetAll(), 7u);
    EXPECT_EQ(CollisionCategories::Get("missile"), 4u);

    test::TraceCapture trace;
    // An unknown name adds nothing to the result, 2 | 0 = 2, and leaves a warning instead of an
    // exception.
    EXPECT_EQ(CollisionCategories::Get("upWall", "lava"), 2u);
    EXPECT_EQ(trace.lines, std::vector<std::string>{"Warning: lava category does not exist."});

    CollisionCategories::destroy();
    EXPECT_EQ(CollisionCategories::GetAll(), 0u);
    EXPECT_EQ(CollisionCategories::Get("upWall"), 0u);
}

TEST(CollisionCategories, FifteenNamesAtMost) {
    CollisionCategories::destroy();
    for (int i = 0; i < 15; ++i) CollisionCategories::Add("c" + std::to_string(i));
    // The fifteenth name has bit 14, 1 << 14 = 16384, and all fifteen together make 2^15 - 1 =
    // 32767.
    EXPECT_EQ(CollisionCategories::Get("c14"), 16384u);
    EXPECT_EQ(CollisionCategories::GetAll(), 32767u);
    // KelvornError is caught ahead of std::exception, so that one thrown here counts as a failure
    // instead of having its text compared.
    try {
        CollisionCategories::Add("c15");
        ADD_FAILURE() << "a 16th name was accepted";
    } catch (const KelvornError&) {
        ADD_FAILURE() << "a plain error is expected";
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "You can only have 15 categories.");
    }
    EXPECT_THROW(CollisionCategoryName(), KelvornError);
    EXPECT_THROW(CollisionCategories(), KelvornError);
    EXPECT_THROW(CollisionHelpers(), KelvornError);
    registerCategories();
}

// A marble-like owner that records what it touched.
class Probe final : public IPhysicsObject {
public:
    Probe(Point position, Point velocity, CollisionFilter filter, double radius = 15) {
        body.addCircle(radius, {1, 0, 0, 0.001, 0}, filter);
        // Contacts reach the probe through this pointer, so a probe must keep its address;
        // launch() holds it by unique_ptr, which keeps it in place while the vector grows.
        body.setOwner(this);
        body.setPosition(position);
        body.setVelocity(velocity);
        // Without gravity a probe flies straight at constant speed, so times and distances in the
        // tests can be worked out by hand.
        body.setGravityScale(0);
        body.setBullet(true);
    }
    void handleBeginContact(const platform::ContactNotice& callback) override {
        touched.push_back(CollisionHelpers::CollisionGetOther(this, callback));
        // The probe may be either body of the pair, so its own position is picked by comparing
        // addresses.
        touchedAt.push_back(callback.bodyA == &body ? callback.positionA : callback.positionB);
    }
    size_t count(const IPhysicsObject* other) const { return static_cast<size_t>(std::count(touched.begin(), touched.end(), other)); }

    platform::PhysicsBody body;
    std::vector<IPhysicsObject*> touched;
    std::vector<Point> touchedAt;
    double minX = 1e9, maxX = -1e9, minY = 1e9, maxY = -1e9;
};

// The play field of a 480 x 800 screen at scale 1.5, its top 120 pixels down.
class PlayField : public ::testing::Test {
protected:
    static constexpr double S = 1.5;
    static constexpr double TOP = 120;
    static constexpr double O = 1 * S;
    static constexpr double R = 15;

    void SetUp() override {
        // The screen size and the categories come first: the walls' constructors receive neither
        // as an argument.
        AppSettings::setScreenResolution(480, 800);
        registerCategories();
        world = std::make_unique<platform::PhysicsWorld>(Point{0, 450 * S}, 20 * S);
        listener = std::make_unique<ContactListener>(*world);
        const platform::PhysicsMaterial material{1, 0, 0, 0, 0};
        bottomAndSides = std::make_unique<WallNormal>(*world, material, 100 * S, O);
        top = std::make_unique<WallUp>(*world, material, 100 * S, O, TOP);
    }
    void TearDown() override { CollisionCategories::destroy(); }

    static CollisionFilter filter(uint32_t mask) { return {CollisionCategories::GetAll(), mask}; }
    // A fresh marble offers all three categories but accepts upWall alone, bits 7 and 2. Two of
    // them meet because 7 & 2 is not 0 either way.
    static CollisionFilter fresh() { return filter(CollisionCategories::Get("upWall")); }
    static CollisionFilter afterFirstContact() { return filter(CollisionCategories::GetAll()); }
    static CollisionFilter penalty() { return filter(CollisionCategories::Get("upWall", "normalWall")); }

    Probe& launch(Point position, Point velocity, CollisionFilter f) {
        probes.push_back(std::make_unique<Probe>(position, velocity, f));
        world->add(probes.back()->body);
        return *probes.back();
    }
    void run(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            world->step(1.0 / 60, 5, 5);
            for (auto& p : probes) {
                const Point q = p->body.position();
                p->minX = std::min(p->minX, q.x);
                p->maxX = std::max(p->maxX, q.x);
                p->minY = std::min(p->minY, q.y);
                p->maxY = std::max(p->maxY, q.y);
            }
        }
    }

    // Declared first and so destroyed last, after the probes, walls and listener that work with
    // it.
    std::unique_ptr<platform::PhysicsWorld> world;
    std::unique_ptr<ContactListener> listener;
    std::unique_ptr<WallNormal> bottomAndSides;
    std::unique_ptr<WallUp> top;
    std::vector<std::unique_ptr<Probe>> probes;
};

TEST_F(PlayField, WallsReachOneScaledPixelIntoTheScreen) {
    const double speed = 480 * S;
    struct Case {
        const char* wall;
        Point from, velocity;
        CollisionFilter filter;
        double Point::*axis;
        double face;
        bool top;
    };
    // The face is where the probe's centre stands at contact. With O = 1.5 and R = 15 that is x =
    // 16.5 on the left, 463.5 on the right, y = 783.5 at the bottom and 136.5 at the top.
    const Case cases[] = {
        {"left", {240, 400}, {-speed, 0}, fresh(), &Point::x, O + R, false},
        {"right", {240, 400}, {speed, 0}, fresh(), &Point::x, 480 - O - R, false},
        {"bottom", {240, 400}, {0, speed}, fresh(), &Point::y, 800 - O - R, false},
        {"top", {240, 400}, {0, -speed}, afterFirstContact(), &Point::y, TOP + O + R, true},
    };
    for (const Case& c : cases) {
        probes.clear();
        Probe& p = launch(c.from, c.velocity, c.filter);
        // 36 steps of 12 px cover 432 px, more than the longest way, 383.5 px to the bottom, but
        // too little for a bounced probe to reach the opposite wall.
        run(0.6);
        ASSERT_EQ(p.touchedAt.size(), 1u) << c.wall;
        EXPECT_NEAR(p.touchedAt[0].*c.axis, c.face, 0.5) << c.wall;
        const IPhysicsObject* wall = c.top ? static_cast<IPhysicsObject*>(top.get()) : bottomAndSides.get();
        EXPECT_EQ(p.touched, std::vector<IPhysicsObject*>{const_cast<IPhysicsObject*>(wall)}) << c.wall;
    }
}

TEST_F(PlayField, FreshShotCrossesTheTopWallButNotTheOthers) {
    Probe& shot = launch({240, 60}, {0, 480 * S}, fresh());  // from the cannon, above the play field
    // The bottom is 723.5 px away, about 1 s at 720 px a second, so 1.5 s leaves time for the
    // bounce but not for a return to the top wall.
    run(1.5);
    EXPECT_EQ(shot.count(top.get()), 0u);
    EXPECT_EQ(shot.count(bottomAndSides.get()), 1u);
    EXPECT_LT(shot.minY, TOP);
    EXPECT_LT(shot.body.velocity().y, 0);  // bounced off the bottom, flying up
}

TEST_F(PlayField, BottomCornerOfTheSideAndBottomWallsIsOneContact) {
    // Aimed to reach x = o + r and y = H - o - r in the same instant.
    const double gap = 100;
    // Both walls are 100 px away at 400 px a second, so they are met at 0.25 s. They belong to one
    // WallNormal, which must be reported once.
    Probe& shot = launch({O + R + gap, 800 - O - R - gap}, {-400, 400}, penalty());
    run(0.5);
    EXPECT_EQ(shot.count(bottomAndSides.get()), 1u);
    EXPECT_GT(shot.body.velocity().x, 0);
    EXPECT_LT(shot.body.velocity().y, 0);
}

TEST_F(PlayField, WhatTouchesWhat) {
    platform::PhysicsCompound cluster;
    Probe clusterMarble({240, 450}, {}, fresh());
    // The marble keeps its own owner inside the compound, so contacts are looked for on it and not
    // on the cluster.
    cluster.attach(clusterMarble.body);
    world->add(cluster);
    struct Case {
        const char* name;
        Point from, velocity;
        CollisionFilter filter;
        size_t clusterHits, wallHits;
    };
    // The first shot has 200 - 30 = 170 px to go before the circles touch, 0.425 s at 400 px a
    // second, just within the 0.5 s run. The penalty marble starts 3.5 px clear of the left and
    // top walls.
    const Case cases[] = {
        {"fresh shot at the cluster", {240, 250}, {0, 400}, fresh(), 1, 0},
        {"penalty marble at the cluster", {20, 140}, {550, 775}, penalty(), 1, 0},
        {"penalty marble into the left wall", {100, 600}, {-500, 0}, penalty(), 0, 1},
        {"released marble", {240, 250}, {0, 400}, filter(0), 0, 0},
    };
    for (const Case& c : cases) {
        // A new probe may take the address of the one just freed: the cluster marble's record
        // starts afresh with each probe, so that an address names only the probe of this case.
        probes.clear();
        clusterMarble.touched.clear();
        Probe& p = launch(c.from, c.velocity, c.filter);
        // filter(0) still offers every category; this withdraws them as well, on a body already in
        // the world.
        if (c.filter.maskBits == 0) p.body.setFilter({0, 0});
        run(0.5);
        EXPECT_EQ(clusterMarble.count(&p), c.clusterHits) << c.name;
        EXPECT_EQ(p.count(&clusterMarble), c.clusterHits) << c.name;
        EXPECT_EQ(p.count(bottomAndSides.get()), c.wallHits) << c.name;
    }
    EXPECT_NEAR(clusterMarble.body.position().x, 240, 1e-3);
    EXPECT_NEAR(clusterMarble.body.position().y, 450, 1e-3);
}

TEST_F(PlayField, ReleasedMarbleFallsThroughEverythingOffTheBottom) {
    Probe& released = launch({240, 400}, {200, -200}, {0, 0});
    released.body.setGravityScale(1);
    Probe& other = launch({300, 330}, {}, afterFirstContact());
    // It passes the right wall's face at x = 463.5 after about 1.1 s, and by 2 s is near y = 400 -
    // 400 + 675 x 2 = 1350, far past 830.
    run(2);
    EXPECT_TRUE(released.touched.empty());
    EXPECT_TRUE(other.touched.empty());
    EXPECT_GT(released.body.position().y, 800 + 2 * R);
}

TEST_F(PlayField, BothOwnersHearAContactAndTheListenerCanStop) {
    Probe& a = launch({100, 400}, {300, 0}, fresh());
    Probe& b = launch({300, 400}, {-300, 0}, fresh());
    run(0.5);
    EXPECT_EQ(a.touched, std::vector<IPhysicsObject*>{&b});
    EXPECT_EQ(b.touched, std::vector<IPhysicsObject*>{&a});

    // Stopping the listener silences the reports and leaves the collisions themselves working.
    listener->destroy();
    Probe& c = launch({240, 600}, {0, 500}, fresh());
    run(0.5);
    EXPECT_TRUE(c.touched.empty());
    EXPECT_LT(c.body.velocity().y, 0);  // it bounced off the bottom wall unheard

    const size_t bodies = world->bodyCount();
    top->destroy();
    EXPECT_EQ(top->body(), nullptr);
    EXPECT_EQ(world->bodyCount(), bodies - 1);
    // The walls and probes also outlive the world here, so their destructors have to cope with
    // that.
    world.reset();
    listener->destroy();  // after its world is gone
}

}  // namespace
}  // namespace quintavo
