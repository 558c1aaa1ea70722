#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/geom/Point.hpp"
#include "platform/geom/Rectangle.hpp"
#include "platform/input/PointerCursor.hpp"

typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;

namespace quintavo::platform {

class NativeText;

// A control of the native layer, drawn with cairo: a box (x, y, width, height) in its parent,
// scaled evenly about its top left corner, with children drawn over it in order. A control that
// is invisible, or does not take pointer input, is passed over by hit testing together with its
// children. Controls are held by shared_ptr: a parent owns its children; a child knows its parent
// without owning it. Any change asks the root's redraw handler to draw the area it touches again
// (in the root's parent's space), or the whole tree for a change of the root itself.
//
// Pointer input arrives through the view that hosts the tree (ControlView), in the control's own
// coordinates: a press, the drags of that press and its release go to the control pressed.
class NativeControl : public std::enable_shared_from_this<NativeControl> {
public:
    NativeControl() = default;
    virtual ~NativeControl();
    NativeControl(const NativeControl&) = delete;
    NativeControl& operator=(const NativeControl&) = delete;

    const std::string& name() const { return _name; }
    void setName(std::string name) { _name = std::move(name); }

    double x() const { return _x; }
    double y() const { return _y; }
    void setX(double x);
    void setY(double y);
    void setPosition(double x, double y);
    // The box's own size, before the scale.
    double width() const { return _width; }
    double height() const { return _height; }
    void setWidth(double width) { setSize(width, _height); }
    void setHeight(double height) { setSize(_width, height); }
    void setSize(double width, double height);
    double scale() const { return _scale; }
    void setScale(double scale);

    bool visible() const { return _visible; }
    void setVisible(bool visible);
    // Visible, and so are all its parents.
    bool isShown() const;
    bool mouseEnabled() const { return _mouseEnabled; }
    void setMouseEnabled(bool enabled);

    // Kept as a picture and drawn from it until the control itself changes (its children are
    // drawn as usual).
    bool cacheAsBitmap() const { return _cacheAsBitmap; }
    void setCacheAsBitmap(bool cache);
    // Whether the cached picture is there now (for diagnostics and tests).
    bool hasCachedPicture() const { return _cache != nullptr; }

    NativeControl* parent() const { return _parent; }
    const std::vector<std::shared_ptr<NativeControl>>& children() const { return _children; }
    // On top of the others; a control of another parent moves here. Throws std::invalid_argument
    // for no control or for the control itself.
    void addChild(const std::shared_ptr<NativeControl>& child);
    bool removeChild(const NativeControl& child);
    void removeChildren();
    bool contains(const NativeControl& child) const;
    // Takes the control out of its parent, if any.
    void removeFromParent();

    // The root's handler, called on every change of the tree with the area to draw again; none
    // stands for everything.
    using RedrawHandler = std::function<void(const std::optional<Rectangle>& area)>;
    void setRedrawHandler(RedrawHandler handler) { _redrawHandler = std::move(handler); }
    // Asks the root's handler to draw the control's area again; a control that changes its
    // picture calls it.
    void invalidate();

    // What the control draws itself, in its own space: its box unless it draws beyond it.
    virtual Rectangle drawnArea() const { return {0, 0, _width, _height}; }
    // The same with the children's, in the root's parent's space.
    Rectangle globalDrawnArea() const;

    // Draws the control and its children through the control's transform onto cr.
    void draw(cairo_t* cr, NativeText& text);

    // The deepest visible control that takes pointer input at a point in the parent's space.
    std::shared_ptr<NativeControl> hitTest(Point inParent);
    Point globalToLocal(Point global) const;
    Point localToGlobal(Point local) const;
    bool isAncestorOf(const NativeControl& other) const;
    // Calls fn for the control and every descendant.
    void forEach(const std::function<void(NativeControl&)>& fn);

    // Pointer input, in the control's own coordinates. A press is followed by its drags and one
    // release, which says whether the pointer was over the control when it lifted.
    virtual void pointerDown(Point) {}
    virtual void pointerDrag(Point) {}
    virtual void pointerUp(Point, bool /*over*/) {}
    virtual void pointerOver() {}
    virtual void pointerOut() {}
    // True when the control used the wheel; otherwise its parent is asked.
    virtual bool pointerWheel(Point, double /*lines*/) { return false; }
    // A press elsewhere in the tree: open parts (a drop-down) close.
    virtual void pressedElsewhere() {}
    virtual PointerCursor cursor() const { return PointerCursor::Arrow; }

protected:
    // The control's own picture in its own coordinates.
    virtual void drawSelf(cairo_t*, NativeText&) {}
    // Whether a point of the control's own space takes the pointer (containers: never themselves).
    virtual bool hitsSelf(Point local) const;
    // The control's own picture changed (a cached picture is made again).
    void invalidatePicture();
    // Whether a point of the control's own space lies in its box.
    bool insideBox(Point local) const { return local.x >= 0 && local.y >= 0 && local.x < _width && local.y < _height; }

private:
    void drawCached(cairo_t* cr, NativeText& text);
    void dropCache();

    std::string _name;
    double _x = 0, _y = 0, _width = 0, _height = 0, _scale = 1;
    bool _visible = true;
    bool _mouseEnabled = true;
    bool _cacheAsBitmap = false;
    cairo_surface_t* _cache = nullptr;
    NativeControl* _parent = nullptr;
    std::vector<std::shared_ptr<NativeControl>> _children;
    RedrawHandler _redrawHandler;
};

}  // namespace quintavo::platform
