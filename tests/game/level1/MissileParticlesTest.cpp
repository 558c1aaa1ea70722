/*
 * Tests the shot's tail and the dying burst by stepping them by hand and reading the particle
 * system they drive. Both take over a system in init(), put it on the screen and scale its sizes;
 * startWith() then shows it at a marble's position in a given colour. The tail follows its marble
 * until stop(), while the burst stays put and runs on a timer.
 */
#include <gtest/gtest.h>

#include "PlayFakes.hpp"
#include "game/menus/view/types/level1/animations/MissileDyingAnimation.hpp"
#include "game/menus/view/types/level1/animations/MissileTailAnimation.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/DisplayScene.hpp"
#include "platform/display/Quad.hpp"
#include "platform/particles/ParticleSystem.hpp"

namespace quintavo {
namespace {

using platform::ParticleSystem;

constexpr double FRAME = 1.0 / 60;

// Effects at screen scale 2 on a game screen, with still particles of 4 px (8 px once scaled)
// that live 0.3 s, 100 a second, and do not vary.
class MissileParticlesTest : public ::testing::Test {
protected:
    std::shared_ptr<ParticleSystem> makeSystem() {
        platform::ParticleConfig config;
        config.maxParticles = 30;
        config.lifeSpan = 0.3;
        config.startSize = config.finishSize = 4;
        // 30 particles over 0.3 s make the 100 a second, and the constant 0.5 keeps runs
        // repeatable.
        return ParticleSystem::create(config, scene.solidTexture(4, 4, 0xFFFFFFFF), [] { return 0.5; });
    }
    static void run(platform::IAdvanceable& effect, double seconds) {
        // The small margin absorbs rounding in the summed t: 0.1 s is six frames, and without it a
        // seventh could slip in.
        for (double t = 0; t < seconds - 1e-9; t += FRAME) effect.advanceTime(FRAME);
    }
    // Every live particle stands at the point.
    static bool allAt(const ParticleSystem& system, float x, float y) {
        // Exact comparison works because the particles do not move. An empty system passes too, so
        // a caller should also check that there are particles.
        for (size_t i = 0; i < system.numParticles(); ++i) {
            if (system.particleAt(i).x != x || system.particleAt(i).y != y) return false;
        }
        return true;
    }

