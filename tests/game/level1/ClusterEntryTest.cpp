/*
 * Runs the entry animation of a marble cluster and follows the images from the screen's corners to
 * their sites. build() packs the sites, draws a marble on each and hands them to a cluster
 * together with the animation. makeMissilesEnterAnim() then puts the images on their starting
 * corners and returns the duration, and the cluster's advanceTime() moves them. The bodies stay on
 * their sites meanwhile, so image and body positions are compared separately.
 */
#include <gtest/gtest.h>

#include "AppSettings.hpp"
#include "DrawnMarbles.hpp"
#include "PlayFakes.hpp"
#include "game/menus/view/types/level1/animations/AnimationEnterOnWheel.hpp"
#include "game/menus/view/types/level1/circle/CirclePacker.hpp"
#include "game/menus/view/types/level1/circle/CompoundCenter.hpp"
#include "game/menus/view/types/level1/graph/GraphManager.hpp"
#include "support/RecordedLogging.hpp"

namespace quintavo {
namespace {

using platform::Point;

// The queue as the entry animation sees it: only the top of the play field.
class FieldTop final : public IInteractionManager {
public:
    explicit FieldTop(double top) : _top(top) {}
    void init(std::shared_ptr<platform::DisplayObjectContainer>, const pugi::xml_node&) override {}
    void onRoundInit() override {}
    void start(bool) override {}
    void onCannonShot() override {}
    bool addPowerup() override { return false; }
    void forceSwapMissiles() override {}
    double spacePositionY() const override { return _top; }
    // Returned by reference, so the empty list has to be a member that outlives the call.
    const MissileList& missiles() const override { return _none; }
    MissilePtr missileToShot() const override { return nullptr; }
    void sleep() override {}
    void wakeup() override {}
    void destroy() override {}
    void advanceTime(double) override {}

private:
    double _top;
    MissileList _none;
};

// A screen of 480 x 800 whose play field starts 120 px down; r = 15, so the corners lie 45 px
// outside: (-45, 75), (525, 75), (525, 845) and (-45, 845).
class ClusterEntryTest : public ::testing::Test {
protected:
    void SetUp() override { AppSettings::setScreenResolution(480, 800); }
    void TearDown() override { AppSettings::setScreenResolution(savedWidth, savedHeight); }

    // The centre and one ring of six, built into a cluster.
    void build(int32_t rings) {
        // Sites and marbles share their indexes, with the centre at 0. The graph is given the
        // centre marble before the cluster is initialized with all of them.
        sites = CirclePacker::pack(C, rings, test::DrawnMarbles::RADIUS);
        marbles.clear();
        for (const Point& site : sites) marbles.push_back(drawn.at(MissileType::NORMAL_RED, site));
        graph->init(marbles[0], test::DrawnMarbles::RADIUS);
        cluster = std::make_unique<CompoundCenter>(graph, std::make_shared<test::FixedScale>(1), drawn.pool,
                                                   std::make_shared<AnimationEnterOnWheel>(drawn.pool, top));
        cluster->init(sites, marbles);
    }
    // Reads where the marble is drawn, which during the entry differs from the position of its
    // body.
    static Point imageOf(const MissilePtr& m) {
        const auto image = m->view().displayObject();
        return {image->x(), image->y()};
    }
    static void expectNear(Point actual, Point expected, const std::string& what) {
        EXPECT_NEAR(actual.x, expected.x, 1e-3) << what;
        EXPECT_NEAR(actual.y, expected.y, 1e-3) << what;
    }

    // The resolution is static and shared with other tests. These members are set when the fixture
    // is constructed, before SetUp() changes it, so TearDown() can put the old values back.
    const int savedWidth = AppSettings::SCREEN_WIDTH;
    const int savedHeight = AppSettings::SCREEN_HEIGHT;
    const Point C{240, 400};
    test::RecordedLogging logging;
    test::DrawnMarbles drawn;
    std::shared_ptr<GraphManager> graph = std::make_shared<GraphManager>();
    std::shared_ptr<FieldTop> top = std::make_shared<FieldTop>(120);
    std::vector<Point> sites;
    MissileList marbles;
    std::unique_ptr<CompoundCenter> cluster;
};

TEST_F(ClusterEntryTest, MarblesFlyInFromTheCornersInTurnOnTheClustersClockAndEndOnTheirSites) {
    build(1);
    const double duration = cluster->makeMissilesEnterAnim();
    // The durations in these tests fit 0.4 + 0.0033 for each marble, the centre included: 7
    // marbles give 0.4231.
    EXPECT_NEAR(duration, 0.4231, 1e-12);
    // The four corners are used in turn, so the fifth and sixth marbles start from the first two
    // again.
    const Point corners[] = {{-45, 75}, {525, 75}, {525, 845}, {-45, 845}, {-45, 75}, {525, 75}};
    for (size_t i = 0; i < 6; ++i) {
        expectNear(imageOf(marbles[i + 1]), corners[i], "start " + std::to_string(i));
        expectNear(marbles[i + 1]->body().position(), sites[i + 1], "the bodies stay on their sites");
    }
    expectNear(imageOf(marbles[0]), C, "the centre stays");

    cluster->advanceTime(0.0198);  // the last marble's start
    expectNear(imageOf(marbles[6]), corners[5], "the last one waits");
    EXPECT_GT(imageOf(marbles[1]).x, -45) << "the first one is on its way";
    cluster->advanceTime(0.2);
    EXPECT_GT(Point::distance(imageOf(marbles[6]), sites[6]), 0.1) << "still flying";
    // The clock stood at 0.2198, so this step brings it exactly to the returned duration. The
    // images have to be on their sites at that moment, not some time later.
    cluster->advanceTime(duration - 0.2198);
    for (size_t i = 0; i <= 6; ++i) expectNear(imageOf(marbles[i]), sites[i], "end " + std::to_string(i));
}

TEST_F(ClusterEntryTest, DurationDependsOnlyOnTheNumberOfMarbles) {
    struct Case {
        int32_t rings;
        double duration;
    };
    // Two rings make 19 marbles and 0.4627, four rings make 61 and 0.6013.
    for (const Case c : {Case{2, 0.4627}, Case{4, 0.6013}}) {
        build(c.rings);
        EXPECT_NEAR(cluster->makeMissilesEnterAnim(), c.duration, 1e-12) << c.rings;
    }
}

TEST_F(ClusterEntryTest, DestroyStopsTheEntryWhereItStands) {
    build(1);
    cluster->makeMissilesEnterAnim();
    cluster->advanceTime(0.1);
    const Point halfway = imageOf(marbles[1]);
    cluster->destroy();
    // Advancing a destroyed cluster has to be harmless, and the image stays in mid-flight instead
    // of jumping to its site.
    cluster->advanceTime(1);
    expectNear(imageOf(marbles[1]), halfway, "not moved any more");
}

}  // namespace
}  // namespace quintavo
