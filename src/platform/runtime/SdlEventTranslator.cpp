/*
 * Maps one SDL event to at most one runtime event, with translate choosing a helper by event type.
 * Mouse and touch share a single pointer: _mouseDown and _finger record who holds it, and while
 * one holds it the other's events are dropped. At most one of the two is therefore set, and a
 * press ends through the device that began it. setSizes must run before positions mean anything in
 * drawable pixels, and again when the window or its output changes size.
 */
#include "platform/runtime/SdlEventTranslator.hpp"

namespace quintavo::platform {

namespace {
using Kind = RuntimeEvent::Kind;
}

void SdlEventTranslator::setSizes(int windowWidth, int windowHeight, int drawableWidth, int drawableHeight) {
    // A 480 wide window with a 960 wide drawable gives 2, so mouse x 100 becomes 200. A window
    // size of 0 falls back to 1 instead of dividing by zero.
    _mouseScaleX = windowWidth > 0 ? static_cast<float>(drawableWidth) / static_cast<float>(windowWidth) : 1.0f;
    _mouseScaleY = windowHeight > 0 ? static_cast<float>(drawableHeight) / static_cast<float>(windowHeight) : 1.0f;
    // Kept unscaled for fingers, whose positions SDL gives as fractions of the window.
    _drawableWidth = static_cast<float>(drawableWidth);
    _drawableHeight = static_cast<float>(drawableHeight);
}

std::optional<RuntimeEvent> SdlEventTranslator::translate(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING:
            return RuntimeEvent::of(Kind::Exit);
        case SDL_APP_WILLENTERBACKGROUND:
            return RuntimeEvent::of(Kind::Deactivate);
        case SDL_APP_DIDENTERFOREGROUND:
            return RuntimeEvent::of(Kind::Activate);
        case SDL_WINDOWEVENT:
            return window(event.window);
        case SDL_RENDER_DEVICE_RESET:
        case SDL_RENDER_TARGETS_RESET:
            return RuntimeEvent::of(Kind::RenderDeviceReset);
        case SDL_KEYDOWN:
            return key(event.key);
        case SDL_MOUSEMOTION:
            return mouseMotion(event.motion);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            return mouseButton(event.button);
        case SDL_MOUSEWHEEL:
            return mouseWheel(event.wheel);
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            return finger(event.tfinger);
        default:
            return std::nullopt;
    }
}

// Nothing is remembered here, so minimising a focused window can yield Deactivate twice, once for
// the lost focus and once for the minimise. Whoever takes the events must tolerate repeats.
std::optional<RuntimeEvent> SdlEventTranslator::window(const SDL_WindowEvent& event) const {
    switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_RESTORED:
            return RuntimeEvent::of(Kind::Activate);
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED:
            return RuntimeEvent::of(Kind::Deactivate);
        default:
            return std::nullopt;
    }
}

std::optional<RuntimeEvent> SdlEventTranslator::key(const SDL_KeyboardEvent& event) const {
    if (event.repeat) return std::nullopt;
    const SDL_Keycode code = event.keysym.sym;
    if (code == SDLK_AC_BACK || (_desktop && code == SDLK_ESCAPE)) return RuntimeEvent::of(Kind::BackKey);
    return std::nullopt;
}

std::optional<RuntimeEvent> SdlEventTranslator::mouseMotion(const SDL_MouseMotionEvent& event) const {
    if (event.which == SDL_TOUCH_MOUSEID || _finger) return std::nullopt;
    // Without a held button the motion is only a hover, so a drag exists only between an accepted
    // down and its up.
    const auto phase = _mouseDown ? PointerPhase::Moved : PointerPhase::Hover;
    return pointer(phase, static_cast<float>(event.x) * _mouseScaleX, static_cast<float>(event.y) * _mouseScaleY);
}

std::optional<RuntimeEvent> SdlEventTranslator::mouseButton(const SDL_MouseButtonEvent& event) {
    // Dropping the mouse while a finger is down cannot lose the up of an accepted press, because
    // finger ignores touches as long as _mouseDown is set.
    if (event.which == SDL_TOUCH_MOUSEID || event.button != SDL_BUTTON_LEFT || _finger) return std::nullopt;
    const bool down = event.type == SDL_MOUSEBUTTONDOWN;
    if (down == _mouseDown) return std::nullopt;  // a second down or an up without a down
    _mouseDown = down;
    return pointer(down ? PointerPhase::Began : PointerPhase::Ended, static_cast<float>(event.x) * _mouseScaleX,
                   static_cast<float>(event.y) * _mouseScaleY);
}

std::optional<RuntimeEvent> SdlEventTranslator::mouseWheel(const SDL_MouseWheelEvent& event) const {
    // A purely horizontal turn has preciseY 0 and gives no event.
    if (event.which == SDL_TOUCH_MOUSEID || event.preciseY == 0) return std::nullopt;
    // A flipped direction means SDL reports the opposite sign, so -1.5 becomes 1.5 and positive
    // stays upwards.
    const float lines = event.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.preciseY : event.preciseY;
    return RuntimeEvent::ofWheel(
        WheelEvent{static_cast<float>(event.mouseX) * _mouseScaleX, static_cast<float>(event.mouseY) * _mouseScaleY, lines});
}

std::optional<RuntimeEvent> SdlEventTranslator::finger(const SDL_TouchFingerEvent& event) {
    if (_mouseDown) return std::nullopt;
    PointerPhase phase;
    if (event.type == SDL_FINGERDOWN) {
        // A second finger must not take over the pointer, or the first one's up would no longer
        // match and its press would never end.
        if (_finger) return std::nullopt;
        _finger = event.fingerId;
        phase = PointerPhase::Began;
    } else {
        // Also drops the moves and the up of a finger whose down was refused, for instance one
        // that landed while the mouse button was held.
        if (!_finger || *_finger != event.fingerId) return std::nullopt;
        phase = event.type == SDL_FINGERUP ? PointerPhase::Ended : PointerPhase::Moved;
        // Releasing the id lets the next finger down, or the mouse, begin a new press. Fingers
        // still resting on the screen do not inherit it.
        if (phase == PointerPhase::Ended) _finger.reset();
    }
    // At a drawable width of 960, a finger at x 0.25 lands on pixel 240.
    return pointer(phase, event.x * _drawableWidth, event.y * _drawableHeight);
}

RuntimeEvent SdlEventTranslator::pointer(PointerPhase phase, float x, float y) const {
    return RuntimeEvent::ofPointer(PointerEvent{phase, x, y});
}

}  // namespace quintavo::platform
