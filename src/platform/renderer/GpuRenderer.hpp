#pragma once

#include <functional>
#include <memory>

#include "platform/display/DisplayObject.hpp"
#include "platform/display/GpuContext.hpp"
#include "platform/display/Stage.hpp"
#include "platform/events/ListenerList.hpp"
#include "platform/input/PointerEvent.hpp"

namespace quintavo::platform {

class AnimationClock;

// Where the GPU layer draws on the renderer's output, in pixels.
struct Viewport {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// The GPU renderer: the display stage over the runtime's SDL renderer, with its root object, the
// global animation clock and the textures' context. The root is made by the root factory at the
// first start and put on the stage; the root-created listeners hear of it then. While stopped the
// renderer neither advances nor takes pointer input; stopped with rendering suspended it draws
// nothing either.
class GpuRenderer final {
public:
    using RootFactory = std::function<std::shared_ptr<DisplayObject>()>;
    using Notice = std::function<void()>;

    // Throws std::invalid_argument without a context, a clock or a root factory.
    GpuRenderer(std::shared_ptr<GpuContext> context, RootFactory rootFactory, Viewport viewport,
                std::shared_ptr<AnimationClock> globalClock);
    ~GpuRenderer();
    GpuRenderer(const GpuRenderer&) = delete;
    GpuRenderer& operator=(const GpuRenderer&) = delete;

    void start();
    void stop(bool suspendRendering = false);
    bool isStarted() const { return _started; }

    // One frame: the stage's frame notice with the seconds passed, then the global clock.
    void advanceTime(double passedSeconds);
    // Draws the stage into its viewport over what the target holds; returns the draw calls.
    int render();
    void handlePointer(const PointerEvent& pointer);

    ListenerId addRootCreatedListener(Notice listener) { return _rootCreated.add(std::move(listener)); }
    void removeRootCreatedListener(ListenerId id) { _rootCreated.remove(id); }

    const std::shared_ptr<Stage>& stage() const { return _stage; }
    const std::shared_ptr<GpuContext>& context() const { return _context; }
    AnimationClock& globalClock() const { return *_globalClock; }
    // Null until the first start.
    const std::shared_ptr<DisplayObject>& root() const { return _root; }
    const Viewport& viewport() const { return _viewport; }

    // Takes the root off the stage and disposes the stage's tree.
    void dispose();

private:
    std::shared_ptr<GpuContext> _context;
    RootFactory _rootFactory;
    Viewport _viewport;
    std::shared_ptr<AnimationClock> _globalClock;
    std::shared_ptr<Stage> _stage;
    std::shared_ptr<DisplayObject> _root;
    ListenerList<Notice> _rootCreated;
    bool _started = false;
    bool _renderingSuspended = false;
};

}  // namespace quintavo::platform
