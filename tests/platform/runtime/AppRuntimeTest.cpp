#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "platform/runtime/AppRuntime.hpp"

namespace quintavo::platform {
namespace {

// Runs the real loop on SDL's window-less video driver: frames are paced and timed by the loop
// itself, and the back key arrives as a real SDL key event.
class EscapeAfterThreeFrames final : public IAppRuntimeClient {
public:
    void onPointer(const PointerEvent&) override {}
    bool onBackKey() override {
        ++backKeys;
        return false;  // declined: the desktop window closes
    }
    void onActivate() override {}
    void onDeactivate() override {}
    void onExiting() override { ++exits; }
    void onFrame(double passedSeconds) override {
        passed.push_back(passedSeconds);
        if (passed.size() != 3) return;
        SDL_Event escape{};
        escape.type = SDL_KEYDOWN;
        escape.key.keysym.sym = SDLK_ESCAPE;
        SDL_PushEvent(&escape);
    }
    void onRender(SDL_Renderer&) override { ++renders; }
    void onRenderDeviceReset() override {}

    std::vector<double> passed;
    int renders = 0;
    int backKeys = 0;
    int exits = 0;
};

TEST(AppRuntime, RunsPacedFramesUntilAnUnconsumedBackKeyClosesTheWindow) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    AppRuntime runtime;
    const ScreenResolution size = runtime.screenResolution();
    EXPECT_GT(size.width, 0);
    EXPECT_LT(size.width, size.height);  // portrait, also when shrunk to fit the display
    EXPECT_NEAR(static_cast<double>(size.width) / size.height, 480.0 / 800.0, 0.01);

    EscapeAfterThreeFrames client;
    runtime.run(client);  // returns once the app has exited
    EXPECT_TRUE(runtime.hasExited());
    EXPECT_EQ(client.backKeys, 1);
    EXPECT_EQ(client.exits, 1);
    ASSERT_GE(client.passed.size(), 3u);
    EXPECT_EQ(client.renders, static_cast<int>(client.passed.size()));
    for (double passed : client.passed) EXPECT_GT(passed, 0.0);
}

}  // namespace
}  // namespace quintavo::platform
