/*
 * Checks a marble from its plain data up to its behaviour in a stepping physics world. The model
 * tests cover score, type and lives. The pool tests take marbles from a MissileViewFactory, change
 * them and hand them back, to show that nothing of the former use remains. The contact tests then
 * feed collisions to a marble, first by hand and at the end through a ContactListener and real
 * world steps, and compare the events it sends and the collision filter it ends with. The fixtures
 * build on one another, and the static collision categories have to be registered before a pool is
 * initialized.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "AppSettings.hpp"
#include "LoggingFixture.hpp"
#include "errors/KelvornError.hpp"
#include "game/menus/view/types/level1/missile/MissileMaterials.hpp"
#include "game/menus/view/types/level1/missile/MissileModel.hpp"
#include "game/menus/view/types/level1/missile/MissileType.hpp"
#include "game/menus/view/types/level1/missile/MissileViewEvent.hpp"
#include "game/menus/view/types/level1/missile/MissileViewFactory.hpp"
#include "game/menus/view/types/level1/physics/CollisionCategories.hpp"
#include "game/menus/view/types/level1/physics/CollisionCategoryName.hpp"
#include "game/menus/view/types/level1/physics/ContactListener.hpp"
#include "game/menus/view/types/level1/physics/WallNormal.hpp"
#include "game/menus/view/types/level1/physics/WallUp.hpp"
#include "platform/physics/PhysicsCompound.hpp"
#include "platform/physics/PhysicsWorld.hpp"
#include "support/play/MarbleArt.hpp"

namespace quintavo {
namespace {

using platform::CollisionFilter;
using platform::Point;

TEST(MissileModel, ScoreGrowsAsLivesRunOut) {
    // Lives left 8 down to 0, and the score for each.
    struct Case {
        int32_t type;
        std::vector<int32_t> scores;
    };
    const std::vector<Case> cases{
        {MissileType::NORMAL_RED, {2, 2, 2, 3, 3, 4, 5, 9, 9}},
        {MissileType::PLUS_YELLOW, {2, 2, 2, 3, 3, 4, 5, 9, 9}},
        {MissileType::ROCK, {2, 2, 2, 3, 3, 4, 5, 9, 9}},
        {MissileType::CENTER, {2, 2, 2, 3, 3, 4, 5, 9, 9}},
        {MissileType::POWER_BOMB, {30, 31, 33, 36, 40, 47, 60, 100, 100}},
        {MissileType::POWER_RAINBOW, {30, 31, 33, 36, 40, 47, 60, 100, 100}},
    };
    // The column is 8 minus the lives left, so a full marble reads the first score and a dead one
    // the last. Lives 1 and 0 share the top score.
    for (const auto& c : cases) {
        MissileModel model(15);
        model.setType(c.type);
        for (int32_t lives = 8; lives >= 0; --lives) {
            model.setLife(lives);
            EXPECT_EQ(model.score(), c.scores[static_cast<size_t>(8 - lives)]) << c.type << " with " << lives;
        }
    }
}

// changed() describes the latest write only: a write that leaves the type as it was sets it back
// to false. The view relies on this to decide whether to swap the texture.
TEST(MissileModel, TypeWritesReportWhetherTheImageMustChange) {
    MissileModel model(15);
    EXPECT_EQ(model.type(), -1);
    EXPECT_EQ(model.externalType(), -1);
    EXPECT_EQ(model.life(), 8);
    EXPECT_EQ(model.score(), 2);
    EXPECT_EQ(model.speed(), 480);
    EXPECT_EQ(model.radius(), 15);
    EXPECT_FALSE(model.changed());

    model.setType(MissileType::POWER_BOMB);
    EXPECT_TRUE(model.changed());
    EXPECT_TRUE(model.isPowerup());
    EXPECT_EQ(model.score(), 30);
    model.setType(MissileType::POWER_BOMB);
    EXPECT_FALSE(model.changed());

    model.setType(MissileType::PLUS_YELLOW);
    EXPECT_TRUE(model.isPlus());
    EXPECT_FALSE(model.isPowerup());
    EXPECT_EQ(model.score(), 2);
    // The external type is a second value beside the type. Writing it leaves the type alone, but
    // switchToNormal overwrites both, so the rainbow written here is gone afterwards.
    model.setExternalType(MissileType::POWER_RAINBOW);
    EXPECT_EQ(model.type(), MissileType::PLUS_YELLOW);
    model.switchToNormal();
    EXPECT_EQ(model.type(), MissileType::NORMAL_YELLOW);
    EXPECT_EQ(model.externalType(), MissileType::NORMAL_YELLOW);
    EXPECT_FALSE(model.isPlus());
    EXPECT_TRUE(model.changed());
}

// For lives, changed() is true only on the step from alive to dead. Going from 8 to 1 does not
// count, and neither does writing 0 to a marble that is already dead.
TEST(MissileModel, LivesEndAtZeroAndTheMarbleDies) {
    MissileModel model(15);
    model.setLife(8);
    EXPECT_FALSE(model.changed());
    model.setLife(1);
    EXPECT_FALSE(model.changed());
    EXPECT_FALSE(model.isDead());
    // Values below zero are clamped to 0, so a marble losing several lives at once still ends up
    // exactly dead.
    model.setLife(-3);
    EXPECT_EQ(model.life(), 0);
    EXPECT_TRUE(model.isDead());
    EXPECT_TRUE(model.changed());
    model.setLife(0);
    EXPECT_FALSE(model.changed());

    model.reset();
    EXPECT_FALSE(model.isDead());
    EXPECT_EQ(model.life(), 8);
}

// The event names and materials are reached through statics, and constructing either class throws.
TEST(MissileStatics, HoldTheirConstantsAndCannotBeMade) {
    EXPECT_EQ(MissileViewEvent::getAll(), (std::vector<std::string>{"MissileViewEvent___HIT_NORMAL_OR_UP_WALL",
                                                                   "MissileViewEvent___HIT_OTHER_MISSILE"}));
    EXPECT_THROW(MissileViewEvent(), KelvornError);
    EXPECT_THROW(MissileMaterials(), KelvornError);

    // The materials are shared and writable, so they are spoiled first: only then do the checks
    // show that init writes the densities again.
    MissileMaterials::DEFAULT_MATERIAL.density = 5;
    MissileMaterials::HEAVY_MATERIAL.density = 5;
    MissileMaterials::init(2);
    EXPECT_EQ(MissileMaterials::DEFAULT_MATERIAL.density, 0.001);
    EXPECT_EQ(MissileMaterials::HEAVY_MATERIAL.density, 1.551);
    EXPECT_EQ(MissileMaterials::DEFAULT_MATERIAL.elasticity, 1);
    EXPECT_EQ(MissileMaterials::DEFAULT_MATERIAL.dynamicFriction, 0);
}

// A pool over marble art 50 pixels wide, with the play's collision categories registered.
class MarblePool : public test::LoggingFixture {
protected:
    // The category registry is static, so leftovers are removed before the names are added in the
    // order of getAll. The pool comes last because its marbles get their filters from the
    // registered categories.
    void SetUp() override {
        LoggingFixture::SetUp();
        CollisionCategories::destroy();
        for (const auto& name : CollisionCategoryName::getAll()) CollisionCategories::Add(name);
        pool.init(art.textures());
    }
    // The reverse of SetUp: the marbles go before the categories they were filtered with, and the
    // logger goes last so that the steps before it can still log.
    void TearDown() override {
        pool.destroy();
        CollisionCategories::destroy();
        LoggingFixture::TearDown();
    }

    // The cast is unchecked and relies on the pool making MissileView objects. Tests need the view
    // type to reach the body, image and model.
    std::shared_ptr<MissileView> get(int32_t type) {
        return std::static_pointer_cast<MissileView>(pool.getMissile(type));
    }
    static CollisionFilter filter(uint32_t group, uint32_t mask) { return {group, mask}; }

    // Declared before the pool, so the art is built first and destroyed after it.
    test::MarbleArt art{50};
    MissileViewFactory pool;
};

// The pivot is the middle of the 50 pixel texture, but the radius of 15 is smaller than half its
// width, so the art is wider than the body that collides. Without a count, init fills the pool
// with nine marbles.
TEST_F(MarblePool, RadiusAndPivotComeFromTheFirstTexture) {
    EXPECT_EQ(pool.missileRadius(), 15);
    EXPECT_EQ(pool.pivot(), (Point{25, 25}));
    EXPECT_EQ(pool.idleCount(), 9u);

    const auto marble = get(MissileType::NORMAL_BLUE);
    EXPECT_EQ(marble->radius(), 15);
    const auto& image = *marble->image();
    EXPECT_EQ(image.pivotX(), 25);
    EXPECT_EQ(image.pivotY(), 25);
    EXPECT_FALSE(image.touchable());
    // A new marble is not on the display list; whoever takes it from the pool has to add its
    // image.
    EXPECT_EQ(image.parent(), nullptr);
    EXPECT_EQ(image.texture(), art.textures()[MissileType::NORMAL_BLUE]);
    EXPECT_EQ(marble->view().displayObject().get(), &image);
    EXPECT_EQ(marble->body().shapeCount(), 1u);
    // The body points back to its marble, which lets a contact between two bodies be traced to the
    // marbles concerned.
    EXPECT_EQ(marble->body().owner(), marble.get());
    EXPECT_EQ(marble->toString().substr(0, 1), "M");
}

// A type write reaches the image only if the texture table has an entry for it.
TEST_F(MarblePool, TheTextureFollowsTheType) {
    const auto textures = art.textures();
    const auto marble = get(MissileType::PLUS_YELLOW);
    EXPECT_EQ(marble->image()->texture(), textures[MissileType::PLUS_YELLOW]);
    marble->switchToNormal();
    EXPECT_EQ(marble->type(), MissileType::NORMAL_YELLOW);
    EXPECT_EQ(marble->externalType(), MissileType::NORMAL_YELLOW);
    EXPECT_FALSE(marble->isPlus());
    EXPECT_EQ(marble->image()->texture(), textures[MissileType::NORMAL_YELLOW]);

    // Rewriting the type keeps the texture; a rainbow's external type changes no texture.
    marble->setType(MissileType::NORMAL_YELLOW);
    EXPECT_FALSE(marble->model().changed());
    marble->setExternalType(MissileType::NORMAL_RED);
    EXPECT_EQ(marble->image()->texture(), textures[MissileType::NORMAL_YELLOW]);

    // An id without a texture keeps the image as it was.
    marble->setType(40);
    EXPECT_EQ(marble->image()->texture(), textures[MissileType::NORMAL_YELLOW]);
    EXPECT_TRUE(logged("[MissileView] [ERROR] " + marble->toString() + " has no texture for type 40"));
}

// The idle marbles work as a stack: b is returned last and comes out first.
TEST_F(MarblePool, HandsOutAReadyMarbleAndReusesTheLastReturnedFirst) {
    const auto a = get(MissileType::NORMAL_RED);
    const auto b = get(MissileType::NORMAL_RED);
    EXPECT_NE(a, b);
    EXPECT_EQ(pool.idleCount(), 7u);
    pool.returnMissile(a);
    pool.returnMissile(b);
    EXPECT_EQ(get(MissileType::CENTER), b);
    EXPECT_EQ(get(MissileType::CENTER), a);

    // The pool grows on demand.
    std::vector<MissilePtr> all;
    for (int i = 0; i < 12; ++i) all.push_back(pool.getMissile(MissileType::ROCK));
    // Seven idle marbles serve the first seven of the twelve requests and five more are made. With
    // the two still out, 14 are handed out.
    EXPECT_EQ(pool.idleCount(), 0u);
    EXPECT_EQ(pool.handedOutCount(), 14u);

    const auto ready = get(MissileType::NORMAL_GREEN);
    // This is the state of a fresh shot: group 7 with mask 2, light, free of gravity, and a bullet
    // body so that a fast marble does not tunnel through others between steps.
    EXPECT_EQ(ready->body().filter(), filter(7, 2));
    EXPECT_EQ(ready->body().material().density, 0.001);
    EXPECT_EQ(ready->body().gravityScale(), 0);
    EXPECT_TRUE(ready->body().isBullet());
    EXPECT_EQ(ready->body().type(), platform::BodyType::Dynamic);
    EXPECT_FALSE(ready->isMistake());
    EXPECT_EQ(ready->life(), 8);
}

// The pool tracks what it has handed out and refuses anything else. If the second return were
// accepted, the same marble would lie in the stack twice and two users could get it.
TEST_F(MarblePool, TakesEachMarbleBackOnceAndOnlyItsOwn) {
    const auto a = get(MissileType::NORMAL_RED);
    pool.returnMissile(a);
    pool.returnMissile(a);
    EXPECT_EQ(pool.idleCount(), 9u);
    EXPECT_TRUE(logged("[MissileViewFactory] [WARNING] returnMissile: " + a->toString() +
                       " is not handed out by this pool"));
    // Two users never get the same marble.
    EXPECT_NE(pool.getMissile(MissileType::NORMAL_RED), pool.getMissile(MissileType::NORMAL_RED));

    MissileViewFactory other;
    // This pool starts with no marbles, so the one it hands out is made on request. Returning it
    // to the wrong pool leaves the idle count at 7, after the two marbles taken above.
    other.init(art.textures(), 0);
    pool.returnMissile(other.getMissile(MissileType::ROCK));
    EXPECT_EQ(pool.idleCount(), 7u);

    // A marble of the previous game does not come back into the new one.
    const auto old = get(MissileType::NORMAL_RED);
    // A second init starts the books afresh: the two new marbles are idle, and the one from before
    // is no longer known as handed out.
    pool.init(art.textures(), 2);
    pool.returnMissile(old);
    EXPECT_EQ(pool.idleCount(), 2u);
    other.destroy();
}

// Everything a user can alter is altered first: listeners, lives, mistake state, image and
// physics. Some of it is undone on return, as the world, compound and type checks show; the rest
// has to be in order by the time the marble is handed out again.
TEST_F(MarblePool, AReturnedMarbleForgetsItsFormerUse) {
    const auto marble = get(MissileType::POWER_RAINBOW);
    int heard = 0;
    marble->addEventListener(MissileViewEvent::HIT_NORMAL_OR_UP_WALL, [&heard](const MissileEvent&) { ++heard; });
    marble->setLife(2);
    marble->setMistake();
    marble->image()->setVisible(false);
    marble->image()->setAlpha(0.2);
    marble->image()->setScale(0.01f);
    marble->image()->setRotation(1.5f);
    platform::PhysicsWorld world({0, 0}, 20);
    platform::PhysicsCompound compound;
    world.add(compound);
    // The body enters the world by way of the compound, so the return has to undo both links.
    compound.attach(marble->body());
    ASSERT_EQ(marble->body().world(), &world);

    pool.returnMissile(marble);
    EXPECT_EQ(marble->body().world(), nullptr);
    EXPECT_EQ(marble->body().compound(), nullptr);
    EXPECT_EQ(marble->type(), -1);

    const auto again = get(MissileType::NORMAL_RED);
    // The stack order guarantees the same marble here. With another one the checks below would
    // pass without proving anything, hence the ASSERT.
    ASSERT_EQ(again, marble);
    EXPECT_TRUE(again->image()->visible());
    EXPECT_EQ(again->image()->alpha(), 1);
    EXPECT_EQ(again->image()->scaleX(), 1);
    EXPECT_EQ(again->image()->rotation(), 0);
    EXPECT_EQ(again->life(), 8);
    EXPECT_FALSE(again->isMistake());
    EXPECT_EQ(again->body().filter(), filter(7, 2));
    EXPECT_EQ(again->image()->texture(), art.textures()[MissileType::NORMAL_RED]);

    // Its former listener is never called.
    AppSettings::setScreenResolution(480, 800);
    WallNormal walls(world, {1, 0, 0, 0, 0}, 100, 1);
    // A red marble meeting a side wall sends HIT_NORMAL_OR_UP_WALL, the very event the old
    // listener waited for.
    again->handleBeginContact({&again->body(), walls.body(), {}, {}, 0, 0});
    EXPECT_EQ(heard, 0);
}

// The radius and pivot are measured on the first texture, so an empty list or a null entry there
// throws, as does a negative count. After destroy the pool behaves as if it had never been
// initialized.
TEST_F(MarblePool, RefusesArtItCannotMeasureAndWorkBeforeInit) {
    MissileViewFactory fresh;
    EXPECT_THROW(fresh.getMissile(MissileType::ROCK), KelvornError);
    EXPECT_THROW(fresh.init({}), KelvornError);
    EXPECT_THROW(fresh.init({nullptr}), KelvornError);
    EXPECT_THROW(fresh.init(art.textures(), -1), KelvornError);
    pool.destroy();
    EXPECT_THROW(pool.getMissile(MissileType::ROCK), KelvornError);
}

TEST_F(MarblePool, DestroyTakesEveryMarbleOutOfItsWorld) {
    platform::PhysicsWorld world({0, 0}, 20);
    const auto marble = get(MissileType::NORMAL_RED);
    int heard = 0;
    marble->addEventListener(MissileViewEvent::HIT_OTHER_MISSILE, [&heard](const MissileEvent&) { ++heard; });
    world.add(marble->body());
    // The marble is still handed out, so destroy must reach those in use as well as the idle ones;
    // a body left behind would stay in a world that no longer has an owner for it.
    pool.destroy();
    EXPECT_EQ(marble->body().world(), nullptr);
    EXPECT_EQ(world.bodyCount(), 0u);
    EXPECT_EQ(pool.idleCount(), 0u);
}

// The mistake state widens the mask from 2 to 3. The heavy state switches collisions off with an
// empty filter, changes the material and gives up bullet mode. Calling init returns to the state
// of a fresh shot from either.
TEST_F(MarblePool, StatesSetTheFilterMaterialAndCollisionMode) {
    const auto marble = get(MissileType::NORMAL_RED);
    marble->setMistake();
    EXPECT_TRUE(marble->isMistake());
    EXPECT_EQ(marble->body().filter(), filter(7, 3));
    marble->setHeavy();
    EXPECT_EQ(marble->body().filter(), filter(0, 0));
    EXPECT_EQ(marble->body().material().density, 1.551);
    EXPECT_FALSE(marble->body().isBullet());
    marble->init();
    EXPECT_EQ(marble->body().filter(), filter(7, 2));
    EXPECT_FALSE(marble->isMistake());
    EXPECT_TRUE(marble->body().isBullet());
    // Wall hits are not stored; they are the lives lost from the full 8, so 5 lives left means 3
    // hits.
    EXPECT_EQ(pool.getHitWallCount(*marble), 0);
    for (int hit = 0; hit < 3; ++hit) marble->setLife(marble->life() - 1);
    EXPECT_EQ(pool.getHitWallCount(*marble), 3);
}

// update copies the body's position and rotation to the image and takes the angle from how far the
// image moved. Image and body start at the same point, so the first call sees no move and the
// angle stays 0.
TEST_F(MarblePool, UpdateDrawsTheBodyAndMeasuresTheImagesMove) {
    const auto marble = get(MissileType::NORMAL_RED);
    marble->image()->setPosition(100, 100);
    marble->body().setPosition({100, 100});
    marble->update();
    EXPECT_EQ(marble->velocityAngle(), 0);

    // The direction comes from the image's move, not from the body's velocity.
    marble->body().setVelocity({-300, 0});
    marble->body().setPosition({110, 110});
    marble->body().setRotation(0.5);
    marble->update();
    EXPECT_EQ(marble->view().position(), (Point{110, 110}));
    EXPECT_FLOAT_EQ(marble->image()->rotation(), 0.5f);
    EXPECT_DOUBLE_EQ(marble->velocityAngle(), std::numbers::pi / 4);
    // From 110, 110 to 110, 90 the move is 0, -20. The y axis points down, so an upward move has a
    // negative angle.
    marble->body().setPosition({110, 90});
    marble->update();
    EXPECT_DOUBLE_EQ(marble->velocityAngle(), -std::numbers::pi / 2);
}

// A tween finds a property by its name, and an unknown name gives an empty result instead of an
// error. The value 0.5 is exact in a float, so it can be compared without a tolerance.
TEST_F(MarblePool, TheImageAnswersTweensByName) {
    const auto marble = get(MissileType::NORMAL_RED);
    const auto target = marble->view().tweenTarget();
    for (const char* name : {"x", "y", "scaleX", "scaleY", "alpha", "rotation"}) {
        const auto property = target->tweenProperty(name);
        ASSERT_TRUE(property) << name;
        property->set(0.5);
        EXPECT_EQ(property->get(), 0.5) << name;
    }
    EXPECT_EQ(marble->image()->x(), 0.5f);
    EXPECT_EQ(marble->image()->alpha(), 0.5f);
    EXPECT_FALSE(target->tweenProperty("width"));
}

// Contacts handed to a shot, a penalty marble and a flying marble, as the world's step hands them.
class MarbleContacts : public MarblePool {
protected:
    void SetUp() override {
        MarblePool::SetUp();
        AppSettings::setScreenResolution(480, 800);
        walls = std::make_unique<WallNormal>(world, platform::PhysicsMaterial{1, 0, 0, 0, 0}, 100, 1);
        top = std::make_unique<WallUp>(world, platform::PhysicsMaterial{1, 0, 0, 0, 0}, 100, 1, 120);
        compound = std::make_unique<platform::PhysicsCompound>();
        world.add(*compound);
        // Being attached to a compound is what marks a marble as part of the cluster; a marble
        // without one counts as flying.
        clusterMarble = get(MissileType::NORMAL_GREEN);
        clusterMarble->body().setPosition({240, 460});
        compound->attach(clusterMarble->body());
    }
    // The world belongs to this class and is destroyed before the pool of the base class, so the
    // marbles have to leave it now. The base TearDown destroys the pool once more, which must do
    // no harm.
    void TearDown() override {
        pool.destroy();
        compound.reset();
        MarblePool::TearDown();
    }

    // Records every event of both types the marble sends.
    void record(const std::shared_ptr<MissileView>& marble) {
        for (const auto& type : MissileViewEvent::getAll()) {
            marble->addEventListener(type, [this](const MissileEvent& event) {
                // An entry is the event type, followed by a space and the other marble's text when
                // the event carries one. Wall hits carry none, so they are recorded as the bare
                // type.
                heard.push_back(std::string(event.type) + (event.data ? " " + event.data->toString() : ""));
                targets.push_back(event.target);
            });
        }
    }
    // The marble is the second body here, while other tests pass it first; a handler has to find
    // out which side it is on.
    void touch(const std::shared_ptr<MissileView>& marble, platform::PhysicsBody* other) {
        marble->handleBeginContact({other, &marble->body(), {}, {}, 0, 0});
    }

    // Declared before the walls and the compound, so it is destroyed after the objects built on
    // it.
    platform::PhysicsWorld world{{0, 0}, 20};
    std::unique_ptr<WallNormal> walls;
    std::unique_ptr<WallUp> top;
    std::unique_ptr<platform::PhysicsCompound> compound;
    std::shared_ptr<MissileView> clusterMarble;
    std::vector<std::string> heard;
    std::vector<MissilePtr> targets;
};

// A shot is fired with mask 2 and gets mask 7 at its first side or bottom wall. The top wall sends
// the same event but does not change the filter, so the order top, side, top gives three equal
// events and a single switch.
TEST_F(MarbleContacts, AShotSwitchesToAllCollisionsOnItsFirstSideOrBottomWall) {
    const auto shot = get(MissileType::NORMAL_RED);
    record(shot);
    touch(shot, top->body());
    EXPECT_EQ(shot->body().filter(), filter(7, 2));
    touch(shot, walls->body());
    EXPECT_EQ(shot->body().filter(), filter(7, 7));
    touch(shot, top->body());
    EXPECT_EQ(heard, std::vector<std::string>(3, MissileViewEvent::HIT_NORMAL_OR_UP_WALL));
    EXPECT_EQ(targets.front(), shot);
    EXPECT_TRUE(logged("[" + shot->toString() + "] [DEBUG] handleBeginContact with [object WallNormal]"));
    EXPECT_TRUE(logged("[" + shot->toString() + "] [DEBUG] handleBeginContact with [object WallUp]"));
}

// A shot reports the cluster and ignores flying marbles, while a penalty marble stays silent on
// walls too. Meeting the cluster opens the filter to 7 for both; meeting a flying marble opens it
// only for the shot.
TEST_F(MarbleContacts, EachKindOfMarbleHearsOnlyWhatConcernsIt) {
    struct Case {
        const char* name;
        bool penalty;
        bool otherInCluster;
        bool wall;
        std::vector<std::string> expected;
        CollisionFilter after;
    };
    const std::string hitOther = std::string(MissileViewEvent::HIT_OTHER_MISSILE) + " ";
    const std::vector<Case> cases{
        {"shot on the cluster", false, true, false, {"cluster"}, filter(7, 7)},
        {"penalty marble on the cluster", true, true, false, {"cluster"}, filter(7, 7)},
        {"penalty marble on a wall", true, false, true, {}, filter(7, 3)},
        // Knocked back, it must still meet the top wall on its way up.
        {"shot on a flying marble", false, false, false, {}, filter(7, 7)},
        {"penalty marble on a flying marble", true, false, false, {}, filter(7, 3)},
    };
    for (const auto& c : cases) {
        heard.clear();
        const auto marble = get(MissileType::NORMAL_RED);
        if (c.penalty) marble->setMistake();
        record(marble);
        const auto flying = get(MissileType::NORMAL_BLUE);
        // The contact partner is chosen in this order: the wall, then the cluster marble, then a
        // marble that is attached to nothing.
        touch(marble, c.wall ? walls->body() : c.otherInCluster ? &clusterMarble->body() : &flying->body());
        std::vector<std::string> expected;
        // The table cannot hold the cluster marble's text, which is known only at run time, so the
        // word cluster is replaced here.
        for (const auto& e : c.expected) expected.push_back(e == "cluster" ? hitOther + clusterMarble->toString() : e);
        EXPECT_EQ(heard, expected) << c.name;
        EXPECT_EQ(marble->body().filter(), c.after) << c.name;
        // Both marbles go back before the next row, and the row after it gets them without this
        // row's listeners, filter or mistake state.
        pool.returnMissile(marble);
        pool.returnMissile(flying);
    }
}

// The step goes on after a contact begins: a fast turn of the cluster can push the shot far away
// before the contact is handed over.
TEST_F(MarbleContacts, AShotLandsWhereItTouchedTheClusterNotWhereTheStepLeftIt) {
    const auto shot = get(MissileType::NORMAL_RED);
    Point landedAt;
    shot->addEventListener(MissileViewEvent::HIT_OTHER_MISSILE,
                           [&landedAt](const MissileEvent& event) { landedAt = event.target->body().position(); });
    shot->body().setPosition({240, 540});
    // The contact carries the positions of both bodies at the moment of touch. The shot is the
    // second body, so it is moved from 240, 540 to 241, 483, and this must happen before the event
    // because the listener reads the position.
    shot->handleBeginContact({&clusterMarble->body(), &shot->body(), {240, 460}, {241, 483}, 0, 0});
    EXPECT_EQ(landedAt, (Point{241, 483}));
    // The shot joined the cluster; the cluster marble then hears the same contact and stays put.
    compound->attach(shot->body());
    // Both sides of a contact are notified. The first position differs from where the cluster
    // marble stands, so moving it by mistake would show.
    clusterMarble->handleBeginContact({&clusterMarble->body(), &shot->body(), {200, 400}, {241, 483}, 0, 0});
    EXPECT_EQ(clusterMarble->body().position(), (Point{240, 460}));
}

// Returning a marble drops its listeners while the event is still being sent. The second listener
// was added after the first and must not run, because the marble may already belong to someone
// else.
TEST_F(MarbleContacts, AListenerMayHandTheMarbleBackDuringItsEvent) {
    auto shot = get(MissileType::NORMAL_RED);
    int later = 0;
    shot->addEventListener(MissileViewEvent::HIT_OTHER_MISSILE, [this](const MissileEvent& event) {
        pool.returnMissile(event.target);
    });
    shot->addEventListener(MissileViewEvent::HIT_OTHER_MISSILE, [&later](const MissileEvent&) { ++later; });
    const platform::ListenerId removed =
        shot->addEventListener(MissileViewEvent::HIT_NORMAL_OR_UP_WALL, [&later](const MissileEvent&) { ++later; });
    // An id is valid only together with the event type it was added for, so removal under the
    // other type fails and leaves the listener in place.
    EXPECT_FALSE(shot->removeEventListener(MissileViewEvent::HIT_OTHER_MISSILE, removed));
    EXPECT_TRUE(shot->removeEventListener(MissileViewEvent::HIT_NORMAL_OR_UP_WALL, removed));
    touch(shot, &clusterMarble->body());
    EXPECT_EQ(later, 0);
    EXPECT_EQ(shot->type(), -1);
}

// The world's own step: walls at 1 pixel in, the top wall's face at 121.
TEST_F(MarbleContacts, AShotFromAboveTheFieldCrossesTheTopWallAndBouncesOffTheSide) {
    // The listener passes the world's contacts on to the marbles; stepping alone would move the
    // bodies but send no events.
    ContactListener listener(world);
    const auto shot = get(MissileType::NORMAL_RED);
    record(shot);
    // The shot starts above the top wall and moves two pixels down for each pixel across. Its
    // centre meets the right wall near x = 464, which is 480 less 1 and the radius of 15: 64
    // across and 128 down, at y = 188. It has crossed the top wall by then, so a single event
    // proves that the wall let it through.
    shot->body().setPosition({400, 60});
    shot->body().setVelocity({480, 960});
    world.add(shot->body());
    // The loop stops at the first event and is limited to 60 steps, one second, so a missing
    // contact fails the test instead of hanging it.
    for (int i = 0; i < 60 && heard.empty(); ++i) world.step(1.0 / 60, 5, 5);
    ASSERT_EQ(heard, std::vector<std::string>{MissileViewEvent::HIT_NORMAL_OR_UP_WALL});
    EXPECT_GT(shot->body().position().y, 121);
    EXPECT_EQ(shot->body().filter(), filter(7, 7));

    // Flying up again, it now meets the top wall.
    shot->body().setVelocity({0, -480});
    for (int i = 0; i < 60 && heard.size() < 2; ++i) world.step(1.0 / 60, 5, 5);
    EXPECT_EQ(heard.size(), 2u);
    EXPECT_GT(shot->body().position().y, 121);
}

TEST_F(MarbleContacts, APenaltyMarbleBouncesOffTheWallsSilently) {
    ContactListener listener(world);
    const auto penalty = get(MissileType::NORMAL_RED);
    penalty->setMistake();
    record(penalty);
    // The marble's centre can reach x = 16 at the left wall and y = 136 at the top wall. Those are
    // 44 and 64 pixels away at equal speed on both axes, so it bounces off the left wall first and
    // the top wall second.
    penalty->body().setPosition({60, 200});
    penalty->body().setVelocity({-600, -600});
    world.add(penalty->body());
    for (int i = 0; i < 30; ++i) world.step(1.0 / 60, 5, 5);
    EXPECT_TRUE(heard.empty());
    EXPECT_GT(penalty->body().velocity().x, 0);  // bounced off the left wall
    EXPECT_GT(penalty->body().velocity().y, 0);  // and off the top wall
    // The bounces cost no lives either, so getHitWallCount would still give 0 for this marble.
    EXPECT_EQ(penalty->life(), 8);
}

}  // namespace
}  // namespace quintavo
