/*
 * Drives HeadlessRuntime one turn at a time and compares the order of the calls it makes to its
 * client. A test queues input, tasks or state changes, calls step() with the time passed, and then
 * takes the client's log. Tasks write into the same log, so one list shows how events, tasks,
 * frames and renders follow each other. Errors thrown by the client or by a task arrive at a
 * handler that the fixture installs. One test also reads back the pixels that were drawn.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/runtime/HeadlessRuntime.hpp"
#include "platform/trace/Trace.hpp"

namespace quintavo::platform {
namespace {

using Names = std::vector<std::string>;

// Writes every call into a log; each call can also run an action or throw.
class RecordingClient final : public IAppRuntimeClient {
public:
    void onPointer(const PointerEvent& event) override {
        // The phase is logged as its number: 0 for Hover, 1 for Began, 2 for Moved. Coordinates
        // are cut to whole numbers.
        record("pointer " + std::to_string(static_cast<int>(event.phase)) + " " + std::to_string(int(event.x)) + "," +
               std::to_string(int(event.y)));
    }
    bool onBackKey() override {
        record("back");
        return consumeBackKey;
    }
    void onActivate() override { record("activate"); }
    void onDeactivate() override { record("deactivate"); }
    void onExiting() override { record("exiting"); }
    // Four characters keep two decimals of a time below ten seconds: 0.25 becomes "0.250000" and
    // then "0.25".
    void onFrame(double passedSeconds) override { record("frame " + std::to_string(passedSeconds).substr(0, 4)); }
    void onRender(SDL_Renderer& renderer) override {
        record("render");
        if (draw) draw(renderer);
    }
    void onRenderDeviceReset() override { record("reset"); }

    // Swapping empties the log, so each expectation covers just the calls since the last take().
    Names take() {
        Names out;
        out.swap(log);
        return out;
    }

    Names log;
    bool consumeBackKey = true;
    std::string throwOn;  // the first word of a log line whose call throws
    std::function<void(const std::string&)> onCall;
    std::function<void(SDL_Renderer&)> draw;

private:
    void record(const std::string& line) {
        // The line is logged before anything can throw, so a failing call still shows up in the
        // log. The rfind at position 0 tests whether the line starts with `throwOn`.
        log.push_back(line);
        if (onCall) onCall(line);
        if (!throwOn.empty() && line.rfind(throwOn, 0) == 0) throw std::runtime_error(line + " failed");
    }
};

class HeadlessRuntimeTest : public ::testing::Test {
protected:
    HeadlessRuntimeTest() : runtime(8, 6) {
        runtime.setClient(&client);
        runtime.setUncaughtErrorHandler([this](const UncaughtError& error) { errors.push_back(error.text); });
    }
    void task(const std::string& name) {
        // A task writes to the log directly instead of through record(), so `onCall` does not hear
        // it and it has to check `throwOn` itself.
        runtime.zeroDelayQueue().add([this, name] {
            client.log.push_back("task " + name);
            if (client.throwOn == "task") throw std::runtime_error("task " + name + " failed");
        });
    }

    HeadlessRuntime runtime;
    RecordingClient client;
    Names errors;
};

TEST_F(HeadlessRuntimeTest, TurnRunsEventsThenTasksThenFrameThenRender) {
    // The task is queued first and yet runs after the three events: the order of a turn depends on
    // the kind of work, not on the order of the calls.
    task("t");
    runtime.pointer(PointerPhase::Began, 3, 4);
    runtime.backKey();
    runtime.loseRenderDevice();
    EXPECT_TRUE(runtime.step(0.25));
    EXPECT_EQ(client.take(), (Names{"pointer 1 3,4", "back", "reset", "task t", "frame 0.25", "render"}));
    EXPECT_TRUE(runtime.step(0.5));
    EXPECT_EQ(client.take(), (Names{"frame 0.50", "render"}));
}

TEST_F(HeadlessRuntimeTest, TasksQueuedDuringATurnRunOnTheNextTurnBeforeItsFrame) {
    client.onCall = [this](const std::string& line) {
        if (line != "frame 0.10") return;
        // The first task is queued by a frame and runs on turn two. The task it queues in turn
        // waits for turn three. If a turn emptied the queue until nothing was left, a task that
        // queues itself would hold up the frame for good.
        runtime.zeroDelayQueue().add([this] {
            client.log.push_back("task from frame");
            task("from task");
        });
    };
    runtime.step(0.1);
    client.onCall = nullptr;
    runtime.step(0.2);
    runtime.step(0.3);
    EXPECT_EQ(client.take(), (Names{"frame 0.10", "render", "task from frame", "frame 0.20", "render",
                                    "task from task", "frame 0.30", "render"}));
}

TEST_F(HeadlessRuntimeTest, DeactivatedAppRunsEventsAndTasksButNoFramesAndHearsEachChangeOnce) {
    runtime.activate();  // already active: no notice
    runtime.deactivate();
    runtime.deactivate();
    task("t");
    // step() returns false because no frame ran, though the task did. The app has not exited, and
    // a later activate() brings the frames back.
    EXPECT_FALSE(runtime.step(0.1));
    EXPECT_FALSE(runtime.isActive());
    runtime.pointer(PointerPhase::Hover, 1, 1);
    EXPECT_FALSE(runtime.step(0.1));
    runtime.activate();
    EXPECT_TRUE(runtime.step(0.1));
    EXPECT_EQ(client.take(), (Names{"deactivate", "task t", "pointer 0 1,1", "activate", "frame 0.10", "render"}));
}

TEST_F(HeadlessRuntimeTest, ExitIsToldOnceAndEndsEverything) {
    runtime.exit();
    // The exit is handled first, so the pointer event behind it and the queued task are dropped,
    // and the client hears nothing but "exiting".
    runtime.pointer(PointerPhase::Began, 0, 0);  // after the exit in the same turn
    task("t");
    EXPECT_FALSE(runtime.step(0.1));
    EXPECT_TRUE(runtime.hasExited());
    runtime.exit();
    runtime.backKey();
    EXPECT_FALSE(runtime.step(0.1));
    EXPECT_EQ(client.take(), (Names{"exiting"}));
}

TEST(HeadlessRuntimeBackKey, UnconsumedBackKeyClosesOnlyADesktopWindow) {
    struct Case {
        bool desktop;
        bool consumed;
        bool throws;
        bool exits;
    };
    const Case cases[] = {
        {true, false, false, true},
        {true, true, false, false},
        {false, false, false, false},
        {true, false, true, false},  // a failing handler did not decline the key
    };
    for (const Case& c : cases) {
        // Exiting is final, so each case needs a runtime of its own.
        HeadlessRuntime runtime(4, 4, c.desktop);
        RecordingClient client;
        runtime.setClient(&client);
        runtime.setUncaughtErrorHandler([](const UncaughtError&) {});
        client.consumeBackKey = c.consumed;
        if (c.throws) client.throwOn = "back";
        runtime.backKey();
        runtime.step(0.1);
        runtime.step(0.1);  // the close goes through the next turn's events
        EXPECT_EQ(runtime.hasExited(), c.exits) << c.desktop << c.consumed << c.throws;
        const bool heardExiting = !client.log.empty() && client.log.back() == "exiting";
        EXPECT_EQ(heardExiting, c.exits);
    }
}

TEST_F(HeadlessRuntimeTest, ErrorsFromTheGameGoToTheHandlerAndTheLoopGoesOn) {
    for (const std::string failing : {"pointer", "frame", "render", "task"}) {
        client.throwOn = failing;
        errors.clear();
        client.take();
        task("t");
        runtime.pointer(PointerPhase::Moved, 2, 2);
        runtime.step(0.1);
        // The log is the same whichever call fails: a throwing pointer handler, for one, costs
        // neither the task nor the frame nor the render of that turn.
        EXPECT_EQ(client.take(), (Names{"pointer 2 2,2", "task t", "frame 0.10", "render"})) << failing;
        ASSERT_EQ(errors.size(), 1u) << failing;
        // The thrown messages begin with the logged line, so the error text must start with the
        // failing word and carry nothing in front of it.
        EXPECT_EQ(errors[0].rfind(failing, 0), 0u) << errors[0];
    }
}

TEST_F(HeadlessRuntimeTest, RendersIntoTheOffScreenSurface) {
    EXPECT_EQ(runtime.screenResolution().width, 8);
    EXPECT_EQ(runtime.screenResolution().height, 6);
    client.draw = [](SDL_Renderer& renderer) {
        SDL_SetRenderDrawColor(&renderer, 255, 0, 0, 255);
        const SDL_Rect rect{2, 1, 3, 2};
        SDL_RenderFillRect(&renderer, &rect);
    };
    runtime.step(0.1);
    const std::vector<uint8_t> pixels = runtime.readPixels();
    ASSERT_EQ(pixels.size(), 8u * 6u * 4u);
    auto at = [&](int x, int y) {
        // Pixels are four bytes each in the order red, green, blue, alpha, in rows of 8 without
        // padding. Pixel (2, 1) is number 10 and starts at byte 40.
        const uint8_t* p = &pixels[static_cast<size_t>(y * 8 + x) * 4];
        return std::vector<int>{p[0], p[1], p[2], p[3]};
    };
    EXPECT_EQ(at(2, 1), (std::vector<int>{255, 0, 0, 255}));
    // The rectangle covers x from 2 to 4 and y from 1 to 2, so this is its last pixel and (5, 2)
    // is the first one outside.
    EXPECT_EQ(at(4, 2), (std::vector<int>{255, 0, 0, 255}));
    EXPECT_EQ(at(5, 2), (std::vector<int>{0, 0, 0, 255}));  // cleared to opaque black
    EXPECT_EQ(at(0, 0), (std::vector<int>{0, 0, 0, 255}));
}

TEST_F(HeadlessRuntimeTest, FrameRateRefusesNonPositiveValues) {
    runtime.setFrameRate(1);
    EXPECT_EQ(runtime.frameRate(), 1);
    runtime.setFrameRate(0);
    runtime.setFrameRate(-60);
    // Refused values leave the last accepted rate in place; they neither reset it nor raise it to
    // a minimum.
    EXPECT_EQ(runtime.frameRate(), 1);
}

}  // namespace
}  // namespace quintavo::platform
