#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/SdlTypes.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/RenderSupport.hpp"
#include "platform/display/TouchProcessor.hpp"
#include "platform/events/ListenerList.hpp"
#include "platform/input/PointerEvent.hpp"
#include "platform/runtime/IFrameNotifier.hpp"

namespace quintavo::platform {

// The root of the display tree: it sends the frame notice, draws the tree into a renderer and
// turns pointer input into touches. Stage coordinates are the renderer's output pixels.
class Stage final : public DisplayObjectContainer, public IFrameNotifier {
public:
    using NativePointerListener = std::function<void(const PointerEvent& pointer)>;

    static std::shared_ptr<Stage> create(int width, int height, uint32_t color = 0x000000) {
        return std::shared_ptr<Stage>(new Stage(width, height, color));
    }

    int stageWidth() const { return _width; }
    int stageHeight() const { return _height; }
    void setStageSize(int width, int height);
    // The colour (0xRRGGBB) the frame is cleared to before the tree is drawn.
    uint32_t color() const { return _color; }
    void setColor(uint32_t color) { _color = color; }

    // The frame notice: the owner's loop calls advanceFrame once per frame with the seconds passed.
    ListenerId addFrameListener(FrameListener listener) override { return _frameListeners.add(std::move(listener)); }
    void removeFrameListener(ListenerId id) override { _frameListeners.remove(id); }
    void advanceFrame(double passedSeconds);

    // Clears the renderer's target to the stage colour and draws the tree; returns the number
    // of draw calls. The same as buildGeometry followed by submit.
    int render(SDL_Renderer* renderer);
    // Collects the frame's geometry without drawing it.
    void buildGeometry();
    int submit(SDL_Renderer* renderer);
    int lastDrawCalls() const { return _lastDrawCalls; }
    const RenderSupport& renderSupport() const { return _support; }

    // Pointer input from the runtime. Every native pointer listener hears every event first (no
    // display object can stop it), then the event becomes a touch on the display objects.
    void handlePointer(const PointerEvent& pointer);
    ListenerId addNativePointerListener(NativePointerListener listener) {
        return _nativePointerListeners.add(std::move(listener));
    }
    void removeNativePointerListener(ListenerId id) { _nativePointerListeners.remove(id); }
    // Where the pointer was last seen, in stage coordinates.
    Point pointerPosition() const { return _pointer; }
    bool isHandCursorWanted() const { return _touches.isHandCursorWanted(); }

    // Inside the stage's area the stage itself takes touches that no child takes.
    std::shared_ptr<DisplayObject> hitTest(Point local, bool forTouch = false) override;

private:
    Stage(int width, int height, uint32_t color);

    int _width;
    int _height;
    uint32_t _color;
    RenderSupport _support;
    int _lastDrawCalls = 0;
    ListenerList<FrameListener> _frameListeners;
    ListenerList<NativePointerListener> _nativePointerListeners;
    TouchProcessor _touches{*this};
    Point _pointer;
};

}  // namespace quintavo::platform
