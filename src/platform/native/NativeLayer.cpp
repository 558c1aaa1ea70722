/*
 * Keeps a stack of views and turns it into one texture drawn over the screen. Changes only mark
 * what is out of date; the drawing waits for update, which render calls first and which picks a
 * whole redraw or one of the dirty area. Both draw into an ArtBitmap and then upload it. Views
 * hold a raw pointer back to their layer, so adding, removing and destruction must keep `_layer`
 * in step with `_children`.
 */
#include "platform/native/NativeLayer.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/art/ArtBitmap.hpp"
#include "platform/art/ArtNode.hpp"
#include "platform/display/GpuContext.hpp"
#include "platform/display/Texture.hpp"
#include "platform/display/TextureSource.hpp"
#include "platform/native/ArtBitmapUpload.hpp"

namespace quintavo::platform {

// At least one pixel each way: a width of 0 or -5 becomes 1, so no picture has an empty side.
NativeLayer::NativeLayer(int width, int height) : _width(std::max(1, width)), _height(std::max(1, height)) {}

NativeLayer::~NativeLayer() {
    // Views are shared and can outlive the layer; a pointer left behind would dangle at their next
    // invalidate. The view listeners are not told here.
    for (const auto& view : _children) view->_layer = nullptr;
}

void NativeLayer::setSize(int width, int height) {
    _width = std::max(1, width);
    _height = std::max(1, height);
    invalidate();
}

void NativeLayer::addChild(const std::shared_ptr<NativeView>& view) {
    if (!view) throw std::invalid_argument("NativeLayer: no view to add");
    // A view sits in one layer at a time, so the old layer lets it go, and tells its listeners,
    // before this one takes it.
    if (view->_layer && view->_layer != this) view->_layer->removeChild(*view);
    const bool moved = contains(*view);
    std::erase(_children, view);
    auto place = _children.end();
    // An ordinary view goes in just before the first one that stays on top: adding A to [A, B, T],
    // where T stays on top, gives [B, A, T].
    if (!view->staysOnTop()) {
        place = std::find_if(_children.begin(), _children.end(), [](const auto& v) { return v->staysOnTop(); });
    }
    _children.insert(place, view);
    view->_layer = this;
    invalidate();
    if (!moved) notify(view, true);
}

bool NativeLayer::removeChild(const NativeView& view) {
    const auto found = std::find_if(_children.begin(), _children.end(), [&](const auto& v) { return v.get() == &view; });
    if (found == _children.end()) return false;
    // This copy keeps the view alive to the end, even when the list held the last other reference
    // to it.
    const std::shared_ptr<NativeView> removed = *found;
    // Listeners hear of the removal while the view is still in the list with its layer set. They
    // may change the list, so the erase below searches by value instead of using `found`.
    notify(removed, false);
    std::erase(_children, removed);
    removed->_layer = nullptr;
    invalidate();
    return true;
}

void NativeLayer::removeChildren() {
    while (!_children.empty()) removeChild(*_children.back());
    _opaque = false;
    _still.clear();
    _texture.reset();
    _pictureContext.reset();
    _textureContext.reset();
}

std::shared_ptr<NativeView> NativeLayer::getChildByName(std::string_view name) const {
    for (const auto& view : _children) {
        if (view->name() == name) return view;
    }
    return nullptr;
}

bool NativeLayer::contains(const NativeView& view) const {
    return std::any_of(_children.begin(), _children.end(), [&](const auto& v) { return v.get() == &view; });
}

void NativeLayer::setQuality(ArtQuality quality) {
    if (quality == _quality) return;
    _quality = quality;
    invalidate();
}

bool NativeLayer::handlePointer(const PointerEvent& event) {
    const auto views = _children;  // a view may leave the layer while it handles the event
    _cursor = PointerCursor::Arrow;
    for (auto it = views.rbegin(); it != views.rend(); ++it) {
        if ((*it)->handlePointer(event)) {
            _cursor = (*it)->cursor();
            return true;
        }
    }
    return false;
}

bool NativeLayer::handleWheel(const WheelEvent& event) {
    const auto views = _children;
    for (auto it = views.rbegin(); it != views.rend(); ++it) {
        if ((*it)->handleWheel(event)) return true;
    }
    return false;
}

bool NativeLayer::handleBackKey() {
    bool consumed = false;
    _backKeyListeners.forEach([&consumed](BackKeyListener& listener) {
        if (listener()) consumed = true;
    });
    return consumed;
}

ListenerId NativeLayer::addViewListener(ViewListener onAdded, ViewListener onRemoved) {
    const ListenerId id = nextListenerId();
    _viewListeners.emplace(id, std::make_pair(std::move(onAdded), std::move(onRemoved)));
    return id;
}

void NativeLayer::removeViewListener(ListenerId id) { _viewListeners.erase(id); }

void NativeLayer::notify(const std::shared_ptr<NativeView>& view, bool added) {
    const auto listeners = _viewListeners;  // a listener may unregister while we notify
    for (const auto& [id, pair] : listeners) {
        const ViewListener& listener = added ? pair.first : pair.second;
        if (listener) listener(view);
    }
}

bool NativeLayer::hasVisibleView() const {
    return std::any_of(_children.begin(), _children.end(), [](const auto& view) { return view->hasVisibleContent(); });
}

void NativeLayer::invalidate(const Rectangle& area) {
    // A whole redraw is already due and will cover the area.
    if (!_pictureValid) return;
    const Rectangle inside = area.intersection({0, 0, static_cast<double>(_width), static_cast<double>(_height)});
    if (inside.isEmpty()) return;
    _still.clear();
    // One rectangle around both: areas from (0, 0) to (10, 10) and from (90, 90) to (100, 100)
    // grow to 100 by 100 pixels.
    _dirtyArea = _dirtyArea.isEmpty() ? inside : _dirtyArea.unionWith(inside);
}

bool NativeLayer::update(const std::shared_ptr<GpuContext>& context) {
    if (!context || !hasVisibleView()) return false;
    if (!_pictureValid || context != _pictureContext) {
        // Marked first: a picture that fails to draw is tried again after the next change, not
        // at every frame.
        _pictureValid = true;
        _dirtyArea = {};
        _pictureContext = context;
        _opaque = false;  // until a new picture says otherwise
        redraw(context);
    } else if (!_dirtyArea.isEmpty() && _texture) {  // a picture that failed left no texture
        redrawArea();
    }
    return true;
}

int NativeLayer::render(const std::shared_ptr<GpuContext>& context) {
    if (!update(context)) return 0;
    SDL_Texture* texture = _texture ? _texture->source()->sdlTexture() : nullptr;
    if (texture == nullptr) return 0;  // none yet, or lost with the context until it is restored
    // The picture covers the layer pixel for pixel: a plain copy, which SDL's software renderer
    // does far quicker than the two triangles of a textured quad.
    SDL_SetTextureBlendMode(texture, _opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    const SDL_Rect whole{0, 0, _width, _height};
    SDL_RenderCopy(context->renderer(), texture, nullptr, &whole);
    return 1;
}

std::unique_ptr<ArtBitmap> NativeLayer::drawPicture() {
    // Still art outlives invalidateTexts but not a full invalidate, so it is made here when
    // missing. Where the fields cannot be drawn apart, make returns false and the views are drawn
    // in full below.
    if (_still.ready() || _still.make(_children, _width, _height, _quality)) return _still.compose();
    auto picture = std::make_unique<ArtBitmap>(_width, _height);
    NativeStillPicture::drawViews(_children, *picture, _quality);
    return picture;
}

void NativeLayer::redrawArea() {
    // Whole pixels around the area.
    const int left = static_cast<int>(std::floor(_dirtyArea.left()));
    // Rounding outwards takes in partly covered pixels: 10.4 to 20.2 becomes 10 to 21. The area
    // was cut to the layer when it was marked, so left and top are not negative.
    const int top = static_cast<int>(std::floor(_dirtyArea.top()));
    const int right = std::min(_width, static_cast<int>(std::ceil(_dirtyArea.right())));
    const int bottom = std::min(_height, static_cast<int>(std::ceil(_dirtyArea.bottom())));
    // Cleared before the views draw, so an area that one of them reports meanwhile is kept for the
    // next render.
    _dirtyArea = {};
    if (right <= left || bottom <= top) return;
    ArtBitmap part(right - left, bottom - top);
    const Point origin{static_cast<double>(left), static_cast<double>(top)};
    for (const auto& view : _children) view->draw(part, _quality, origin);
    // The picture stays opaque only while what is drawn again is.
    _opaque = _opaque && part.isOpaque();
    // An opaque part says nothing of the pixels around it, so `_opaque` can turn false here but
    // not true; that takes a whole redraw.
    ArtBitmapUpload::reuploadRegion(part, *_texture->source(), left, top);
}

void NativeLayer::redraw(const std::shared_ptr<GpuContext>& context) {
    const std::unique_ptr<ArtBitmap> drawn = drawPicture();
    const ArtBitmap& picture = *drawn;
    _opaque = picture.isOpaque();
    // A texture serves again only in its own context and at the layer's present size; otherwise a
    // new one replaces it.
    const bool reusable = _texture && _textureContext == context && _texture->source()->width() == _width &&
                          _texture->source()->height() == _height;
    if (reusable) {
        ArtBitmapUpload::reupload(picture, *_texture->source());
    } else {
        _texture = ArtBitmapUpload::upload(picture, context);
        _textureContext = context;
    }
}

bool NativeLayer::hidesWhatLiesBelow() const {
    return _opaque && _pictureValid && _dirtyArea.isEmpty() && _texture && hasVisibleView();
}

}  // namespace quintavo::platform
