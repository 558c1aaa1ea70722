#pragma once

#include <cstdint>
#include <vector>

#include "platform/SdlTypes.hpp"
#include "platform/runtime/AppRuntimeBase.hpp"

namespace quintavo::platform {

// The app runtime without a window, for tests and the headless program: the same turns as the
// desktop loop, driven by the caller. It draws with SDL's software renderer into an off-screen
// surface of any size; the caller injects pointer events, back-key presses and lifecycle notices,
// which the next step hands to the game, and steps the frames by fixed times.
// readPixels() gives the picture; the tests' headless driver writes it as a PNG screenshot.
class HeadlessRuntime final : public AppRuntimeBase {
public:
    // Throws std::runtime_error when SDL cannot make the surface or the renderer. On a desktop an
    // unconsumed back key exits, as closing the window would.
    explicit HeadlessRuntime(int width = 480, int height = 800, bool desktop = true);
    ~HeadlessRuntime() override;

    void pointer(PointerPhase phase, float x, float y);
    // A turn of the mouse wheel by `lines` (positive upwards) at (x, y).
    void wheel(float x, float y, float lines);
    void backKey();
    void activate();
    void deactivate();
    void exit();
    // Simulates a lost GPU context: the game hears onRenderDeviceReset at the next step.
    void loseRenderDevice();

    // One turn: the injected events, the zero-delay tasks, then, while active, a frame of the
    // given seconds and, unless told otherwise, a render. True when a frame ran.
    bool step(double seconds, bool draw = true);
    // One turn on the wall clock, paced as the desktop loop paces it (timing programs).
    bool stepPaced() { return runPacedTurn(); }

    SDL_Surface& surface() { return *_surface; }
    // The surface's pixels, rows top to bottom, 4 bytes each in the order R, G, B, A.
    std::vector<uint8_t> readPixels();

private:
    SDL_Surface* _surface = nullptr;
    SDL_Renderer* _softwareRenderer = nullptr;
};

}  // namespace quintavo::platform
