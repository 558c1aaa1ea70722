/*
 * Sends hand-made frames through a fake stage into a minimal clock and checks what its subscribers
 * receive, in what order, and when the clock listens to the stage. The tests make their clocks
 * through the fixture or directly, register callbacks, call frame() and compare the recorded
 * calls, the stage's listener count or the log lines. A subscriber gets either the real frame time
 * or a capped one, chosen when it registers. Nothing ticks by itself, so each call in the list
 * comes from an explicit frame().
 */
#include "utils/beacon/BaseBeacon.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "errors/KelvornError.hpp"
#include "loggers/LoggerFactory.hpp"
#include "support/FakeFrameNotifier.hpp"
#include "support/RecordedLogging.hpp"

namespace quintavo {
namespace {

// The smallest clock on a stage: it passes the notice's seconds on.
class StageClock final : public BaseBeacon {
public:
    StageClock(std::shared_ptr<platform::IFrameNotifier> stage, bool reduceTimeSpikes = true, double nonSpikeFPS = 24)
        : BaseBeacon(reduceTimeSpikes, nonSpikeFPS), _stage(std::move(stage)) {
        // Set here and not in the base, because inside the base constructor *this would still
        // count as a BaseBeacon, and the notices below are expected under [StageClock].
        _logger = LoggerFactory::getLoggerOfClassFromInstance(*this);
    }

protected:
    void setListeners(bool beaconIsStarting) override { listenToStage(_stage, beaconIsStarting); }
    double getPassedTime(double frameSeconds) override { return frameSeconds; }

private:
    std::shared_ptr<platform::IFrameNotifier> _stage;
};

class BaseBeaconTest : public ::testing::Test {
protected:
    // Clocks made here share the fixture's one stage, so listenerCount() adds up the listeners of
    // all clocks alive in a test.
    std::shared_ptr<StageClock> makeClock(bool reduceTimeSpikes = true, double nonSpikeFPS = 24) {
        return std::make_shared<StageClock>(stage, reduceTimeSpikes, nonSpikeFPS);
    }
    // A subscriber that writes its name and the seconds it got into calls.
    IBeacon::TickCallback recorder(const std::string& name) {
        // std::to_string writes six decimals, so a frame capped at 1/24 is recorded as 0.041667.
        // The callback holds the fixture by pointer and must not outlive it.
        return [this, name](double seconds) { calls.push_back(name + "=" + std::to_string(seconds)); };
    }
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        // An entry without '=' is kept whole, since find() then returns npos; the removal test
        // records such bare names.
        for (const auto& call : calls) out.push_back(call.substr(0, call.find('=')));
        return out;
    }

