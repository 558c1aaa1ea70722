#include "platform/native/NativeView.hpp"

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

}  // namespace quintavo::platform