    platform::test::DisplayScene scene{8, 8};
    std::shared_ptr<platform::DisplayObjectContainer> screen = platform::DisplayObjectContainer::create();
    std::shared_ptr<platform::Quad> marble = platform::Quad::create(10, 10);
    std::shared_ptr<test::FixedScale> scale = std::make_shared<test::FixedScale>(2);
};

TEST_F(MissileParticlesTest, TheTailFollowsTheShotEveryFrameAndVanishesWithAllItsParticlesOnStop) {
    MissileTailAnimation tail(scale);
    const auto particles = makeSystem();
    tail.init(screen, particles);
    ASSERT_EQ(particles->parent(), screen.get());
    EXPECT_FALSE(particles->visible());
    EXPECT_DOUBLE_EQ(particles->config().startSize, 8);

    marble->setPosition(100, 700);
    tail.startWith(marble, 0xFF8000);
    EXPECT_TRUE(particles->visible());
    ASSERT_EQ(particles->numParticles(), 1u) << "the first particle shows at once, at the shot";
    EXPECT_TRUE(allAt(*particles, 100, 700));
    EXPECT_EQ(particles->particleAt(0).color, 0xFF8000u);
    EXPECT_FLOAT_EQ(particles->particleAt(0).alpha, 1);
    EXPECT_NEAR(particles->particleAt(0).size, 8, 1e-3);
    // Ten frames are 0.167 s, about 16 more particles at 100 a second, and none is old enough to
    // die.
    for (int frame = 1; frame <= 10; ++frame) {
        marble->setPosition(100, 700 - 20.0f * static_cast<float>(frame));
        tail.advanceTime(FRAME);
        EXPECT_EQ(particles->emitterX(), marble->x());
        EXPECT_EQ(particles->emitterY(), marble->y());
    }
    EXPECT_GT(particles->numParticles(), 10u);

    tail.stop();
    EXPECT_EQ(particles->numParticles(), 0u);
    EXPECT_FALSE(particles->visible());
    marble->setPosition(5, 5);
    run(tail, 0.5);
    EXPECT_EQ(particles->numParticles(), 0u) << "a stopped tail neither emits nor follows";
    EXPECT_NE(particles->emitterX(), 5);
}

TEST_F(MissileParticlesTest, ABurstEmitsForItsTimeWhereTheMarbleDiedAndIsClearedAtTwiceThatTime) {
    MissileDyingAnimation dying(scale);
    const auto particles = makeSystem();
    dying.init(screen, particles);
    marble->setPosition(30, 40);
    dying.startWith(marble, 0x00FF00);
    EXPECT_TRUE(particles->visible());
    marble->setPosition(300, 400);
    // The default burst emits for 0.5 s and is cleared at 1.0 s. The checks fall on either side of
    // both: 0.45 and 0.55, then 0.95 and 1.05.
    run(dying, 0.45);
    EXPECT_TRUE(particles->isEmitting());
    EXPECT_TRUE(allAt(*particles, 30, 40)) << "the burst stays where the marble died";
    run(dying, 0.1);
    EXPECT_FALSE(particles->isEmitting());
    EXPECT_GT(particles->numParticles(), 0u) << "the last particles still play out";
    run(dying, 0.4);  // 0.95 s
    // The last particles, born at about 0.5 s, have outlived their 0.3 s by now; the system stays
    // visible until the timer ends, not until it is empty.
    EXPECT_TRUE(particles->visible());
    run(dying, 0.1);
    EXPECT_FALSE(particles->visible());
    EXPECT_EQ(particles->numParticles(), 0u);
}

TEST_F(MissileParticlesTest, ANewBurstClearsTheOneStillRunning) {
    MissileDyingAnimation dying(scale);
    const auto particles = makeSystem();
    dying.init(screen, particles);
    marble->setPosition(30, 40);
    dying.startWith(marble, 0x00FF00);
    run(dying, 0.2);
    marble->setPosition(200, 100);
    dying.startWith(marble, 0x0000FF, 0.1);
    // One particle means the old burst's were dropped and the new one has just emitted its first.
    EXPECT_EQ(particles->numParticles(), 1u);
    EXPECT_TRUE(allAt(*particles, 200, 100));
    EXPECT_EQ(particles->particleAt(0).color, 0x0000FFu);
    // run() rounds up to whole frames: 0.17 s becomes 11 frames, 0.183 s, and 0.03 s adds two
    // more, 0.217 s. The clearing at 2 x 0.1 = 0.2 s lies between them.
    run(dying, 0.17);
    EXPECT_TRUE(particles->visible());
    run(dying, 0.03);
    EXPECT_FALSE(particles->visible()) << "cleared after twice the new burst's time, not the old one's";
}

TEST_F(MissileParticlesTest, EachGameDisposesOfThePreviousGamesSystemsAndScalesTheNewOnesOnce) {
    MissileTailAnimation tail(scale);
    MissileDyingAnimation dying(scale);
    for (int game = 0; game < 2; ++game) {
        const auto tailParticles = makeSystem();
        const auto dyingParticles = makeSystem();
        // The second init has to take the first game's system off the screen, or four children
        // would be counted. Scaling happens once per system: 4 becomes 8, not 16.
        tail.init(screen, tailParticles);
        dying.init(screen, dyingParticles);
        ASSERT_EQ(screen->numChildren(), 2u) << "game " << game;
        EXPECT_DOUBLE_EQ(tailParticles->config().startSize, 8);
        EXPECT_DOUBLE_EQ(dyingParticles->config().finishSize, 8);
    }
    tail.destroy();
    dying.destroy();
    EXPECT_EQ(screen->numChildren(), 0u);
}

}  // namespace
}  // namespace quintavo
