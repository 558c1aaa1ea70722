/*
 * Drives MistakesManager and ScoreManager directly, without a round around them, and checks the
 * clip frame, text, scale and sounds after chosen amounts of time. Both managers take their tuning
 * from XML nodes, either the shared layout document or one built inside a test. An add() starts an
 * animation or a count-up and advanceTime() carries it on, so the order and size of the steps
 * decide the expected values. The score tests build on the fixture of the mistakes tests and add a
 * text field and a sound fake that records what was played.
 */
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <string>

#include "LoggingFixture.hpp"
#include "platform/display/DisplayScene.hpp"
#include "game/menus/view/types/level1/mistakes/MistakesManager.hpp"
#include "game/menus/view/types/level1/score/ScoreManager.hpp"
#include "platform/display/MovieClip.hpp"
#include "platform/display/TextField.hpp"
#include "support/play/FakeSoundManagerMenus.hpp"

namespace quintavo {
namespace {

constexpr double EPS = 1e-5;

class RoundJudges : public test::LoggingFixture {
protected:
    void SetUp() override {
        LoggingFixture::SetUp();
        // A fatal failure here skips the test body. Without it the lookups would run on an empty
        // document, and the tests would fail on zero tuning instead of on the file.
        ASSERT_TRUE(document.load_file(QUINTAVO_TEST_FIXTURES "/play/menusLogic.xml"));
    }
    // pugixml answers a missing menu with an empty node, so a misspelt id shows up as missing
    // tuning and not as a crash.
    pugi::xml_node menu(const char* id) const { return document.child("menus").find_child_by_attribute("menu", "id", id); }
    // A clip of that many frames at 30 frames per second.
    std::shared_ptr<platform::MovieClip> clip(int frames) {
        std::vector<std::shared_ptr<platform::Texture>> textures;
        for (int i = 0; i < frames; ++i) textures.push_back(scene.solidTexture(1, 1, 0xFF000000u + static_cast<uint32_t>(i)));
        return platform::MovieClip::create(textures, 30);
    }

