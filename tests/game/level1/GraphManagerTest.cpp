/*
 * Builds small clusters on the hexagonal lattice and checks which marbles the graph selects for a
 * colour chain, a rainbow, a bomb, a radius blast and the clean-up of detached marbles. A test
 * names marbles by site number: build packs the sites and adds the marbles, a query fills a list,
 * and sitesOf turns that list back into site numbers. The centre is site 0 and is handed to the
 * graph by init before anything else is added. Marbles join in ascending site order unless added
 * later by hand, and several expectations depend on that order.
 */
#include "game/menus/view/types/level1/graph/GraphManager.hpp"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "FakeMissile.hpp"
#include "LoggingFixture.hpp"
#include "errors/KelvornError.hpp"
#include "game/menus/view/types/level1/circle/CirclePacker.hpp"
#include "game/menus/view/types/level1/missile/MissileType.hpp"

namespace quintavo {
namespace {

using platform::Point;

constexpr int32_t RED = MissileType::NORMAL_RED;
constexpr int32_t GREEN = MissileType::NORMAL_GREEN;
constexpr int32_t BLUE = MissileType::NORMAL_BLUE;
constexpr int32_t ROCK = MissileType::ROCK;
constexpr int32_t RAINBOW = MissileType::POWER_RAINBOW;
constexpr int32_t BOMB = MissileType::POWER_BOMB;
constexpr double R = 10;

// Sites of the lattice with the centre at the origin (r = 10):
//   ring 1: 1 (0 deg), 2 (60), 3 (120), 4 (180), 5 (240), 6 (300)
//   ring 2: 7 (0, 4r), 8 (30), 9 (-30), 10 (60, 4r), 11 (90), 12 (120, 4r), 13 (150), 14 (180, 4r),
//           15 (-150), 16 (-120, 4r), 17 (-90), 18 (-60, 4r)
class GraphManagerTest : public test::LoggingFixture {
protected:
    // Starts over with a new graph, so one test can build several clusters. The map is walked by
    // key, so the order in which the cases list their sites has no effect on node order. The
    // shared chain list is left as it was.
    void build(int32_t rings, const std::map<int, int32_t>& typesBySite) {
        sites = CirclePacker::pack({0, 0}, rings, R);
        graph = std::make_unique<GraphManager>();
        bySite.clear();
        bySite[0] = test::makeMissile(MissileType::CENTER, sites[0]);
        graph->init(bySite[0], R);
        for (const auto& [site, type] : typesBySite) add(site, type);
    }
    // Every site of the lattice, with one type.
    void buildFull(int32_t rings, int32_t type) {
        std::map<int, int32_t> all;
        // The expected count includes the centre, so the last marble site is one less than the
        // count; two rings give sites 1 to 18.
        for (int i = 1; i < CirclePacker::expectedCount(rings); ++i) all[i] = type;
        build(rings, all);
    }
    // The site must belong to the rings last packed, because it indexes the site list directly.
    // Using an occupied site replaces the entry in bySite but does not take the earlier marble out
    // of the graph.
    MissilePtr add(int site, int32_t type) {
        bySite[site] = test::makeMissile(type, sites[static_cast<size_t>(site)]);
        graph->addMissile(bySite[site]);
        return bySite[site];
    }
    // Keeps the order of the list, which the bomb and clean-up tests compare. A marble not
    // registered in bySite adds nothing, so the result can be shorter than the list.
    std::vector<int> sitesOf(const MissileList& list) const {
        std::vector<int> result;
        for (const auto& missile : list) {
            for (const auto& [site, m] : bySite) {
                if (m == missile) result.push_back(site);
            }
        }
        return result;
    }
    // Drops order and duplicates, so a test that cares about repeats has to check the list's size
    // as well.
    static std::set<int> asSet(const std::vector<int>& v) { return {v.begin(), v.end()}; }

