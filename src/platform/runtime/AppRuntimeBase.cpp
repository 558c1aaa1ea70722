#include "platform/runtime/AppRuntimeBase.hpp"

#include <SDL.h>

#include "platform/trace/Trace.hpp"

namespace quintavo::platform {

void AppRuntimeBase::setUncaughtErrorHandler(UncaughtErrorHandler handler) { _guard.setHandler(std::move(handler)); }

void AppRuntimeBase::setFrameRate(int framesPerSecond) {
    if (framesPerSecond < 1) {
        Trace::write("AppRuntime: refused the frame rate " + std::to_string(framesPerSecond));
        return;
    }
    _frameRate = framesPerSecond;
}

ScreenResolution AppRuntimeBase::screenResolution() const {
    ScreenResolution size;
    // The size stays 0 by 0 while no renderer is set.
    if (_renderer) SDL_GetRendererOutputSize(_renderer, &size.width, &size.height);
    return size;
}

std::string AppRuntimeBase::operatingSystemName() const { return SDL_GetPlatform(); }

void AppRuntimeBase::keepAwake() { SDL_DisableScreenSaver(); }

void AppRuntimeBase::useAmbientAudioSession() {
    // Read by the iOS audio back end when audio opens; the desktop back ends ignore it.
    SDL_SetHint(SDL_HINT_AUDIO_CATEGORY, "ambient");
}

bool AppRuntimeBase::runTurn(const std::function<double()>& passedSeconds, bool draw) {
    if (_exited) return false;
    // Events posted while these are handled (an unconsumed back key closing the window) wait for
    // the next turn, like tasks added while the tasks run.
    std::vector<RuntimeEvent> events;
    events.swap(_events);
    for (const RuntimeEvent& event : events) {
        dispatch(event);
        if (_exited) return false;
    }
    _tasks.drain(_guard);
    if (!_active || _exited) return false;
    const double passed = passedSeconds();
    if (_client) _guard.run([&] { _client->onFrame(passed); });
    if (draw) render();
    return true;
}

namespace {

// After a frame, zero-delay tasks that are waiting run on, round after round, for this long, so
// that work queued step by step (preparing the art, loading files) does not wait a whole frame
// per step while the screen still draws between the rounds.
constexpr double TASK_BUDGET_SECONDS = 0.012;

double secondsBetween(uint64_t from, uint64_t to) {
    return static_cast<double>(to - from) / static_cast<double>(SDL_GetPerformanceFrequency());
}

}  // namespace

bool AppRuntimeBase::runPacedTurn() {
    const uint64_t turnStart = SDL_GetPerformanceCounter();
    const bool framed = runTurn([&] {
        const uint64_t now = SDL_GetPerformanceCounter();
        const double passed = _lastFrame ? secondsBetween(*_lastFrame, now) : 1.0 / frameRate();
        _lastFrame = now;
        return passed;
    });
    if (!framed) {
        _lastFrame.reset();
        return false;
    }
    const uint64_t frameEnd = SDL_GetPerformanceCounter();
    while (_tasks.pendingCount() > 0 && _active && !_exited &&
           secondsBetween(frameEnd, SDL_GetPerformanceCounter()) < TASK_BUDGET_SECONDS) {
        _tasks.drain(_guard);
    }
    const double left = 1.0 / frameRate() - secondsBetween(turnStart, SDL_GetPerformanceCounter());
    if (left > 0) SDL_Delay(static_cast<Uint32>(left * 1000.0));
    return true;
}

void AppRuntimeBase::dispatch(const RuntimeEvent& event) {
    using Kind = RuntimeEvent::Kind;
    switch (event.kind) {
        case Kind::Pointer:
            if (_client) _guard.run([&] { _client->onPointer(event.pointer); });
            break;
        case Kind::Wheel:
            if (_client) _guard.run([&] { _client->onWheel(event.wheel); });
            break;
        case Kind::BackKey:
            backKey();
            break;
        case Kind::Activate:
            if (_active) break;
            _active = true;
            if (_client) _guard.run([&] { _client->onActivate(); });
            break;
        case Kind::Deactivate:
            if (!_active) break;
            _active = false;
            if (_client) _guard.run([&] { _client->onDeactivate(); });
            break;
        case Kind::Exit:
            _exited = true;
            if (_client) _guard.run([&] { _client->onExiting(); });
            break;
        case Kind::RenderDeviceReset:
            if (_client) _guard.run([&] { _client->onRenderDeviceReset(); });
            break;
    }
}

void AppRuntimeBase::backKey() {
    // A handler that failed did not decline the key: the window stays open.
    bool consumed = true;
    if (_client) _guard.run([&] { consumed = _client->onBackKey(); });
    else consumed = false;
    if (!consumed && _desktop) post(RuntimeEvent::of(RuntimeEvent::Kind::Exit));
}

void AppRuntimeBase::render() {
    if (!_renderer) return;
    SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 255);
    SDL_RenderClear(_renderer);
    if (_client) _guard.run([&] { _client->onRender(*_renderer); });
    SDL_RenderPresent(_renderer);
}

void AppRuntimeBase::setPointerCursor(PointerCursor cursor) {
    if (cursor == _cursor) return;
    _cursor = cursor;
    showCursor(cursor);
}

}  // namespace quintavo::platform