    std::shared_ptr<test::FakeFrameNotifier> stage = std::make_shared<test::FakeFrameNotifier>();
    test::RecordedLogging logging;
    std::vector<std::string> calls;
};

using Names = std::vector<std::string>;

TEST_F(BaseBeaconTest, RealTimeSubscribersGetTheFrameAndOthersTheCappedFrame) {
    struct Case {
        double frame;
        bool reduce;
        double fps;
        double capped;
    };
    // The cap is 1 / fps: a frame of 0.1 at 24 fps comes out as about 0.0417 and at 30 fps as
    // about 0.0333, while 0.016 is below the cap and passes unchanged. With the reduction off, 0.1
    // passes whole.
    const Case cases[] = {
        {0.1, true, 24, 1.0 / 24},   {0.016, true, 24, 0.016}, {1.0 / 24, true, 24, 1.0 / 24},
        {0.1, false, 24, 0.1},       {0.1, true, 30, 1.0 / 30}, {0.0, true, 24, 0.0},
    };
    for (const auto& c : cases) {
        auto clock = makeClock(c.reduce, c.fps);
        // No case has a frame of -1, so a callback that never ran fails the check, even in the
        // case of a zero frame.
        double real = -1, capped = -1;
        clock->registerTick([&](double s) { real = s; }, true);
        clock->registerTick([&](double s) { capped = s; });
        clock->start();
        stage->frame(c.frame);
        EXPECT_EQ(real, c.frame) << "frame " << c.frame;
        // Compared exactly, so the cap has to be the very double that 1.0 / fps gives.
        EXPECT_EQ(capped, c.capped) << "frame " << c.frame << " fps " << c.fps << " reduce " << c.reduce;
        clock->destroy();
    }
}

TEST_F(BaseBeaconTest, AHeldHandleKeepsThePlaceAndTheFirstFlag) {
    auto clock = makeClock();
    clock->start();
    const auto a = clock->registerTick(recorder("a"), true);
    clock->registerTick(recorder("b"));
    // Passing a handle that is still registered returns it and ignores the new callback and flag:
    // the frame below still reaches "a" with the uncapped 0.5.
    EXPECT_EQ(clock->registerTick(recorder("a-again"), false, a), a);
    stage->frame(0.5);
    EXPECT_EQ(calls, (Names{"a=0.500000", "b=0.041667"}));

    // Once unregistered, the held handle registers anew, at the end, under a new handle.
    clock->unregisterTick(a);
    // Unregistering a handle twice is harmless.
    clock->unregisterTick(a);
    const auto again = clock->registerTick(recorder("a"), false, a);
    EXPECT_NE(again, a);
    calls.clear();
    stage->frame(0.5);
    // Now "a" comes after "b" and gets the capped time, because the flag of the new registration
    // counts.
    EXPECT_EQ(calls, (Names{"b=0.041667", "a=0.041667"}));
}

TEST_F(BaseBeaconTest, ASubscriberAddedDuringATickRunsInThatTickWithTheSameTimes) {
    auto clock = makeClock();
    clock->start();
    clock->registerTick([&](double s) {
        recorder("first")(s);
        // The size is 1 only right after the first call is recorded, so "late" is registered just
        // once.
        if (calls.size() == 1) clock->registerTick(recorder("late"), true);
    });
    clock->registerTick(recorder("second"));
    stage->frame(0.1);
    EXPECT_EQ(calls, (Names{"first=0.041667", "second=0.041667", "late=0.100000"}));
}

TEST_F(BaseBeaconTest, RemovalsDuringATickSkipNobodyElse) {
    struct Case {
        const char* what;
        int remover;        // index of the subscriber that removes
        int removed;        // index of the subscriber it removes
        Names calledFirst;  // the first tick
    };
    const Case cases[] = {
        {"itself", 1, 1, {"s0", "s1", "s2", "s3"}},
        {"an earlier one", 2, 0, {"s0", "s1", "s2", "s3"}},
        {"a later one", 1, 2, {"s0", "s1", "s3"}},
    };
    for (const auto& c : cases) {
        calls.clear();
        auto clock = makeClock();
        clock->start();
        std::vector<platform::ListenerId> handles(4);
        for (int i = 0; i < 4; ++i) {
            const std::string name = "s" + std::to_string(i);
            // The index and name are copied because they end with the loop pass, before the frame
            // runs; clock and handles are shared, so the callback sees the handles filled in
            // later.
            handles[i] = clock->registerTick([&, i, name](double) {
                calls.push_back(name);
                if (i == c.remover) clock->unregisterTick(handles[c.removed]);
            });
        }
        stage->frame(0.01);
        EXPECT_EQ(names(), c.calledFirst) << c.what;
        clock->destroy();
    }
}

TEST_F(BaseBeaconTest, SubscribersAreCalledOnlyWhilePlaying) {
    auto clock = makeClock();
    clock->registerTick(recorder("s"));
    stage->frame(0.01);  // stopped: not listening at all
    EXPECT_EQ(stage->listenerCount(), 0u);

    clock->pause();  // a stopped clock can be paused, and stays away from the stage
    EXPECT_EQ(stage->listenerCount(), 0u);
    // Pausing a stopped clock really made it paused, so unpause() sets it playing without any
    // start().
    clock->unpause();
    EXPECT_EQ(stage->listenerCount(), 1u);
    stage->frame(0.01);
    EXPECT_EQ(calls.size(), 1u);

    clock->pause();
    clock->pause();
    stage->frame(0.01);
    EXPECT_EQ(stage->listenerCount(), 0u);
    clock->stop();
    clock->stop();
    clock->start();
    stage->frame(0.01);
    EXPECT_EQ(calls.size(), 2u);
    // Repeated pause() and stop() calls are accepted silently, unlike the refused start() and
    // unpause() of the next test.
    EXPECT_TRUE(logging.lines().empty());
}

TEST_F(BaseBeaconTest, RefusedStartAndUnpauseWriteTheirNoticeAndChangeNothing) {
    auto clock = makeClock();
    clock->unpause();  // stopped
    clock->start();
    clock->start();    // playing
    clock->unpause();  // playing
    EXPECT_EQ(logging.lines(), (Names{"[StageClock] [DEBUG] Current state isn't paused. Couldn't unpause",
                                 "[StageClock] [DEBUG] Current state isn't stopped. Couldn't start",
                                 "[StageClock] [DEBUG] Current state isn't paused. Couldn't unpause"}));
    // The refused second start() must not add a second listener, or each frame would tick twice.
    EXPECT_EQ(stage->listenerCount(), 1u);
    clock->registerTick(recorder("s"));
    stage->frame(0.01);
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(BaseBeaconTest, WithoutAStageEveryTransitionThrowsAndTheStateStays) {
    auto clock = std::make_shared<StageClock>(nullptr);
    // stop() throws as well, although the clock is already stopped: the stage is required even
    // when the state would not change.
    for (auto transition : {&BaseBeacon::start, &BaseBeacon::stop, &BaseBeacon::pause}) {
        try {
            ((*clock).*transition)();
            ADD_FAILURE() << "a stageless transition went through";
        } catch (const KelvornError& e) {
            EXPECT_EQ(e.message(), KelvornError::DEFAULT);
            EXPECT_EQ(e.extraMessage(), "_stage isn't defined. FATAL ERROR!!!");
        }
    }
    clock->unpause();  // still stopped, so refused before it needs the stage
    EXPECT_EQ(logging.lines().back(), "[StageClock] [DEBUG] Current state isn't paused. Couldn't unpause");
}

TEST_F(BaseBeaconTest, DestroyStopsDropsSubscribersAndTheLoggerAndClearsTheSharedFlag) {
    auto clock = makeClock();
    auto other = makeClock();
    EXPECT_TRUE(BaseBeacon::isInitialized());
    clock->registerTick(recorder("s"));
    clock->start();
    const auto logger = LoggerFactory::getLogger("StageClock");
    clock->destroy();
    EXPECT_FALSE(BaseBeacon::isInitialized());  // shared: the other clock does not keep it up
    EXPECT_EQ(stage->listenerCount(), 0u);
    EXPECT_NE(LoggerFactory::getLogger("StageClock"), logger);
    // The temporary clock dies at the end of this statement, yet the flag stays up: construction
    // raises it, and dying without destroy() does not lower it.
    makeClock();
    EXPECT_TRUE(BaseBeacon::isInitialized());
}

TEST_F(BaseBeaconTest, DestroyDuringATickEndsIt) {
    auto clock = makeClock();
    clock->start();
    // The local pointer keeps the clock alive while its own callback destroys it; the rest of the
    // tick must notice and skip "after".
    clock->registerTick([&](double) {
        calls.push_back("destroyer");
        clock->destroy();
    });
    clock->registerTick(recorder("after"));
    stage->frame(0.01);
    EXPECT_EQ(calls, Names{"destroyer"});
}

TEST_F(BaseBeaconTest, AClockDroppedWithoutDestroyLeavesTheStage) {
    auto clock = makeClock();
    clock->start();
    EXPECT_EQ(stage->listenerCount(), 1u);
    // Dropping the clock has to detach its listener, or the stage's next frame would call into a
    // dead object.
    clock.reset();
    EXPECT_EQ(stage->listenerCount(), 0u);
}

}  // namespace
}  // namespace quintavo
