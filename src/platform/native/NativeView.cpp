/*
 * Links a view to the layer that holds it: requests to draw again go up through `_layer`, and the
 * layer later calls draw. Outside a layer such requests do nothing, as addChild invalidates the
 * layer anyway.
 */
#include "platform/native/NativeView.hpp"

#include "platform/art/ArtNode.hpp"
#include "platform/art/ArtRenderer.hpp"
#include "platform/native/NativeLayer.hpp"

namespace quintavo::platform {

void NativeView::setNode(std::shared_ptr<ArtNode> node) {
    _node = std::move(node);
    invalidate();
}

void NativeView::invalidate() {
    if (_layer) _layer->invalidate();
}

void NativeView::invalidateTexts() {
    if (_layer) _layer->invalidateTexts();
}

void NativeView::invalidate(const Rectangle& area) {
    if (_layer) _layer->invalidate(area);
}

bool NativeView::hasVisibleContent() const { return _node && _node->visible(); }

void NativeView::draw(ArtBitmap& picture, ArtQuality quality, Point origin) {
    if (!hasVisibleContent()) return;
    ArtDrawOptions options;
    // Shifts layer positions into the part: with an origin of x 30, what lies at x 50 in the layer
    // lands at x 20.
    options.matrix = _node->matrix().translated(-origin.x, -origin.y);
    options.quality = quality;
    ArtRenderer::draw(*_node, picture, options);
}

}  // namespace quintavo::platform
