/*
 * Watches the lightning bolts that run from a centre to a set of targets: when each one joins, is
 * fully lit, begins to fade and leaves. follow() steps the effect and turns what it sees in
 * activeBolts() into one Timeline per bolt, and inOrder() sorts these so that they can be compared
 * with the schedule. The bolts share one stroke object on the screen, which stays a little longer
 * than the last of them. Random draws come from a fixed sequence, so a run can be repeated
 * exactly.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "game/menus/view/types/level1/animations/AnimationRadius.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/DisplayScene.hpp"
#include "platform/display/Mesh.hpp"
#include "support/play/FakeSoundManagerMenus.hpp"

namespace quintavo {
namespace {

using platform::LightningBolt;
using platform::Point;

constexpr double STEP = 0.001;

// A radius effect on a screen-sized container, with the shipped kind of tuning: no delay, 0.1 s
// per fade.
class AnimationRadiusTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Lives only as long as SetUp, so init has to take the values out of the node before it
        // returns.
        pugi::xml_document document;
        auto radius = document.append_child("radius");
        radius.append_attribute("delay") = 0;
        radius.append_attribute("duration") = 0.1;
        effect.init(screen, 1, radius);
    }

    // What happened to each bolt, in seconds from the start.
    struct Timeline {
        // -1 stands for "not seen yet", since 0 is a real time: the first bolt joins at 0.
        double joined = -1;
        double fullyLit = -1;
        double fading = -1;
        double left = -1;
    };

    // Advances in small steps for `seconds`, noting when each bolt joins, is fully lit, begins to
    // fade and leaves, and when the stroke leaves the screen.
    std::map<const LightningBolt*, Timeline> follow(double seconds) {
        std::map<const LightningBolt*, Timeline> seen;
        std::map<const LightningBolt*, std::shared_ptr<LightningBolt>> alive;
        // The time is worked out from the step number instead of being added up, so no rounding
        // error builds up over hundreds of steps.
        for (int frame = 1; frame * STEP <= seconds + 1e-9; ++frame) {
            effect.advanceTime(STEP);
            const double now = frame * STEP;
            for (const auto& bolt : effect.activeBolts()) {
                Timeline& t = seen[bolt.get()];
                // The timelines are keyed by address. Holding on to each bolt keeps its address
                // from being reused by a later one, which would merge two timelines. The
                // references go when this function returns, so they don't keep an old bolt alive
                // afterwards.
                alive[bolt.get()] = bolt;
                if (t.joined < 0) t.joined = now - STEP;  // it joined as this step began
                if (t.fullyLit < 0 && bolt->alpha() == 1) t.fullyLit = now;
                // A bolt is dim before it is fully lit as well, so a low alpha counts as fading
                // only after full light was seen. The change began with this step, one STEP before
                // now.
                if (t.fullyLit >= 0 && t.fading < 0 && bolt->alpha() < 1) t.fading = now - STEP;
            }
            for (auto& [key, t] : seen) {
                const bool active = std::any_of(effect.activeBolts().begin(), effect.activeBolts().end(),
                                                [key = key](const auto& b) { return b.get() == key; });
                if (!active && t.left < 0) t.left = now;
            }
            if (strokeLeft < 0 && effect.stroke()->parent() == nullptr) strokeLeft = now;
        }
        return seen;
    }

    std::vector<Timeline> inOrder(const std::map<const LightningBolt*, Timeline>& seen) const {
        std::vector<Timeline> timelines;
        for (const auto& [bolt, t] : seen) timelines.push_back(t);
        // The map is ordered by address, which says nothing about the order in which the bolts
        // appeared.
        std::sort(timelines.begin(), timelines.end(), [](const auto& a, const auto& b) { return a.joined < b.joined; });
        return timelines;
    }

    std::shared_ptr<test::FakeSoundManagerMenus> sound = std::make_shared<test::FakeSoundManagerMenus>();
    std::shared_ptr<platform::DisplayObjectContainer> screen = platform::DisplayObjectContainer::create();
    // Evenly spread draws, so that successive shapes differ.
    double draw = 0;
    // Each draw adds the same fraction and drops the whole part, giving 0.618, 0.236, 0.854 and so
    // on, within [0, 1).
    AnimationRadius effect{sound, [this] { return draw = std::fmod(draw + 0.6180339887, 1.0); }};
    double strokeLeft = -1;
};

TEST_F(AnimationRadiusTest, BoltsLightUpAlmostTogetherAndGoOutOneDurationApart) {
    effect.start({100, 100}, {{200, 100}, {100, 300}, {10, 10}});
    EXPECT_EQ(sound->played, std::vector<std::string>{"radius"});
    ASSERT_EQ(screen->numChildren(), 1u);
    const auto timelines = inOrder(follow(0.6));
    ASSERT_EQ(timelines.size(), 3u);
    const double joins[] = {0, 0.005, 0.01};
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        // Joining is 5 ms apart but going out is 0.1 s apart, so later bolts stay lit longer. The
        // third joins at 0.01, is lit at 0.11, begins to fade at 0.3 and is gone at 0.4.
        const double schedule = 0.1 * static_cast<double>(i);
        EXPECT_NEAR(timelines[i].joined, joins[i], 1.5 * STEP);
        EXPECT_NEAR(timelines[i].fullyLit, joins[i] + 0.1, 1.5 * STEP);
        EXPECT_NEAR(timelines[i].fading, schedule + 0.1, 1.5 * STEP);
        EXPECT_NEAR(timelines[i].left, schedule + 0.2, 1.5 * STEP);
    }
    // One more duration after the last bolt has left at 0.4 s, the stroke leaves too, with its
    // vertices cleared.
    EXPECT_NEAR(strokeLeft, 0.5, 1.5 * STEP);
    EXPECT_EQ(effect.stroke()->numVertices(), 0u);
}

TEST_F(AnimationRadiusTest, AllShownBoltsAreDrawnAnewEachFrameInOneCall) {
    platform::test::DisplayScene scene(320, 320);
    scene.stage->addChild(screen);
    effect.start({20, 20}, {{300, 20}, {20, 300}, {300, 300}});
    // 0.05 s is past the last join at 0.01 s and before the first bolt leaves, so all three show.
    effect.advanceTime(0.05);
    ASSERT_EQ(effect.activeBolts().size(), 3u);
    EXPECT_EQ(scene.render(), 1);
    // A copy, because the next step gives the bolt a new path. Only the points between change:
    // both ends stay on the centre and the target.
    const std::vector<Point> before = effect.activeBolts()[0]->path();
    effect.advanceTime(STEP);
    EXPECT_NE(effect.activeBolts()[0]->path(), before) << "the bolts flicker";
    EXPECT_EQ(effect.activeBolts()[0]->path().front(), (Point{20, 20}));
    EXPECT_EQ(effect.activeBolts()[0]->path().back(), (Point{300, 20}));
}

TEST_F(AnimationRadiusTest, WithoutTargetsOnlyTheSoundPlays) {
    effect.start({100, 100}, {});
    follow(0.3);
    EXPECT_EQ(sound->played, std::vector<std::string>{"radius"});
    EXPECT_EQ(screen->numChildren(), 0u);
    EXPECT_TRUE(effect.activeBolts().empty());
}

TEST_F(AnimationRadiusTest, AStartWhileBoltsShowTakesTheOldBoltsOffAtOnce) {
    effect.start({100, 100}, {{200, 100}, {100, 300}});
    follow(0.15);
    ASSERT_FALSE(effect.activeBolts().empty());
    // A weak pointer, so that the test itself doesn't keep the bolt alive and hide a reference the
    // effect still holds.
    std::weak_ptr<LightningBolt> old = effect.activeBolts()[0];
    effect.start({50, 50}, {{60, 400}});
    EXPECT_TRUE(effect.activeBolts().empty());
    EXPECT_EQ(effect.stroke()->numVertices(), 0u);
    EXPECT_TRUE(old.expired()) << "the old bolts are disposed of";
    const auto timelines = inOrder(follow(0.5));
    ASSERT_EQ(timelines.size(), 1u) << "only the new bolt shows";
    // The new bolt keeps the full schedule counted from its own start, 0.1 s to light up and 0.1 s
    // to fade, as if nothing had run before.
    EXPECT_NEAR(timelines[0].left, 0.2, 1.5 * STEP);
    EXPECT_EQ(screen->numChildren(), 0u);
}

}  // namespace
}  // namespace quintavo
