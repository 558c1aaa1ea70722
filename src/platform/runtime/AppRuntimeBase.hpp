#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "platform/runtime/ErrorGuard.hpp"
#include "platform/runtime/IAppRuntime.hpp"
#include "platform/runtime/IAppRuntimeClient.hpp"
#include "platform/runtime/RuntimeEvent.hpp"
#include "platform/runtime/ZeroDelayQueue.hpp"

namespace quintavo::platform {

// What the desktop window and the headless runtime share: the state of the app (active, exited),
// the event queue, the zero-delay tasks, the error guard, and one turn of the loop. The two
// differ only in where events come from, how time passes and what they draw into.
class AppRuntimeBase : public IAppRuntime {
public:
    AppRuntimeBase(const AppRuntimeBase&) = delete;
    AppRuntimeBase& operator=(const AppRuntimeBase&) = delete;
    ~AppRuntimeBase() override = default;

    // The game the loop talks to; it must outlive its use here (nullptr detaches it).
    void setClient(IAppRuntimeClient* client) { _client = client; }
    bool hasExited() const { return _exited; }

    void setUncaughtErrorHandler(UncaughtErrorHandler handler) override;
    void setFrameRate(int framesPerSecond) override;
    int frameRate() const override { return _frameRate; }
    bool isActive() const override { return _active; }
    IZeroDelayQueue& zeroDelayQueue() override { return _tasks; }
    ScreenResolution screenResolution() const override;
    SDL_Renderer& renderer() override { return *_renderer; }
    std::string operatingSystemName() const override;
    bool isDesktop() const override { return _desktop; }
    void keepAwake() override;
    void useAmbientAudioSession() override;
    void requestGarbageCollection() override { ++_garbageCollectionRequests; }
    int garbageCollectionRequests() const override { return _garbageCollectionRequests; }
    void setPointerCursor(PointerCursor cursor) override;
    PointerCursor pointerCursor() const override { return _cursor; }

protected:
    explicit AppRuntimeBase(bool desktop) : _desktop(desktop) {}

    void setRenderer(SDL_Renderer* renderer) { _renderer = renderer; }
    // Shows a new pointer look (a runtime without a mouse pointer shows none).
    virtual void showCursor(PointerCursor) {}
    // Queues an event for the events step of the next turn.
    void post(const RuntimeEvent& event) { _events.push_back(event); }
    // One turn: the events queued before it began, the zero-delay tasks, then, while active, the
    // frame with the time that passedSeconds gives and, when asked, the render. True when a frame ran.
    bool runTurn(const std::function<double()>& passedSeconds, bool draw = true);
    // One turn on the wall clock, paced at the frame rate: a frame gets the time since the last
    // one (one frame's time after a pause); after it, waiting zero-delay tasks run on for a share
    // of the frame's time, and the rest of the frame's time is slept out. False when no frame
    // ran, without sleeping.
    bool runPacedTurn();

private:
    void dispatch(const RuntimeEvent& event);
    void backKey();
    void render();

    IAppRuntimeClient* _client = nullptr;
    SDL_Renderer* _renderer = nullptr;
    ErrorGuard _guard;
    ZeroDelayQueue _tasks;
    std::vector<RuntimeEvent> _events;
    int _frameRate = 60;
    int _garbageCollectionRequests = 0;
    PointerCursor _cursor = PointerCursor::Arrow;
    bool _desktop;
    bool _active = true;
    bool _exited = false;
    std::optional<uint64_t> _lastFrame;  // performance counter at the last frame
};

}  // namespace quintavo::platform
