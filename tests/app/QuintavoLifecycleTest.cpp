#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AppConsts.hpp"
#include "AppSettings.hpp"
#include "Quintavo.hpp"
#include "core/events/GlobalEvent.hpp"
#include "engine/gpu/utils/beacon/BeaconGPU.hpp"
#include "errors/KelvornError.hpp"
#include "game/menus/events/MenuEvent.hpp"
#include "helpers/NumberText.hpp"
#include "platform/animation/AnimationClock.hpp"
#include "platform/native/NativeLayer.hpp"
#include "support/HeadlessApp.hpp"

namespace quintavo {
namespace {

using test::HeadlessApp;

class QuintavoLifecycle : public ::testing::Test {
protected:
    // Past the start-up and the boot chain, which ends with the menus loaded: the app is at rest.
    void SetUp() override {
        ASSERT_TRUE(app.runUntilDispatched(GlobalEvent::MENUS_LOAD_COMPLETE));
        BeaconGPU::getInstance()->registerTick([this](double) { ++ticks; });
        // The start-up's own events are dropped here, so that a test can compare the whole log
        // with an exact list.
        app.clearBusLog();
    }
    double globalClockTime() { return app.app().services().globalClock->elapsedTime(); }

    HeadlessApp app;
    int ticks = 0;
};

TEST_F(QuintavoLifecycle, DeactivateSleepsOnceAndStopsTheFramesUntilActivateWakesOnce) {
    app.step();
    const int ticksBefore = ticks;
    const double clockBefore = globalClockTime();

    app.deactivate();
    app.deactivate();  // a second notice in a row changes nothing
    // The step gives false while the app sleeps; the single CONTEXT_SLEEP in the log shows that
    // the second deactivate dispatched nothing.
    EXPECT_FALSE(app.step());
    EXPECT_EQ(app.busLog(), std::vector<std::string>{GlobalEvent::CONTEXT_SLEEP});
    EXPECT_EQ(app.runtime().frameRate(), AppSettings::FRAME_RATE_ON_DEACTIVATED);
    EXPECT_FALSE(app.app().isActive());

    app.run(2.0);
    EXPECT_EQ(ticks, ticksBefore) << "the frame clock gets no frames in the background";
    EXPECT_EQ(globalClockTime(), clockBefore) << "the global clock stands still in the background";

    app.activate();
    app.activate();
    EXPECT_TRUE(app.step());
    // The log was not cleared in between, so it still begins with the sleep; one wake-up follows
    // for two activates.
    EXPECT_EQ(app.busLog(), (std::vector<std::string>{GlobalEvent::CONTEXT_SLEEP, GlobalEvent::CONTEXT_WAKEUP}));
    EXPECT_EQ(app.runtime().frameRate(), AppSettings::FRAME_RATE);
    EXPECT_TRUE(app.app().isActive());
    // One step after waking gives exactly one tick: the frames missed in the background are not
    // made up.
    EXPECT_EQ(ticks, ticksBefore + 1);
    EXPECT_GT(globalClockTime(), clockBefore);
}

TEST_F(QuintavoLifecycle, AnActivateWhileActiveChangesNothing) {
    app.activate();  // as the runtime sends at launch
    EXPECT_TRUE(app.step());
    EXPECT_TRUE(app.busLog().empty());
    EXPECT_TRUE(app.app().isActive());
}

TEST_F(QuintavoLifecycle, ExitingReportsTheGlobalClocksSecondsAndDispatchesAtOnce) {
    app.run(0.5);
    // Read before the exit, since the timing report must carry this very value. The bound of 0.45
    // leaves room for run(0.5) to fall a little short.
    const double elapsed = globalClockTime();
    ASSERT_GT(elapsed, 0.45);
    app.analytics().calls.clear();

    app.exit();
    app.step();
    EXPECT_EQ(app.analytics().calls, (std::vector<std::string>{"[] timing exit app|" + numberToText(elapsed) + "|<none>",
                                                               "manualDispatch on", "dispatch"}));
    EXPECT_TRUE(app.runtime().hasExited());
}

// The back key goes to the native stage's listeners; one that consumes it keeps the window open,
// and on a desktop a key nobody consumes closes it.
TEST_F(QuintavoLifecycle, TheBackKeyClosesTheDesktopWindowOnlyWhenNobodyConsumesIt) {
    // On the main menu the screen manager leaves the key to the others.
    ASSERT_TRUE(app.runUntilDispatched(MenuEvent::SHOW));
    app.step();
    bool consume = true;
    int heard = 0;
    app.app().nativeLayer().addBackKeyListener([&] {
        ++heard;
        return consume;
    });
    app.app().nativeLayer().addBackKeyListener([&] {
        ++heard;
        return false;
    });
    app.backKey();
    app.step();
    app.step();
    EXPECT_EQ(heard, 2);
    EXPECT_FALSE(app.runtime().hasExited());

    consume = false;
    app.backKey();
    app.step();
    app.step();
    EXPECT_TRUE(app.runtime().hasExited());
}

// Uncaught errors, raised from an entry of the loop (here: a back-key listener that throws). The
// context becomes ready, and the analytics tracker is made, after the events of the first turn.
TEST(QuintavoUncaughtErrors, AreLoggedAlwaysAndReportedOnceTheTrackerExists) {
    HeadlessApp app;
    // The bool return type must be written out, since a lambda that only throws would be deduced
    // to return void.
    app.app().nativeLayer().addBackKeyListener([]() -> bool { throw KelvornError(KelvornError::DEFAULT, "boom"); });
    const std::string text = "onUncaughtError : " + std::string(KelvornError(KelvornError::DEFAULT, "boom").what());

    app.backKey();
    app.step();
    EXPECT_TRUE(app.logged("[Quintavo] [ERROR] " + text));
    // This error came before the tracker existed, so only the log may hold it.
    for (const auto& call : app.analytics().calls) EXPECT_EQ(call.find("exception"), std::string::npos) << call;
    ASSERT_NE(app.app().renderer(), nullptr) << "the run went on";

    app.backKey();
    app.step();
    // The log holds both errors, while the last analytics call belongs to the second one.
    EXPECT_EQ(std::count(app.logLines().begin(), app.logLines().end(), "[Quintavo] [ERROR] " + text), 2);
    EXPECT_EQ(app.analytics().calls.back(), "[] exception " + text + "|fatal");
    EXPECT_FALSE(app.runtime().hasExited()) << "a failed handler did not decline the key";
}

TEST(QuintavoUncaughtErrors, NameTheErrorsText) {
    struct Case {
        std::function<bool()> thrower;
        std::string expected;
    };
    // A thrown std::string is no std::exception, so its text cannot come from what(). The other
    // cases cover a standard error and the layout of KelvornError's own text.
    const std::vector<Case> cases{
        {[]() -> bool { throw std::string("plain text"); }, "onUncaughtError : plain text"},
        {[]() -> bool { throw std::runtime_error("a message"); }, "onUncaughtError : a message"},
        {[]() -> bool { throw KelvornError("Any text"); }, "onUncaughtError : [KelvornError] : [Any text] --- null"},
    };
    for (const Case& c : cases) {
        HeadlessApp app;
        // One turn first, so that the tracker exists when the error is raised.
        app.step();
        app.app().nativeLayer().addBackKeyListener(c.thrower);
        app.backKey();
        app.step();
        EXPECT_TRUE(app.logged("[Quintavo] [ERROR] " + c.expected)) << c.expected;
        EXPECT_EQ(app.analytics().calls.back(), "[] exception " + c.expected + "|fatal");
    }
}

}  // namespace
}  // namespace quintavo
