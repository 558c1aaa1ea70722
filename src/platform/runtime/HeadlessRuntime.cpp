/*
 * Runs the app runtime on a memory surface: the constructor makes the surface and a software
 * renderer and lends the renderer to the base class. Injected input is only queued through post,
 * so the game hears nothing until step runs a turn. readPixels then copies out what the turns have
 * drawn.
 */
#include "platform/runtime/HeadlessRuntime.hpp"

#include <SDL.h>

#include <cstring>
#include <stdexcept>
#include <string>

namespace quintavo::platform {

namespace {
using Kind = RuntimeEvent::Kind;
}

HeadlessRuntime::HeadlessRuntime(int width, int height, bool desktop) : AppRuntimeBase(desktop) {
    _surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!_surface) throw std::runtime_error(std::string("SDL could not make the surface: ") + SDL_GetError());
    _softwareRenderer = SDL_CreateSoftwareRenderer(_surface);
    if (!_softwareRenderer) {
        // A constructor that throws never reaches its own destructor, so the surface has to be
        // freed here.
        SDL_FreeSurface(_surface);
        throw std::runtime_error(std::string("SDL could not make the software renderer: ") + SDL_GetError());
    }
    SDL_SetRenderDrawBlendMode(_softwareRenderer, SDL_BLENDMODE_BLEND);
    setRenderer(_softwareRenderer);
}

HeadlessRuntime::~HeadlessRuntime() {
    // The base lets go of the renderer before it is destroyed, and the renderer goes before the
    // surface it draws into.
    setRenderer(nullptr);
    SDL_DestroyRenderer(_softwareRenderer);
    SDL_FreeSurface(_surface);
}

void HeadlessRuntime::pointer(PointerPhase phase, float x, float y) {
    post(RuntimeEvent::ofPointer(PointerEvent{phase, x, y}));
}
void HeadlessRuntime::wheel(float x, float y, float lines) {
    post(RuntimeEvent::ofWheel(WheelEvent{x, y, lines}));
}
void HeadlessRuntime::backKey() { post(RuntimeEvent::of(Kind::BackKey)); }
void HeadlessRuntime::activate() { post(RuntimeEvent::of(Kind::Activate)); }
void HeadlessRuntime::deactivate() { post(RuntimeEvent::of(Kind::Deactivate)); }
void HeadlessRuntime::exit() { post(RuntimeEvent::of(Kind::Exit)); }
void HeadlessRuntime::loseRenderDevice() { post(RuntimeEvent::of(Kind::RenderDeviceReset)); }

bool HeadlessRuntime::step(double seconds, bool draw) {
    // The callable stands in for a clock: it returns the caller's seconds unchanged, so a step of
    // 0.5 is half a second however long the turn takes.
    return runTurn([seconds] { return seconds; }, draw);
}

std::vector<uint8_t> HeadlessRuntime::readPixels() {
    // SDL may batch draw commands; without the flush the surface could still lack the latest ones.
    SDL_RenderFlush(_softwareRenderer);
    const size_t rowBytes = static_cast<size_t>(_surface->w) * 4;
    std::vector<uint8_t> pixels(rowBytes * static_cast<size_t>(_surface->h));
    SDL_LockSurface(_surface);
    // Copied row by row because the pitch may exceed the 4 bytes per pixel, while the result is
    // packed: 480 by 800 gives rows of 1920 bytes.
    for (int y = 0; y < _surface->h; ++y) {
        std::memcpy(pixels.data() + rowBytes * static_cast<size_t>(y),
                    static_cast<const uint8_t*>(_surface->pixels) + static_cast<size_t>(_surface->pitch) * y, rowBytes);
    }
    SDL_UnlockSurface(_surface);
    return pixels;
}

}  // namespace quintavo::platform