    std::vector<Point> sites;
    std::unique_ptr<GraphManager> graph;
    std::map<int, MissilePtr> bySite;
    // Passed to the queries as their output and reused between calls; the tests read either this
    // list or the returned one.
    MissileList chain;
};

TEST_F(GraphManagerTest, LatticeNeighboursAreLinkedAndTheCentreIsNeverCrossed) {
    buildFull(2, RED);
    // One link step from a site: its lattice neighbours, the centre left out.
    const std::pair<int, std::set<int>> cases[] = {
        {1, {1, 2, 6, 7, 8, 9}}, {4, {3, 4, 5, 13, 14, 15}}, {7, {1, 7, 8, 9}}, {11, {2, 3, 10, 11, 12}},
    };
    for (const auto& [site, expected] : cases) {
        // A limit of one step turns the bomb query into a neighbour probe. Site 7 is a corner of
        // the outer ring, so besides itself it reaches just 1, 8 and 9.
        EXPECT_EQ(asSet(sitesOf(graph->getBomb(bySite[site], chain, 1))), expected) << "site " << site;
        EXPECT_EQ(sitesOf(chain).front(), site);
    }
}

TEST_F(GraphManagerTest, MarblesAtMostTwoPointTwoRadiiApartAreLinked) {
    // With R = 10 the limit is a gap of 22: the pair at 22 is linked and the one at 22.1 is not.
    // Both stand 100 from the centre, clear of other links.
    for (const auto& [gap, linked] : {std::pair{2.2 * R, true}, std::pair{2.21 * R, false}}) {
        build(1, {});
        const auto a = test::makeMissile(RED, {100, 0});
        const auto b = test::makeMissile(RED, {100 + gap, 0});
        graph->addMissile(a);
        graph->addMissile(b);
        EXPECT_EQ(graph->getChain(b, chain).size(), linked ? 2u : 1u) << gap;
    }
}

TEST_F(GraphManagerTest, ColourChainRunsThroughLinkedMarblesOfTheShotsColourOnly) {
    build(2, {{1, RED}, {2, RED}, {10, RED}, {8, GREEN}, {4, RED}, {3, BLUE}});
    // The shot is added after the cluster, as the newest node, yet it must come first in the
    // chain.
    const auto shot = add(7, RED);
    const auto result = sitesOf(graph->getChain(shot, chain));
    EXPECT_EQ(result.front(), 7);
    // 4 touches the centre and 3, but no red of the chain: the centre does not link colours.
    EXPECT_EQ(asSet(result), (std::set<int>{7, 1, 2, 10}));

    build(2, {{1, RED}, {2, GREEN}});
    EXPECT_EQ(sitesOf(graph->getChain(add(7, RED), chain)), (std::vector<int>{7, 1}));  // a pair, not removed by the caller
    // A marble that was never added has no node to start from, even when it stands on the centre.
    EXPECT_THROW(graph->getChain(test::makeMissile(RED, {0, 0}), chain), KelvornError);
}

TEST_F(GraphManagerTest, RestingRainbowIsAWildcardForTheShotsColour) {
    // Site 7 does not touch 6, so the red at 6 is reached only across the rainbow at 1. The green
    // at 2 touches the same rainbow but stays out, because the wildcard counts as the shot's red.
    build(2, {{1, RAINBOW}, {6, RED}, {2, GREEN}, {3, GREEN}});
    const auto shot = add(7, RED);
    EXPECT_EQ(asSet(sitesOf(graph->getChain(shot, chain))), (std::set<int>{7, 1, 6}));
    EXPECT_EQ(sitesOf(chain).front(), 7);
    // The rainbow still presents itself as a rainbow after the query, so its role as a red does
    // not outlast the search.
    EXPECT_EQ(bySite[1]->externalType(), RAINBOW);
    EXPECT_TRUE(graph->containsRainbow());
}

TEST_F(GraphManagerTest, RainbowShotTakesEveryGroupItTouchesRocksIncluded) {
    struct Case {
        const char* name;
        std::map<int, int32_t> cluster;
        std::set<int> expected;
    };
    // The rainbow lands on site 1, next to 2, 6, 7, 8 and 9. In the last case 10 and 18 come in
    // behind 2 and 6 as members of their colour groups, while the blue at 4 is left out because it
    // touches only the centre. With nothing but the centre beside it, the rainbow does not even
    // list itself.
    const Case cases[] = {
        {"only the centre", {{10, GREEN}, {11, GREEN}}, {}},
        {"one green", {{2, GREEN}}, {1, 2}},
        {"every group touching it",
         {{2, GREEN}, {10, GREEN}, {6, RED}, {18, RED}, {7, ROCK}, {4, BLUE}, {8, BLUE}},
         {1, 2, 10, 6, 18, 7, 8}},
    };
    for (const Case& c : cases) {
        build(2, c.cluster);
        const auto rainbow = add(1, RAINBOW);
        EXPECT_EQ(asSet(sitesOf(graph->getChain(rainbow, chain, true))), c.expected) << c.name;
        // The comparison above goes through a set, which would hide a marble listed twice where
        // two groups meet.
        EXPECT_EQ(chain.size(), c.expected.size()) << c.name << ": each marble once";
        EXPECT_EQ(rainbow->externalType(), RAINBOW);
    }
}

TEST_F(GraphManagerTest, SecondRainbowInTheGraphIsAProgrammingError) {
    build(2, {{1, RAINBOW}, {4, RAINBOW}});
    EXPECT_THROW(graph->getChain(add(7, RED), chain), KelvornError);
    EXPECT_TRUE(logged("[GraphManager] [ERROR] GraphManager-----------ERRRRRRRRRROOOOOOOOOOOOOOOOOOOOOOOORRRRRRRRRRRRRRRR"
                       "!!!!!!!!!!!!!!!!!!!!!!!!!!!!"));
}

TEST_F(GraphManagerTest, BombTakesTwoLinkStepsOfAnyTypeButNeverThroughTheCentre) {
    std::map<int, int32_t> cluster;
    // Odd sites are rocks and even ones green, so the blast has to cross both kinds. Site 1 is
    // left free for the bomb.
    for (int i = 1; i <= 18; ++i) cluster[i] = i % 2 ? ROCK : GREEN;
    cluster.erase(1);
    build(2, cluster);
    const auto bomb = add(1, BOMB);
    // The bomb, its first step, then its second step, each step in node order.
    EXPECT_EQ(sitesOf(graph->getBomb(bomb, chain)), (std::vector<int>{1, 2, 6, 7, 8, 9, 3, 5, 10, 11, 17, 18}));
}

TEST_F(GraphManagerTest, RadiusTakesTheBandAroundTheCentreAtTheMarblesDistance) {
    buildFull(3, GREEN);
    const auto ringOf = [this](const MissilePtr& m) {
        // Distance in marble diameters: 1 for ring 1, about 1.73 and 2 for the sides and corners
        // of ring 2, and about 2.65 to 3 for ring 3. The limits fall between these values.
        const double d = m->body().position().length() / (2 * R);
        return d < 1.5 ? "ring 1" : d < 1.9 ? "ring 2 side" : d < 2.5 ? "ring 2 corner" : "ring 3";
    };
    struct Case {
        int site;
        std::map<std::string, size_t> counts;
    };
    int corner3 = 0;
    // Ring 3 occupies sites 19 to 36. Its corner on the x axis is found by position, so the test
    // does not depend on the numbering inside that ring.
    for (int i = 19; i < 37; ++i) {
        if (Point::distance(sites[static_cast<size_t>(i)], {6 * R, 0}) < 1e-6) corner3 = i;
    }
    // The band reaches farther inwards than outwards. From a ring 2 corner at distance 40 it takes
    // ring 1 at 20 but not the ring 3 sides at about 52.9. The centre is not counted either; it
    // would make ring 1 come to 7.
    const Case cases[] = {
        {2, {{"ring 1", 6}}},
        {8, {{"ring 1", 6}, {"ring 2 side", 6}, {"ring 2 corner", 6}}},
        {10, {{"ring 1", 6}, {"ring 2 side", 6}, {"ring 2 corner", 6}}},
        {corner3, {{"ring 2 corner", 6}, {"ring 3", 18}}},
    };
    for (const Case& c : cases) {
        graph->getRadius(bySite[c.site], chain);
        EXPECT_EQ(chain.front(), bySite[c.site]);
        std::map<std::string, size_t> counts;
        for (const auto& m : chain) ++counts[ringOf(m)];
        EXPECT_EQ(counts, c.counts) << "site " << c.site;
    }
    // The last case selects 6 corners of ring 2 and all 18 marbles of ring 3, hence 24.
    EXPECT_TRUE(logged("[GraphManager] [DEBUG] Radius chain length : 24"));
}

TEST_F(GraphManagerTest, MarblesCutOffFromTheCentreAreRemovedNewestFirst) {
    build(2, {{4, BLUE}, {1, RED}, {7, GREEN}, {8, GREEN}, {9, GREEN}});
    const auto stray = test::makeMissile(GREEN, {0, 500});  // joined where it touched, linked to nothing
    graph->addMissile(stray);
    // Without site 1 the greens at 7, 8 and 9 still hold on to each other but have no path to the
    // centre, so being linked to a neighbour is not enough to stay.
    graph->removeMissiles({bySite[1]});
    MissileList garbage;
    graph->getGarbagedMissiles(garbage);
    ASSERT_EQ(garbage.size(), 4u);
    EXPECT_EQ(garbage[0], stray);
    EXPECT_EQ(sitesOf({garbage[1], garbage[2], garbage[3]}), (std::vector<int>{9, 8, 7}));
    // The blue marble touches only the centre and stays.
    EXPECT_EQ(graph->size(), 2u);
    // The list still held the four marbles from the first call, so an empty result also shows that
    // each call clears it.
    EXPECT_TRUE(graph->getGarbagedMissiles(garbage).empty());

    graph->removeMissiles({bySite[4], bySite[0]});  // the centre is never removed
    EXPECT_EQ(graph->size(), 1u);
    EXPECT_TRUE(graph->getGarbagedMissiles(garbage).empty());
}

TEST_F(GraphManagerTest, TypeSurveyListsEachTypeOnceInNodeOrder) {
    build(2, {{1, RED}, {2, ROCK}, {3, RED}, {4, GREEN}});
    // The centre counts as a type and comes first because it is the first node; the second red
    // adds no entry.
    EXPECT_EQ(graph->getInternalMissileTypes(), (std::vector<int32_t>{MissileType::CENTER, RED, ROCK, GREEN}));
    EXPECT_FALSE(graph->containsRainbow());
    add(5, RAINBOW);
    EXPECT_FALSE(graph->containsRainbow());  // only a survey updates the flag
    EXPECT_EQ(graph->getInternalMissileTypes().back(), RAINBOW);
    EXPECT_TRUE(graph->containsRainbow());

    graph->destroy();
    EXPECT_EQ(graph->size(), 0u);
    EXPECT_FALSE(graph->containsRainbow());
    // After destroy the graph can be set up again with the same marbles, and the survey shows
    // nothing left over from before.
    graph->init(bySite[0], R);
    graph->addMissile(bySite[1]);
    EXPECT_EQ(graph->getInternalMissileTypes(), (std::vector<int32_t>{MissileType::CENTER, RED}));
}

}  // namespace
}  // namespace quintavo
