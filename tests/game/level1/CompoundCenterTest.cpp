/*
 * Fires fake marbles at a cluster and checks where they stick, how the cluster turns and which
 * marbles leave it. build() fills chosen sites, shot() makes a flying marble and hit() reports its
 * contact to the cluster. The cluster snaps the marble onto a free site, updates the graph,
 * returns the matched and cut-off marbles, and may start a turn that advanceTime() carries out.
 * Matched marbles leave the graph at once but stay in the cluster until
 * removeMissilesFromPhysics() releases them.
 */
#include "game/menus/view/types/level1/circle/CompoundCenter.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <numbers>

#include "FakeMissile.hpp"
#include "LoggingFixture.hpp"
#include "PlayFakes.hpp"
#include "game/menus/view/types/level1/circle/CirclePacker.hpp"
#include "game/menus/view/types/level1/graph/GraphManager.hpp"
#include "game/menus/view/types/level1/missile/MissileTypeCreator.hpp"
#include "platform/physics/PhysicsWorld.hpp"

namespace quintavo {
namespace {

using platform::Point;
using test::FakeMissile;

constexpr int32_t RED = MissileType::NORMAL_RED;
constexpr int32_t GREEN = MissileType::NORMAL_GREEN;
constexpr int32_t PINK = MissileType::NORMAL_PINK;
constexpr double R = 10;
constexpr double S = 1.5;
const Point C{240, 400};

double radians(double degrees) { return degrees * std::numbers::pi / 180; }

// Sites around C with r = 10: ring 1 at 20 px, site 1 to the right, then clockwise on the screen
// every 60 degrees; site 7 is 40 px to the right.
class CompoundCenterTest : public test::LoggingFixture {
protected:
    void SetUp() override {
        LoggingFixture::SetUp();
        // The creator's state is static, so it is reset before each test to keep marble types from
        // an earlier one out.
        MissileTypeCreator::reset();
        MissileTypeCreator::initialize(14, true);
        sites = CirclePacker::pack(C, 2, R);
    }
    // Fills the given sites in ascending order, because the map is sorted, after the centre marble
    // at index 0. Calling it again replaces graph, cluster and marbles, which lets one test start
    // over several times.
    void build(const std::map<int, int32_t>& typesBySite) {
        graph = std::make_shared<GraphManager>();
        cluster = std::make_unique<CompoundCenter>(graph, std::make_shared<test::FixedScale>(S),
                                                   std::make_shared<test::FixedRadiusPool>(R), nullptr);
        MissileList marbles{test::makeMissile(MissileType::CENTER, C)};
        graph->init(marbles[0], R);
        // This map keeps its own pointers, so a test can still examine marbles after the cluster
        // has let them go.
        bySite.clear();
        bySite[0] = std::static_pointer_cast<FakeMissile>(marbles[0]);
        for (const auto& [site, type] : typesBySite) {
            bySite[site] = test::makeMissile(type, sites[static_cast<size_t>(site)]);
            marbles.push_back(bySite[site]);
        }
        cluster->init(sites, marbles);
    }
    std::shared_ptr<FakeMissile> shot(int32_t type, Point offset) {
        auto m = test::makeMissile(type, C + offset);
        m->flying(-90);  // straight up the screen
        return m;
    }
    const ICompoundData& hit(const std::shared_ptr<FakeMissile>& m, bool isMistake = false) {
        // The contact is reported with the centre marble wherever the shot is, so the tests choose
        // the site through the shot's position alone. The result is a reference, and the tests
        // read it before the next hit or rebuild.
        return cluster->onMissileHit(m, bySite[0], isMistake);
    }
    static Point relative(const MissilePtr& m) { return m->body().position() - C; }
    static void expectAt(const MissilePtr& m, Point offset, const char* what) {
        EXPECT_NEAR(relative(m).x, offset.x, 1e-6) << what;
        EXPECT_NEAR(relative(m).y, offset.y, 1e-6) << what;
    }

