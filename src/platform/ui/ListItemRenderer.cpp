/*
 * Holds one list row's state and defers its drawing: setters record a change and flag what it
 * touches, and validate later draws all flagged parts at once.
 */
#include "platform/ui/ListItemRenderer.hpp"

namespace quintavo::platform {

void ListItemRenderer::setIndex(size_t index) {
    if (index == _index) return;
    _index = index;
    invalidate(INVALIDATION_DATA);
}

void ListItemRenderer::setOwner(ScrollList* owner) {
    if (owner == _owner) return;
    _owner = owner;
    invalidate(INVALIDATION_DATA);
}

void ListItemRenderer::setData(std::any data) {
    // Called while _data still holds the old value, the last moment at which it can be seen. There
    // is no equality test as in the other setters, because std::any cannot be compared.
    onDataReplacing();
    _data = std::move(data);
    invalidate(INVALIDATION_DATA);
}

void ListItemRenderer::setSelected(bool selected) {
    if (selected == _selected) return;
    _selected = selected;
    invalidate(INVALIDATION_SELECTED);
    // Sent after the field is set, so listeners read the new state, and only on a real change.
    dispatchEventWith(CHANGE);
}

void ListItemRenderer::setPadding(float padding) {
    if (padding == _padding) return;
    _padding = padding;
    invalidate(INVALIDATION_LAYOUT);
}

void ListItemRenderer::setRowSize(float width, float height) {
    _rowWidth = width;
    _rowHeight = height;
}

void ListItemRenderer::validate() {
    if (_invalid == 0) return;
    const unsigned flags = _invalid;
    // Cleared before draw, so that a flag raised during drawing survives for the next validate.
    _invalid = 0;
    draw(flags);
    // Measuring lays out the row's texts now, so that showing the row later costs nothing.
    (void)getBounds(this);
}

std::shared_ptr<DisplayObject> ListItemRenderer::hitTest(Point local, bool forTouch) {
    if (forTouch && (!visible() || !touchable())) return nullptr;
    // The right and bottom edges are exclusive: in a row 80 high, y 79.5 hits and y 80 does not.
    if (local.x < 0 || local.y < 0 || local.x >= _rowWidth || local.y >= _rowHeight) return nullptr;
    return sharedFromThis();
}

}  // namespace quintavo::platform
