#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/art/ArtRenderer.hpp"
#include "platform/events/ListenerList.hpp"
#include "platform/geom/Point.hpp"
#include "platform/injector/IContextView.hpp"
#include "platform/native/NativeStillPicture.hpp"
#include "platform/native/NativeView.hpp"

namespace quintavo::platform {

class GpuContext;
class Texture;

// The native display list and its stage: the views drawn above the GPU layer, the stage's quality
// (best draws the art with antialiasing, low without), the back key and the last pointer position.
// It takes no pointer input itself: a pointer event goes to its views, top first, until one takes
// it. As the context view it tells the container when a view enters or leaves, so that views are
// processed and mediated on their own.
//
// The views are drawn together into one picture the size of the layer, made again only after a
// change (a view added, removed or invalidated, a new quality or size), uploaded as one texture and
// drawn over the GPU layer. A view that changed only an area of itself has only that area drawn
// and uploaded again. A view's node is drawn through its own matrix; its alpha and colour
// transform are not applied, and an invisible node is left out.
class NativeLayer final : public IContextView {
public:
    // Answers the back key; true when it consumed the key.
    using BackKeyListener = std::function<bool()>;

    NativeLayer(int width, int height);
    ~NativeLayer() override;
    NativeLayer(const NativeLayer&) = delete;
    NativeLayer& operator=(const NativeLayer&) = delete;

    int width() const { return _width; }
    int height() const { return _height; }
    void setSize(int width, int height);

    // On top of the others (below the views that stay on top, unless it stays on top itself); a
    // view already in the layer moves to the top. Throws std::invalid_argument for no view.
    void addChild(const std::shared_ptr<NativeView>& view);
    // False when the view is not in the layer.
    bool removeChild(const NativeView& view);
    // Bottom first.
    const std::vector<std::shared_ptr<NativeView>>& children() const { return _children; }
    // The first view of that name, or null.
    std::shared_ptr<NativeView> getChildByName(std::string_view name) const;
    bool contains(const NativeView& view) const;

    ArtQuality quality() const { return _quality; }
    void setQuality(ArtQuality quality);

    ListenerId addBackKeyListener(BackKeyListener listener) { return _backKeyListeners.add(std::move(listener)); }
    void removeBackKeyListener(ListenerId id) { _backKeyListeners.remove(id); }
    // Every listener hears the key; true when one of them consumed it.
    bool handleBackKey();

    // Hands the event to the views, top first; true when one took it.
    bool handlePointer(const PointerEvent& event);
    bool handleWheel(const WheelEvent& event);
    // The pointer's look that the topmost view taking the pointer asks for.
    PointerCursor cursor() const { return _cursor; }

    // Where the pointer was last seen, in the screen's pixels.
    Point pointerPosition() const { return _pointer; }
    void setPointerPosition(Point position) { _pointer = position; }

    ListenerId addViewListener(ViewListener onAdded, ViewListener onRemoved) override;
    void removeViewListener(ListenerId id) override;

    // The picture is made again at the next render.
    void invalidate() {
        _pictureValid = false;
        _still.clear();
    }
    // The same after a change of texts alone: only the text fields are drawn again, over the
    // still art kept from the last picture where that gives the same picture.
    void invalidateTexts() { _pictureValid = false; }
    // Only that area (in the layer's pixels) is drawn again at the next render, from every view.
    // The still art is dropped: it no longer shows what the views draw there.
    void invalidate(const Rectangle& area);
    // Brings the picture and its texture up to date for `context` (render does it too): the whole
    // picture after a change asks for it, else the changed area alone; false when there is nothing
    // to show.
    bool update(const std::shared_ptr<GpuContext>& context);
    // Draws the views over what the renderer of `context` holds; returns the draw calls (0 when
    // there is no view to show).
    int render(const std::shared_ptr<GpuContext>& context);
    // True while the last picture is opaque over the whole layer and still shows (the next render
    // draws no new one, not even an area of it; update first): what is drawn below it cannot be
    // seen, so it need not be drawn.
    bool hidesWhatLiesBelow() const;
    // The texture of the last picture, if one was made.
    const std::shared_ptr<Texture>& pictureTexture() const { return _texture; }

    // Takes every view out (telling the view listeners) and drops the picture.
    void removeChildren();

private:
    void redraw(const std::shared_ptr<GpuContext>& context);
    std::unique_ptr<ArtBitmap> drawPicture();
    void redrawArea();
    bool hasVisibleView() const;
    void notify(const std::shared_ptr<NativeView>& view, bool added);

    int _width;
    int _height;
    ArtQuality _quality = ArtQuality::Best;
    std::vector<std::shared_ptr<NativeView>> _children;
    ListenerList<BackKeyListener> _backKeyListeners;
    std::map<ListenerId, std::pair<ViewListener, ViewListener>> _viewListeners;
    Point _pointer;
    PointerCursor _cursor = PointerCursor::Arrow;

    bool _pictureValid = false;
    bool _opaque = false;  // every pixel of the last picture has full alpha
    // Two ways to draw less than every view again: the still art serves a change of texts alone
    // (the loading screen's), the dirty area a view that knows which area it changed (the
    // console's controls).
    NativeStillPicture _still;
    Rectangle _dirtyArea;  // drawn again at the next render while the picture is valid
    std::shared_ptr<GpuContext> _pictureContext;  // the context the picture was last drawn for
    std::shared_ptr<GpuContext> _textureContext;  // the context the texture lives in
    std::shared_ptr<Texture> _texture;
};

}  // namespace quintavo::platform
