#include "game/menus/view/types/level1/out/OutChecker.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "FakeMissile.hpp"

namespace quintavo {
namespace {

using platform::Point;

class RecordingView final : public IOutCheckerView {
public:
    void advance(double) override {}
    void stopAll() override { calls.push_back("stopAll"); }
    void blinkWarning() override { calls.push_back("blink"); }
    void showWarning() override { calls.push_back("show"); }
    void hideWarning() override { calls.push_back("hide"); }
    void glow(IMissileView& m) override { calls.push_back("glow " + m.toString()); }
    void stopGlow(IMissileView& m) override { calls.push_back("stopGlow " + m.toString()); }
    void fade(IMissileView& m) override { calls.push_back("fade " + m.toString()); }
    void pulse(IMissileView& m) override { calls.push_back("pulse " + m.toString()); }

    size_t count(const std::string& call) const {
        return static_cast<size_t>(std::count(calls.begin(), calls.end(), call));
    }
    std::vector<std::string> calls;
};

// r = 10, safe radius 220 around (240, 450): marbles glow from 210 px out and count from 230 px.
// The play field (0, 120, 480, 680) shrunk by r: x in [10, 470), y in [130, 790).
class OutCheckerTest : public ::testing::Test {
protected:
    void SetUp() override {
        view = std::make_shared<RecordingView>();
        judge.init(C, 220, {0, 120, 480, 680}, view);
    }
    MissilePtr marble(Point offset) {
        auto m = test::makeMissile(MissileType::NORMAL_RED, C + offset);
        cluster.push_back(m);
        return m;
    }
    std::string name(const MissilePtr& m) const { return m->toString(); }

    const Point C{240, 450};
    OutChecker judge{10};
    std::shared_ptr<RecordingView> view;
    MissileList cluster{test::makeMissile(MissileType::CENTER, C)};
};

TEST_F(OutCheckerTest, MarblesWellInsideTheSafeZoneShowNothing) {
    EXPECT_EQ(judge.alertDistance(), 210);
    EXPECT_EQ(judge.gameOverDistance(), 230);
    marble({200, 0});
    view->calls.clear();
    judge.feed(cluster);
    EXPECT_EQ(view->calls, std::vector<std::string>{"hide"});
    judge.advanceTime(0.1);
    EXPECT_FALSE(judge.missileHitMargins());
}

TEST_F(OutCheckerTest, MarbleBeyondTheZoneInsideTheFieldWarnsAndTurningItOutLosesTheGame) {
    const auto near = marble({0, -215});  // glows only
    const auto far = marble({0, 235});    // beyond the zone, still inside the field
    judge.feed(cluster);
    EXPECT_EQ(view->count("glow " + name(near)), 1u);
    EXPECT_EQ(view->count("glow " + name(far)), 1u);
    EXPECT_EQ(view->calls.back(), "blink");
    judge.feed(cluster);
    EXPECT_EQ(view->count("blink"), 1u) << "a blinking frame is not restarted";
    EXPECT_EQ(view->count("stopGlow " + name(far)), 2u) << "from the old list and from the outer list";
    judge.advanceTime(0.1);
    EXPECT_FALSE(judge.missileHitMargins());

    far->body().setPosition(C + Point{235, 0});  // the cluster turned it past the field's right edge
    judge.advanceTime(0.1);
    EXPECT_TRUE(judge.missileHitMargins());
    EXPECT_EQ(judge.missilesOnMargin(), MissileList{far});
    EXPECT_EQ(view->calls.back(), "show");
    judge.advanceTime(0.1);
    EXPECT_EQ(judge.missilesOnMargin(), MissileList{far}) << "once, however many ticks find it";
}

TEST_F(OutCheckerTest, FieldEdgesLeftAndTopInsideRightAndBottomOutside) {
    struct Case {
        Point at;
        bool outside;
    };
    const Case cases[] = {{{10, 300}, false}, {{9.9, 300}, true}, {{470, 300}, true}, {{469.9, 300}, false},
                          {{240, 130}, false}, {{240, 129.9}, true}, {{240, 790}, true}, {{240, 789.9}, false}};
    for (const Case& c : cases) {
        judge.destroy();
        cluster.resize(1);
        auto m = marble({0, 0});
        m->body().setPosition(C + Point{0, 300});  // beyond the zone, inside the field
        judge.feed(cluster);
        m->body().setPosition(c.at);
        judge.advanceTime(0.1);
        EXPECT_EQ(judge.missileHitMargins(), c.outside) << c.at.x << "," << c.at.y;
    }
}

TEST_F(OutCheckerTest, FeedPutsOnlyTheFirstOnTheMarginATickPutsAll) {
    const auto inside = marble({0, 100});
    const auto first = marble({-235, 0});
    const auto second = marble({235, 0});
    judge.feed(cluster);
    EXPECT_TRUE(judge.missileHitMargins());
    EXPECT_EQ(judge.missilesOnMargin(), MissileList{first});
    EXPECT_EQ(view->calls.back(), "show");
    judge.advanceTime(0.1);
    EXPECT_EQ(judge.missilesOnMargin(), (MissileList{first, second}));

    view->calls.clear();
    judge.playWrongAnim();
    EXPECT_EQ(view->count("pulse " + name(first)), 1u);
    EXPECT_EQ(view->count("pulse " + name(second)), 1u);
    EXPECT_EQ(view->count("fade " + name(inside)), 1u);
    EXPECT_EQ(view->count("stopGlow " + name(first)), 2u);

    // Lost: nothing is judged any more until the wave's end resets the judge.
    judge.advanceTime(0.1);
    EXPECT_EQ(judge.missilesOnMargin(), (MissileList{first, second}));
    judge.destroy();
    EXPECT_FALSE(judge.missileHitMargins());
    EXPECT_TRUE(judge.missilesOnMargin().empty());
    judge.advanceTime(0.1);
    EXPECT_FALSE(judge.missileHitMargins()) << "a new wave is unjudged until its first feed";
    judge.feed(cluster);
    EXPECT_TRUE(judge.missileHitMargins());
}

}  // namespace
}  // namespace quintavo
