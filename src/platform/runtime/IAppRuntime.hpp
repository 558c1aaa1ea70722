#pragma once

#include <string>

#include "platform/SdlTypes.hpp"
#include "platform/input/PointerCursor.hpp"
#include "platform/runtime/ErrorGuard.hpp"
#include "platform/runtime/IZeroDelayQueue.hpp"

namespace quintavo::platform {

struct ScreenResolution {
    int width = 0;
    int height = 0;
};

// The app runtime and device as the game uses them; the desktop window and the headless test
// runtime both provide it.
class IAppRuntime {
public:
    virtual ~IAppRuntime() = default;

    virtual void setUncaughtErrorHandler(UncaughtErrorHandler handler) = 0;
    // Frames per second of the loop while active (60 normally, 1 while in the background).
    virtual void setFrameRate(int framesPerSecond) = 0;
    virtual int frameRate() const = 0;
    virtual bool isActive() const = 0;
    virtual IZeroDelayQueue& zeroDelayQueue() = 0;
    // The drawable size of the window, in pixels.
    virtual ScreenResolution screenResolution() const = 0;
    virtual SDL_Renderer& renderer() = 0;
    // "Linux", "Windows", "Mac OS X", "Android", "iOS", ...
    virtual std::string operatingSystemName() const = 0;
    virtual bool isDesktop() const = 0;
    // No screen dimming or screen saver while the app runs.
    virtual void keepAwake() = 0;
    // Sound mixes with other audio and follows the mute switch where the device has such a
    // session (iOS); a desktop has none, so there it changes nothing.
    virtual void useAmbientAudioSession() = 0;
    // The runtime manages memory itself: a request is only counted.
    virtual void requestGarbageCollection() = 0;
    virtual int garbageCollectionRequests() const = 0;
    // The mouse pointer's look, where the platform shows one.
    virtual void setPointerCursor(PointerCursor cursor) = 0;
    virtual PointerCursor pointerCursor() const = 0;
};

}  // namespace quintavo::platform
