/*
 * Drives whole apps through their first turns and checks what exists at each point. Each test that
 * needs a running app builds its own HeadlessApp, whose construction already sets the context and
 * the screen size, while the renderer and the GPU root are looked at only after the first step.
 * State is read from the app itself, from the shared AppConsts and AppSettings, and from the log
 * of dispatched events. The order of calls matters: a listener for a start-up event has to be
 * added between construction and the first step.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AppConsts.hpp"
#include "AppSettings.hpp"
#include "Quintavo.hpp"
#include "core/engine/Engine.hpp"
#include "core/events/GlobalEvent.hpp"
#include "engine/gpu/utils/beacon/BeaconGPU.hpp"
#include "game/menus/view/manager/MenusManagerView.hpp"
#include "platform/display/Quad.hpp"
#include "platform/native/NativeLayer.hpp"
#include "platform/renderer/GpuRenderer.hpp"
#include "support/HeadlessApp.hpp"

namespace quintavo {
namespace {

using test::HeadlessApp;

bool contains(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

TEST(QuintavoStartUp, RunsInOrderFromTheContextToTheBootChainAndThePreloadersRemoval) {
    HeadlessApp app;
    // Made: logging, the screen, the context. The context reports itself ready on the next turn.
    ASSERT_NE(app.app().context(), nullptr);
    EXPECT_EQ(AppConsts::context.lock(), app.app().context());
    EXPECT_EQ(app.app().renderer(), nullptr);
    EXPECT_EQ(app.runtime().frameRate(), AppSettings::FRAME_RATE);
    // Nothing has been dispatched yet, so the listener added below cannot have missed the event.
    EXPECT_TRUE(app.busLog().empty());

    // What holds when Engine starts the boot chain.
    struct Seen {
        // Filled in while the event is being dispatched and checked after the step; reading the
        // same state after the step would not show that it already held when the event went out.
        bool nativeRootSet = false;
        bool engineSet = false;
        bool appStartReported = false;
        bool clockTicks = false;
    } seen;
    AppConsts::appEventDispatcher.lock()->addEventListener(
        GlobalEvent::CONTEXT_INITIALIZATION_COMPLETE, [&](const PooledEvent&) {
            seen.nativeRootSet = AppConsts::nativeRoot.lock().get() == &app.app();
            seen.engineSet = AppConsts::engine.lock() != nullptr;
            seen.appStartReported = contains(app.analytics().calls, "[] view start app");
            // Registered from inside the listener, so the flag can only be set by a tick that
            // comes after the event. Finding it true after a single step shows that the frame
            // follows the events within one turn.
            BeaconGPU::getInstance()->registerTick([&](double) { seen.clockTicks = true; });
        });

    app.step();
    EXPECT_TRUE(seen.nativeRootSet);
    EXPECT_TRUE(seen.engineSet);
    EXPECT_TRUE(seen.appStartReported);
    ASSERT_FALSE(app.busLog().empty());
    EXPECT_EQ(app.busLog().front(), GlobalEvent::CONTEXT_INITIALIZATION_COMPLETE) << "then the boot chain's start";
    EXPECT_TRUE(seen.clockTicks) << "the frame clock ticks in the frame of the same turn";
    EXPECT_EQ(app.runtime().garbageCollectionRequests(), 0);
    ASSERT_NE(app.app().nativeLayer().getChildByName("preloader"), nullptr);

    // The next turn first takes the preloader away and asks for a collection.
    app.clearBusLog();
    // The log was emptied just before, so its front is the first event of this second turn.
    app.step();
    ASSERT_FALSE(app.busLog().empty());
    EXPECT_EQ(app.busLog().front(), GlobalEvent::GARBAGE_COLLECTION);
    EXPECT_GE(app.runtime().garbageCollectionRequests(), 1) << "the collection request reaches the runtime";
    EXPECT_EQ(app.app().nativeLayer().getChildByName("preloader"), nullptr);

    app.run(1.0);
    // Counts from the clearing before the second step, so the first turn's dispatch is left out
    // and zero means no repeat.
    EXPECT_EQ(app.dispatchCount(GlobalEvent::CONTEXT_INITIALIZATION_COMPLETE), 0u) << "posted once, at the start";
}

// The GPU root holds the screen manager's view, hidden until a screen shows; once the menus have
// loaded, the default background lies at its bottom, under every screen.
TEST(QuintavoStartUp, TheGpuRootIsNearlyOpaqueAndHoldsTheScreenManagersView) {
    HeadlessApp app;
    app.step();
    const auto engine = app.engine();
    ASSERT_NE(engine, nullptr);
    EXPECT_FLOAT_EQ(engine->alpha(), 0.999f);
    ASSERT_EQ(engine->numChildren(), 1u);
    const auto manager = std::dynamic_pointer_cast<MenusManagerView>(engine->getChildAt(0));
    ASSERT_NE(manager, nullptr);
    EXPECT_FALSE(manager->visible());
    EXPECT_EQ(manager->numChildren(), 0u);

    ASSERT_TRUE(app.runUntilDispatched(GlobalEvent::MENUS_LOAD_COMPLETE));
    // Other children may lie above the background, so only a minimum is asked for; index 0 is the
    // bottom.
    ASSERT_GE(manager->numChildren(), 1u);
    const auto bg = std::dynamic_pointer_cast<platform::Quad>(manager->getChildAt(0));
    ASSERT_NE(bg, nullptr);
    EXPECT_FLOAT_EQ(bg->width(), 480);
    EXPECT_FLOAT_EQ(bg->height(), 800);
}

// Portrait whatever the order in which the device gives its sides.
TEST(QuintavoStartUp, TheScreenWidthIsTheShorterSide) {
    struct Case {
        int width, height, expectedWidth, expectedHeight;
    };
    // A device of 800 x 480 must give width 480 and height 800, just as 480 x 800 does; equal
    // sides stay as they are.
    for (const Case& c : {Case{480, 800, 480, 800}, Case{800, 480, 480, 800}, Case{600, 600, 600, 600}}) {
        HeadlessApp::Options options;
        options.width = c.width;
        options.height = c.height;
        HeadlessApp app(options);
        EXPECT_EQ(AppSettings::SCREEN_WIDTH, c.expectedWidth) << c.width << "x" << c.height;
        EXPECT_EQ(AppSettings::SCREEN_HEIGHT, c.expectedHeight) << c.width << "x" << c.height;
        // The renderer is null until the first turn, so its viewport can be read only after this
        // step.
        app.step();
        const platform::Viewport viewport = app.app().renderer()->viewport();
        EXPECT_EQ(viewport.width, c.expectedWidth);
        EXPECT_EQ(viewport.height, c.expectedHeight);
    }
}

TEST(QuintavoStartUp, RefusesMissingPlatformServices) {
    platform::PlatformServices services;
    EXPECT_THROW(Quintavo::create(services), std::invalid_argument);
}

}  // namespace
}  // namespace quintavo
