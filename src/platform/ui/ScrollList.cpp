/*
 * Stacks rows in a content container and turns touches and clock ticks into a scroll position kept
 * by the motion. Touches, ticks and the public setters change the motion first and then call
 * applyPosition, which carries the position to the content, the scroll bar and the run of visible
 * rows. layOutRows has to run after the rows or the gap change, because it supplies the motion's
 * maximum and the two tables that applyPosition searches. Row heights are read only there.
 */
#include "platform/ui/ScrollList.hpp"

#include <algorithm>
#include <cmath>

#include "platform/display/TouchEvent.hpp"

namespace quintavo::platform {

namespace {

// Corner of the background panel, in texture pixels, that keeps its size.
constexpr float BACKGROUND_CORNER_SHARE = 0.25f;
// Gap between the scroll bar and the list's right edge, in texture pixels.
constexpr float SCROLL_BAR_MARGIN = 3;

}  // namespace

ScrollList::ScrollList(float width, float height, const ScrollListSkin& skin)
    : _width(std::max(0.0f, width)),
      _height(std::max(0.0f, height)),
      _dragStartDistance(DRAG_START_DISTANCE * (skin.scale > 0 ? skin.scale : 1)),
      _content(DisplayObjectContainer::create()),
      _scrollBar(ScrollBar::create(skin, _height)) {
    setClipRect(Rectangle{0, 0, _width, _height});
    const float scale = skin.scale > 0 ? skin.scale : 1;
    if (const std::shared_ptr<Texture>& texture = skin.background) {
        // A texture 40 wide keeps corners of 10 and stretches the 20 between them; rounding down
        // keeps the cuts on whole pixels.
        const float cornerX = std::floor(texture->width() * BACKGROUND_CORNER_SHARE);
        const float cornerY = std::floor(texture->height() * BACKGROUND_CORNER_SHARE);
        _background = Scale9Image::create(
            texture, {cornerX, cornerY, texture->width() - 2 * cornerX, texture->height() - 2 * cornerY});
        _background->setScale(scale);
        // Divided by the scale because the image is scaled as a whole: a list 600 wide at scale
        // 0.5 needs 1200 texture pixels.
        _background->setWidth(_width / scale);
        _background->setHeight(_height / scale);
        addChild(_background);
    }
    addChild(_content);
    _scrollBar->setX(_width - _scrollBar->barWidth() - SCROLL_BAR_MARGIN * scale);
    _scrollBar->setVisible(false);
    addChild(_scrollBar);
}

ScrollList::~ScrollList() = default;

void ScrollList::listenToTouches() {
    // The listener captures the list without owning it; dispose removes it by the id kept here.
    _touchListener = addEventListener(TouchEvent::TOUCH, [this](Event& event) { onTouch(static_cast<TouchEvent&>(event)); });
}

void ScrollList::setGap(float gap) {
    if (gap == _gap) return;
    _gap = gap;
    layOutRows();
}

void ScrollList::setDataProvider(std::vector<std::any> items) {
    removeRows();
    _rows.reserve(items.size());
    for (size_t index = 0; index < items.size(); ++index) {
        std::shared_ptr<ListItemRenderer> row = _rowFactory ? _rowFactory() : nullptr;
        // An item without a row is skipped while later rows keep their item's index, so if the
        // second of three items gets no row, rowAt(1) has index 2.
        if (!row) continue;
        row->setOwner(this);
        row->setIndex(index);
        row->setData(std::move(items[index]));
        // Drawn before the layout, so a row that sizes itself while drawing has its height when
        // layOutRows reads it.
        row->validate();
        // Hidden to match the empty shown run left by removeRows; showRows makes visible the rows
        // that come into view.
        row->setVisible(false);
        _content->addChild(row);
        _rows.push_back(std::move(row));
    }
    // This also ends a running drag, during which setMaximum would leave the position unclamped.
    _motion.scrollTo(0);
    layOutRows();
}

void ScrollList::removeRows() {
    for (const auto& row : _rows) {
        row->setOwner(nullptr);
        row->removeFromParent();
        row->dispose();
    }
    _rows.clear();
    _rowTops.clear();
    _rowBottoms.clear();
    // Emptied together with the rows, since showRows and advanceTime index _rows with this run.
    _shownFirst = _shownEnd = 0;
}

void ScrollList::layOutRows() {
    _rowTops.resize(_rows.size());
    _rowBottoms.resize(_rows.size());
    float y = 0;
    float lowestBottom = 0;
    for (size_t i = 0; i < _rows.size(); ++i) {
        ListItemRenderer& row = *_rows[i];
        row.setY(y);
        _rowTops[i] = y;
        // With a negative gap a short row can end above the bottom of the one before it. Heights
        // 100 and 20 with a gap of -50 put the second row at 50 to 70, yet its entry stays 100, so
        // the bottoms never decrease and can be bisected.
        lowestBottom = std::max(lowestBottom, y + row.rowHeight());
        _rowBottoms[i] = lowestBottom;
        y += row.rowHeight() + (i + 1 < _rows.size() ? _gap : 0);
    }
    // Four rows of 100 with gaps of 10 end at 430, so a list 300 high scrolls by up to 130. Rows
    // that fit give a negative value, which the motion takes as 0.
    _motion.setMaximum(static_cast<double>(lowestBottom) - _height);
    _scrollBar->setVisible(isScrollable());
    applyPosition();
}

void ScrollList::setEnabled(bool enabled) {
    if (enabled == _enabled) return;
    _enabled = enabled;
    setTouchable(enabled);
    // A disabled list ignores the finger's release, so the drag is ended here; otherwise the
    // motion would stay in the dragging state.
    if (!enabled && _motion.state() == ScrollMotion::State::Dragging) {
        _motion.endDrag(_time);
        applyPosition();
    }
    _pressed = false;
}

void ScrollList::stopScrolling() {
    _motion.stop();
    // The finger may still be down; without a press its further moves are ignored until a new
    // touch begins.
    _pressed = false;
    applyPosition();
}

void ScrollList::scrollToPosition(double position) {
    _motion.scrollTo(position);
    applyPosition();
}

void ScrollList::advanceTime(double time) {
    if (!(time > 0)) return;
    // Runs on even while nothing scrolls, because drag samples are stamped with it and a resting
    // finger is recognised by the time since its last move.
    _time += time;
    if (_motion.state() == ScrollMotion::State::Throwing || _motion.state() == ScrollMotion::State::Returning) {
        _motion.advance(time);
        applyPosition();
    }
    // Rows whose item changed since they were last shown draw again.
    for (size_t i = _shownFirst; i < _shownEnd; ++i) _rows[i]->validate();
}

void ScrollList::onTouch(TouchEvent& event) {
    const Touch* touch = event.getTouch(*this);
    if (touch == nullptr || !_enabled) return;
    const float y = touch->getLocation(*this).y;
    switch (touch->phase) {
        case PointerPhase::Began:
            _pressed = true;
            _pressY = y;
            // A touch that catches a moving list only stops it; its rows do not take it as a tap.
            _touchClaimed = _motion.isMoving();
            if (_touchClaimed) _motion.stop();
            applyPosition();
            break;
        case PointerPhase::Moved:
            if (!_pressed) break;
            if (_motion.state() != ScrollMotion::State::Dragging && isScrollable() &&
                std::abs(y - _pressY) >= _dragStartDistance) {
                _touchClaimed = true;
                // Starts from the press point, not the current one, so the rows catch up with the
                // finger: pressed at 500 and now at 480, they move by the full 20. Until this
                // call, dragTo does nothing.
                _motion.beginDrag(_pressY);
            }
            _motion.dragTo(y, _time);
            applyPosition();
            break;
        case PointerPhase::Ended:
            // _touchClaimed stays set until the next touch begins, so a row handling the same
            // release can still see that it was a drag.
            _pressed = false;
            _motion.endDrag(_time);
            applyPosition();
            break;
        default:
            break;
    }
}

void ScrollList::applyPosition() {
    const double position = _motion.position();
    _content->setY(static_cast<float>(-position));
    // View height plus maximum is the content length the bar expects; with nothing to scroll both
    // lengths are equal and the thumb fills the track.
    _scrollBar->update(position, _height, static_cast<double>(_height) + _motion.maximum());
    // Rows are stacked in order, so the rows in view form one run found by bisection.
    const auto top = static_cast<float>(position);
    const auto bottom = static_cast<float>(position + _height);
    // Rows of 100 with gaps of 10 in a list 300 high, scrolled to 105: the first row ends at 100
    // and is out, and the fourth starts at 330, before 405, so rows 1 to 3 are shown. A row that
    // only touches an edge does not count.
    const auto first = static_cast<size_t>(
        std::partition_point(_rowBottoms.begin(), _rowBottoms.end(), [top](float b) { return b <= top; }) -
        _rowBottoms.begin());
    const auto end = static_cast<size_t>(
        std::partition_point(_rowTops.begin(), _rowTops.end(), [bottom](float t) { return t < bottom; }) -
        _rowTops.begin());
    showRows(first, std::max(first, end));
}

void ScrollList::showRows(size_t first, size_t end) {
    // Rows whose item changes while the run stays the same are redrawn by advanceTime instead.
    if (first == _shownFirst && end == _shownEnd) return;
    for (size_t i = _shownFirst; i < _shownEnd; ++i) {
        if (i < first || i >= end) _rows[i]->setVisible(false);
    }
    for (size_t i = first; i < end; ++i) {
        _rows[i]->validate();
        _rows[i]->setVisible(true);
    }
    _shownFirst = first;
    _shownEnd = end;
}

Rectangle ScrollList::getBounds(const DisplayObject* targetSpace) const {
    return getTransformationMatrix(targetSpace).apply(Rectangle{0, 0, _width, _height});
}

std::shared_ptr<DisplayObject> ScrollList::hitTest(Point local, bool forTouch) {
    if (std::shared_ptr<DisplayObject> hit = DisplayObjectContainer::hitTest(local, forTouch)) return hit;
    // setEnabled also switches touchable, so a disabled list does not take the finger on its empty
    // part either.
    if (forTouch && (!visible() || !touchable())) return nullptr;
    // The empty part of the list still takes the finger, so the rows can be dragged from there.
    if (local.x < 0 || local.y < 0 || local.x >= _width || local.y >= _height) return nullptr;
    return sharedFromThis();
}

void ScrollList::dispose() {
    removeEventListener(_touchListener);
    // Clears each row's owner pointer, since a row held elsewhere can outlive the list.
    removeRows();
    DisplayObjectContainer::dispose();
}

}  // namespace quintavo::platform
