/*
 * Checks the shape and the drawing of lightning bolts, with seeded random numbers so that a run
 * can be repeated exactly. Each drawInto() makes a new path, which the bolt keeps for path(), and
 * adds its vertices to a mesh that the caller clears. A test therefore draws first and looks at
 * the path or the mesh afterwards.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "platform/display/DisplayScene.hpp"
#include "platform/display/Mesh.hpp"
#include "platform/lightning/LightningBolt.hpp"

namespace quintavo::platform {
namespace {

// A repeatable stream of uniform reals in [0, 1).
LightningBolt::Random seeded(uint64_t seed) {
    // Shared so that copies of the returned function go on in one stream instead of each starting
    // over.
    auto engine = std::make_shared<std::mt19937_64>(seed);
    // Keeps the top 53 bits, as many as a double holds exactly, and scales them by 2 to the power
    // of -53. The largest result is just below 1, so 1 itself is never returned.
    return [engine] { return static_cast<double>((*engine)() >> 11) * 0x1.0p-53; };
}

// How far the main line strays from the straight way at most.
double largestStray(const LightningBolt& bolt) {
    const Point way = bolt.to() - bolt.from();
    const double length = way.length();
    double most = 0;
    for (const Point& p : bolt.path()) {
        const Point d = p - bolt.from();
        // The cross product divided by the length is the distance from the straight line: for a
        // way of (300, 0) and a point at (100, 5) it is 1500 / 300 = 5. The endpoints must differ,
        // or this divides by zero.
        most = std::max(most, std::fabs(d.x * way.y - d.y * way.x) / length);
    }
    return most;
}

TEST(LightningBoltTest, EveryShapeRunsFromOneEndpointToTheOther) {
    struct Case {
        Point from;
        Point to;
    };
    // Besides an ordinary bolt: one of no length, one 3 long and one over 10000 long.
    for (const Case c : {Case{{10, 10}, {200, 40}}, Case{{50, 50}, {50, 50}}, Case{{0, 0}, {0, 3}},
                         Case{{-100, 0}, {5000, 9000}}}) {
        LightningBolt bolt(c.from, c.to, 0xDDEEFF, LightningStyle::discharge(), 1.5, seeded(7));
        const auto mesh = Mesh::create();
        for (int frame = 0; frame < 3; ++frame) {
            mesh->clear();
            bolt.drawInto(*mesh);
            ASSERT_GE(bolt.path().size(), 2u);
            EXPECT_EQ(bolt.path().front(), c.from);
            EXPECT_EQ(bolt.path().back(), c.to);
            // A line of n segments has n + 1 points.
            EXPECT_LE(bolt.path().size(), static_cast<size_t>(LightningBolt::MAX_SEGMENTS) + 1);
        }
    }
}

TEST(LightningBoltTest, EachDrawMakesANewShapeSoTheBoltFlickers) {
    LightningBolt bolt({0, 0}, {300, 0}, 0xDDEEFF, LightningStyle::discharge(), 1, seeded(3));
    const auto mesh = Mesh::create();
    bolt.drawInto(*mesh);
    const std::vector<Point> first = bolt.path();
    bolt.drawInto(*mesh);
    EXPECT_NE(bolt.path(), first);
    EXPECT_GT(largestStray(bolt), 1) << "the line is jagged, not straight";
}

TEST(LightningBoltTest, ThicknessAndJaggednessGrowWithTheScale) {
    const auto widthOf = [](const Mesh& mesh) {
        // The first two vertices are the two edges of the glow where the bolt starts.
        const Vertex& a = mesh.vertexAt(0);
        const Vertex& b = mesh.vertexAt(1);
        return std::hypot(a.x - b.x, a.y - b.y);
    };
    // Both bolts get the same seed and so the same random numbers, which leaves scale and distance
    // as the only differences.
    LightningBolt small({0, 0}, {400, 0}, 0xFFFFFF, LightningStyle::discharge(), 1, seeded(11));
    LightningBolt large({0, 0}, {800, 0}, 0xFFFFFF, LightningStyle::discharge(), 2, seeded(11));
    const auto smallMesh = Mesh::create();
    const auto largeMesh = Mesh::create();
    small.drawInto(*smallMesh);
    large.drawInto(*largeMesh);
    // Twice the scale along twice the way: the same shape, twice as large in every direction.
    EXPECT_NEAR(largestStray(large), 2 * largestStray(small), 1e-6);
    EXPECT_NEAR(widthOf(*largeMesh), 2 * widthOf(*smallMesh), 1e-3);
}

TEST(LightningBoltTest, ManyBoltsInOneMeshTakeOneDrawCallAndATransparentBoltDrawsNothing) {
    test::DisplayScene scene(64, 64);
    const auto mesh = Mesh::create();
    scene.stage->addChild(mesh);
    std::vector<std::unique_ptr<LightningBolt>> bolts;
    for (const Point to : {Point{60, 4}, Point{60, 32}, Point{4, 60}}) {
        bolts.push_back(std::make_unique<LightningBolt>(Point{4, 4}, to, 0xDDEEFF, LightningStyle::discharge(), 1,
                                                        seeded(5)));
        bolts.back()->drawInto(*mesh);
    }
    // render() returns the number of draw calls, one here for three bolts.
    EXPECT_EQ(scene.render(), 1);
    EXPECT_NE(scene.rgb(4, 4), 0u) << "lit where the bolts start";

    // Bolts add to what the mesh already holds; without clearing, the three drawn above would
    // still be counted below.
    mesh->clear();
    bolts[0]->setAlpha(0);
    bolts[0]->drawInto(*mesh);
    EXPECT_EQ(mesh->numVertices(), 0u);
    EXPECT_EQ(scene.render(), 0);
}

}  // namespace
}  // namespace quintavo::platform
