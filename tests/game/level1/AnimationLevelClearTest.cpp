/*
 * Follows the two banners of a cleared level along one time line, from the start to the callback
 * that lets the next wave come. The effect puts the banners on the screen only while they cross,
 * so being on the screen marks the beginning and end of each crossing. runTo() takes times counted
 * from the first start, and checks sit 1 ms before and after an event to pin it to one step. A
 * second start has to cancel the first, its callback included.
 */
#include <gtest/gtest.h>

#include "game/menus/view/types/level1/animations/AnimationLevelClear.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Quad.hpp"
#include "support/play/FakeSoundManagerMenus.hpp"

namespace quintavo {
namespace {

constexpr double STEP = 0.001;

// The upper banner 200 px wide laid out at x 60, the lower 100 px wide at x 110.
class AnimationLevelClearTest : public ::testing::Test {
protected:
    void SetUp() override {
        upper->setX(60);
        lower->setX(110);
        screen->addChild(upper);
        screen->addChild(lower);
        effect.init(upper, lower);
    }
    // Advances to `time` seconds after the start.
    void runTo(double time) {
        while (now < time - 1e-9) {
            effect.advanceTime(STEP);
            now += STEP;
        }
    }

    std::shared_ptr<test::FakeSoundManagerMenus> sound = std::make_shared<test::FakeSoundManagerMenus>();
    std::shared_ptr<platform::DisplayObjectContainer> screen = platform::DisplayObjectContainer::create();
    std::shared_ptr<platform::Quad> upper = platform::Quad::create(200, 40);
    std::shared_ptr<platform::Quad> lower = platform::Quad::create(100, 30);
    AnimationLevelClear effect{sound};
    double now = 0;
    int completed = 0;
};

TEST_F(AnimationLevelClearTest, TheBannersCrossBetweenOneAndThreeSecondsAndTheNextWaveFollowsAt3_2) {
    EXPECT_EQ(screen->numChildren(), 0u) << "init takes both banners off";
    effect.start([this] { ++completed; });
    runTo(0.999);
    EXPECT_TRUE(sound->played.empty());
    EXPECT_EQ(screen->numChildren(), 0u);
    runTo(1.001);
    EXPECT_EQ(sound->played, std::vector<std::string>{"levelComplete"});
    ASSERT_EQ(upper->parent(), screen.get());
    EXPECT_TRUE(upper->visible());
    EXPECT_EQ(lower->parent(), nullptr);
    // Positions are the laid-out x plus a multiple of the banner's own width: here 60 + 1.5 * 200
    // = 360. It is on its way already, at more than 1 px a step on average, hence the wide
    // tolerance.
    EXPECT_NEAR(upper->x(), 60 + 1.5 * 200, 2) << "flies in from the right";
    runTo(1.201);
    ASSERT_EQ(lower->parent(), screen.get());
    EXPECT_NEAR(upper->x(), 60 + 0.25 * 200, 1);
    EXPECT_NEAR(lower->x(), 110 + 1.5 * 100, 1);
    runTo(1.4);
    EXPECT_NEAR(upper->x(), 60, 0.5);
    EXPECT_NEAR(lower->x(), 110, 0.5);
    runTo(2.6);
    EXPECT_NEAR(upper->x(), 60 - 0.05 * 200, 0.5);
    runTo(2.799);
    EXPECT_EQ(upper->parent(), screen.get());
    runTo(2.801);
    EXPECT_EQ(upper->parent(), nullptr);
    EXPECT_EQ(lower->parent(), screen.get());
    runTo(3.001);
    EXPECT_EQ(lower->parent(), nullptr);
    // Both are left hidden and back at their laid-out x, ready for another start.
    for (const auto& banner : {upper, lower}) EXPECT_FALSE(banner->visible());
    EXPECT_EQ(upper->x(), 60);
    EXPECT_EQ(lower->x(), 110);
    runTo(3.199);
    EXPECT_EQ(completed, 0);
    runTo(3.201);
    EXPECT_EQ(completed, 1);
    // Running on well past the end shows that the callback comes once and the effect doesn't
    // repeat.
    runTo(6);
    EXPECT_EQ(completed, 1);
}

TEST_F(AnimationLevelClearTest, AStartWhileTheBannersCrossTakesThemOffAndStartsOver) {
    effect.start([this] { ++completed; });
    runTo(1.5);
    // The second argument is the wait before the first banner. With 0.5 s the completion comes 2.7
    // s after this start, where the 1 s wait of the other test gives 3.2 s. Adding 10 instead of 1
    // tells the two callbacks apart.
    effect.start([this] { completed += 10; }, 0.5);
    EXPECT_EQ(screen->numChildren(), 0u);
    EXPECT_EQ(upper->x(), 60);
    // 4.2 s on the running clock is also past 3.2 s, when the first start would have completed;
    // had it survived, the count would be 11.
    runTo(1.5 + 2.7 + STEP);
    EXPECT_EQ(completed, 10) << "only the second completion is called";
    EXPECT_EQ(screen->numChildren(), 0u);
}

}  // namespace
}  // namespace quintavo