    pugi::xml_document document;
    platform::test::DisplayScene scene{4, 4};
};

TEST_F(RoundJudges, MistakesFillTheClipFrameByFrameAndReachTheMaximumOnce) {
    MistakesManager mistakes;
    auto mc = clip(31);
    mistakes.init(mc, menu("level1").child("mistakes"));
    EXPECT_FALSE(mc->touchable());
    EXPECT_EQ(mc->currentFrame(), 3) << "prepare shown at its end frame";
    EXPECT_EQ(mistakes.maxMistakes(), 3);

    // Durations at 30 frames per second; the later "mistake1" replaced the first.
    EXPECT_DOUBLE_EQ(mistakes.add(), 6.0 / 30);
    // From frame 3 to 9, each frame held until the count passes the next one.
    const std::pair<double, int> frames[] = {{0.0, 3}, {0.05, 4}, {0.049, 5}, {0.1, 8}, {0.001, 9}, {1, 9}};
    // The steps are increments. After 0.05 s 1.5 frames have passed, and 4.5 shows frame 4; after
    // 0.099 s it is 5.97, frame 5; after 0.199 s it is 8.97, still frame 8. The full second at the
    // end overshoots and must stay on frame 9.
    for (const auto& [step, frame] : frames) {
        mistakes.advanceTime(step);
        EXPECT_EQ(mc->currentFrame(), frame) << "after " << step;
    }
    EXPECT_FALSE(mistakes.maxMistakesReached());
    EXPECT_DOUBLE_EQ(mistakes.add(), 9.0 / 30);
    mistakes.advanceTime(0.1);
    EXPECT_EQ(mc->currentFrame(), 12);
    // The second animation is only at frame 12 of 18 here. The third does not wait for it but
    // jumps to 18 and covers the 12 frames to 30.
    EXPECT_DOUBLE_EQ(mistakes.add(), 12.0 / 30);
    EXPECT_EQ(mc->currentFrame(), 18) << "a new animation starts at its first frame at once";
    EXPECT_TRUE(mistakes.maxMistakesReached());
    // At the maximum a further mistake starts nothing and is not counted.
    EXPECT_EQ(mistakes.add(), 0);
    EXPECT_EQ(mistakes.numMistakes(), 3);
    mistakes.advanceTime(0.4);
    EXPECT_EQ(mc->currentFrame(), 30);

    EXPECT_DOUBLE_EQ(mistakes.playResetAnim(), 1.0);  // from frame 30 back to 0
    // 0.49 s is 14.7 frames, and 30 - 14.7 = 15.3 shows frame 15.
    mistakes.advanceTime(0.49);
    EXPECT_EQ(mc->currentFrame(), 15);
    mistakes.advanceTime(0.51);
    EXPECT_EQ(mc->currentFrame(), 0);
    EXPECT_FALSE(mistakes.maxMistakesReached());
    EXPECT_EQ(mistakes.numMistakes(), 0);
    EXPECT_DOUBLE_EQ(mistakes.add(), 6.0 / 30);

    // The last add() put the clip on frame 3. If the manager still ran, the next 0.1 s would bring
    // it to frame 6.
    mistakes.destroy();
    mistakes.advanceTime(0.1);
    EXPECT_EQ(mc->currentFrame(), 3) << "a destroyed manager moves nothing";
}

TEST_F(RoundJudges, MistakesFramesBeyondTheClipShowItsLastFrame) {
    MistakesManager mistakes;
    auto mc = clip(10);
    mistakes.init(mc, menu("level1").child("mistakes"));
    mistakes.add();
    mistakes.add();
    mistakes.add();  // frames 18 to 30 of a clip of 10
    mistakes.advanceTime(1);
    EXPECT_EQ(mc->currentFrame(), 9);
}

// Frames come from the layout file: the extremes of an int must neither overflow the duration
// nor turn a long animation into a short one.
TEST_F(RoundJudges, MistakesFramesAtTheIntegerExtremesGiveAFiniteDurationFromTheirDistance) {
    struct Case {
        const char* start;
        const char* end;
        double frames;  // the distance the animation covers
        int shownAtTheEnd;  // on a clip of 4 frames
    };
    // Negative frames count as frame 0 before the distance is taken. The first row therefore
    // covers 0 to 2147483647 and not the 4294967295 between the two extremes, and the fourth
    // covers 2147483647 - 2 = 2147483645.
    const Case cases[] = {
        {"-2147483648", "2147483647", 2147483647.0, 3},
        {"2147483647", "-2147483648", 2147483647.0, 0},
        {"-2147483648", "0", 0.0, 0},
        {"99999999999", "2", 2147483645.0, 2},  // beyond an int: read as the largest one
        {"-5", "-9", 0.0, 0},                     // before the first frame: frame 0
    };
    for (const Case& c : cases) {
        pugi::xml_document layout;
        const std::string text = std::string("<mistakes maxMistakes=\"2\"><anims><anim id=\"mistake1\" startFrame=\"") +
                                 c.start + "\" endFrame=\"" + c.end + "\"/></anims></mistakes>";
        ASSERT_TRUE(layout.load_string(text.c_str()));
        MistakesManager mistakes;
        auto mc = clip(4);
        mistakes.init(mc, layout.child("mistakes"));
        EXPECT_DOUBLE_EQ(mistakes.add(), c.frames / 30) << c.start << " to " << c.end;
        // The longest of these animations lasts 2147483647 / 30, about 7.2e7 s, so this step ends
        // each of them.
        mistakes.advanceTime(1e12);
        EXPECT_EQ(mc->currentFrame(), c.shownAtTheEnd) << c.start << " to " << c.end;
    }
}

TEST_F(RoundJudges, MistakesWithoutAMaximumNeverBringThePenalty) {
    MistakesManager mistakes;
    auto mc = clip(4);
    mistakes.init(mc, menu("sparse").child("mistakes"));
    EXPECT_EQ(mc->currentFrame(), 2);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(mistakes.add(), 0) << "no animation for the count";
    EXPECT_FALSE(mistakes.maxMistakesReached());
    EXPECT_TRUE(logged("[MistakesManager] [WARNING] no clip animation mistake1"));
}

class ScoreJudge : public RoundJudges {
protected:
    void SetUp() override {
        RoundJudges::SetUp();
        text->setPosition(100, 50);
        text->setPivotX(8);
    }
    std::shared_ptr<test::FakeSoundManagerMenus> sounds = std::make_shared<test::FakeSoundManagerMenus>();
    // Built from sounds, so it has to be declared after it: members are initialised in the order
    // of their declaration.
    ScoreManager score{sounds};
    std::shared_ptr<platform::TextField> text = platform::TextField::create(80, 27, "777");
};

TEST_F(ScoreJudge, InitPlacesTheTextAndShowsZero) {
    EXPECT_EQ(score.scoreSpeedPerSecond(), 100) << "before the first init";
    score.init(text, menu("level1").child("score"));
    EXPECT_FALSE(text->touchable());
    EXPECT_EQ(text->hAlign(), platform::HAlign::Left);
    EXPECT_EQ(text->vAlign(), platform::VAlign::Center);
    // Half of the field's height of 27, so the pulse scales the text about its vertical middle.
    EXPECT_FLOAT_EQ(text->pivotY(), 13.5f);
    EXPECT_FLOAT_EQ(text->x(), 108);
    EXPECT_FLOAT_EQ(text->y(), 60);
    EXPECT_EQ(text->text(), "0");
    EXPECT_EQ(score.scoreSpeedPerSecond(), 40);
    EXPECT_EQ(score.enlargeScaleXY(), 1.065);
}

TEST_F(ScoreJudge, TextCountsUpOverTimeAndPulses) {
    score.init(text, menu("level1").child("score"));
    score.add(12, false);  // 12 points at 40 a second: 0.3 s
    EXPECT_EQ(score.score(), 12);
    EXPECT_EQ(text->text(), "0");
    // 0.05 s at 40 points a second gives 2. The pulse grows to 1.065 in 0.1 s, so halfway its
    // scale is 1 + 0.065 / 2 = 1.0325.
    score.advanceTime(0.05);
    EXPECT_EQ(text->text(), "2");
    EXPECT_NEAR(text->scaleX(), 1.0325, EPS);
    score.advanceTime(0.05);
    EXPECT_NEAR(text->scaleY(), 1.065, EPS);
    score.advanceTime(0.05);
    EXPECT_EQ(text->text(), "6");
    EXPECT_NEAR(text->scaleX(), 1.0325, EPS) << "and back in as long";
    score.advanceTime(0.15);
    EXPECT_EQ(text->text(), "12");
    EXPECT_NEAR(text->scaleX(), 1, EPS);

    score.add(2000, false);  // cut to the longest count-up, 0.75 s
    // 2000 points at 40 a second would take 50 s. With the cut, 0.375 s is half the way: 12 + 1000
    // = 1012.
    score.advanceTime(0.375);
    EXPECT_EQ(score.displayedScore(), 1012);
    EXPECT_EQ(text->text(), "1.012");
    score.add(30, true);  // the count restarts from the value on screen
    EXPECT_EQ(text->scaleX(), 1);
    // The score is now 2042 and the screen shows 1012. The 1030 between them again take 0.75 s, so
    // half of it shows 1012 + 515 = 1527.
    score.advanceTime(0.375);
    EXPECT_EQ(text->text(), "1.527");
    score.advanceTime(0.375);
    EXPECT_EQ(text->text(), "2.042");
    score.advanceTime(1);
    EXPECT_EQ(text->text(), "2.042");

    score.setMultiplier(1.5);
    score.add(3, false);  // 4.5 rounds up
    EXPECT_EQ(score.score(), 2047);
}

TEST_F(ScoreJudge, HitAndCombineSeriesClimbWithARunAndRestartAfterTheOther) {
    score.init(text, menu("level1").child("score"));
    score.add(0, false);  // a miss when nothing counts: no count-up and no pulse
    score.advanceTime(0.05);
    EXPECT_EQ(text->text(), "0");
    EXPECT_EQ(text->scaleX(), 1);
    score.add(0, false);
    score.add(6, false);
    score.add(6, false);
    score.add(30, true);  // the power-up played its own sound
    score.add(0, false);
    for (int i = 0; i < 7; ++i) score.add(1, false);
    // No points play a "hit", points play a "combine", and an add() flagged true stays silent. A
    // change of kind starts the number at 1 again, and the seventh combination in a row repeats
    // combine6.
    EXPECT_EQ(sounds->played, (std::vector<std::string>{"hit1", "hit2", "combine1", "combine2", "hit1", "combine1",
                                                        "combine2", "combine3", "combine4", "combine5", "combine6",
                                                        "combine6"}));
}

TEST_F(ScoreJudge, PointsCountWithoutATextField) {
    score.setMultiplier(2);
    score.add(5, false);  // before init
    EXPECT_EQ(score.score(), 10);
    EXPECT_EQ(score.displayedScore(), 10);

    // init() drops both the 10 points and the multiplier of 2: the 4 and 6 points that follow make
    // 10, not 20 or 30.
    score.init(text, menu("level1").child("score"));
    score.add(4, false);
    score.destroy();
    score.add(6, false);
    EXPECT_EQ(score.score(), 10);
    EXPECT_EQ(score.displayedScore(), 10) << "the count-up stopped with the text, the value is current";
    EXPECT_EQ(text->text(), "0") << "the forgotten text field is left alone";
}

TEST_F(ScoreJudge, AScorePastTheIntegerRangeWrapsLikeAnInt) {
    score.add(2147483647, false);
    score.add(7, false);
    // 2147483647 + 7 = 2147483654, and less 4294967296 that is -2147483642.
    EXPECT_EQ(score.score(), -2147483642);
}

TEST_F(ScoreJudge, MissingTuningReadsAsZeroAndANewGameStartsClean) {
    score.init(text, menu("sparse").child("score"));
    score.add(9, false);  // without a speed the count-up takes its longest time, 0.5 s
    score.advanceTime(0.25);
    EXPECT_EQ(text->text(), "5");  // 4.5 shown rounded up
    EXPECT_EQ(text->scaleX(), 0) << "without a pulse scale nor time, the pulse jumps to 0";

    // An empty node stands for a layout without any tuning, so the longest count-up is 0 from here
    // on.
    score.init(text, pugi::xml_node());  // a new game while the count-up runs
    EXPECT_EQ(text->text(), "0");
    EXPECT_EQ(text->scaleX(), 1);
    score.advanceTime(1);
    EXPECT_EQ(text->text(), "0") << "the old count-up is gone";
    score.add(4, false);
    EXPECT_EQ(text->text(), "4") << "without a longest time the score shows at once";
}

}  // namespace
}  // namespace quintavo
