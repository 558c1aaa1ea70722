#pragma once

#include <SDL.h>

#include <optional>

#include "platform/runtime/RuntimeEvent.hpp"

namespace quintavo::platform {

// Turns SDL events into the loop's events:
// - The left mouse button and the first finger down become one pointer: "hover" (mouse moving
//   with no button), "began", "moved", "ended". Other buttons are swallowed, fingers after the
//   first are ignored until it lifts, and the mouse events SDL makes up from touches are dropped
//   (the finger events stand for them). Positions are in drawable pixels.
// - Mouse wheel turns become wheel events at the mouse's place (lines upwards).
// - SDLK_AC_BACK, and Escape on a desktop, is the back key (held-key repeats are dropped).
// - Focus gained, restore and coming to the foreground activate; focus lost, minimise and going
//   to the background deactivate. SDL_QUIT and termination exit.
// - A render device or render targets reset asks for the textures to be uploaded again.
class SdlEventTranslator final {
public:
    explicit SdlEventTranslator(bool desktop) : _desktop(desktop) {}

    // The window's size in screen coordinates (mouse) and in drawable pixels (output).
    void setSizes(int windowWidth, int windowHeight, int drawableWidth, int drawableHeight);
    std::optional<RuntimeEvent> translate(const SDL_Event& event);

private:
    std::optional<RuntimeEvent> window(const SDL_WindowEvent& event) const;
    std::optional<RuntimeEvent> key(const SDL_KeyboardEvent& event) const;
    std::optional<RuntimeEvent> mouseMotion(const SDL_MouseMotionEvent& event) const;
    std::optional<RuntimeEvent> mouseButton(const SDL_MouseButtonEvent& event);
    std::optional<RuntimeEvent> mouseWheel(const SDL_MouseWheelEvent& event) const;
    std::optional<RuntimeEvent> finger(const SDL_TouchFingerEvent& event);
    RuntimeEvent pointer(PointerPhase phase, float x, float y) const;

    bool _desktop;
    float _mouseScaleX = 1;
    float _mouseScaleY = 1;
    float _drawableWidth = 0;
    float _drawableHeight = 0;
    bool _mouseDown = false;
    std::optional<SDL_FingerID> _finger;
};

}  // namespace quintavo::platform
