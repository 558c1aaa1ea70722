// The play's hot paths on the largest cluster of the difficulty curve (4 rings, 61 marbles):
// one hit (snap, match, cut-off sweep, removal and release) and one physics step with a marble
// in flight while the cluster turns.
#include <benchmark/benchmark.h>

#include <memory>

#include "../tests/game/level1/FakeMissile.hpp"
#include "../tests/game/level1/PlayFakes.hpp"
#include "AppSettings.hpp"
#include "game/menus/view/types/level1/circle/CirclePacker.hpp"
#include "game/menus/view/types/level1/circle/CompoundCenter.hpp"
#include "game/menus/view/types/level1/graph/GraphManager.hpp"
#include "game/menus/view/types/level1/missile/MissileTypeCreator.hpp"
#include "game/menus/view/types/level1/physics/CollisionCategories.hpp"
#include "game/menus/view/types/level1/physics/CollisionCategoryName.hpp"
#include "game/menus/view/types/level1/physics/ContactListener.hpp"
#include "game/menus/view/types/level1/physics/WallNormal.hpp"
#include "game/menus/view/types/level1/physics/WallUp.hpp"
#include "game/menus/view/types/level1/round/RoundData.hpp"
#include "loggers/LoggerFactory.hpp"
#include "utils/random/RandomSource.hpp"

namespace quintavo {
namespace {

using platform::Point;

constexpr int32_t LEVEL = 18;
constexpr double S = 1.5;
constexpr double R = 13.5;
const Point CENTRE{240, 450};

// Index 0 is left out because it holds the centre marble, so the list needs at least two points.
// On equal distances the lower index wins, as only a strictly smaller distance replaces the best.
size_t nearestTo(const std::vector<Point>& points, Point p) {
    size_t best = 1;
    for (size_t i = 1; i < points.size(); ++i) {
        if (Point::distance(points[i], p) < Point::distance(points[best], p)) best = i;
    }
    return best;
}

// Seen from a point a million units to the right, the nearest marble is in effect the one with the
// largest x. Among marbles with equal x, the one closest to the centre's height wins.
size_t outermostRight(const std::vector<Point>& points) { return nearestTo(points, points[0] + Point{1e6, 0}); }

// A complete cluster ready to be hit. The points and marbles lists run in parallel, with the
// centre at index 0 and marble i standing at point i.
struct Wave {
    std::shared_ptr<GraphManager> graph = std::make_shared<GraphManager>();
    std::unique_ptr<CompoundCenter> cluster;
    std::vector<Point> points;
    MissileList marbles;

