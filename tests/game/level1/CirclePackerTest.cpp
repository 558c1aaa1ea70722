/*
 * Checks that CirclePacker::pack returns the centre followed by rings of a hexagonal lattice, with
 * neighbouring sites two radii apart. The tests cover the number of sites, their distances, the
 * exact order of the first two rings and the log lines about duplicates. A last test covers
 * getRoundLocations, which places six points around a centre from a starting angle.
 */
#include "game/menus/view/types/level1/circle/CirclePacker.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "LoggingFixture.hpp"

namespace quintavo {
namespace {

using platform::Point;

class CirclePackerTest : public test::LoggingFixture {};

double degreesOf(Point p) { return std::atan2(p.y, p.x) * 180 / std::numbers::pi; }

TEST_F(CirclePackerTest, RingsGiveTheLatticeCountsWithoutDuplicates) {
    struct Case {
        int32_t rings;
        size_t points;
        const char* lastLog;
    };
    // A full lattice of n rings has 1 + 3n(n + 1) sites, so 4 rings give 61. Asking for 0 rings
    // still gives the first ring, 7 sites.
    const Case cases[] = {{0, 7, "removed duplicates 0 in "}, {1, 7, "No duplicates"},  {2, 19, "No duplicates"},
                          {3, 37, "No duplicates"},           {4, 61, "No duplicates"}, {5, 91, "removed duplicates 0 in "}};
    const double r = 13;
    for (const Case& c : cases) {
        // Cleared for each case, so that front() and back() belong to this call.
        logging.lines().clear();
        const auto points = CirclePacker::pack({100, 200}, c.rings, r);
        EXPECT_EQ(points.size(), c.points) << c.rings << " rings";
        EXPECT_EQ(points.front(), (Point{100, 200}));
        for (size_t i = 0; i < points.size(); ++i) {
            for (size_t j = 0; j < i; ++j) ASSERT_GE(Point::distance(points[i], points[j]), r / 10) << i << " " << j;
        }
        ASSERT_FALSE(logging.lines().empty());
        EXPECT_EQ(logging.lines().back().rfind("[CirclePacker] [DEBUG] " + std::string(c.lastLog), 0), 0u) << logging.lines().back();
        EXPECT_EQ(logging.lines().front().rfind("[CirclePacker] [WARNING] creating first round missiles in ", 0), 0u);
    }
}

TEST_F(CirclePackerTest, SitesComeRingByRingAtTheirLatticeDistances) {
    const auto points = CirclePacker::pack({0, 0}, 4, 1);
    // Ring n holds 6n sites between n x 2r x cos(30 degrees) and n x 2r from the centre.
    size_t index = 1;
    for (int ring = 1; ring <= 4; ++ring) {
        for (int k = 0; k < 6 * ring; ++k, ++index) {
            const double d = points[index].length();
            EXPECT_LE(d, 2.0 * ring + 1e-9) << index;
            EXPECT_GE(d, 2.0 * ring * std::sqrt(3.0) / 2 - 1e-9) << index;
        }
    }
    // Every site has its nearest neighbour exactly one lattice step away.
    for (size_t i = 1; i < points.size(); ++i) {
        double nearest = 1e9;
        for (size_t j = 0; j < points.size(); ++j) {
            if (j != i) nearest = std::min(nearest, Point::distance(points[i], points[j]));
        }
        EXPECT_NEAR(nearest, 2.0, 1e-9) << i;
    }
}

TEST_F(CirclePackerTest, FirstTwoRingsComeInTheirFixedOrder) {
    const auto points = CirclePacker::pack({0, 0}, 2, 1);
    const double s = 2 * std::sqrt(3.0);
    // Pairs of angle and distance, where s = 4 x cos(30 degrees), about 3.46. The order is not a
    // plain sweep: in ring 2 the site at -30 comes third, before 60.
    const std::pair<double, double> expected[] = {
        {0, 2},    {60, 2},   {120, 2}, {180, 2},  {-120, 2}, {-60, 2},  // ring 1
        {0, 4},    {30, s},   {-30, s}, {60, 4},   {90, s},   {120, 4},  {150, s},
        {180, 4},  {-150, s}, {-120, 4}, {-90, s}, {-60, 4},             // ring 2
    };
    ASSERT_EQ(points.size(), 19u);
    for (size_t i = 0; i < 18; ++i) {
        double angle = degreesOf(points[i + 1]);
        // atan2 may give -180 or 180 for the same direction, depending on the sign of a tiny y, so
        // both are read as 180.
        if (std::abs(std::abs(angle) - 180) < 1e-6) angle = 180;
        EXPECT_NEAR(angle, expected[i].first, 1e-6) << "site " << i + 1;
        EXPECT_NEAR(points[i + 1].length(), expected[i].second, 1e-9) << "site " << i + 1;
    }
}

TEST_F(CirclePackerTest, SixNeighbourPointsTurnWithTheRotation) {
    const auto points = CirclePacker::getRoundLocations(0, 2, {0, 0});
    // 1.732 is the square root of 3 cut to three places, hence the looser tolerance.
    const Point expected[] = {{2, 0}, {1, 1.732}, {-1, 1.732}, {-2, 0}, {-1, -1.732}, {1, -1.732}};
    ASSERT_EQ(points.size(), 6u);
    for (size_t k = 0; k < 6; ++k) {
        EXPECT_NEAR(points[k].x, expected[k].x, 1e-3) << k;
        EXPECT_NEAR(points[k].y, expected[k].y, 1e-3) << k;
    }
    // A quarter turn moves the first point from (2, 0) to (0, 2), and the centre (10, 20) makes it
    // (10, 22).
    const auto turned = CirclePacker::getRoundLocations(std::numbers::pi / 2, 2, {10, 20});
    EXPECT_NEAR(turned[0].x, 10, 1e-12);
    EXPECT_NEAR(turned[0].y, 22, 1e-12);
}

}  // namespace
}  // namespace quintavo
