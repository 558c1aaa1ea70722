/*
 * Puts marbles at chosen offsets around the center of a safe zone and checks how an OutChecker
 * judges them against that zone and against the shrunk play field. The tests build a cluster list
 * through marble(), hand it to feed(), then step the clock with advanceTime(), so the expected
 * alphas and scales are exact points on running animations. Moving a marble's body between steps
 * imitates the cluster turning, which a tick must notice without a new feed. The results are read
 * back from the marble views, the warning frame and the list of marbles on the margin.
 */
#include "game/menus/view/types/level1/out/OutChecker.hpp"

#include <gtest/gtest.h>

#include "DrawnMarbles.hpp"
#include "platform/display/Quad.hpp"
#include "support/RecordedLogging.hpp"

namespace quintavo {
namespace {

using platform::Point;

constexpr double EPS = 1e-5;

// r = 15 (the pool's), safe radius 220 around (240, 450): marbles glow from 205 px out and count
// from 235 px. The play field (0, 120, 480, 680) shrunk by r: x in [15, 465), y in [135, 785).
class OutCheckerTest : public ::testing::Test {
protected:
    void SetUp() override { judge.init(C, 220, {0, 120, 480, 680}, warning); }
    MissilePtr marble(Point offset) {
        auto m = marbles.at(MissileType::NORMAL_RED, C + offset);
        cluster.push_back(m);
        return m;
    }
    static double alpha(const MissilePtr& m) { return m->view().alpha(); }
    static double scale(const MissilePtr& m) { return m->view().displayObject()->scaleX(); }