    // singleColour: every marble of one colour, so a hit takes the whole cluster.
    explicit Wave(bool singleColour) {
        // Seeded before the types are drawn, so every Wave gets the same colours and the passes
        // measure the same work.
        RandomSource::global().seed(18);
        MissileTypeCreator::reset();
        MissileTypeCreator::initialize(LEVEL, true);
        points = CirclePacker::pack(CENTRE, RoundData::GET_NUM_LINES(true, LEVEL), R);
        std::vector<int32_t> types;
        // The centre takes no random type, so this list is one shorter than the points: 61 points
        // need 60 types, and the type of point i is at i - 1.
        MissileTypeCreator::getNormalRandomBulk(LEVEL, static_cast<int32_t>(points.size()) - 1, types, true);
        marbles.push_back(test::makeMissile(MissileType::CENTER, points[0]));
        // The outermost marble on the right and the one inside it share the shot's colour.
        const size_t outer = outermostRight(points);
        types[outer - 1] = MissileType::NORMAL_RED;
        // Looks for the marble nearest to a spot 27 units (2 * R) left of the outer one, which is
        // its inner neighbour in the same row. With the shot, that makes three reds next to each
        // other.
        types[nearestTo(points, points[outer] - Point{2 * R, 0}) - 1] = MissileType::NORMAL_RED;
        for (size_t i = 1; i < points.size(); ++i) {
            marbles.push_back(test::makeMissile(singleColour ? MissileType::NORMAL_RED : types[i - 1], points[i]));
        }
        graph->init(marbles[0], R);
        // No entry animation: the benchmark starts with the marbles in place.
        cluster = std::make_unique<CompoundCenter>(graph, std::make_shared<test::FixedScale>(S),
                                                   std::make_shared<test::FixedRadiusPool>(R), nullptr);
        // Needs both lists filled and in the same order, and the graph already started from the
        // centre marble.
        cluster->init(points, marbles);
    }
};

// A red shot landing beside the outermost marble on the right.
std::shared_ptr<test::FakeMissile> shotAt(const Wave& wave) {
    const size_t outer = outermostRight(wave.points);
    // The shot stands 28 units to the right and 1 down, just over the 27 at which two marbles
    // touch, so it is beside the outer marble without overlapping it.
    auto shot = test::makeMissile(MissileType::NORMAL_RED, wave.points[outer] + Point{2 * R + 1, 1});
    shot->flying(190);
    shot->image.at = shot->body().position() + Point{20, 0};
    return shot;
}

void BM_HitOnTheLargestCluster(benchmark::State& state) {
    LoggerFactory::initialize(LoggerLevels::WARNING);
    size_t removed = 0;
    for (auto _ : state) {
        // A hit changes the cluster, so each pass needs a new one. Building it and destroying it
        // are kept out of the measured time.
        state.PauseTiming();
        Wave wave(state.range(0) != 0);
        auto shot = shotAt(wave);
        state.ResumeTiming();
        const ICompoundData& data = wave.cluster->onMissileHit(shot, wave.marbles[0]);
        // Without a chain there is nothing to remove, and the garbaged list is not read.
        if (data.chainedMissiles()) {
            // A copy, so that joining the two lists leaves the cluster's own result as it was.
            MissileList all = *data.chainedMissiles();
            all.insert(all.end(), data.garbagedMissiles()->begin(), data.garbagedMissiles()->end());
            wave.cluster->removeMissilesFromPhysics(all);
            removed = all.size();
        }
        benchmark::DoNotOptimize(removed);
        state.PauseTiming();
        wave.cluster->destroy();
        state.ResumeTiming();
    }
    // The number taken by the latest pass that had a chain. It tells the two cases apart: a small
    // group with mixed colours, a far larger one with a single colour.
    state.counters["removed"] = static_cast<double>(removed);
    LoggerFactory::destroy();
}
BENCHMARK(BM_HitOnTheLargestCluster)->ArgName("singleColour")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_PhysicsStepWithTheLargestClusterAndAFlyingMarble(benchmark::State& state) {
    LoggerFactory::initialize(LoggerLevels::WARNING);
    AppSettings::setScreenResolution(480, 800);
    // The categories are shared by the whole program, so they are cleared and added anew before
    // the walls and the marble's filter use them.
    CollisionCategories::destroy();
    for (const auto& name : CollisionCategoryName::getAll()) CollisionCategories::Add(name);
    Wave wave(false);
    platform::PhysicsWorld world({0, 450 * S}, 20 * S);
    ContactListener listener(world);
    const platform::PhysicsMaterial wallMaterial{1, 0, 0, 0, 0};
    WallNormal walls(world, wallMaterial, 100 * S, S);
    WallUp top(world, wallMaterial, 100 * S, S, 120);
    world.add(wave.cluster->compound());
    // A marble bouncing between the walls below the cluster, never reaching it.
    auto flying = test::makeMissile(MissileType::NORMAL_RED, {40, 700});
    // The marble belongs to every category and collides with every category, so the walls turn it
    // back whatever their own category is.
    flying->body().setFilter({CollisionCategories::GetAll(), CollisionCategories::GetAll()});
    // 480 * S is 720 units a second sideways, or 12 units in each step of 1/60 second.
    flying->body().setVelocity({480 * S, 0});
    world.add(flying->body());
    // A turn too large to finish during the run, so every timed step has the cluster moving.
    wave.cluster->rotateBy(1e9);
    for (auto _ : state) {
        // The cluster's turn is advanced before the physics step, so the step works with the
        // movement of the same frame.
        wave.cluster->advanceTime(1.0 / 60);
        world.step(1.0 / 60, 5, 5);
    }
    LoggerFactory::destroy();
}
BENCHMARK(BM_PhysicsStepWithTheLargestClusterAndAFlyingMarble)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace quintavo
