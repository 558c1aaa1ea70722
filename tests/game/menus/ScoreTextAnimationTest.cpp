/*
 * Checks how long the game-over score takes to count up and what its text field shows on the way.
 * The pure duration formula is tested as a table; the count itself runs on a small display tree
 * whose text field is found by a dotted path from the XML element. Time is passed in by hand
 * through advanceTime.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>

#include <pugixml.hpp>

#include "game/menus/view/types/gameover/ScoreTextAnimation.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/TextField.hpp"
#include "support/RecordedLogging.hpp"

namespace quintavo::test {
namespace {

using platform::DisplayObjectContainer;
using platform::TextField;

TEST(ScoreTextAnimationTest, DurationIsTheScoreOverTheSpeedWithinTheBounds) {
    // NaN compares false with every bound, so an ordinary clamp would let it through; it has to
    // end at the longest time.
    constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        double score;
        double speed;
        double expected;
    };
    const Case cases[] = {
        {0, 800, 0.5},      // a score of 0 takes the shortest time
        {1000, 800, 1.25},  // within the bounds: by the speed
        {1e9, 800, 1.8},    // a very large score takes the longest
        {1000, 0, 1.8},     // a missing speed reads as 0: the longest, not infinitely long
        {0, 0, 1.8},
        {1000, -5, 1.8},
        {NaN, 800, 1.8},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(ScoreTextAnimation::durationFor(c.score, c.speed, 0.5, 1.8), c.expected)
            << c.score << " at " << c.speed;
    }
}

// A holder with the score board of the game-over screen and its text field.
class ScoreCountUpTest : public ::testing::Test {
protected:
    void SetUp() override {
        field->setName("scoreGameOverTxt");
        // Left on purpose, so that the change to centred by create is visible.
        field->setHAlign(platform::HAlign::Left);
        auto board = DisplayObjectContainer::create();
        board->setName("scoreBoard");
        board->addChild(field);
        holder->addChild(board);
    }
    // The returned node points into the fixture's document, and each call loads that document
    // anew, so nodes from earlier calls are no longer valid.
    pugi::xml_node element(const std::string& attributes) {
        document.load_string(("<highScoreAnim name=\"scoreBoard.scoreGameOverTxt\" " + attributes + "/>").c_str());
        return document.first_child();
    }

    RecordedLogging logging;
    std::shared_ptr<DisplayObjectContainer> holder = DisplayObjectContainer::create();
    // The text "old" shows whether a count has touched the field.
    std::shared_ptr<TextField> field = TextField::create(200, 40, "old");
    pugi::xml_document document;
};

TEST_F(ScoreCountUpTest, CountsUpWithSeparatorsAndEndsOnTheScore) {
    auto countUp = ScoreTextAnimation::create(*holder, 1234567, element(R"(speedPerSecond="1000000" minSecs="0.5" maxSecs="1.8")"));
    EXPECT_EQ(field->text(), "0");
    EXPECT_EQ(field->hAlign(), platform::HAlign::Center);
    // 1234567 points at 1000000 per second lie between 0.5 and 1.8 s, so neither bound applies.
    EXPECT_DOUBLE_EQ(countUp->duration(), 1.234567);
    double previous = 0;
    // 60 steps make 1 s of the 1.234567 s, so the count is still under way after the loop.
    for (int frame = 0; frame < 60; ++frame) {
        countUp->advanceTime(1.0 / 60);
        EXPECT_GE(countUp->currentScore(), previous);
        previous = countUp->currentScore();
    }
    // easeOut: more than half the score after half the time.
    EXPECT_GT(countUp->currentScore(), 1234567.0 / 2);
    EXPECT_LT(countUp->currentScore(), 1234567);
    // This passes the end at about 1.3 s; the count must stop exactly on the score and not
    // overshoot.
    countUp->advanceTime(0.3);
    EXPECT_EQ(countUp->currentScore(), 1234567);
    EXPECT_EQ(field->text(), "1.234.567");
}

TEST_F(ScoreCountUpTest, MissingSpeedCountsForTheLongestTimeAndDestroyStopsTheCount) {
    auto countUp = ScoreTextAnimation::create(*holder, 5000, element(R"(minSecs="0.5" maxSecs="1.8")"));
    // Without a speed the count takes 1.8 s, so at 1.7 s it is still short of the score.
    countUp->advanceTime(1.7);
    EXPECT_LT(countUp->currentScore(), 5000);
    countUp->advanceTime(0.1);
    EXPECT_EQ(field->text(), "5.000");

    // 5000 / 800 is 6.25 s, cut to 1.8 s, so 0.2 s leaves the count unfinished.
    auto stopped = ScoreTextAnimation::create(*holder, 5000, element(R"(speedPerSecond="800" minSecs="0.5" maxSecs="1.8")"));
    stopped->advanceTime(0.2);
    const std::string shown = field->text();
    stopped->destroy();
    // Five more seconds would finish a live count; a destroyed one leaves the text as it was.
    stopped->advanceTime(5);
    EXPECT_EQ(field->text(), shown);
}

TEST_F(ScoreCountUpTest, MissingTextFieldCountsWithoutShowing) {
    pugi::xml_document other;
    other.load_string(R"(<highScoreAnim name="scoreBoard.absent" speedPerSecond="800" minSecs="0.5" maxSecs="1.8"/>)");
    auto countUp = ScoreTextAnimation::create(*holder, 800, other.first_child());
    // 800 / 800 is 1 s, so 2 s finish the count. The score is reached although no field shows it.
    countUp->advanceTime(2);
    EXPECT_EQ(countUp->currentScore(), 800);
    EXPECT_EQ(field->text(), "old");
}

}  // namespace
}  // namespace quintavo::test
