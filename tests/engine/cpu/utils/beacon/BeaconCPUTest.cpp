/*
 * Drives the CPU clock from a hand-set millisecond counter and a fake stage, so each elapsed time
 * is exact. The fixture registers two listeners on the singleton, one that receives the real time
 * and one that receives time capped at a 24th of a second. Tests move the counter, send a frame
 * through the stage and compare what both listeners collected.
 */
#include "engine/cpu/utils/beacon/BeaconCPU.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "errors/KelvornError.hpp"
#include "loggers/LoggerFactory.hpp"
#include "support/FakeFrameNotifier.hpp"

namespace quintavo {
namespace {

class BeaconCPUTest : public ::testing::Test {
protected:
    void SetUp() override { LoggerFactory::initialize(LoggerLevels::ALL); }
    // Asking with the stage makes a clock again if the test destroyed its own, so there is
    // something to destroy here and no singleton reaches the next test.
    void TearDown() override {
        BeaconCPU::getInstance(stage)->destroy();
        LoggerFactory::destroy();
    }

    std::shared_ptr<BeaconCPU> makeClock() {
        auto clock = BeaconCPU::getInstance(stage, true, 24, [this] { return now; });
        clock->registerTick([this](double s) { real.push_back(s); }, true);
        clock->registerTick([this](double s) { capped.push_back(s); });
        return clock;
    }
    // One frame notice at the given millisecond time; the notice's own seconds are ignored.
    void frameAt(uint64_t milliseconds) {
        // The counter must move before the notice goes out, because the clock reads it while
        // handling the frame.
        now = milliseconds;
        stage->frame(99);
    }

    std::shared_ptr<test::FakeFrameNotifier> stage = std::make_shared<test::FakeFrameNotifier>();
    uint64_t now = 0;
    std::vector<double> real, capped;
};

TEST_F(BeaconCPUTest, EachTickMeasuresTheMillisecondsSinceTheLastOne) {
    auto clock = makeClock();
    now = 1000;
    clock->start();
    frameAt(1100);
    frameAt(1116);
    frameAt(1116);
    EXPECT_EQ(real, (std::vector<double>{0.1, 0.016, 0}));
    // The first step is 100 ms, above the cap of about 41.7 ms, so it is cut; 16 ms and 0 pass
    // unchanged.
    EXPECT_EQ(capped, (std::vector<double>{1.0 / 24, 0.016, 0}));
}

TEST_F(BeaconCPUTest, StartAndUnpauseRestartTheTimeBaseEvenWhenRefused) {
    auto clock = makeClock();
    now = 0;
    clock->start();
    now = 500;
    clock->start();  // refused: already playing
    frameAt(510);
    now = 700;
    clock->unpause();  // refused: not paused
    frameAt(720);
    clock->pause();
    now = 5000;
    clock->unpause();
    frameAt(5030);
    // Each value counts from the latest start or unpause: 510 - 500, 720 - 700 and 5030 - 5000 ms.
    // Had the refused start kept the old base, the first would be 0.51.
    EXPECT_EQ(real, (std::vector<double>{0.01, 0.02, 0.03}));
}

TEST_F(BeaconCPUTest, ASingletonThatNeedsAStage) {
    EXPECT_THROW(BeaconCPU::getInstance(), KelvornError);
    auto clock = makeClock();
    EXPECT_EQ(BeaconCPU::getInstance(), clock);
    clock->destroy();
    EXPECT_FALSE(BeaconCPU::isInitialized());
    EXPECT_THROW(BeaconCPU::getInstance(), KelvornError);
    EXPECT_NE(BeaconCPU::getInstance(stage), clock);
}

TEST_F(BeaconCPUTest, WithoutAnInjectedClockItReadsTheAppsMilliseconds) {
    auto clock = BeaconCPU::getInstance(stage);
    double passed = -1;
    clock->registerTick([&](double s) { passed = s; }, true);
    clock->start();
    stage->frame(99);
    EXPECT_GE(passed, 0);
    EXPECT_LT(passed, 1);
}

}  // namespace
}  // namespace quintavo
