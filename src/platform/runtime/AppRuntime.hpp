#pragma once

#include <memory>
#include <string>

#include "platform/SdlTypes.hpp"
#include "platform/runtime/AppRuntimeBase.hpp"

namespace quintavo::platform {

class SdlEventTranslator;

struct AppRuntimeOptions {
    std::string title = "Quintavo";
    // The portrait window's size, shrunk to fit the display with its aspect kept.
    int width = 480;
    int height = 800;
};

// The app runtime on a real window: owns the SDL window (not resizable) and its renderer, and
// runs the main loop. While active, turns are paced at the frame rate; while deactivated, the
// loop waits for events up to one second at a time and neither ticks nor renders.
class AppRuntime final : public AppRuntimeBase {
public:
    // Throws std::runtime_error when SDL cannot give a window or a renderer.
    explicit AppRuntime(const AppRuntimeOptions& options = {});
    ~AppRuntime() override;

    // Runs the loop with the client until the app exits (after onExiting).
    void run(IAppRuntimeClient& client);

    static bool isDesktopPlatform();

private:
    void takeEvents(bool wait);
    void takeEvent(const SDL_Event& event);
    void updateSizes();
    void showCursor(PointerCursor cursor) override;

    SDL_Window* _window = nullptr;
    SDL_Renderer* _sdlRenderer = nullptr;
    SDL_Cursor* _handCursor = nullptr;
    std::unique_ptr<SdlEventTranslator> _translator;
};

}  // namespace quintavo::platform
