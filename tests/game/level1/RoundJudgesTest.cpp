#include <gtest/gtest.h>

#include <pugixml.hpp>

#include "LoggingFixture.hpp"
#include "game/menus/view/types/level1/mistakes/MistakesManager.hpp"
#include "game/menus/view/types/level1/score/ScoreManager.hpp"

namespace quintavo {
namespace {

class RecordingClip final : public IMistakesClipView {
public:
    double frameRate() const override { return 30; }
    void setTouchable(bool touchable) override { this->touchable = touchable; }
    void advance(double) override {}
    void stopAll() override { ++stops; }
    void showFrame(int32_t frame) override { shown = frame; }
    void playFrames(int32_t start, int32_t end, double duration) override {
        played.push_back({start, end});
        lastDuration = duration;
    }

    bool touchable = true;
    int stops = 0;
    int32_t shown = -1;
    std::vector<std::pair<int32_t, int32_t>> played;
    double lastDuration = -1;
};

class RecordingScoreText final : public IScoreView {
public:
    void prepare() override { prepared = true; }
    void advance(double) override {}
    void stopAll() override { ++stops; }
    double displayedScore() const override { return displayed; }
    void showScore(double value) override { displayed = value; }
    void countUp(double score, double duration) override { counts.push_back({score, duration}); }
    void pulse(double scale, double halfDuration) override { pulses.push_back({scale, halfDuration}); }
    void playSound(const std::string& id) override { sounds.push_back(id); }

    bool prepared = false;
    int stops = 0;
    double displayed = -1;
    std::vector<std::pair<double, double>> counts;
    std::vector<std::pair<double, double>> pulses;
    std::vector<std::string> sounds;
};

class RoundJudges : public test::LoggingFixture {
protected:
    void SetUp() override {
        LoggingFixture::SetUp();
        ASSERT_TRUE(document.load_file(QUINTAVO_TEST_FIXTURES "/play/menusLogic.xml"));
    }
    pugi::xml_node menu(const char* id) const { return document.child("menus").find_child_by_attribute("menu", "id", id); }

    pugi::xml_document document;
};

TEST_F(RoundJudges, MistakesFillTheClipAndReachTheMaximumOnce) {
    MistakesManager mistakes;
    auto clip = std::make_shared<RecordingClip>();
    mistakes.init(clip, menu("level1").child("mistakes"));
    EXPECT_FALSE(clip->touchable);
    EXPECT_EQ(clip->shown, 3) << "prepare shown at its end frame";
    EXPECT_EQ(mistakes.maxMistakes(), 3);

    // Durations at 30 frames per second; the later "mistake1" replaced the first.
    EXPECT_DOUBLE_EQ(mistakes.add(), 6.0 / 30);
    EXPECT_FALSE(mistakes.maxMistakesReached());
    EXPECT_DOUBLE_EQ(mistakes.add(), 9.0 / 30);
    EXPECT_DOUBLE_EQ(mistakes.add(), 12.0 / 30);
    EXPECT_TRUE(mistakes.maxMistakesReached());
    EXPECT_EQ(mistakes.add(), 0);
    EXPECT_EQ(mistakes.numMistakes(), 3);
    EXPECT_EQ(clip->played, (std::vector<std::pair<int32_t, int32_t>>{{3, 9}, {9, 18}, {18, 30}}));

    EXPECT_DOUBLE_EQ(mistakes.playResetAnim(), 1.0);  // from frame 30 back to 0
    EXPECT_EQ(clip->played.back(), (std::pair<int32_t, int32_t>{30, 0}));
    EXPECT_FALSE(mistakes.maxMistakesReached());
    EXPECT_EQ(mistakes.numMistakes(), 0);
    EXPECT_DOUBLE_EQ(mistakes.add(), 6.0 / 30);
}

TEST_F(RoundJudges, MistakesWithoutAMaximumNeverBringThePenalty) {
    MistakesManager mistakes;
    auto clip = std::make_shared<RecordingClip>();
    mistakes.init(clip, menu("sparse").child("mistakes"));
    for (int i = 0; i < 10; ++i) EXPECT_EQ(mistakes.add(), 0) << "no animation for the count";
    EXPECT_FALSE(mistakes.maxMistakesReached());
    EXPECT_TRUE(clip->played.empty());
    EXPECT_TRUE(logged("[MistakesManager] [WARNING] no clip animation mistake1"));
}

TEST_F(RoundJudges, ScoreCountsUpAndChoosesItsSounds) {
    ScoreManager score;
    EXPECT_EQ(score.scoreSpeedPerSecond(), 100) << "before the first init";
    auto text = std::make_shared<RecordingScoreText>();
    score.init(text, menu("level1").child("score"));
    EXPECT_TRUE(text->prepared);
    EXPECT_EQ(text->displayed, 0);
    EXPECT_EQ(score.enlargeScaleXY(), 1.065);

    score.add(0, false);  // a miss when nothing counts: no count-up, no pulse, one hit sound
    EXPECT_TRUE(text->counts.empty());
    EXPECT_TRUE(text->pulses.empty());
    score.add(0, false);
    score.add(12, false);
    EXPECT_EQ(score.score(), 12);
    EXPECT_EQ(text->counts.back(), (std::pair<double, double>{12, 12.0 / 40}));
    EXPECT_EQ(text->pulses.back(), (std::pair<double, double>{1.065, 0.1}));
    score.add(100, false);  // a long count-up is cut to its longest
    EXPECT_EQ(text->counts.back(), (std::pair<double, double>{112, 0.75}));
    text->displayed = 50;  // the count had reached 50 when the next points came
    score.add(30, true);   // the power-up played its own sound
    EXPECT_EQ(text->counts.back(), (std::pair<double, double>{142, 0.75}));
    score.add(0, false);
    EXPECT_EQ(text->sounds, (std::vector<std::string>{"hit1", "hit2", "combine1", "combine2", "hit1"}));
    EXPECT_EQ(text->stops, 6);

    score.setMultiplier(1.5);
    score.add(3, false);  // 4.5 rounds up
    EXPECT_EQ(score.score(), 147);
}

TEST_F(RoundJudges, MissingScoreTuningReadsAsZero) {
    ScoreManager score;
    auto text = std::make_shared<RecordingScoreText>();
    score.init(text, menu("sparse").child("score"));
    score.add(9, false);
    // Without a speed the count-up takes its longest time, and without a pulse scale it pulses to 0.
    EXPECT_EQ(text->counts.back(), (std::pair<double, double>{9, 0.5}));
    EXPECT_EQ(text->pulses.back(), (std::pair<double, double>{0, 0}));
    score.init(text, pugi::xml_node());
    score.add(4, false);
    EXPECT_EQ(text->counts.back(), (std::pair<double, double>{4, 0})) << "the score shows at once";
}

}  // namespace
}  // namespace quintavo
