/*
 * Drives one display tree from first start to disposal. The stage exists from construction,
 * start() fills it, advanceTime() moves its state on, and render() builds geometry from that state
 * and submits it. Two flags steer this: _started gates time and pointer input, while
 * _renderingSuspended gates drawing alone, so a plain stop() leaves a still picture that is drawn
 * on request.
 */
#include "platform/renderer/GpuRenderer.hpp"

#include <SDL.h>

#include <stdexcept>

#include "platform/animation/AnimationClock.hpp"

namespace quintavo::platform {

GpuRenderer::GpuRenderer(std::shared_ptr<GpuContext> context, RootFactory rootFactory, Viewport viewport,
                         std::shared_ptr<AnimationClock> globalClock)
    : _context(std::move(context)),
      _rootFactory(std::move(rootFactory)),
      _viewport(viewport),
      _globalClock(std::move(globalClock)) {
    if (!_context || !_rootFactory || !_globalClock) {
        throw std::invalid_argument("GpuRenderer needs a context, a root factory and a global clock");
    }
    _stage = Stage::create(viewport.width, viewport.height);
}

GpuRenderer::~GpuRenderer() { dispose(); }

void GpuRenderer::start() {
    _started = true;
    _renderingSuspended = false;
    // A restart after stop() keeps the root it has, so the factory and the listeners run only
    // while there is none.
    if (_root) return;
    _root = _rootFactory();
    if (!_root) throw std::runtime_error("GpuRenderer: the root factory made no root");
    _stage->addChild(_root);
    _rootCreated.forEach([](Notice& notice) { notice(); });
}

void GpuRenderer::stop(bool suspendRendering) {
    _started = false;
    _renderingSuspended = suspendRendering;
}

void GpuRenderer::advanceTime(double passedSeconds) {
    if (!_started) return;
    _stage->advanceFrame(passedSeconds);
    _globalClock->advanceTime(passedSeconds);
}

int GpuRenderer::render() {
    if (_renderingSuspended || !_root) return 0;
    SDL_Renderer* renderer = _context->renderer();
    const SDL_Rect viewport{_viewport.x, _viewport.y, _viewport.width, _viewport.height};
    SDL_RenderSetViewport(renderer, &viewport);
    _stage->buildGeometry();
    const int drawCalls = _stage->submit(renderer);
    // Null restores the whole output as the viewport, so later drawing on this shared renderer is
    // not confined to the stage's rectangle.
    SDL_RenderSetViewport(renderer, nullptr);
    return drawCalls;
}

void GpuRenderer::handlePointer(const PointerEvent& pointer) {
    if (!_started) return;
    // The viewport's origin is the stage's.
    PointerEvent local = pointer;
    // With a viewport at x = 40, a pointer at 100 reaches the stage as 60.
    local.x -= static_cast<float>(_viewport.x);
    local.y -= static_cast<float>(_viewport.y);
    _stage->handlePointer(local);
}

void GpuRenderer::dispose() {
    // The destructor comes here too, after an explicit dispose() with _root already null, hence
    // the check.
    if (_root) _root->removeFromParent();
    _root.reset();
    _stage->dispose();
    _rootCreated.clear();
    _started = false;
}

}  // namespace quintavo::platform
