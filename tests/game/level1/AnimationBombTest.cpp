/*
 * Runs the bomb effect, which shakes three hills sideways and plays an explosion clip where the
 * bomb hit. SetUp hands the hills, the clip and the tuning to init; start() then begins both
 * parts, and run() moves them on in steps of 1 ms. The hills' laid-out places are the fixed
 * reference: shakes are measured from them and have to end on them, also when a second start cuts
 * the first short.
 */
#include <gtest/gtest.h>

#include "game/menus/view/types/level1/animations/AnimationBomb.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/DisplayScene.hpp"
#include "platform/display/MovieClip.hpp"
#include "platform/display/Quad.hpp"
#include "support/play/FakeSoundManagerMenus.hpp"

namespace quintavo {
namespace {

constexpr double STEP = 0.001;
constexpr double PLACES[] = {100, 200, 300};

// Three hills on a screen, and an explosion clip of four frames at 10 per second (0.4 s) that
// sits on the screen until init takes it off. Legs of 0.1 s at scale 2, linear, after 0.05 s.
class AnimationBombTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const double place : PLACES) {
            auto hill = platform::Quad::create(50, 20);
            hill->setX(static_cast<float>(place));
            screen->addChild(hill);
            hills.push_back(hill);
        }
        std::vector<std::shared_ptr<platform::Texture>> frames;
        for (int i = 0; i < 4; ++i) frames.push_back(scene.solidTexture(4, 4, 0xFF000000u | static_cast<uint32_t>(i)));
        explosion = platform::MovieClip::create(frames, 10);
        screen->addChild(explosion);
        // Lies above the clip, so that being on top after start() is the effect's doing and not
        // left over from the setup.
        screen->addChild(platform::Quad::create(1, 1));
        // The document ends with SetUp, so init has to read the attributes at once rather than
        // keep the node.
        pugi::xml_document document;
        auto bomb = document.append_child("bomb");
        bomb.append_attribute("duration") = 0.1;
        bomb.append_attribute("transition") = "linear";
        bomb.append_attribute("delay") = 0.05;
        effect.init(hills, explosion, 2, bomb);
    }
    void run(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += STEP) effect.advanceTime(STEP);
    }
    double offset(size_t hill) const { return hills[hill]->x() - PLACES[hill]; }

    platform::test::DisplayScene scene{8, 8};
    std::shared_ptr<test::FakeSoundManagerMenus> sound = std::make_shared<test::FakeSoundManagerMenus>();
    std::shared_ptr<platform::DisplayObjectContainer> screen = platform::DisplayObjectContainer::create();
    std::vector<std::shared_ptr<platform::DisplayObject>> hills;
    std::shared_ptr<platform::MovieClip> explosion;
    AnimationBomb effect{sound};
};

TEST_F(AnimationBombTest, InitTakesTheClipOffTheScreenAndLeavesTheHillsInPlace) {
    EXPECT_EQ(explosion->parent(), nullptr);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(offset(i), 0);
        EXPECT_FALSE(hills[i]->touchable());
    }
}

TEST_F(AnimationBombTest, EachHillShakesThroughItsThreeLegsAfterTheDelay) {
    // The scale stretches the legs, 0.1 s * 2 = 0.2 s, but not the delay: the shake is over after
    // 0.05 + 3 * 0.2 = 0.65 s.
    effect.start(40, 60);
    // Leg ends at scale 2, from the places: 0.05 s delay, then 0.2 s per leg.
    const double legEnds[3][3] = {{6, -4, 0}, {-12, 2, 0}, {8, -8, 0}};
    run(0.05);
    for (size_t hill = 0; hill < 3; ++hill) EXPECT_EQ(offset(hill), 0) << "still during the delay";
    for (int leg = 0; leg < 3; ++leg) {
        run(0.2);
        for (size_t hill = 0; hill < 3; ++hill) {
            // Hill 1 covers 12 px in the 200 steps of its first leg, 0.06 px a step, so the
            // tolerance leaves no room for a leg that ends a step early or late.
            EXPECT_NEAR(offset(hill), legEnds[hill][leg], 0.05) << "hill " << hill << " leg " << leg;
        }
    }
    run(0.1);
    for (size_t hill = 0; hill < 3; ++hill) EXPECT_EQ(offset(hill), 0);
}

TEST_F(AnimationBombTest, TheExplosionPlaysOnTopWhereTheBombHitAndLeavesAfterItsFrames) {
    effect.start(40, 60);
    EXPECT_EQ(sound->played, std::vector<std::string>{"bomb"});
    ASSERT_EQ(explosion->parent(), screen.get());
    EXPECT_EQ(screen->getChildIndex(*explosion), static_cast<int>(screen->numChildren()) - 1);
    EXPECT_EQ(explosion->x(), 40);
    EXPECT_EQ(explosion->y(), 60);
    EXPECT_EQ(explosion->currentFrame(), 0);
    run(0.25);
    EXPECT_EQ(explosion->currentFrame(), 1);
    // 0.39 s after the start the clip is still there, and at 0.41 s it is gone. Its 0.4 s run from
    // the start itself, without the hills' delay.
    run(0.14);
    EXPECT_EQ(explosion->parent(), screen.get());
    run(0.02);
    EXPECT_EQ(explosion->parent(), nullptr);
}

TEST_F(AnimationBombTest, ASecondBombCutsTheFirstShortAndShakesFromTheHillsPlaces) {
    effect.start(40, 60);
    run(0.15);  // hill 1 is half way to 12 px left
    ASSERT_NEAR(offset(1), -6, 0.05);
    effect.start(80, 90);
    EXPECT_NEAR(offset(1), -6, 0.05) << "a cut-short shake stands where it was";
    EXPECT_EQ(explosion->currentFrame(), 0) << "the explosion starts over";
    // The delay and the first leg are over again. The leg ends 12 px from the hill's place;
    // counted from where the cut-short shake stood it would end at -18.
    run(0.25);
    EXPECT_NEAR(offset(1), -12, 0.05);
    run(0.4);
    for (size_t hill = 0; hill < 3; ++hill) EXPECT_NEAR(offset(hill), 0, 1e-4) << hill;
}

}  // namespace
}  // namespace quintavo
