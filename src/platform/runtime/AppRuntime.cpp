/*
 * Feeds the base class's turn loop from a real SDL window. Each pass of run() drains SDL's queue,
 * translates what it finds and posts it, and runPacedTurn() then handles the posted events, so the
 * client is not called while SDL is still being polled. The translator depends on the window and
 * output sizes, which are set at construction and renewed on each size change.
 */
#include "platform/runtime/AppRuntime.hpp"

#include <SDL.h>

#include <optional>
#include <stdexcept>
#include <string_view>

#include "platform/runtime/SdlEventTranslator.hpp"
#include "platform/runtime/WindowFit.hpp"

namespace quintavo::platform {

namespace {

constexpr Uint32 SUBSYSTEMS = SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER;
// Caps one wait while deactivated; a turn still follows each wait, so zero-delay tasks go on
// running then.
constexpr int DEACTIVATED_WAIT_MS = 1000;

[[noreturn]] void fail(const std::string& what) { throw std::runtime_error(what + ": " + SDL_GetError()); }

WindowFit::Size usableDisplaySize() {
    SDL_Rect bounds{};
    if (SDL_GetDisplayUsableBounds(0, &bounds) != 0) return {};
    return {bounds.w, bounds.h};
}

}  // namespace

bool AppRuntime::isDesktopPlatform() {
    const std::string_view platform = SDL_GetPlatform();
    return platform != "Android" && platform != "iOS";
}

AppRuntime::AppRuntime(const AppRuntimeOptions& options)
    : AppRuntimeBase(isDesktopPlatform()), _translator(std::make_unique<SdlEventTranslator>(isDesktopPlatform())) {
    if (SDL_InitSubSystem(SUBSYSTEMS) != 0) fail("SDL could not start");
    const WindowFit::Size size = WindowFit::fit({options.width, options.height}, usableDisplaySize());
    _window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                               size.height, SDL_WINDOW_SHOWN | SDL_WINDOW_ALLOW_HIGHDPI);
    // A constructor that throws gets no destructor call, so each failure from here on releases by
    // hand what the earlier steps made.
    if (!_window) {
        SDL_QuitSubSystem(SUBSYSTEMS);
        fail("SDL could not open the window");
    }
    _sdlRenderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_ACCELERATED);
    if (!_sdlRenderer) _sdlRenderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_SOFTWARE);
    if (!_sdlRenderer) {
        SDL_DestroyWindow(_window);
        SDL_QuitSubSystem(SUBSYSTEMS);
        fail("SDL could not make a renderer");
    }
    SDL_SetRenderDrawBlendMode(_sdlRenderer, SDL_BLENDMODE_BLEND);
    setRenderer(_sdlRenderer);
    updateSizes();
}

AppRuntime::~AppRuntime() {
    // The base class only borrows the renderer, so its pointer is cleared before the renderer is
    // destroyed.
    setRenderer(nullptr);
    if (_handCursor) SDL_FreeCursor(_handCursor);
    SDL_DestroyRenderer(_sdlRenderer);
    SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SUBSYSTEMS);
}

void AppRuntime::run(IAppRuntimeClient& client) {
    setClient(&client);
    while (!hasExited()) {
        // An inactive turn returns without sleeping, so without this wait the loop would spin at
        // full speed.
        takeEvents(!isActive());
        runPacedTurn();
    }
    setClient(nullptr);
}

void AppRuntime::takeEvents(bool wait) {
    SDL_Event event;
    // The wait takes the event out of SDL's queue, so it is handled here before the poll empties
    // the rest.
    if (wait && SDL_WaitEventTimeout(&event, DEACTIVATED_WAIT_MS)) takeEvent(event);
    while (SDL_PollEvent(&event)) takeEvent(event);
}

void AppRuntime::takeEvent(const SDL_Event& event) {
    // Sizes are renewed first, so that this event and those after it are translated with the new
    // ones.
    if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) updateSizes();
    if (auto translated = _translator->translate(event)) post(*translated);
}

void AppRuntime::updateSizes() {
    int windowWidth = 0, windowHeight = 0, drawableWidth = 0, drawableHeight = 0;
    // On a high-density display the two differ: a window 480 wide may have an output 960 wide.
    SDL_GetWindowSize(_window, &windowWidth, &windowHeight);
    SDL_GetRendererOutputSize(_sdlRenderer, &drawableWidth, &drawableHeight);
    _translator->setSizes(windowWidth, windowHeight, drawableWidth, drawableHeight);
}

void AppRuntime::showCursor(PointerCursor cursor) {
    if (cursor == PointerCursor::Hand) {
        // Made on first use and kept for the destructor to free; if SDL cannot make it, the
        // present cursor stays.
        if (!_handCursor) _handCursor = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
        if (_handCursor) SDL_SetCursor(_handCursor);
        return;
    }
    SDL_SetCursor(SDL_GetDefaultCursor());
}

}  // namespace quintavo::platform