    std::vector<Point> sites;
    std::shared_ptr<GraphManager> graph;
    std::unique_ptr<CompoundCenter> cluster;
    std::map<int, std::shared_ptr<FakeMissile>> bySite;
};

TEST_F(CompoundCenterTest, ShotSnapsOntoTheNearestFreeSiteOfTheTurnedLattice) {
    build({{1, RED}, {2, GREEN}, {3, GREEN}, {4, GREEN}, {5, GREEN}, {6, GREEN}});
    // The shot lies just beside site 7, which is 40 px right of the centre, and is pulled exactly
    // onto it.
    auto first = shot(GREEN, {41, 1});
    hit(first);
    expectAt(first, {40, 0}, "beside site 1");
    EXPECT_TRUE(logged("[CompoundCenter] [DEBUG] Pos set  (x=280, y=400)"));
    EXPECT_EQ(first->body().compound(), &cluster->compound());
    EXPECT_EQ(cluster->missiles().back(), first);

    // Turned by 30 degrees, the sites around site 1 are turned with it.
    cluster->rotateBy(30);
    cluster->advanceTime(1);
    EXPECT_NEAR(cluster->totalRotationInRadians(), radians(30), 1e-12);
    const Point site1 = relative(bySite[1]);
    auto second = shot(GREEN, site1 + Point{20, 0});
    hit(second);
    const Point d = relative(second) - site1;
    EXPECT_NEAR(d.length(), 20, 1e-6);
    // The lattice looks the same every 60 degrees, so the remainder of 60 leaves just its turn, 30
    // here. Adding 360 first keeps a negative angle from giving a negative remainder.
    const double angle = std::fmod(std::atan2(d.y, d.x) * 180 / std::numbers::pi + 360, 60.0);
    EXPECT_NEAR(angle, 30, 1e-6);
}

TEST_F(CompoundCenterTest, SearchWidensFourTimesThenTheShotStaysWhereItTouched) {
    struct Case {
        double gap;  // from site 1's centre
        bool snapped;
    };
    // The shots stand 50, 68 and 70 px right of the centre, so the free site at 40 px is 10, 28
    // and 30 px away. The last is just beyond the widest search.
    for (const Case c : {Case{30, true}, Case{48, true}, Case{50, false}}) {
        build({{1, RED}});
        auto m = shot(GREEN, {20 + c.gap, 0});
        hit(m);
        if (c.snapped) {
            expectAt(m, {40, 0}, "snapped");
        } else {
            expectAt(m, {20 + c.gap, 0}, "where it touched");
            EXPECT_TRUE(logged("[CompoundCenter] [WARNING] Unable to find best spot!!!"));
        }
        // The count is the centre, the marble on site 1 and the shot.
        EXPECT_EQ(cluster->missiles().size(), 3u) << "it joins the cluster either way";
    }
}

TEST_F(CompoundCenterTest, SpinFollowsTheShotsPushOnTheCluster) {
    struct Case {
        const char* name;
        Point image;
        double direction;  // degrees, measured towards the screen's y axis
        double spin;       // degrees
    };
    // The body starts at the same place in all cases, so the differences in spin come from the
    // image's position and the flight direction. In the second case the shot does not head for the
    // centre, but its image is directly above it and there is no turn. A negative spin is
    // counterclockwise on the screen.
    const Case cases[] = {
        {"straight at the centre", {100, 0}, 180, 0},
        {"above the centre", {0, -100}, 10, 0},
        {"right of the centre, 10 degrees above straight left", {100, 0}, 190, -30},
        {"same from the other side", {-100, 0}, -10, 30},
    };
    for (const Case& c : cases) {
        build({{1, RED}, {4, GREEN}});
        auto m = shot(GREEN, {41, 1});
        m->image.at = C + c.image;
        m->flying(c.direction);
        hit(m);
        // The turn takes a hundredth of its angle as time, so 30 degrees last 0.3.
        const double duration = std::abs(c.spin) / 100;
        cluster->advanceTime(duration / 2);
        // Halfway through, a cubic ease-out has covered 1 - 0.5 x 0.5 x 0.5 = 0.875 of the way, or
        // 26.25 of 30 degrees.
        EXPECT_NEAR(cluster->rotationProgress, c.spin * (1 - 0.125), 1e-9) << c.name << ": easing out";
        // The extra time shows that the turn ends at its goal and does not run on.
        cluster->advanceTime(duration / 2 + 1);
        EXPECT_NEAR(cluster->totalRotationInRadians(), radians(c.spin), 1e-12) << c.name;
        const Point site1 = relative(bySite[1]);
        EXPECT_NEAR(site1.x, 20 * std::cos(radians(c.spin)), 1e-6) << c.name;
        EXPECT_NEAR(site1.y, 20 * std::sin(radians(c.spin)), 1e-6) << c.name;
    }
}

TEST_F(CompoundCenterTest, NewHitDropsTheTurnInProgressAndPowerupsStopIt) {
    build({{1, RED}, {4, GREEN}});
    auto first = shot(GREEN, {41, 1});
    first->image.at = C + Point{100, 0};
    first->flying(190);  // a -30 degree spin
    hit(first);
    // Half of the 0.3 that the turn lasts, so the easing has brought it to -26.25 of -30 degrees.
    cluster->advanceTime(0.15);
    const double turned = cluster->totalRotationInRadians();
    EXPECT_NEAR(turned, radians(-26.25), 1e-12);

    auto second = shot(GREEN, {-41, 1});
    second->image.at = C + Point{-100, 0};
    second->flying(-10);  // a +30 degree spin, from where the cluster stands now
    hit(second);
    const Point d = relative(second) - relative(bySite[4]);
    // A turn of -26.25 degrees leaves 33.75 as the remainder of 60.
    EXPECT_NEAR(std::fmod(std::atan2(d.y, d.x) * 180 / std::numbers::pi + 360, 60.0), 60 - 26.25, 1e-6)
        << "the snap uses the present turn";
    cluster->advanceTime(5);
    // The 3.75 degrees still missing from the first turn are dropped, so the total is -26.25 + 30
    // = 3.75 and not 0.
    EXPECT_NEAR(cluster->totalRotationInRadians(), turned + radians(30), 1e-12);

    for (const int32_t power : {MissileType::POWER_BOMB, MissileType::POWER_RADIUS}) {
        cluster->rotateBy(90);
        cluster->advanceTime(0.2);
        const double before = cluster->totalRotationInRadians();
        auto p = shot(power, {0, 45});
        p->image.at = C + Point{100, 0};
        // With this image and direction a normal marble would start a -30 degree spin; a power
        // marble adds none and also ends the 90 degree turn under way.
        p->flying(190);
        hit(p);
        cluster->advanceTime(2);
        EXPECT_NEAR(cluster->totalRotationInRadians(), before, 1e-12) << power;
        // The bomb's image is hidden as soon as it hits, while the other power marble stays
        // visible.
        EXPECT_EQ(p->image.shown, power != MissileType::POWER_BOMB) << power;
    }
}

TEST_F(CompoundCenterTest, GroupOfThreeGoesWithTheMarblesItCutsOffAndAPairStays) {
    build({{1, RED}, {2, RED}, {7, GREEN}, {3, GREEN}});
    auto pair = shot(GREEN, {-21, -1});  // lands on site 4, beside the green of site 3: a pair
    const ICompoundData& none = hit(pair);
    expectAt(pair, sites[4] - C, "site 4");
    EXPECT_EQ(cluster->missiles().back(), pair);
    // Without a match both lists are absent, which is different from being present but empty.
    EXPECT_FALSE(none.chainedMissiles().has_value());
    EXPECT_FALSE(none.garbagedMissiles().has_value());
    EXPECT_EQ(none.missileInitialType(), GREEN);

    auto red = shot(RED, {12, -22});  // snaps onto site 6's place, beside site 1 and the centre
    const ICompoundData& data = hit(red);
    expectAt(red, sites[6] - C, "site 6");
    ASSERT_TRUE(data.chainedMissiles().has_value());
    // The red on site 6 touches site 1, which touches site 2, and that makes three. The green on
    // site 7 was joined to the rest through site 1 alone, so it is cut off.
    EXPECT_EQ(data.chainedMissiles()->size(), 3u);
    EXPECT_EQ(data.chainedMissiles()->front(), red);
    EXPECT_EQ(*data.garbagedMissiles(), (MissileList{bySite[7]}));
    // Removed from the graph (the centre and the green pair are left), still in the
    // cluster until they are released.
    EXPECT_EQ(graph->size(), 3u);
    // The centre, the four marbles built in and the two shots make seven; the graph has already
    // lost the three reds and the cut-off green.
    EXPECT_EQ(cluster->missiles().size(), 7u);
    // The last reds have gone from the graph, so green is the one normal type left.
    EXPECT_EQ(MissileTypeCreator::currentNormals(), std::vector<int32_t>{GREEN});
}

TEST_F(CompoundCenterTest, PlusMarbleTurnsNormalAndPenaltyMarbleIsNeverMatched) {
    build({{1, PINK}, {2, PINK}});
    auto plus = shot(MissileType::PLUS_PINK, {41, 1});
    const ICompoundData& data = hit(plus);
    // The type is recorded before the marble turns into a plain pink. The change has to come
    // before the matching, or the two pinks beside it would not make three.
    EXPECT_EQ(data.missileInitialType(), MissileType::PLUS_PINK);
    EXPECT_EQ(plus->type(), PINK);
    EXPECT_EQ(plus->externalType(), PINK);
    ASSERT_TRUE(data.chainedMissiles().has_value());
    EXPECT_EQ(data.chainedMissiles()->size(), 3u);

    build({{1, RED}, {2, RED}});
    cluster->rotateBy(90);
    cluster->advanceTime(0.1);
    const double turned = cluster->totalRotationInRadians();
    // Doubling the turned offset of site 1 gives the present place of site 7, 40 px out. The
    // marble touches a pair of reds there, so it is the mistake flag alone that prevents a match.
    auto penalty = shot(RED, relative(bySite[1]) * 2);
    const ICompoundData& result = hit(penalty, true);
    EXPECT_FALSE(result.chainedMissiles().has_value());
    EXPECT_EQ(graph->size(), 4u);
    cluster->advanceTime(1);
    // The hit also ended the 90 degree turn, so further time changes nothing.
    EXPECT_EQ(cluster->totalRotationInRadians(), turned);
}

TEST_F(CompoundCenterTest, RainbowOpensTheGateWhenItGoesAndKeepsItClosedWhenItStays) {
    MissileTypeCreator::rainbowCanBeUsed = false;
    build({{1, GREEN}, {2, GREEN}, {4, RED}});
    // The rainbow takes site 7 and joins the two greens through site 1, which makes a group of
    // three.
    auto taking = shot(MissileType::POWER_RAINBOW, {41, 1});
    const ICompoundData& data = hit(taking);
    ASSERT_TRUE(data.chainedMissiles().has_value());
    EXPECT_EQ(data.chainedMissiles()->size(), 3u);
    EXPECT_TRUE(MissileTypeCreator::rainbowCanBeUsed);

    MissileTypeCreator::rainbowCanBeUsed = false;
    build({{3, GREEN}, {4, RED}, {5, GREEN}});
    // It snaps onto site 1, whose neighbours on sites 2, 6 and 7 are vacant, so there is no colour
    // to match.
    auto staying = shot(MissileType::POWER_RAINBOW, {21, 1});  // beside the centre only
    const ICompoundData& empty = hit(staying);
    // Unlike an ordinary marble without a match, a rainbow gives lists that are present but empty,
    // so code reading the result has to check for both.
    ASSERT_TRUE(empty.chainedMissiles().has_value());
    EXPECT_TRUE(empty.chainedMissiles()->empty());
    EXPECT_TRUE(empty.garbagedMissiles()->empty());
    EXPECT_FALSE(MissileTypeCreator::rainbowCanBeUsed);
    EXPECT_TRUE(graph->containsRainbow());
}

TEST_F(CompoundCenterTest, ReleasedMarblesBurstUpAlternatelyRightAndLeftAndFall) {
    build({{1, RED}, {2, RED}, {3, RED}, {4, RED}, {5, RED}, {6, GREEN}});
    platform::PhysicsWorld world({0, 450 * S}, 20 * S);
    // Released marbles pass into the world that holds the compound, so the compound has to be
    // added first.
    world.add(cluster->compound());
    MissileList released{bySite[1], bySite[2], bySite[3], bySite[4], bySite[5]};
    // The marbles are made faint here so that the opacity check below shows the release restoring
    // them to 1.
    for (auto& m : released) m->view().setAlpha(0.4);
    cluster->removeMissilesFromPhysics(released);
    EXPECT_TRUE(logged("[CompoundCenter] [DEBUG] removeMissilesFromPhysics " + bySite[1]->toString() + "," +
                       bySite[2]->toString() + "," + bySite[3]->toString() + "," + bySite[4]->toString() + "," +
                       bySite[5]->toString()));
    for (size_t k = 0; k < released.size(); ++k) {
        const auto& m = *std::static_pointer_cast<FakeMissile>(released[k]);
        const Point v = m.body().velocity();
        // Even positions in the list go right and odd ones left. The speed is 150 to 250 times the
        // scale, so 225 to 375 here, and the small margin allows for rounding.
        if (k % 2 == 0) {
            EXPECT_GE(v.x, 150 * S - 1e-3) << k;
            EXPECT_LE(v.x, 250 * S + 1e-3) << k;
        } else {
            EXPECT_LE(v.x, -150 * S + 1e-3) << k;
            EXPECT_GE(v.x, -250 * S - 1e-3) << k;
        }
        EXPECT_LE(v.y, -150 * S + 1e-3) << k;
        EXPECT_TRUE(m.heavy);
        EXPECT_EQ(m.image.opacity, 1);
        // The body leaves the compound but not the world, which is what lets gravity pull it down.
        EXPECT_EQ(m.body().compound(), nullptr);
        EXPECT_EQ(m.body().world(), &world);
    }
    EXPECT_EQ(cluster->missiles().size(), 2u);
    EXPECT_EQ(cluster->compound().size(), 2u);
    EXPECT_FALSE(cluster->isEmpty());
    // These 150 steps make 2.5 seconds, enough for the marbles to rise, turn over and fall past y
    // = 800.
    for (int i = 0; i < 150; ++i) world.step(1.0 / 60, 5, 5);
    for (const auto& m : released) EXPECT_GT(m->body().position().y, 800) << m->toString();

    cluster->removeMissilesFromPhysics({bySite[6]});
    // A cluster counts as empty when the centre marble is all that is left.
    EXPECT_TRUE(cluster->isEmpty());
    cluster->destroy();
    EXPECT_EQ(bySite[0]->body().world(), nullptr);
}

TEST_F(CompoundCenterTest, FirstTurnIsARandomAngleFrom180To270AfterAShortDelay) {
    build({{1, RED}});
    // The scripted random value 0.5 picks the middle of the range: 180 + 0.5 x 90 = 225 degrees.
    script({0.5});
    cluster->initialRotate();
    // Nothing has moved after 0.05. The turn then needs 225 / 100 = 2.25, so it is still short of
    // its goal at 2.25 and complete at 2.3.
    cluster->advanceTime(0.05);
    EXPECT_EQ(cluster->totalRotationInRadians(), 0);
    cluster->advanceTime(2.2);
    EXPECT_LT(cluster->totalRotationInRadians(), radians(225));
    cluster->advanceTime(0.05);
    EXPECT_NEAR(cluster->totalRotationInRadians(), radians(225), 1e-12);
    // Stopping a turn that has already finished has to leave the reached angle alone.
    cluster->stopRotation();
    cluster->advanceTime(1);
    EXPECT_NEAR(cluster->totalRotationInRadians(), radians(225), 1e-12);
}

}  // namespace
}  // namespace quintavo
