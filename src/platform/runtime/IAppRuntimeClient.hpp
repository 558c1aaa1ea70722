#pragma once

#include "platform/SdlTypes.hpp"
#include "platform/input/PointerEvent.hpp"
#include "platform/input/WheelEvent.hpp"

namespace quintavo::platform {

// The game as the app runtime sees it. Each turn of the loop: the events (pointer, back key,
// lifecycle), the zero-delay tasks, then, while the app is active, onFrame and onRender. Every
// call is guarded: an error thrown from it goes to the uncaught-error handler.
class IAppRuntimeClient {
public:
    virtual ~IAppRuntimeClient() = default;

    virtual void onPointer(const PointerEvent& event) = 0;
    // A turn of the mouse wheel; a game without a use for it leaves it alone.
    virtual void onWheel(const WheelEvent&) {}
    // The device's back key (BACK_KEY_CODE); true when the game consumed it. On a desktop an
    // unconsumed back key closes the window.
    virtual bool onBackKey() = 0;
    // The app came to the foreground / went to the background; each is told only on a change.
    virtual void onActivate() = 0;
    virtual void onDeactivate() = 0;
    // The app is about to end; told once, after which the loop stops.
    virtual void onExiting() = 0;
    virtual void onFrame(double passedSeconds) = 0;
    // Draws the frame; the target has been cleared to opaque black and is presented afterwards.
    virtual void onRender(SDL_Renderer& renderer) = 0;
    // The GPU lost its textures: everything uploaded must be uploaded again.
    virtual void onRenderDeviceReset() = 0;
};

}  // namespace quintavo::platform
