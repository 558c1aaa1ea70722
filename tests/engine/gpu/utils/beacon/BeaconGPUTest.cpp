/*
 * Checks the GPU clock's life as a singleton and the time it hands to its listeners. The first
 * request has to bring a stage; later ones return the same clock until destroy, after which a
 * stage is needed again. Here the elapsed seconds come straight from the frame notice, so tests
 * pass them to the fake stage and read what the listeners received.
 */
#include "engine/gpu/utils/beacon/BeaconGPU.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "errors/KelvornError.hpp"
#include "loggers/LoggerFactory.hpp"
#include "support/FakeFrameNotifier.hpp"

namespace quintavo {
namespace {

class BeaconGPUTest : public ::testing::Test {
protected:
    void SetUp() override { LoggerFactory::initialize(LoggerLevels::ALL); }
    void TearDown() override {
        // Makes a clock first if the test left none, then destroys it, so the next test starts
        // without an instance.
        BeaconGPU::getInstance(stage)->destroy();
        LoggerFactory::destroy();
    }

    std::shared_ptr<test::FakeFrameNotifier> stage = std::make_shared<test::FakeFrameNotifier>();
};

// Passes only if the call throws a KelvornError with the missing-stage text; returning normally is
// reported as a failure.
void expectNoStageError(const std::function<void()>& call) {
    try {
        call();
        ADD_FAILURE() << "went through without a stage";
    } catch (const KelvornError& e) {
        EXPECT_EQ(e.message(), KelvornError::DEFAULT);
        EXPECT_EQ(e.extraMessage(), "_stage isn't defined. FATAL ERROR!!!");
    }
}

TEST_F(BeaconGPUTest, TheFirstRequestMustBringTheStage) {
    expectNoStageError([] { BeaconGPU::getInstance(); });
    EXPECT_FALSE(BeaconGPU::isInitialized());
    const auto clock = BeaconGPU::getInstance(stage, true, 24);
    EXPECT_TRUE(BeaconGPU::isInitialized());
    EXPECT_EQ(BeaconGPU::getInstance(), clock);
    // Once a clock exists, the arguments of a later request do not replace it: another stage and
    // other settings still give the first instance.
    EXPECT_EQ(BeaconGPU::getInstance(std::make_shared<test::FakeFrameNotifier>(), false, 60), clock);
}

TEST_F(BeaconGPUTest, WithTheGameSettingsScreensGetCappedTimeAndWavesRealTime) {
    BeaconGPU::getInstance(stage, true, 24)->start();
    std::vector<double> screen, wave;
    BeaconGPU::getInstance()->registerTick([&](double s) { screen.push_back(s); });
    BeaconGPU::getInstance()->registerTick([&](double s) { wave.push_back(s); }, true);
    stage->frame(0.1);
    stage->frame(0.016);
    // The cap is 1/24, about 0.0417 s, so 0.1 is cut and 0.016 passes. The listener registered
    // with true gets both values uncut.
    EXPECT_EQ(screen, (std::vector<double>{1.0 / 24, 0.016}));
    EXPECT_EQ(wave, (std::vector<double>{0.1, 0.016}));
}

TEST_F(BeaconGPUTest, AfterDestroyTheNextRequestMakesAFreshStoppedClock) {
    auto old = BeaconGPU::getInstance(stage);
    int oldCalls = 0;
    old->registerTick([&](double) { ++oldCalls; });
    old->start();
    old->destroy();
    EXPECT_FALSE(BeaconGPU::isInitialized());
    EXPECT_EQ(stage->listenerCount(), 0u);
    expectNoStageError([] { BeaconGPU::getInstance(); });

    auto fresh = BeaconGPU::getInstance(stage);
    // The old clock is still held here, so the new one cannot reuse its address and the comparison
    // is meaningful.
    EXPECT_NE(fresh, old);
    EXPECT_TRUE(BeaconGPU::isInitialized());
    int freshCalls = 0;
    fresh->registerTick([&](double) { ++freshCalls; });
    stage->frame(0.01);
    EXPECT_EQ(freshCalls, 0);  // stopped until started
    fresh->start();
    stage->frame(0.01);
    EXPECT_EQ(freshCalls, 1);
    EXPECT_EQ(oldCalls, 0);

    // The destroyed clock has no stage any more, and cannot take the new one's place.
    expectNoStageError([&] { old->start(); });
    EXPECT_EQ(BeaconGPU::getInstance(), fresh);
}

TEST_F(BeaconGPUTest, DestroyFromItsOwnTickReleasesTheClockOnlyAfterTheTick) {
    // A weak pointer observes the clock without keeping it alive. The block drops the test's own
    // reference, so after the frame nothing but a forgotten owner could stop it from expiring.
    std::weak_ptr<BeaconGPU> watch;
    {
        auto clock = BeaconGPU::getInstance(stage);
        watch = clock;
        clock->registerTick([](double) { BeaconGPU::getInstance()->destroy(); });
        // Registered after the destroying listener, so it would run later in the same tick;
        // destroy has to cut that round short.
        clock->registerTick([](double) { ADD_FAILURE() << "called after destroy"; });
        clock->start();
    }
    stage->frame(0.01);
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(stage->listenerCount(), 0u);
}

}  // namespace
}  // namespace quintavo
