#pragma once

#include <memory>
#include <string>

#include "platform/geom/Point.hpp"
#include "platform/geom/Rectangle.hpp"
#include "platform/input/PointerCursor.hpp"
#include "platform/input/PointerEvent.hpp"
#include "platform/input/WheelEvent.hpp"
#include "platform/injector/IViewComponent.hpp"

namespace quintavo::platform {

class ArtBitmap;
class ArtNode;
class NativeLayer;
enum class ArtQuality;

// A view of the native display list, drawn above the GPU layer: a tree of art nodes (the
// preloader, the loading screen), drawn through the node's own matrix at the layer's quality, or
// a picture of its own (the native controls of a ControlView). A view that changes what it shows
// calls invalidate, so that the layer draws it again at the next render. The view base is
// virtual, so that a view's own interface can be a view component as well.
//
// Art views take no pointer input; a view that does answers handlePointer.
class NativeView : public virtual IViewComponent {
public:
    explicit NativeView(std::shared_ptr<ArtNode> node = nullptr, std::string name = {})
        : _node(std::move(node)), _name(std::move(name)) {}
    ~NativeView() override = default;
    NativeView(const NativeView&) = delete;
    NativeView& operator=(const NativeView&) = delete;

    const std::string& name() const { return _name; }
    void setName(std::string name) { _name = std::move(name); }
    // What the view draws; none draws nothing.
    const std::shared_ptr<ArtNode>& node() const { return _node; }
    void setNode(std::shared_ptr<ArtNode> node);
    // The layer that shows the view now, if any.
    NativeLayer* layer() const { return _layer; }

    // Views that stay on top are kept above the others, whenever those are added.
    bool staysOnTop() const { return _staysOnTop; }
    void setStaysOnTop(bool staysOnTop) { _staysOnTop = staysOnTop; }

    // Asks the layer to draw the view again, or only an area of it (in the layer's pixels).
    void invalidate();
    void invalidate(const Rectangle& area);
    // The same when only texts of its text fields (their text or format) changed.
    void invalidateTexts();

    // Whether the view shows anything now.
    virtual bool hasVisibleContent() const;
    // Draws the view into the layer's picture, or into a part of it whose top left corner lies at
    // origin in the layer.
    virtual void draw(ArtBitmap& picture, ArtQuality quality, Point origin = {});
    // True when the view took the pointer event (it goes no further down).
    virtual bool handlePointer(const PointerEvent&) { return false; }
    virtual bool handleWheel(const WheelEvent&) { return false; }
    // The pointer's look over the view after the last pointer event.
    virtual PointerCursor cursor() const { return PointerCursor::Arrow; }

private:
    friend class NativeLayer;

    std::shared_ptr<ArtNode> _node;
    std::string _name;
    NativeLayer* _layer = nullptr;
    bool _staysOnTop = false;
};

}  // namespace quintavo::platform
