/*
 * Checks which 320-point-wide layout ResolutionMatcher chooses for a screen, the three scales it
 * derives from that choice, and the line it logs. Each matcher is built from a screen size and
 * only read afterwards.
 */
#include "core/model/resolutionmatcher/ResolutionMatcher.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "loggers/LoggerFactory.hpp"
#include "support/RecordedLogging.hpp"

namespace quintavo {
namespace {

class ResolutionMatcherTest : public ::testing::Test {
protected:
    test::RecordedLogging logging;
};

TEST_F(ResolutionMatcherTest, PicksTheNearestLayoutAndItsScales) {
    struct Case {
        double width, height, layoutHeight, scaleX, scaleY, scaleXY;
    };
    // The layout expected is the one whose height is nearest to height / scaleX, with scaleX =
    // width / 320. For 480 x 800, scaleX is 1.5 and 800 / 1.5 is 533.3, so 534 is chosen and
    // scaleY is 800 / 534. For 640 x 992 the target is 496, midway between 480 and 512, and 480
    // wins.
    const Case cases[] = {
        {320, 480, 480, 1, 1, 1},
        {480, 800, 534, 1.5, 1.49813, 1.5},
        {600, 1024, 547, 1.875, 1.87203, 1.875},
        {640, 960, 480, 2, 2, 2},
        {768, 1024, 427, 2.4, 2.39813, 2.4},
        // Taller than every layout: the tallest, and scaleXY follows the height.
        {320, 700, 570, 1, 1.22807, 1.22807},
        // Shorter than every layout: the shortest, and scaleXY is scaleX.
        {320, 400, 427, 1, 0.936768, 1},
        // Exact ties keep the earlier layout.
        {640, 992, 480, 2, 2.06667, 2.06667},
        {320, 523, 512, 1, 1.02148, 1.02148},
    };
    for (const auto& c : cases) {
        const ResolutionMatcher matcher(c.width, c.height);
        const auto where = ::testing::Message() << c.width << " x " << c.height;
        EXPECT_EQ(matcher.bestResolutionPt().x, 320) << where;
        EXPECT_EQ(matcher.bestResolutionPt().y, c.layoutHeight) << where;
        // The table gives scales to six significant digits, so the tolerance is relative to the
        // expected value.
        EXPECT_NEAR(matcher.scaleX(), c.scaleX, 5e-6 * c.scaleX) << where;
        EXPECT_NEAR(matcher.scaleY(), c.scaleY, 5e-6 * c.scaleY) << where;
        EXPECT_NEAR(matcher.scaleXY(), c.scaleXY, 5e-6 * c.scaleXY) << where;
        EXPECT_GE(matcher.scaleXY(), matcher.scaleX()) << where;
        EXPECT_GE(matcher.scaleXY(), matcher.scaleY()) << where;
    }
}

TEST_F(ResolutionMatcherTest, WritesTheChoiceAtDebug) {
    const ResolutionMatcher matcher(480, 800);
    EXPECT_EQ(logging.lines(), (std::vector<std::string>{"[ResolutionMatcher] [DEBUG] _bestResolutionPt = (x=320, y=534), "
                                                    "scaleX = 1.5, scaleY = 1.4981273408239701, scaleXY = 1.5"}));
}

}  // namespace
}  // namespace quintavo