    // Declared first because the initializer of cluster at the end of the class reads it; members
    // are built in declaration order.
    const Point C{240, 450};
    test::RecordedLogging logging;
    test::DrawnMarbles marbles;
    // Has to stay below marbles, whose pool it is constructed with.
    OutChecker judge{marbles.pool};
    std::shared_ptr<platform::Quad> warning = platform::Quad::create(480, 680);
    MissileList cluster{marbles.at(MissileType::CENTER, C)};
};

TEST_F(OutCheckerTest, MarblesWellInsideTheSafeZoneShowNothing) {
    EXPECT_EQ(judge.alertDistance(), 205);
    EXPECT_EQ(judge.gameOverDistance(), 235);
    EXPECT_FALSE(warning->visible());
    // 200 px from the center, 5 px short of the alert distance of 205.
    const auto inside = marble({200, 0});
    judge.feed(cluster);
    judge.advanceTime(0.45);
    EXPECT_FALSE(warning->visible());
    EXPECT_EQ(warning->alpha(), 0);
    EXPECT_EQ(alpha(inside), 1) << "no glow";
    EXPECT_FALSE(judge.missileHitMargins());
}

TEST_F(OutCheckerTest, MarblesNearTheEdgeGlowAndStopWhenFedAgainInside) {
    // 215 px out lies between 205 and 235: close enough to glow, not far enough to bring up the
    // warning frame.
    const auto near = marble({0, -215});
    judge.feed(cluster);
    // From 1 to 0.5 in 0.9 s and back, endlessly.
    const std::pair<double, double> glow[] = {{0.45, 0.75}, {0.45, 0.5}, {0.45, 0.75}, {0.45, 1}, {0.45, 0.75}};
    // The steps add up to 0.45, 0.9, 1.35, 1.8 and 2.25 s. A full swing takes 1.8 s, so the last
    // step shows the value of the first one again.
    for (const auto& [step, expected] : glow) {
        judge.advanceTime(step);
        EXPECT_NEAR(alpha(near), expected, EPS);
    }
    EXPECT_FALSE(warning->visible()) << "nothing beyond the zone";

    near->body().setPosition(C + Point{0, -100});  // fed again after the cluster changed
    judge.feed(cluster);
    EXPECT_EQ(alpha(near), 1);
    judge.advanceTime(0.3);
    EXPECT_EQ(alpha(near), 1) << "its glow is gone";
}

TEST_F(OutCheckerTest, MarbleBeyondTheZoneInsideTheFieldBlinksTheFrameAndTurningItOutLosesTheGame) {
    marble({0, -215});
    const auto far = marble({0, 240});  // beyond the zone, still inside the field
    judge.feed(cluster);
    EXPECT_TRUE(warning->visible());
    // The blink starts at 0.2 and climbs to 1 in 0.5 s, so 0.25 s later it is halfway, at 0.6, and
    // it returns at the same pace.
    EXPECT_NEAR(warning->alpha(), 0.2, EPS);
    judge.advanceTime(0.25);
    EXPECT_NEAR(warning->alpha(), 0.6, EPS);
    // Fed in the middle of a blink on purpose: a restart would give 0.6 after the next 0.25 s
    // instead of 1.
    judge.feed(cluster);
    judge.advanceTime(0.25);
    EXPECT_NEAR(warning->alpha(), 1, EPS) << "a blinking frame is not restarted by a feed";
    judge.advanceTime(0.25);
    EXPECT_NEAR(warning->alpha(), 0.6, EPS);
    EXPECT_FALSE(judge.missileHitMargins());

    // x becomes 480, past the limit of 465. There is no feed after this, so the tick itself has to
    // find the marble outside.
    far->body().setPosition(C + Point{240, 0});  // the cluster turned it past the field's right edge
    judge.advanceTime(0.1);
    EXPECT_TRUE(judge.missileHitMargins());
    EXPECT_EQ(judge.missilesOnMargin(), MissileList{far});
    EXPECT_EQ(warning->alpha(), 1);
    judge.advanceTime(0.25);
    EXPECT_EQ(warning->alpha(), 1) << "shown steadily";
    EXPECT_EQ(judge.missilesOnMargin(), MissileList{far}) << "once, however many ticks find it";
}

TEST_F(OutCheckerTest, FieldEdgesLeftAndTopInsideRightAndBottomOutside) {
    struct Case {
        Point at;
        bool outside;
    };
    const Case cases[] = {{{15, 300}, false}, {{14.9, 300}, true}, {{465, 300}, true}, {{464.9, 300}, false},
                          {{240, 135}, false}, {{240, 134.9}, true}, {{240, 785}, true}, {{240, 784.9}, false}};
    for (const Case& c : cases) {
        // A lost game is not judged further, so each case first resets the judge. Cutting the list
        // to one entry keeps the center marble and drops the marble of the previous case.
        judge.destroy();
        cluster.resize(1);
        auto m = marble({0, 300});  // beyond the zone, inside the field
        judge.feed(cluster);
        // Fed at y = 750, still inside the field, and moved afterwards, so that the verdict comes
        // from the tick and not from the feed.
        m->body().setPosition(c.at);
        judge.advanceTime(0.1);
        EXPECT_EQ(judge.missileHitMargins(), c.outside) << c.at.x << "," << c.at.y;
    }
}

TEST_F(OutCheckerTest, FeedPutsOnlyTheFirstOnTheMarginATickPutsAllAndOnlyThosePulseWhenLost) {
    const auto inside = marble({0, 100});
    // This marble ends up at x = 0 and the next at x = 480, both outside [15, 465). The order in
    // the cluster decides which one the feed reports.
    const auto first = marble({-240, 0});
    const auto second = marble({240, 0});
    judge.feed(cluster);
    EXPECT_TRUE(judge.missileHitMargins());
    EXPECT_EQ(judge.missilesOnMargin(), MissileList{first});
    EXPECT_TRUE(warning->visible());
    EXPECT_EQ(warning->alpha(), 1);
    judge.advanceTime(0.3);
    EXPECT_EQ(judge.missilesOnMargin(), (MissileList{first, second}));

    judge.playWrongAnim();
    EXPECT_EQ(alpha(first), 1) << "the glow stopped";
    // Half a pulse: the lost marbles grow from 1 to 1.25 in 0.33 s and shrink back in the next
    // 0.33 s, while the others fade to 0.5 once and stay there.
    judge.advanceTime(0.33);
    EXPECT_NEAR(alpha(inside), 0.5, EPS);
    EXPECT_NEAR(scale(first), 1.25, EPS);
    EXPECT_NEAR(scale(second), 1.25, EPS);
    EXPECT_EQ(alpha(first), 1);
    judge.advanceTime(0.33);
    EXPECT_NEAR(scale(first), 1, EPS) << "and back, endlessly";
    EXPECT_NEAR(alpha(inside), 0.5, EPS);
    EXPECT_EQ(scale(inside), 1);

    // Lost: nothing is judged any more until the wave's end resets the judge.
    judge.advanceTime(0.1);
    EXPECT_EQ(judge.missilesOnMargin(), (MissileList{first, second}));
    judge.destroy();
    EXPECT_FALSE(judge.missileHitMargins());
    EXPECT_TRUE(judge.missilesOnMargin().empty());
    // Read 0.1 s into a new pulse, when the scale is between its ends, so a clock still running
    // would visibly change it.
    const double pulsedTo = scale(first);
    judge.advanceTime(0.1);
    EXPECT_EQ(scale(first), pulsedTo) << "the clock was stopped";
    EXPECT_FALSE(judge.missileHitMargins()) << "a new wave is unjudged until its first feed";
    judge.feed(cluster);
    EXPECT_TRUE(judge.missileHitMargins());
}

}  // namespace
}  // namespace quintavo
