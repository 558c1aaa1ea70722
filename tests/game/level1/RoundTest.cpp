/*
 * Plays waves of Round on a headless rig and checks outcomes, scores, sounds, reports, the cannon
 * and the marble lists after each event. Most tests start a wave with playingWave, fire at the
 * cluster, and then either hand a contact straight to the marble or run frames until the physics
 * brings one about. The scripted cluster answers a landing with the removal a test has queued, so
 * the entry must be pushed before the landing it is meant for. The wave index, the count towards a
 * power-up and the state of MissileTypeCreator are static and outlive a Round, which is why the
 * fixture's teardown resets them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "LoggingFixture.hpp"
#include "ScriptedCluster.hpp"
#include "errors/KelvornError.hpp"
#include "game/menus/view/types/level1/missile/MissileType.hpp"
#include "game/menus/view/types/level1/missile/MissileTypeCreator.hpp"
#include "game/menus/view/types/level1/physics/CollisionCategories.hpp"
#include "game/menus/view/types/level1/physics/WallNormal.hpp"
#include "game/menus/view/types/level1/round/RoundData.hpp"
#include "game/menus/view/types/level1/round/RoundEventType.hpp"
#include "platform/display/QuadBatch.hpp"
#include "platform/injector/Injector.hpp"
#include "support/play/WaveRig.hpp"
#include "support/RefusedConstruction.hpp"

namespace quintavo {
namespace {

using platform::Point;
using Removal = test::ScriptedCluster::Removal;

constexpr double FRAME = 1.0 / 60;
constexpr double R = 9;  // the rig's marbles are 30 px wide

size_t count(const std::vector<std::string>& list, const std::string& value) {
    return static_cast<size_t>(std::count(list.begin(), list.end(), value));
}

// The score counter's sounds, without their place in the series: "combine" and "hit".
std::vector<std::string> scoreSounds(const std::vector<std::string>& played) {
    std::vector<std::string> series;
    for (const auto& id : played) {
        // rfind with position 0 matches only at the start of the id, so "combine3" becomes
        // "combine", while ids such as "marbleShot" or "ricochet" match neither prefix and drop
        // out.
        if (id.rfind("combine", 0) == 0) series.push_back("combine");
        if (id.rfind("hit", 0) == 0) series.push_back("hit");
    }
    return series;
}

TEST(RoundEventTypeTest, NamesTheFourOutcomesAndCannotBeMade) {
    EXPECT_STREQ(RoundEventType::START, "RoundEventType__START");
    EXPECT_STREQ(RoundEventType::END, "RoundEventType__END");
    EXPECT_STREQ(RoundEventType::ERROR, "RoundEventType__ERROR");
    EXPECT_STREQ(RoundEventType::WRONG, "RoundEventType__WRONG");
    test::expectConstructionRefused<RoundEventType>();
}

// A game on the headless rig: r = 9, C = (160, 281.985), the top of the field at 83.97, the muzzle
// at (160, 110) when aiming straight down. Waves use the scripted cluster unless a test asks for
// the real one.
class RoundTest : public test::LoggingFixture {
protected:
    void SetUp() override {
        LoggingFixture::SetUp();
        rig = std::make_unique<test::WaveRig>();
        rig->newGame();
    }
    void TearDown() override {
        // The wave goes before the statics are reset, so whatever it still changes in them on its
        // way out is undone by the lines below.
        rig.reset();
        Round::resetGame();
        // A test closes this gate by hand. Left closed, it would carry over into the tests that
        // follow in the same process.
        MissileTypeCreator::rainbowCanBeUsed = true;
        LoggingFixture::TearDown();
    }

    // A wave at that wave index, started, its entry done and the cannon marble settled.
    Round& playingWave(int32_t level = 0) {
        // Setting up a wave raises the index by one, so the value stored here is one lower:
        // playingWave(0) stores -1 and the wave runs at index 0, which the tracker hears as level
        // 1.
        RoundData::level = level - 1;
        rig->makeWave(true, cluster);
        rig->run(cluster->entryTime + 0.3);
        return *rig->round;
    }
    // Fires straight down; the marble in flight.
    MissilePtr fire(int32_t type = -1) {
        // An EXPECT and not an ASSERT, because a function that returns a value cannot hold a fatal
        // gtest assertion. The caller gets null if the cannon refused the shot.
        EXPECT_TRUE(rig->readyToFire());
        rig->fireAt(rig->center);
        const MissilePtr shot = rig->round->currentMovingMissile();
        // Overrides the drawn colour while the marble is in flight, so the result of the landing
        // does not hang on the random draw. The default of -1 keeps the drawn type.
        if (shot && type >= 0) shot->setType(type);
        return shot;
    }
    // The contacts the world's step hands the marble.
    static void land(const MissilePtr& marble, const MissilePtr& on) {
        // The call goes past the physics step: the landing is resolved before it returns, and
        // outside a frame. The marble's own body is the second one of the contact. The cast to a
        // reference throws if the marble is not a MissileView.
        dynamic_cast<MissileView&>(*marble).handleBeginContact(
            {&on->body(), &marble->body(), on->body().position(), marble->body().position(), 0, 0});
    }
    // The wall belongs to a world of its own, so these contacts cost lives without moving the
    // marble or needing a real collision.
    void hitWalls(const MissilePtr& marble, int times) {
        for (int i = 0; i < times; ++i) {
            dynamic_cast<MissileView&>(*marble).handleBeginContact(
                {walls.body(), &marble->body(), {}, marble->body().position(), 0, 0});
        }
    }
    // Index 0 is the centre marble and 1 to 6 are the first ring, in the order in which the wave
    // built them.
    const MissilePtr& clusterMarble(size_t i) const { return cluster->missiles().at(i); }
    // Every mistake needs a shot that lands and removes nothing.
    void missOnce() {
        // No removal is queued, so the cluster keeps the marble and takes nothing away. The type
        // must be a normal one, since a plus marble that removes nothing is no mistake. An entry
        // left in the script would turn this miss into a combination.
        const MissilePtr shot = fire(MissileType::NORMAL_RED);
        land(shot, clusterMarble(1));
        rig->run(0.3);  // the queue settles its next marble
    }

    std::unique_ptr<test::WaveRig> rig;
    std::shared_ptr<test::ScriptedCluster> cluster = std::make_shared<test::ScriptedCluster>();
    // Holds the body of the wall used by hitWalls, apart from the wave's world. It has to be
    // declared before that wall, which is built in it and must be gone before it.
    platform::PhysicsWorld scratch{{0, 0}, 20};
    WallNormal walls{scratch, {1, 0, 0, 0, 0}, 100, 1};
};

// ---------------------------------------------------------------------------------------------
// Set-up

TEST_F(RoundTest, SetUpBuildsTheWaveByTheCurveAndShowsOnlyTheCentreAndTheQueue) {
    struct Case {
        int32_t levelBefore;
        bool firstIsDone;
        size_t marbles;
        int32_t forPowerup;
    };
    // The counts are full rings around the centre: 1 + 6 = 7 marbles at index 0, 1 + 6 + 12 + 18 +
    // 24 = 61 at index 10, and 1 + 6 + 12 = 19 for the tutorial's wave at index 0.
    for (const Case c : {Case{-1, true, 7, 5}, Case{9, true, 61, 10}, Case{-1, false, 19, 5}}) {
        rig->tutorial->firstDone = c.firstIsDone;
        rig->newGame();
        RoundData::level = c.levelBefore;
        const size_t roundsBefore = static_cast<size_t>(rig->popup->roundsStarted);
        Round& round = *rig->makeWave(false);
        const std::string name = "from " + std::to_string(c.levelBefore) + (c.firstIsDone ? "" : " in the tutorial");

        EXPECT_EQ(RoundData::level, c.levelBefore + 1) << name;
        EXPECT_EQ(round.allMissiles().size(), c.marbles) << name;
        EXPECT_EQ(round.allMissiles().front()->type(), MissileType::CENTER) << name;
        EXPECT_NEAR(Point::distance(round.allMissiles().front()->body().position(), rig->center), 0, 1e-4) << name;
        EXPECT_EQ(rig->cluster->missiles(), round.allMissiles()) << name;
        EXPECT_EQ(rig->graph->size(), c.marbles) << name;
        // The queue already holds its two marbles but they are not in the count: they have no body
        // in this world before they are shot.
        EXPECT_EQ(round.world()->bodyCount(), 2 + c.marbles) << "two walls and the cluster; " << name;
        EXPECT_EQ(round.world()->gravity(), (Point{0, 450})) << name;
        EXPECT_EQ(CollisionCategories::Get("upWall"), 2u) << name;
        EXPECT_EQ(CollisionCategories::GetAll(), 7u) << name;
        // A static that each set-up writes anew, so it holds the value for the wave made last.
        EXPECT_EQ(Round::NUM_MISSILES_FOR_POWERUP, c.forPowerup) << name;
        EXPECT_EQ(rig->queue->missiles().size(), 2u) << name;
        EXPECT_EQ(round.batch()->numQuads(), 3u) << "the centre and the queue's two; " << name;
        EXPECT_EQ(rig->view.screen->children().back(), round.batch()) << name;
        EXPECT_FALSE(round.batch()->touchable()) << name;
        // The popup hears of the wave during set-up, although the wave has not been started.
        EXPECT_EQ(static_cast<size_t>(rig->popup->roundsStarted), roundsBefore + 1) << name;
        EXPECT_FALSE(rig->cannon->canShoot()) << name;
        EXPECT_EQ(rig->cannon->missileColor(), 0xFFFFFFu) << name;
        EXPECT_FALSE(round.ticking()) << name;
    }
    // The tutorial's wave: one colour on the first ring, the other on the second; the queue loads
    // the second colour first.
    const MissileList& marbles = rig->round->allMissiles();
    // The loop ended with the tutorial's wave, so index 0 is the centre, 1 to 6 the first ring and
    // 7 to 18 the second.
    const int32_t inner = marbles[1]->type();
    const int32_t outer = marbles[7]->type();
    EXPECT_NE(inner, outer);
    for (size_t i = 1; i < marbles.size(); ++i) EXPECT_EQ(marbles[i]->type(), i <= 6 ? inner : outer) << i;
    EXPECT_EQ(rig->queue->missiles()[0]->type(), outer);
    EXPECT_EQ(rig->queue->missiles()[1]->type(), inner);
}

TEST_F(RoundTest, AWaveWhoseTypesCannotBeDrawnCallsBackErrorFromInsideInitAndNeverRuns) {
    auto parts = rig->parts(cluster);
    int draws = 0;
    parts.drawTypes = [&draws](int32_t, int32_t num, std::vector<int32_t>& types, bool) -> std::vector<int32_t>& {
        // Hands back one type fewer than asked for. The wave rejects such a list and draws again,
        // and gives up after the third try.
        ++draws;
        types.assign(static_cast<size_t>(num - 1), MissileType::NORMAL_RED);
        return types;
    };
    auto round = std::make_shared<Round>(parts);
    bool insideInit = false;
    std::vector<std::pair<std::string, bool>> heard;
    // The flag tells the callback whether init() is still running when it is called. An owner must
    // therefore be ready for ERROR before init() has returned to it.
    insideInit = true;
    round->init(rig->view.screen, rig->center, [&](const std::string& type) { heard.emplace_back(type, insideInit); });
    insideInit = false;

    EXPECT_EQ(heard, (std::vector<std::pair<std::string, bool>>{{RoundEventType::ERROR, true}}));
    EXPECT_EQ(draws, 3);
    EXPECT_TRUE(logged("[Round] [ERROR] Unable to create correct missileTypes, returning to MainMenu"));
    EXPECT_TRUE(round->allMissiles().empty()) << "nothing is drawn";
    EXPECT_EQ(round->batch()->parent(), nullptr);
    EXPECT_TRUE(rig->queue->missiles().empty()) << "the queue drew nothing";
    // Neither starting nor waking the failed wave may bring it to life: the clock stays at 0
    // through a whole second of frames, and the tracker hears of no level entered.
    round->start();
    round->wakeup(true);
    EXPECT_FALSE(round->ticking());
    rig->run(1);
    EXPECT_EQ(round->clock().elapsedTime(), 0);
    EXPECT_TRUE(rig->tracker->calls.empty());
    round->destroy();
}

TEST_F(RoundTest, AMissingPartIsRefused) {
    auto parts = rig->parts(cluster);
    parts.outChecker = nullptr;
    // The refusal comes from the constructor, so the error appears where the wave is made and not
    // when the part is first needed.
    EXPECT_THROW(std::make_shared<Round>(parts), KelvornError);
}

// The game screen makes each wave through the context's injector; the frame clock is the app's.
TEST_F(RoundTest, TheInjectorGivesEachWaveItsOwnClusterAndTheAppsFrameClock) {
    platform::Injector injector;
    // No cluster is passed in: it is the one part that must not be shared, and the injector makes
    // it below.
    const Round::Parts parts = rig->parts(nullptr);
    injector.mapValue<IMissileViewFactory>(parts.missileViewFactory);
    injector.mapValue<IGraphManager>(parts.graphManager);
    injector.mapValue<ICannonManager>(parts.cannonManager);
    injector.mapValue<IInteractionManager>(parts.interactionManager);
    injector.mapValue<IScoreManager>(parts.scoreManager);
    injector.mapValue<IMistakesManager>(parts.mistakesManager);
    injector.mapValue<IOutChecker>(parts.outChecker);
    injector.mapValue<IMissileTailAnimation>(parts.missileTailAnimation);
    injector.mapValue<IMissileDyingAnimation>(parts.missileDyingAnimation);
    injector.mapValue<IAnimationBomb>(parts.animationBomb);
    injector.mapValue<IAnimationRadius>(parts.animationRadius);
    injector.mapValue<IAnimationRainbow>(parts.animationRainbow);
    injector.mapValue<ITutorialLevel>(parts.tutorial);
    injector.mapValue<IAchievementUnlockedManager>(parts.achievementUnlockedManager);
    injector.mapValue<ISoundManagerMenus>(parts.soundManager);
    injector.mapValue<IResolutionMatcher>(parts.resolutionMatcher);
    injector.mapValue<IAppTracker>(parts.appTracker);
    std::vector<std::shared_ptr<test::ScriptedCluster>> made;
    // Runs for each Round the injector builds, while the values mapped above are shared by both.
    // The list keeps the clusters in the order they were made, so made[0] belongs to the first
    // wave.
    injector.mapPerInjection<ICompoundCenter>([&made](platform::Injector&) {
        made.push_back(std::make_shared<test::ScriptedCluster>());
        return made.back();
    });

    const auto first = injector.instantiate<Round>();
    const auto second = injector.instantiate<Round>();
    EXPECT_EQ(made.size(), 2u);
    first->init(rig->view.screen, rig->center, [](const std::string&) {});
    // Only the first wave has been set up. With a shared cluster its seven marbles would show up
    // in the second wave too.
    EXPECT_EQ(made[0]->missiles().size(), 7u);
    EXPECT_TRUE(made[1]->missiles().empty());
    first->start();
    rig->run(0.6);
    EXPECT_TRUE(first->updatesPhysics()) << "ticked by the app's frame clock";
    first->destroy();
}

// ---------------------------------------------------------------------------------------------
// Start, entry and the cannon's gate

TEST_F(RoundTest, StartRunsTheEntryOnTheWavesClockThenOpensTheCannon) {
    Round& round = *rig->makeWave();  // the real cluster: 6 marbles fly in
    // 0.4 + 0.0033 * 7 = 0.4231 s. The frames below add up to 0.2 s, then 0.4221 s, one
    // millisecond before the end, and then 0.4241 s, just past it, so the opening is pinned down
    // to 2 ms.
    const double entry = 0.4 + 0.0033 * 7;
    EXPECT_EQ(rig->tracker->calls, std::vector<std::string>{"enterLevel 1"});
    EXPECT_TRUE(round.ticking());
    EXPECT_FALSE(round.updatesPhysics());
    EXPECT_EQ(round.batch()->numQuads(), 3u);

    rig->frame(0.2);
    EXPECT_EQ(round.batch()->numQuads(), 9u) << "the flying marbles are drawn";
    EXPECT_FALSE(rig->cannon->canShoot());
    rig->frame(entry - 0.2 - 0.001);
    EXPECT_FALSE(round.updatesPhysics());
    EXPECT_EQ(count(rig->sounds->played, "newWave"), 0u);
    rig->frame(0.002);
    EXPECT_TRUE(round.updatesPhysics());
    EXPECT_TRUE(rig->cannon->canShoot());
    EXPECT_EQ(count(rig->sounds->played, "newWave"), 1u);
    EXPECT_EQ(count(rig->tutorial->calls, "onRoundStart"), 1u);
    // An open cannon is not enough for a shot: a marble must have settled in the queue as well,
    // which takes the next 0.3 s.
    EXPECT_FALSE(rig->queue->missileToShot()) << "the queue's marbles still slide in";
    rig->run(0.3);
    EXPECT_TRUE(rig->readyToFire());

    // Everything on the wave's clock was advanced by its whole time.
    const double elapsed = round.clock().elapsedTime();
    for (const double advanced : {rig->tail->advanced, rig->dying->advanced, rig->bomb->advanced,
                                  rig->radiusEffect->advanced, rig->rainbow->advanced, rig->tutorial->advanced}) {
        EXPECT_NEAR(advanced, elapsed, 1e-9);
    }
}

TEST_F(RoundTest, TheTutorialsSwapStepHoldsTheCannonUntilItIsDone) {
    // Makes the tutorial take over the start of the round. The wave then hands it a callback and
    // leaves the cannon closed until that is called.
    rig->tutorial->answerRoundStart = true;
    playingWave();
    EXPECT_FALSE(rig->cannon->canShoot());
    EXPECT_TRUE(rig->queue->missileToShot()) << "the queue started, without touches";
    const int32_t loaded = rig->queue->missileToShot()->type();
    const int32_t next = rig->queue->missiles()[1]->type();
    ASSERT_TRUE(rig->tutorial->roundStartDone);
    rig->tutorial->roundStartDone();
    EXPECT_TRUE(rig->cannon->canShoot());
    EXPECT_EQ(count(rig->sounds->played, "swap"), 1u) << "the queue swaps its two marbles";
    // Gives the swapped marbles time to slide into place before the loaded one is read.
    rig->run(0.3);
    EXPECT_EQ(rig->queue->missileToShot()->type(), next);
    EXPECT_NE(loaded, next) << "the test's draw gave two colours";
}

TEST_F(RoundTest, AFrameOfHalfASecondStepsThePhysicsBy1Over24) {
    Round& round = playingWave();
    const MissilePtr shot = fire();
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->body().position(), (Point{160, 110})) << "at the muzzle";
    EXPECT_EQ(shot->body().velocity(), (Point{0, 480}));
    const double clockBefore = round.clock().elapsedTime();
    // The wave's clock takes the whole 0.5 s but the physics only 1/24 s, so the shot moves 480 /
    // 24 = 20 px, from 110 to 130. A full step would carry it 240 px at once.
    rig->frame(0.5);
    EXPECT_NEAR(round.clock().elapsedTime() - clockBefore, 0.5, 1e-12);
    EXPECT_NEAR(shot->body().position().y, 110 + 480.0 / 24, 1e-3);
    EXPECT_NEAR(shot->view().position().y, 110 + 480.0 / 24, 1e-3) << "the image follows";
}

TEST_F(RoundTest, SleepStopsInputAndTheTickOnlyWhenAskedAndWakeupResumesThem) {
    Round& round = playingWave();
    // With true the tick stops along with the input, so the clock stands still. With false,
    // further down, only the clock's going on is checked.
    round.sleep(true);
    const double elapsed = round.clock().elapsedTime();
    rig->run(0.5);
    EXPECT_EQ(round.clock().elapsedTime(), elapsed);
    rig->fireAt(rig->center);
    EXPECT_FALSE(round.currentMovingMissile()) << "the cannon does not listen";

    round.wakeup(true);
    rig->run(0.1);
    EXPECT_GT(round.clock().elapsedTime(), elapsed);
    rig->fireAt(rig->center);
    EXPECT_TRUE(round.currentMovingMissile());

    round.sleep(false);
    const double ticking = round.clock().elapsedTime();
    rig->run(0.1);
    EXPECT_GT(round.clock().elapsedTime(), ticking) << "sleep(false) keeps the tick";
}

// ---------------------------------------------------------------------------------------------
// Shots, ricochets and deaths

TEST_F(RoundTest, NoShotWhileOneFliesOrTheCannonIsClosed) {
    Round& round = playingWave();
    const MissilePtr shot = fire();
    // A shot in flight is not pulled by the gravity that makes removed marbles fall, so without
    // velocity it stays where it is and remains the current one.
    shot->body().setVelocity({0, 0});  // it hovers
    rig->run(0.3);  // the next marble settles
    ASSERT_TRUE(rig->queue->missileToShot());
    rig->fireAt(rig->center);
    EXPECT_EQ(round.currentMovingMissile(), shot);
    EXPECT_EQ(count(rig->sounds->played, "marbleShot"), 1u);
    // The landing ends the flight, so the closed cannon is the only thing left to refuse the next
    // shot.
    land(shot, clusterMarble(1));
    rig->cannon->setCanShoot(false);
    rig->fireAt(rig->center);
    EXPECT_FALSE(round.currentMovingMissile());
}

TEST_F(RoundTest, EachWallContactCostsALifeAndTheEighthKillsTheShot) {
    struct Case {
        const char* name;
        int32_t type;
        int32_t points;
        bool mistake;
    };
    // A plus marble is the exception among the three: it scores when it dies on the walls but
    // costs no mistake and does not count as a miss in the tutorial.
    const Case cases[] = {
        {"normal", MissileType::NORMAL_BLUE, 9, true},
        {"plus", MissileType::PLUS_BLUE, 9, false},
        {"power-up", MissileType::POWER_BOMB, 100, true},
    };
    for (const Case& c : cases) {
        rig->newGame();
        Round& round = playingWave();
        const MissilePtr shot = fire(c.type);
        // Read after the shot has left the pool, so that its return shows as exactly one more idle
        // marble.
        const size_t idle = rig->pool->idleCount();
        rig->sounds->played.clear();
        rig->tutorial->calls.clear();
        // A marble starts with 8 lives and each contact takes one. Seven leave it with 1, still
        // flying; the eighth brings the fail sound, the score and the end of the flight.
        hitWalls(shot, 7);
        EXPECT_EQ(shot->life(), 1) << c.name;
        EXPECT_EQ(count(rig->sounds->played, "ricochet"), 7u) << c.name;
        EXPECT_EQ(round.currentMovingMissile(), shot) << c.name;

        hitWalls(shot, 1);
        EXPECT_EQ(count(rig->sounds->played, "marbleFail"), 1u) << c.name;
        EXPECT_EQ(rig->score->score(), c.points) << c.name;
        EXPECT_EQ(scoreSounds(rig->sounds->played), std::vector<std::string>{"combine"}) << c.name;
        EXPECT_EQ(rig->mistakes->numMistakes(), c.mistake ? 1 : 0) << c.name;
        EXPECT_EQ(count(rig->tutorial->calls, "onMiss"), c.mistake ? 1u : 0u) << c.name;
        ASSERT_FALSE(rig->popup->reports.empty());
        const auto& report = rig->popup->reports.back();
        EXPECT_EQ(report.missileLife, 0) << c.name;
        EXPECT_EQ(report.missileShotType, static_cast<uint32_t>(c.type)) << c.name;
        EXPECT_FALSE(report.missileClearedTypes) << c.name;
        ASSERT_FALSE(rig->dying->starts.empty());
        EXPECT_EQ(rig->dying->starts.back().color, MissileType::getMissileColor(c.type)) << c.name;
        EXPECT_GE(rig->tail->stops, 1) << c.name;
        EXPECT_FALSE(round.currentMovingMissile()) << c.name;
        EXPECT_EQ(std::count(round.allMissiles().begin(), round.allMissiles().end(), shot), 0) << c.name;
        EXPECT_EQ(rig->pool->idleCount(), idle + 1) << "back in the pool; " << c.name;
        rig->run(0.3);
        EXPECT_TRUE(rig->readyToFire()) << "the next shot may go; " << c.name;
    }
}

TEST_F(RoundTest, ARainbowThatDiesOnTheWallsOpensTheRainbowGate) {
    playingWave();
    const MissilePtr shot = fire(MissileType::POWER_RAINBOW);
    // Closed after the shot is in flight, so the open gate at the end can only come from the
    // rainbow's death.
    MissileTypeCreator::rainbowCanBeUsed = false;
    hitWalls(shot, 8);
    EXPECT_TRUE(MissileTypeCreator::rainbowCanBeUsed);
    EXPECT_EQ(rig->dying->starts.back().color, 0u);
}

// The world's own walls: a shot bouncing between the side walls below the cluster, and one that
// runs into a bottom corner, where two walls of one body meet.
TEST_F(RoundTest, TheWallsOfTheWorldTakeALifePerContactAndOneForACorner) {
    Round& round = playingWave();
    const MissilePtr shot = fire();
    shot->body().setPosition({160, 440});
    shot->body().setVelocity({-480, 0});
    rig->sounds->played.clear();
    // A crossing of about 300 px at 480 px/s takes about 0.63 s, so eight contacts need roughly 5
    // s. The bound of 600 frames is 10 s and keeps a shot that does not die from hanging the test.
    for (int i = 0; i < 600 && round.currentMovingMissile(); ++i) rig->frame(FRAME);
    EXPECT_FALSE(round.currentMovingMissile()) << "dead on its eighth wall";
    EXPECT_EQ(count(rig->sounds->played, "ricochet"), 7u);
    EXPECT_EQ(count(rig->sounds->played, "marbleFail"), 1u);

    rig->run(0.3);
    const MissilePtr corner = fire();
    // Equally far from the left wall's face (x = 1) and the bottom wall's (y = 479).
    corner->body().setPosition({1 + R + 30, 479 - R - 30});
    // With 30 px to go on each axis at 300 px/s, the marble meets both walls after 0.1 s, the
    // sixth of the 30 frames. Two contacts counted apart would leave 6 lives instead of 7.
    corner->body().setVelocity({-300, 300});
    for (int i = 0; i < 30; ++i) rig->frame(FRAME);
    EXPECT_EQ(corner->life(), 7);
    EXPECT_GT(corner->body().velocity().x, 0) << "bounced off both walls";
    EXPECT_LT(corner->body().velocity().y, 0);
}

// ---------------------------------------------------------------------------------------------
// Landings on the cluster

TEST_F(RoundTest, ALandingAddsTheScoresOfEverythingItRemovesAndReportsIt) {
    struct Case {
        const char* name;
        int32_t type;
        int wallHits;
        Removal removal;
        int32_t points;
        std::vector<std::string> sounds;  // of the score counter and the cluster
    };
    // Each cluster marble adds 2 and the rest is the shot's own share. A red shot is worth 2, so 3
    // * 2 = 6, and 3 after four ricochets. The plus marble after seven brings 15 - 3 * 2 = 9, the
    // bomb 34 - 2 * 2 = 30 and the rainbow after one contact 33 - 2 = 31.
    const Case cases[] = {
        {"three of a colour", MissileType::NORMAL_RED, 0, {{1, 2}, {}}, 6, {"combine"}},
        {"after four ricochets the shot is worth 3", MissileType::NORMAL_RED, 4, {{1, 2}, {}}, 7, {"combine"}},
        {"a plus marble after seven", MissileType::PLUS_RED, 7, {{1, 2}, {3}}, 15, {"combine"}},
        {"with marbles cut off", MissileType::NORMAL_RED, 0, {{1, 2}, {3, 4}}, 10, {"combine"}},
        {"a bomb", MissileType::POWER_BOMB, 0, {{1, 2}, {}}, 34, {"combine"}},
        {"a radius", MissileType::POWER_RADIUS, 0, {{1, 2}, {}}, 34, {}},
        {"a rainbow", MissileType::POWER_RAINBOW, 1, {{1}, {}}, 33, {}},
    };
    for (const Case& c : cases) {
        rig->newGame();
        rig->popup->reports.clear();
        rig->bomb->starts.clear();
        rig->radiusEffect->starts.clear();
        rig->rainbow->starts = 0;
        // A new cluster for each case, so that the list of released marbles and the script start
        // empty.
        cluster = std::make_shared<test::ScriptedCluster>();
        cluster->script.push_back(c.removal);
        Round& round = playingWave();
        const MissilePtr shot = fire(c.type);
        hitWalls(shot, c.wallHits);
        rig->sounds->played.clear();
        // Collected before the landing, because the indices of the case refer to the cluster as it
        // stands before anything is removed.
        MissileList removed{shot};
        for (const size_t i : c.removal.chain) removed.push_back(clusterMarble(i));
        for (const size_t i : c.removal.cutOff) removed.push_back(clusterMarble(i));
        // Positions are copied now as well. The effects must start from where the marbles were at
        // the landing, and the removed ones start to fall afterwards.
        const Point shotImage = shot->view().position();
        std::vector<Point> others;
        for (const size_t i : c.removal.chain) others.push_back(clusterMarble(i)->body().position());

        land(shot, clusterMarble(1));
        EXPECT_EQ(rig->score->score(), c.points) << c.name;
        EXPECT_EQ(scoreSounds(rig->sounds->played), c.sounds) << c.name;
        EXPECT_EQ(cluster->released, removed) << "the group, then the cut-off marbles; " << c.name;
        EXPECT_EQ(round.garbagedMissiles(), removed) << c.name;
        const MissileList& all = round.allMissiles();
        // Compares the tail of the draw list with the removed marbles. Being last there, they are
        // drawn over the marbles that stay.
        EXPECT_TRUE(std::equal(removed.begin(), removed.end(), all.end() - static_cast<long>(removed.size())))
            << "drawn last; " << c.name;
        EXPECT_FALSE(round.currentMovingMissile()) << c.name;
        EXPECT_EQ(rig->mistakes->numMistakes(), 0) << c.name;
        EXPECT_EQ(Round::currentNumMissilesForPowerup(), 1) << c.name;

        ASSERT_EQ(rig->popup->reports.size(), 1u) << c.name;
        const auto& report = rig->popup->reports.back();
        // After a landing this field holds the wall contacts the shot has had, not the lives it
        // has left: 7 for the plus marble, which still has one life.
        EXPECT_EQ(report.missileLife, c.wallHits) << c.name;
        EXPECT_EQ(report.missileShotType, static_cast<uint32_t>(c.type)) << "the type at the shot; " << c.name;
        std::vector<int32_t> types;
        for (const auto& m : removed) types.push_back(m->type());
        EXPECT_EQ(report.missileClearedTypes, std::optional<std::vector<int32_t>>(types)) << c.name;

        EXPECT_EQ(rig->bomb->starts.size(), c.type == MissileType::POWER_BOMB ? 1u : 0u) << c.name;
        EXPECT_EQ(rig->rainbow->starts, c.type == MissileType::POWER_RAINBOW ? 1 : 0) << c.name;
        if (c.type == MissileType::POWER_BOMB) EXPECT_EQ(rig->bomb->starts[0], shotImage);
        if (c.type == MissileType::POWER_RADIUS) {
            // Stops the test before the element below is read if the effect did not start.
            ASSERT_EQ(rig->radiusEffect->starts.size(), 1u);
            EXPECT_EQ(rig->radiusEffect->starts[0].from, shotImage);
            EXPECT_EQ(rig->radiusEffect->starts[0].targets, others) << "the others' bodies, in group order";
        }
    }
}

TEST_F(RoundTest, ALandingThatRemovesNothingIsAMistakeUnlessItIsAPlusMarble) {
    struct Case {
        int32_t type;
        int mistakes;
    };
    Round& round = playingWave();
    for (const Case c : {Case{MissileType::PLUS_GREEN, 0}, Case{MissileType::NORMAL_GREEN, 1}}) {
        // Both cases share one wave, so the counter is emptied first and each case sees only its
        // own mistake.
        rig->mistakes->playResetAnim();
        rig->tutorial->calls.clear();
        const MissilePtr shot = fire(c.type);
        // A null entry spells out a landing without any group. It differs from a removal with
        // empty lists, which counts as a combination.
        cluster->script.push_back(std::nullopt);
        land(shot, clusterMarble(1));
        EXPECT_EQ(rig->mistakes->numMistakes(), c.mistakes) << c.type;
        EXPECT_EQ(count(rig->tutorial->calls, "onMiss"), static_cast<size_t>(c.mistakes)) << c.type;
        EXPECT_EQ(rig->popup->reports.back().missileShotType, static_cast<uint32_t>(c.type));
        EXPECT_FALSE(rig->popup->reports.back().missileClearedTypes);
        EXPECT_EQ(rig->score->score(), 0);
        EXPECT_EQ(round.allMissiles().back(), shot) << "it stays in the cluster";
        rig->run(0.3);
    }
    EXPECT_EQ(Round::currentNumMissilesForPowerup(), 0);
}

TEST_F(RoundTest, ARainbowWithAnEmptyGroupCountsAsACombinationWorthNothing) {
    Round& round = playingWave();
    // With false as the third member and both lists empty, not even the shot leaves the cluster.
    // It is still a group, so it counts towards a power-up, brings no mistake, and reports an
    // empty list of types instead of none at all.
    cluster->script.push_back(Removal{{}, {}, false});
    const MissilePtr shot = fire(MissileType::POWER_RAINBOW);
    land(shot, clusterMarble(0));
    EXPECT_EQ(Round::currentNumMissilesForPowerup(), 1);
    EXPECT_EQ(rig->score->score(), 0);
    EXPECT_EQ(scoreSounds(rig->sounds->played), std::vector<std::string>{"hit"});
    EXPECT_EQ(rig->mistakes->numMistakes(), 0);
    EXPECT_EQ(rig->popup->reports.back().missileClearedTypes, std::optional<std::vector<int32_t>>(std::vector<int32_t>{}));
    EXPECT_EQ(round.allMissiles().back(), shot);
}

TEST_F(RoundTest, FallenMarblesGoBackToThePoolOnceBelowTheScreen) {
    Round& round = playingWave();
    cluster->script.push_back(Removal{{1, 2}, {}});
    const MissilePtr shot = fire(MissileType::NORMAL_RED);
    land(shot, clusterMarble(1));
    const MissilePtr sideways = round.garbagedMissiles()[1];
    // Thrown far to the left and slightly upwards, so that it leaves the screen at the side while
    // it is still high up. Only the height may decide when a marble goes back.
    sideways->body().setVelocity({-2000, -150});
    const size_t idle = rig->pool->idleCount();
    rig->run(0.3);
    EXPECT_LT(sideways->view().position().x, -R) << "off the screen at the side";
    EXPECT_EQ(round.garbagedMissiles().size(), 3u) << "not recycled while above 480 + 2r";

    // Falling from 150 px/s upwards under 450 px/s2, from about y = 270 down to 498.
    for (int i = 0; i < 300 && !round.garbagedMissiles().empty(); ++i) rig->frame(FRAME);
    EXPECT_TRUE(round.garbagedMissiles().empty());
    // The shot and the two cluster marbles are back in the pool, and their bodies have left the
    // world with them.
    EXPECT_EQ(rig->pool->idleCount(), idle + 3);
    EXPECT_EQ(round.allMissiles().size(), 5u) << "the centre and four of the six";
    EXPECT_EQ(round.world()->bodyCount(), 2u + 5u);
}

// ---------------------------------------------------------------------------------------------
// Power-up awards and the end of the wave

TEST_F(RoundTest, EveryFifthCombinationAwardsAPowerUpWhileASlotIsFree) {
    Round& round = playingWave();  // wave index 0: 5 combinations per power-up
    // Since only the shot goes, the cluster keeps its marbles. The step can be repeated as often
    // as needed without clearing the wave, and marble 1 stays there to be hit.
    auto combine = [&] {
        cluster->script.push_back(Removal{{}, {}});  // the shot alone goes
        land(fire(MissileType::NORMAL_RED), clusterMarble(1));
        rig->run(0.3);
    };
    for (int i = 1; i <= 4; ++i) combine();
    EXPECT_EQ(Round::currentNumMissilesForPowerup(), 4);
    EXPECT_EQ(count(rig->sounds->played, "newPowerup"), 0u);
    combine();
    EXPECT_EQ(Round::currentNumMissilesForPowerup(), 0);
    EXPECT_EQ(count(rig->sounds->played, "newPowerup"), 1u);

    for (int i = 0; i < 10; ++i) combine();  // two more: all three slots hold one
    EXPECT_EQ(count(rig->sounds->played, "newPowerup"), 3u);
    // With no slot to fill, the count is not set back at 5. It goes on rising, and the award
    // remains due.
    for (int i = 0; i < 5; ++i) combine();
    EXPECT_EQ(Round::currentNumMissilesForPowerup(), 5) << "no free slot: the count stays due";
    combine();
    EXPECT_EQ(Round::currentNumMissilesForPowerup(), 6) << "and each combination tries again";
    EXPECT_EQ(count(rig->sounds->played, "newPowerup"), 3u);
    EXPECT_FALSE(round.isCleared());
}

// The real world's contact: the wave ends inside the step, before the judge and the popup hear of
// the landing; the count towards a power-up stays due for the next wave.
TEST_F(RoundTest, TheHitThatEmptiesTheClusterCallsBackEndFromInsideTheStep) {
    Round& round = playingWave();
    // Four combinations first, so that the one which empties the cluster is also the fifth and
    // would earn a power-up in a wave that goes on.
    for (int i = 0; i < 4; ++i) {
        cluster->script.push_back(Removal{{}, {}});
        land(fire(MissileType::NORMAL_RED), clusterMarble(1));
        rig->run(0.3);
    }
    ASSERT_EQ(Round::currentNumMissilesForPowerup(), 4);
    // Takes the whole ring. A wave counts as cleared when only the centre marble is left.
    cluster->script.push_back(Removal{{1, 2, 3, 4, 5, 6}, {}});
    bool insideFrame = false;
    struct Heard {
        std::string type;
        bool insideFrame;
        size_t reports;
        bool shotStillFlying;
    };
    std::vector<Heard> heard;
    rig->onOutcome = [&](const std::string& type) {
        // Records the state at the moment of the call, since it changes before the frame is over:
        // the shot is still the current one and its report has not been made.
        heard.push_back({type, insideFrame, rig->popup->reports.size(), round.currentMovingMissile() != nullptr});
        round.sleep(false);
    };
    const size_t reports = rig->popup->reports.size();
    // Aimed at a real marble instead of calling land(), so that the contact comes from the world
    // and the callback runs inside a frame.
    rig->fireAt(clusterMarble(1)->body().position());
    const double elapsedAtShot = round.clock().elapsedTime();
    for (int i = 0; i < 120 && heard.empty(); ++i) {
        insideFrame = true;
        rig->frame(FRAME);
        insideFrame = false;
    }
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].type, RoundEventType::END);
    EXPECT_TRUE(heard[0].insideFrame);
    EXPECT_EQ(heard[0].reports, reports) << "the popup hears after the owner";
    EXPECT_TRUE(heard[0].shotStillFlying) << "the landing is still being handled";
    // The landing is carried on after the callback returns, so the report follows within the same
    // frame.
    EXPECT_EQ(rig->popup->reports.size(), reports + 1);
    EXPECT_TRUE(round.isCleared());
    EXPECT_EQ(Round::currentNumMissilesForPowerup(), 5) << "no power-up for the emptying combination";
    EXPECT_EQ(count(rig->sounds->played, "newPowerup"), 0u);
    const std::string& exit = rig->tracker->calls.back();
    // The entry has the form "exitLevel 1|time|flag". The part before the time is 12 characters
    // long, so stod below starts at the time and stops at the next bar. The flag is false for a
    // cleared wave and true for a lost one.
    EXPECT_EQ(exit.rfind("exitLevel 1|", 0), 0u);
    EXPECT_EQ(exit.substr(exit.size() - 6), "|false");
    EXPECT_GT(std::stod(exit.substr(12)), elapsedAtShot);

    // Cleared: the tick goes on, the falling marbles fall, and no input comes back.
    const Point falling = round.garbagedMissiles().front()->view().position();
    rig->run(0.2);
    EXPECT_NE(round.garbagedMissiles().front()->view().position(), falling);
    // Even an explicit wakeup must not give the cannon or the queue their input back once the wave
    // is cleared.
    round.wakeup(true);
    rig->fireAt(rig->center);
    EXPECT_FALSE(round.currentMovingMissile());
    rig->sounds->played.clear();
    rig->touch(platform::PointerPhase::Began, {160, 45});
    rig->touch(platform::PointerPhase::Ended, {160, 45});
    EXPECT_EQ(count(rig->sounds->played, "swap"), 0u) << "the queue takes no touches either";

    // The set-up raises this to index 1. The count of 5 must survive the change of wave, because
    // it is static and only a new game clears it.
    RoundData::level = 0;
    rig->makeWave(false);
    EXPECT_EQ(Round::currentNumMissilesForPowerup(), 5);
}

TEST_F(RoundTest, TheOwnerMayDestroyTheWaveInsideItsEndCallback) {
    playingWave();
    cluster->script.push_back(Removal{{1, 2, 3, 4, 5, 6}, {}});
    // Destroys the wave while its own step and landing handler are still running, so those must
    // not go on using its parts after the callback. The rig keeps its pointer to the Round, which
    // can still be asked for its world below.
    rig->onOutcome = [this](const std::string&) { rig->round->destroy(); };
    rig->fireAt(clusterMarble(1)->body().position());
    for (int i = 0; i < 120 && rig->outcomes.empty(); ++i) rig->frame(FRAME);
    ASSERT_EQ(rig->outcomes, std::vector<std::string>{RoundEventType::END});
    EXPECT_TRUE(rig->popup->reports.empty()) << "nothing more after the destroy";
    EXPECT_EQ(rig->round->world(), nullptr);
    // Further frames must find nothing of this wave left to tick.
    rig->run(0.1);
}

// ---------------------------------------------------------------------------------------------
// Mistakes and the penalty

TEST_F(RoundTest, TheThirdMistakeLaunchesFourPenaltyMarblesFromTheCornersAndClosesTheCannon) {
    Round& round = playingWave();
    missOnce();
    missOnce();
    EXPECT_TRUE(round.mistakeMissiles().empty());
    const MissilePtr shot = fire(MissileType::NORMAL_RED);
    land(shot, clusterMarble(1));
    ASSERT_EQ(round.mistakeMissiles().size(), 4u);
    EXPECT_TRUE(round.isMistake());
    EXPECT_FALSE(rig->cannon->canShoot());

    // 1.05 * 9 + 1 = 10.45 and 0.933 * 90 = 83.97. The corners are thus (10.45, 94.42), (309.55,
    // 94.42), (309.55, 469.55) and (10.45, 469.55), clockwise from the top left, which is also the
    // order of the launched marbles.
    const double k = 1.05 * R + 1;
    const double top = 0.933 * 90;
    const Point corners[] = {{k, top + k}, {320 - k, top + k}, {320 - k, 480 - k}, {k, 480 - k}};
    for (size_t i = 0; i < 4; ++i) {
        const MissilePtr& m = round.mistakeMissiles()[i];
        EXPECT_TRUE(m->isMistake()) << i;
        EXPECT_NEAR(m->body().position().x, corners[i].x, 1e-4) << i;
        EXPECT_NEAR(m->body().position().y, corners[i].y, 1e-4) << i;
        // 2.5 times the way to the centre means a flight of 0.4 s for any distance, so the four
        // arrive together. For the first marble the x part is (160 - 10.45) * 2.5, about 373.9.
        const Point velocity = (rig->center - corners[i]) * 2.5;
        EXPECT_NEAR(m->body().velocity().x, velocity.x, 1e-3) << i;
        EXPECT_NEAR(m->body().velocity().y, velocity.y, 1e-3) << i;
        EXPECT_EQ(m->view().alpha(), 0) << i;
        EXPECT_NE(std::find(MissileTypeCreator::currentNormals().begin(), MissileTypeCreator::currentNormals().end(),
                            m->type()),
                  MissileTypeCreator::currentNormals().end())
            << "a colour of the wave; " << i;
        EXPECT_EQ(std::count(round.allMissiles().begin(), round.allMissiles().end(), m), 1) << i;
    }
    // A copy, because the wave's own list empties as the marbles land and they are still checked
    // afterwards.
    const MissileList penalty = round.mistakeMissiles();
    rig->frame(0.05);
    EXPECT_NEAR(penalty[0]->view().alpha(), 0.5, 0.01) << "fading in over 0.1 s";

    // They fly into the cluster and land; no score, no mistake, no report for them.
    const size_t reports = rig->popup->reports.size();
    for (int i = 0; i < 60 && !round.mistakeMissiles().empty(); ++i) rig->frame(FRAME);
    EXPECT_TRUE(round.mistakeMissiles().empty());
    EXPECT_FALSE(round.isMistake());
    // The three missed shots come first, then the four penalty marbles at indices 3 to 6.
    EXPECT_EQ(cluster->hits.size(), 3u + 4u);
    for (size_t i = 3; i < 7; ++i) EXPECT_TRUE(cluster->hits[i].isMistake) << i;
    EXPECT_EQ(rig->popup->reports.size(), reports);
    EXPECT_EQ(rig->score->score(), 0);
    for (const MissilePtr& m : penalty) {
        // The fade must have finished, or a marble would stay half transparent in the cluster.
        EXPECT_EQ(m->view().alpha(), 1);
        EXPECT_EQ(std::count(rig->cluster->missiles().begin(), rig->cluster->missiles().end(), m), 1);
    }
}

// The last mistake's animation lasts 12 / 30 s, the counter's reset 30 / 30 s: the cannon opens
// again 1.4 s after the launch, and the counter is empty from 0.4 s on.
TEST_F(RoundTest, TheCannonOpensAgainAfterTheMistakeAndResetAnimations) {
    Round& round = playingWave();
    missOnce();
    missOnce();
    land(fire(MissileType::NORMAL_RED), clusterMarble(1));
    // The runs add up to 0.38 s and 0.42 s, on either side of the 0.4 s of the last mistake's
    // animation, then to 1.32 s and 1.42 s, on either side of the reopening at 1.4 s.
    rig->run(0.38);
    EXPECT_EQ(rig->mistakes->numMistakes(), 3);
    rig->run(0.04);
    EXPECT_EQ(rig->mistakes->numMistakes(), 0);
    rig->run(0.9);
    EXPECT_FALSE(rig->cannon->canShoot());
    rig->run(0.1);
    EXPECT_TRUE(rig->cannon->canShoot());
    EXPECT_TRUE(rig->readyToFire());
    EXPECT_FALSE(round.isLost());
}

// While penalty marbles are still flying: a shot that lands is resolved as a shot, and a new
// penalty keeps the ones still pending.
TEST_F(RoundTest, AShotThatLandsWhilePenaltyMarblesFlyIsResolvedAsAShot) {
    Round& round = playingWave();
    missOnce();
    missOnce();
    land(fire(MissileType::NORMAL_RED), clusterMarble(1));
    // The third marble launched is the one from the bottom right corner.
    const MissilePtr slow = round.mistakeMissiles()[2];
    slow->body().setVelocity({0, 0});  // it waits in its corner
    // Longer than the 1.4 s until the cannon reopens, and long enough for the other three marbles
    // to land.
    rig->run(1.5);
    ASSERT_EQ(round.mistakeMissiles(), MissileList{slow});
    EXPECT_TRUE(round.isMistake());

    cluster->script.push_back(Removal{{1, 2}, {}});
    const MissilePtr shot = fire(MissileType::NORMAL_RED);
    land(shot, clusterMarble(1));
    EXPECT_FALSE(round.currentMovingMissile());
    EXPECT_EQ(rig->score->score(), 6);
    EXPECT_EQ(round.mistakeMissiles(), MissileList{slow}) << "only penalty marbles leave the list";
    rig->run(0.3);

    // The counter was emptied after the first penalty, so it takes three new misses to bring the
    // second.
    missOnce();
    missOnce();
    land(fire(MissileType::NORMAL_RED), clusterMarble(1));
    // One marble still waiting plus four new ones. A list replaced at the launch would hold four
    // and lose track of the first.
    EXPECT_EQ(round.mistakeMissiles().size(), 5u);
    EXPECT_EQ(round.mistakeMissiles().front(), slow);
}

// A shot and a penalty marble touch in a step in which the penalty marble also reaches the
// cluster; the world hands over the penalty marble's landing first. The shot touched a flying
// marble, not the cluster: it flies on, and must now meet the top wall too.
TEST_F(RoundTest, AShotThatTouchedAPenaltyMarbleStillFlyingDoesNotLandOnIt) {
    Round& round = playingWave();
    missOnce();
    missOnce();
    land(fire(MissileType::NORMAL_RED), clusterMarble(1));
    const MissilePtr penalty = round.mistakeMissiles()[2];
    penalty->body().setVelocity({0, 0});
    rig->run(1.5);
    ASSERT_EQ(round.mistakeMissiles(), MissileList{penalty});
    const MissilePtr shot = fire(MissileType::NORMAL_RED);
    const size_t hits = cluster->hits.size();

    // No frame runs between these two calls, so the wave takes both contacts as part of one step.
    // The order matters: by the time the shot's contact is handled, the penalty marble already
    // belongs to the cluster.
    land(penalty, clusterMarble(1));
    land(shot, penalty);
    EXPECT_EQ(cluster->hits.size(), hits + 1) << "only the penalty marble landed";
    EXPECT_EQ(round.currentMovingMissile(), shot);
    // 7 is the mask of all categories, so the shot now collides with everything, the top wall
    // included.
    EXPECT_EQ(shot->body().filter(), (platform::CollisionFilter{7, 7}));

    rig->frame(FRAME);  // a later step: the penalty marble is part of the cluster now
    land(shot, penalty);
    EXPECT_EQ(cluster->hits.size(), hits + 2);
    EXPECT_FALSE(round.currentMovingMissile());
}

// ---------------------------------------------------------------------------------------------
// The lost game

TEST_F(RoundTest, AMarbleBeyondTheSafeZoneAndOutsideTheFieldLosesTheGameAtTheEndOfATick) {
    Round& round = playingWave();
    // Removes two marbles first, so that something is falling when the game is lost and can be
    // seen to stop.
    cluster->script.push_back(Removal{{1, 2}, {}});
    land(fire(MissileType::NORMAL_RED), clusterMarble(1));
    rig->run(0.3);
    const MissilePtr falling = round.garbagedMissiles().front();

    // A cluster marble against the left wall, 155 px from the centre; the next landing feeds the judge.
    const MissilePtr outside = clusterMarble(3);
    // At x = 5 a marble of radius 9 reaches to -4, past the left wall's face at x = 1. Moving it
    // has no effect by itself: the margin is judged after a landing.
    outside->body().setPosition({5, 282});
    const MissilePtr shot = fire(MissileType::NORMAL_BLUE);
    bool insideFrame = false;
    std::vector<std::pair<bool, bool>> heard;  // inside a frame, physics still on
    rig->onOutcome = [&](const std::string& type) {
        EXPECT_EQ(type, RoundEventType::WRONG);
        heard.emplace_back(insideFrame, round.updatesPhysics());
    };
    land(shot, clusterMarble(1));
    EXPECT_FALSE(round.isLost()) << "the judge answers at the end of the next tick";
    insideFrame = true;
    rig->frame(FRAME);
    insideFrame = false;
    // The callback comes inside the frame, and the physics is already off by then.
    ASSERT_EQ(heard, (std::vector<std::pair<bool, bool>>{{true, false}}));
    EXPECT_TRUE(round.isLost());
    EXPECT_FALSE(rig->cannon->canShoot());
    EXPECT_EQ(round.allMissiles().back(), outside) << "the marble on the margin is drawn on top";
    EXPECT_EQ(count(cluster->calls, "stopRotation"), 1u);
    const std::string& exit = rig->tracker->calls.back();
    EXPECT_EQ(exit.rfind("exitLevel 1|", 0), 0u);
    EXPECT_EQ(exit.substr(exit.size() - 5), "|true");

    // The wave ticks on; nothing moves and no input comes back.
    const Point stopped = falling->view().position();
    const double elapsed = round.clock().elapsedTime();
    rig->run(0.5);
    EXPECT_GT(round.clock().elapsedTime(), elapsed);
    EXPECT_EQ(falling->view().position(), stopped);
    round.wakeup(true);
    // Opened by hand, so that the cannon's own gate is not what refuses the shot below: the lost
    // wave has to do that.
    rig->cannon->setCanShoot(true);
    rig->fireAt(rig->center);
    EXPECT_FALSE(round.currentMovingMissile());
    EXPECT_EQ(rig->outcomes, std::vector<std::string>{RoundEventType::WRONG}) << "lost once";
}

TEST_F(RoundTest, ThePenaltysReopeningDoesNothingOnceTheGameIsLost) {
    Round& round = playingWave();
    missOnce();
    missOnce();
    const MissilePtr shot = fire(MissileType::NORMAL_RED);
    // The shot itself is put on the margin, so that one landing brings both the third mistake with
    // its penalty and the loss.
    shot->body().setPosition({5, 282});
    land(shot, clusterMarble(1));  // the third mistake, on the margin
    rig->frame(FRAME);
    ASSERT_TRUE(round.isLost());
    // Runs past the 1.4 s after which the penalty would open the cannon again.
    rig->run(2);
    EXPECT_FALSE(rig->cannon->canShoot());
}

// ---------------------------------------------------------------------------------------------
// The end of a wave

TEST_F(RoundTest, DestroyStopsTheWaveAndResetsItsPartsButLeavesTheMarblesWithThePool) {
    Round& round = playingWave();
    const MissilePtr shot = fire();
    // Taken with a shot in flight. destroy() must leave this count as it is: the marbles lose
    // their bodies' world but stay handed out, so getting them back is not the wave's task.
    const size_t handedOut = rig->pool->handedOutCount();
    round.destroy();
    EXPECT_FALSE(round.ticking());
    EXPECT_EQ(round.world(), nullptr);
    EXPECT_EQ(round.batch(), nullptr);
    EXPECT_TRUE(std::none_of(rig->view.screen->children().begin(), rig->view.screen->children().end(),
                             [](const auto& child) { return std::dynamic_pointer_cast<platform::QuadBatch>(child); }));
    EXPECT_TRUE(round.allMissiles().empty());
    EXPECT_FALSE(round.currentMovingMissile());
    EXPECT_EQ(rig->graph->size(), 0u);
    EXPECT_TRUE(rig->queue->missiles().empty());
    // With the callback left in place, the next shot would call into a destroyed wave.
    EXPECT_FALSE(rig->cannon->onShotCallback());
    EXPECT_EQ(count(cluster->calls, "destroy"), 1u);
    EXPECT_EQ(rig->pool->handedOutCount(), handedOut);
    EXPECT_EQ(shot->body().world(), nullptr);

    const double elapsed = round.clock().elapsedTime();
    rig->run(0.2);
    EXPECT_EQ(round.clock().elapsedTime(), elapsed);
    // A second call must be accepted, as there is nothing left to take apart.
    round.destroy();
}

TEST_F(RoundTest, ResetGameBringsBackTheStartOfAGame) {
    playingWave(4);
    cluster->script.push_back(Removal{{1}, {}});
    land(fire(MissileType::NORMAL_RED), clusterMarble(1));
    // Takes one power-up out of the order. Without this draw the order would still be at its
    // start, and the last check would pass even if resetGame did not touch it.
    MissileTypeCreator::getPowerRandom();
    ASSERT_EQ(Round::currentNumMissilesForPowerup(), 1);
    Round::resetGame();
    EXPECT_EQ(RoundData::level, -1);
    EXPECT_EQ(Round::currentNumMissilesForPowerup(), 0);
    EXPECT_EQ(MissileTypeCreator::getPowerRandom(), MissileType::POWER_BOMB) << "the power-up order from its start";
}

}  // namespace
}  // namespace quintavo
