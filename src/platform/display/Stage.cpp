/*
 * Builds and draws a frame in two steps: buildGeometry collects the display tree into _support,
 * then submit draws it and records the draw-call count. Pointer events reach the native listeners
 * before touch processing, and hitTest falls back to the stage itself when no child is hit.
 */
#include "platform/display/Stage.hpp"

#include <SDL.h>

#include <stdexcept>

namespace quintavo::platform {

Stage::Stage(int width, int height, uint32_t color) : _width(0), _height(0), _color(color) {
    setStageSize(width, height);
}

void Stage::setStageSize(int width, int height) {
    // Checked before either assignment, so a throw keeps the old size; zero passes, and hitTest
    // then finds nothing.
    if (width < 0 || height < 0) throw std::invalid_argument("Stage size must not be negative");
    _width = width;
    _height = height;
}

void Stage::advanceFrame(double passedSeconds) {
    _frameListeners.forEach([passedSeconds](FrameListener& listener) { listener(passedSeconds); });
}

int Stage::render(SDL_Renderer* renderer) {
    SDL_SetRenderDrawColor(renderer, static_cast<uint8_t>(_color >> 16), static_cast<uint8_t>(_color >> 8),
                           static_cast<uint8_t>(_color), 255);
    SDL_RenderClear(renderer);
    buildGeometry();
    return submit(renderer);
}

void Stage::buildGeometry() {
    // Emptied even when the stage is not rendered, so that submit cannot redraw the previous
    // frame's geometry.
    _support.begin();
    if (!isRendered()) return;
    RenderState state;
    state.matrix = transformationMatrix();
    state.alpha = alpha();
    state.blend = blendMode() == BlendMode::Auto ? BlendMode::Normal : blendMode();
    DisplayObjectContainer::render(_support, state);
}

int Stage::submit(SDL_Renderer* renderer) {
    _lastDrawCalls = _support.submit(renderer);
    return _lastDrawCalls;
}

void Stage::handlePointer(const PointerEvent& pointer) {
    _pointer = {pointer.x, pointer.y};
    _nativePointerListeners.forEach([&pointer](NativePointerListener& listener) { listener(pointer); });
    _touches.process(pointer);
}

std::shared_ptr<DisplayObject> Stage::hitTest(Point local, bool forTouch) {
    if (forTouch && (!visible() || !touchable())) return nullptr;
    // At width 800, x = 799.5 can hit but x = 800 cannot, even over a child reaching past the
    // edge.
    if (!Rectangle{0, 0, static_cast<float>(_width), static_cast<float>(_height)}.contains(local)) return nullptr;
    if (std::shared_ptr<DisplayObject> hit = DisplayObjectContainer::hitTest(local, forTouch)) return hit;
    return sharedFromThis();
}

}  // namespace quintavo::platform
