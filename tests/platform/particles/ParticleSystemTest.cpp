/*
 * Checks ParticleSystem by advancing its time by hand and reading back the live count, single
 * particles and rendered pixels. A test edits the shared config first and then calls make(), which
 * builds a system from that config, a plain white texture and a random source the test controls.
 * Nothing is emitted until start() is called and time advances, so each test places or scales the
 * emitter before its first step. Tests that look at draw calls or pixels also put the system on
 * the scene's stage. The last test leaves the fixture's config aside and reads a definition from
 * text.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "platform/display/DisplayScene.hpp"
#include "platform/display/Quad.hpp"
#include "platform/particles/ParticleConfigReader.hpp"
#include "platform/particles/ParticleSystem.hpp"

namespace quintavo::platform {
namespace {

// A still emitter: no speed, no gravity, long lives, so each particle stays where it was emitted
// and the live count is the emitted count. The random source answers `draw`: 0.5 means "no
// variance".
class ParticleSystemTest : public ::testing::Test {
protected:
    ParticleSystemTest() {
        config.maxParticles = 100;
        config.lifeSpan = 10;  // 10 particles a second
        // Equal start and finish sizes keep a particle at 8 for its whole life, so size only
        // changes in tests that ask for it.
        config.startSize = config.finishSize = 8;
        config.blendDestination = ParticleConfig::BLEND_ONE_MINUS_SRC_ALPHA;
    }

    // The random source reads `draw` through the fixture each time it is called, so a test can
    // change `draw` after make() and affect later particles. For the same reason a system must not
    // be advanced once the fixture is gone.
    std::shared_ptr<ParticleSystem> make() {
        return ParticleSystem::create(config, scene.solidTexture(8, 8, 0xFFFFFFFF), [this] { return draw; });
    }
    // Adding up steps such as 0.01 gathers rounding error, and the 1e-9 slack keeps a sum just
    // below `seconds` from adding one step too many. A time that is no multiple of the step is
    // rounded up: 0.025 s at 0.01 takes three steps.
    static void run(ParticleSystem& system, double seconds, double step = 0.01) {
        for (double t = 0; t < seconds - 1e-9; t += step) system.advanceTime(step);
    }

    test::DisplayScene scene{64, 64};
    ParticleConfig config;
    double draw = 0.5;
};

TEST_F(ParticleSystemTest, EmitsAtMaxParticlesOverLifeSpanPerSecondUpToItsCapacity) {
    struct Case {
        double seconds;
        size_t live;
    };
    // One particle at once, then one every 0.1 s.
    for (const Case c : {Case{0.01, 1}, Case{0.25, 3}, Case{1.05, 11}}) {
        // The times 0.25 and 1.05 lie midway between two emissions, so rounding cannot shift the
        // count: particles at 0, 0.1 and 0.2 s make 3, and those from 0 to 1.0 s make 11.
        const auto system = make();
        system->start();
        run(*system, c.seconds);
        EXPECT_EQ(system->numParticles(), c.live) << c.seconds << " s";
    }
    config.maxParticles = 5;
    // 5 particles over 0.5 s is still 10 a second, but now each dies as its replacement falls due,
    // so the count hovers at the capacity. The 300 frames last 5 s, or ten life spans.
    config.lifeSpan = 0.5;
    const auto small = make();
    small->start();
    // The highest count shows that the capacity is really reached. The check inside the loop alone
    // would also pass for a system that emits nothing.
    size_t most = 0;
    for (int frame = 0; frame < 300; ++frame) {
        small->advanceTime(1.0 / 60);
        most = std::max(most, small->numParticles());
        ASSERT_LE(small->numParticles(), small->capacity());
    }
    EXPECT_EQ(most, 5u);
}

TEST_F(ParticleSystemTest, EmitsForItsDurationAndThenLetsTheParticlesPlayOut) {
    config.lifeSpan = 1;  // 100 a second
    config.maxParticles = 100;
    const auto system = make();
    system->start(0.1);
    run(*system, 0.2);
    EXPECT_FALSE(system->isEmitting());
    const size_t emitted = system->numParticles();
    EXPECT_NEAR(static_cast<double>(emitted), 10, 1);
    // At 0.7 s in total even the oldest particle is younger than its 1 s life, so a changed count
    // could only come from new emission.
    run(*system, 0.5);
    EXPECT_EQ(system->numParticles(), emitted) << "nothing new after the duration";
    // At 1.1 s in total a particle emitted at the very end of the 0.1 s duration has used up its
    // life as well.
    run(*system, 0.4);
    EXPECT_EQ(system->numParticles(), 0u) << "each lives its life span";
}

TEST_F(ParticleSystemTest, StopEndsTheEmissionAndClearsOnlyWhenAsked) {
    scene.stage->addChild(make());
    for (const bool clear : {false, true}) {
        SCOPED_TRACE(clear ? "cleared" : "kept");
        const auto system = make();
        scene.stage->removeChildren();
        scene.stage->addChild(system);
        system->setEmitterPosition(32, 32);
        system->start();
        // This 0.5 s and the 1 s after the stop stay far below the 10 s life, so no kept particle
        // dies of age and the counts can be compared exactly.
        run(*system, 0.5);
        const size_t live = system->numParticles();
        ASSERT_GT(live, 0u);
        system->stop(clear);
        EXPECT_FALSE(system->isEmitting());
        EXPECT_EQ(system->numParticles(), clear ? 0u : live);
        EXPECT_EQ(scene.render(), clear ? 0 : 1);
        run(*system, 1);
        EXPECT_EQ(system->numParticles(), clear ? 0u : live) << "no new particles once stopped";
        system->start();
        // A restart emits one particle at once and the next is due 0.1 s later, so 0.05 s adds
        // exactly one.
        run(*system, 0.05);
        EXPECT_EQ(system->numParticles(), (clear ? 0u : live) + 1) << "a stopped system starts again";
    }
}

TEST_F(ParticleSystemTest, ParticlesStayWhereTheyWereEmittedWhileTheEmitterFollowsAPoint) {
    const auto system = make();
    system->setEmitterPosition(10, 10);
    system->start();
    // The first particle must be emitted before the emitter moves. The second falls due at 0.1 s,
    // within the 0.11 s run in total, and takes the new position.
    system->advanceTime(0.01);
    system->setEmitterPosition(40, 20);
    run(*system, 0.1);
    ASSERT_EQ(system->numParticles(), 2u);
    EXPECT_FLOAT_EQ(system->particleAt(0).x, 10);
    EXPECT_FLOAT_EQ(system->particleAt(0).y, 10);
    EXPECT_FLOAT_EQ(system->particleAt(1).x, 40);
    EXPECT_FLOAT_EQ(system->particleAt(1).y, 20);
}

TEST_F(ParticleSystemTest, ScalingWidensTheSpreadAndTheSizesOfNewParticles) {
    config.sourceVarianceX = 4;
    config.startSize = 8;
    config.startSizeVariance = 2;
    config.finishSize = 8;
    config.finishSizeVariance = 2;
    draw = 0.75;  // every variance counts half
    for (const double scale : {1.0, 2.0}) {
        const auto system = make();
        system->scaleEmitter(scale);
        system->setEmitterPosition(20, 20);
        system->start();
        system->advanceTime(0.001);
        ASSERT_EQ(system->numParticles(), 1u);
        // The spread is 4 * 0.5 = 2 px and the size 8 + 2 * 0.5 = 9. At scale 2 they become 4 px
        // and 18, while the emitter position of 20 is not scaled.
        EXPECT_FLOAT_EQ(system->particleAt(0).x, static_cast<float>(20 + 2 * scale)) << scale;
        EXPECT_NEAR(system->particleAt(0).size, 9 * scale, 1e-3) << scale;
    }
}

TEST_F(ParticleSystemTest, ParticlesMoveUnderGravityAndTurnFromStartToFinishColourOverTheirLife) {
    config.lifeSpan = 1;
    config.gravityY = 100;
    config.startColor = {1, 0, 0, 1};
    config.finishColor = {0, 0, 1, 0};
    config.startSize = 8;
    config.finishSize = 4;
    const auto system = make();
    // At 100 particles a second the second one would be due after 0.01 s, so a duration of 0.001 s
    // ends the emission before it.
    system->start(0.001);  // one particle
    run(*system, 0.5, 0.001);
    ASSERT_EQ(system->numParticles(), 1u);
    const auto half = system->particleAt(0);
    EXPECT_NEAR(half.y, 0.5 * 100 * 0.5 * 0.5, 0.2);  // s = g t^2 / 2
    EXPECT_NEAR(half.size, 6, 0.01);
    EXPECT_NEAR(half.alpha, 0.5, 0.01);
    // Halfway from red to blue is 0x80 in both channels. The colour is not multiplied by the alpha
    // of 0.5, which would halve it again.
    EXPECT_TRUE(test::colorNear(half.color, 0x800080, 2));
    run(*system, 0.6, 0.001);
    EXPECT_EQ(system->numParticles(), 0u);
}

TEST_F(ParticleSystemTest, ARadialEmitterCirclesItsParticlesInFromTheMaximumRadius) {
    config.emitterType = ParticleConfig::EmitterType::Radial;
    config.lifeSpan = 1;
    config.maxRadius = 20;
    config.minRadius = 0;
    config.rotatePerSecond = 90;
    const auto system = make();
    system->setEmitterPosition(32, 32);
    system->start(0.001);
    system->advanceTime(0.001);
    const auto first = system->particleAt(0);
    EXPECT_NEAR(std::hypot(first.x - 32, first.y - 32), 20, 0.1);
    run(*system, 0.5, 0.001);
    const auto half = system->particleAt(0);
    // The radius shrinks evenly from 20 to 0 over the 1 s life, so half a life leaves 10.
    EXPECT_NEAR(std::hypot(half.x - 32, half.y - 32), 10, 0.1);
    // A quarter turn a second: 45 degrees further round after half a second.
    const double turned = std::atan2(half.y - 32, half.x - 32) - std::atan2(first.y - 32, first.x - 32);
    // atan2 jumps from pi to -pi, so the plain difference can be a whole turn off. Going from 170
    // to -145 degrees gives -315, which remainder folds back to 45.
    EXPECT_NEAR(std::remainder(turned, 2 * M_PI), M_PI / 4, 0.01);
}

TEST_F(ParticleSystemTest, AllParticlesTakeOneDrawCallAndAddOntoTheBackgroundWhenTheBlendSaysOneOne) {
    struct Case {
        int source;
        int destination;
        uint32_t pixel;
    };
    // Red particles over grey: added they keep the grey's green and blue; laid over they hide it.
    for (const Case c : {Case{ParticleConfig::BLEND_ONE, ParticleConfig::BLEND_ONE, 0xFF4040},
                         Case{ParticleConfig::BLEND_SRC_ALPHA, ParticleConfig::BLEND_ONE, 0xFF4040},
                         Case{ParticleConfig::BLEND_SRC_ALPHA, ParticleConfig::BLEND_ONE_MINUS_SRC_ALPHA, 0xFF0000}}) {
        SCOPED_TRACE(c.destination);
        config.blendSource = c.source;
        config.blendDestination = c.destination;
        config.startColor = config.finishColor = {1, 0, 0, 1};
        config.sourceVarianceX = config.sourceVarianceY = 20;
        config.startSize = config.finishSize = 16;
        // The background and system of the previous case must go, or they would add to the draw
        // calls counted below.
        scene.stage->removeChildren();
        scene.stage->addChild(Quad::create(64, 64, 0x404040));
        const auto system = make();
        scene.stage->addChild(system);
        system->setEmitterPosition(32, 32);
        system->start();
        draw = 0;
        // Each 0.1 s step emits one particle, and none dies within the 3 s. Draws from 0 to 0.9
        // shift x and y alike by -20 to 16 px, so the particles lie along a diagonal.
        for (int i = 0; i < 30; ++i) {
            draw = (i % 10) / 10.0;  // spread over the screen
            system->advanceTime(0.1);
        }
        ASSERT_EQ(system->numParticles(), 30u);
        EXPECT_EQ(scene.render(), 2) << "the background and one call for all particles";
        const auto p = system->particleAt(0);
        EXPECT_TRUE(test::colorNear(scene.rgb(static_cast<int>(p.x), static_cast<int>(p.y)), c.pixel));
    }
}

TEST_F(ParticleSystemTest, AHugeCountFromADefinitionGivesACappedSystemThatRunsThroughLongPauses) {
    const std::string text = R"(<particleEmitterConfig><maxParticles value="1e12"/>
        <particleLifeSpan value="0.00001"/><particleLifespanVariance value="1"/></particleEmitterConfig>)";
    const ParticleConfig huge = ParticleConfigReader::readText(text, "huge", [](const std::string&) {});
    // A draw of 0.9 adds 0.8 of the variance, so particles live about 0.8 s although the mean life
    // in the text is 0.00001 s.
    const auto system = ParticleSystem::create(huge, scene.solidTexture(2, 2, 0xFFFFFFFF), [] { return 0.9; });
    EXPECT_EQ(system->capacity(), ParticleConfig::MAX_PARTICLES_CAP);
    system->start();
    // The short frame comes after the 1000 s pause on purpose: time left over from the pause must
    // not push the count past the capacity either.
    for (const double pause : {1.0, 1000.0, 0.016}) {
        system->advanceTime(pause);
        EXPECT_LE(system->numParticles(), system->capacity());
    }
}

}  // namespace
}  // namespace quintavo::platform
