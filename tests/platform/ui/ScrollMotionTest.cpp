#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/ui/ScrollMotion.hpp"

namespace quintavo::platform::test {
namespace {

constexpr double FRAME = 1.0 / 60.0;

// A content 500 pixels longer than its view.
class ScrollMotionTest : public ::testing::Test {
protected:
    void SetUp() override { motion.setMaximum(500); }
    // Drags the finger from `fromY` by `dy` in `frames` even steps of one frame each.
    void drag(double fromY, double dy, int frames) {
        motion.beginDrag(fromY);
        for (int i = 1; i <= frames; ++i) {
            time += FRAME;
            motion.dragTo(fromY + dy * i / frames, time);
        }
    }
    void run(double seconds) {
        for (double t = 0; t < seconds; t += FRAME) {
            time += FRAME;
            motion.advance(FRAME);
        }
    }

    ScrollMotion motion;
    double time = 10;
};

TEST_F(ScrollMotionTest, DragFollowsTheFingerInRangeAndResistsPastEitherEnd) {
    struct Case {
        double start;
        double dy;
        double expected;
    };
    const Case cases[] = {
        {0, -120, 120},                                      // finger up: content scrolls on
        {200, 50, 150},                                      // finger down: back towards the top
        {0, 90, 90 * -ScrollMotion::ELASTICITY},             // past the top: a third of the way
        {500, -60, 500 + 60 * ScrollMotion::ELASTICITY},     // past the bottom
    };
    for (const Case& c : cases) {
        motion.scrollTo(c.start);
        drag(300, c.dy, 4);
        EXPECT_NEAR(motion.position(), c.expected, 1e-9) << "from " << c.start << " by " << c.dy;
        motion.stop();
    }
}

TEST_F(ScrollMotionTest, ReleasePastAnEndSpringsBackToThatEnd) {
    drag(300, 120, 3);
    ASSERT_LT(motion.position(), 0);
    motion.endDrag(time);
    EXPECT_EQ(motion.state(), ScrollMotion::State::Returning);
    run(ScrollMotion::RETURN_DURATION / 2);
    EXPECT_LT(motion.position(), 0);
    run(ScrollMotion::RETURN_DURATION);
    EXPECT_EQ(motion.position(), 0);
    EXPECT_EQ(motion.state(), ScrollMotion::State::Idle);
}

TEST_F(ScrollMotionTest, QuickReleaseThrowsOnWithDecelerationUntilItStops) {
    // 60 pixels in three frames: 1,200 pixels per second upwards.
    drag(300, -60, 3);
    motion.endDrag(time);
    ASSERT_EQ(motion.state(), ScrollMotion::State::Throwing);
    EXPECT_NEAR(motion.velocity(), 1200, 1e-6);
    double previousPosition = motion.position();
    double previousSpeed = motion.velocity();
    for (int frame = 0; frame < 30; ++frame) {
        run(FRAME);
        EXPECT_GT(motion.position(), previousPosition);
        EXPECT_LT(motion.velocity(), previousSpeed);
        previousPosition = motion.position();
        previousSpeed = motion.velocity();
    }
    run(10);
    EXPECT_EQ(motion.state(), ScrollMotion::State::Idle);
    EXPECT_GT(motion.position(), 60);
    EXPECT_LE(motion.position(), 500);
}

TEST_F(ScrollMotionTest, ThrowReachingAnEndStopsThere) {
    motion.scrollTo(400);
    drag(300, -60, 3);
    motion.endDrag(time);
    run(2);
    EXPECT_EQ(motion.position(), 500);
    EXPECT_EQ(motion.state(), ScrollMotion::State::Idle);
}

TEST_F(ScrollMotionTest, FingerRestingBeforeReleaseThrowsNothing) {
    drag(300, -60, 3);
    time += 2 * ScrollMotion::VELOCITY_WINDOW;
    motion.dragTo(240, time);  // a "moved" that did not move
    time += ScrollMotion::VELOCITY_WINDOW / 2;
    motion.endDrag(time);
    EXPECT_EQ(motion.state(), ScrollMotion::State::Idle);
    EXPECT_EQ(motion.position(), 60);
}

TEST_F(ScrollMotionTest, MaximumThatIsNoLengthMeansNoScrolling) {
    for (double maximum : {-20.0, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
        motion.scrollTo(300);
        motion.setMaximum(maximum);
        EXPECT_EQ(motion.maximum(), 0) << maximum;
        EXPECT_EQ(motion.position(), 0) << maximum;
        motion.setMaximum(500);
    }
}

}  // namespace
}  // namespace quintavo::platform::test
