#pragma once

#include <any>
#include <functional>
#include <memory>
#include <vector>

#include "platform/animation/IAdvanceable.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Scale9Image.hpp"
#include "platform/events/ListenerId.hpp"
#include "platform/ui/ListItemRenderer.hpp"
#include "platform/ui/ScrollBar.hpp"
#include "platform/ui/ScrollListSkin.hpp"
#include "platform/ui/ScrollMotion.hpp"

namespace quintavo::platform {

class TouchEvent;

// A vertically scrolling list of rows. One row is made per item when the data is set, never
// while scrolling; rows are stacked top to bottom with a gap (a negative gap overlaps them), and
// only the rows inside the list's area are drawn, everything clipped to that area. A finger
// drags the rows, a release throws them on with deceleration, and a drag past either end springs
// back. The scroll bar shows where the rows stand. The list moves as its clock advances it (put
// it on an AnimationClock).
class ScrollList final : public DisplayObjectContainer, public IAdvanceable {
public:
    using RowFactory = std::function<std::shared_ptr<ListItemRenderer>()>;

    // Distance, in texture pixels of the skin, that a finger moves before the rows follow it.
    static constexpr float DRAG_START_DISTANCE = 24;

    static std::shared_ptr<ScrollList> create(float width, float height, const ScrollListSkin& skin) {
        auto list = std::shared_ptr<ScrollList>(new ScrollList(width, height, skin));
        list->listenToTouches();
        return list;
    }
    ~ScrollList() override;

    float listWidth() const { return _width; }
    float listHeight() const { return _height; }

    void setRowFactory(RowFactory factory) { _rowFactory = std::move(factory); }
    // Space between two rows; negative values make the rows overlap.
    void setGap(float gap);
    float gap() const { return _gap; }
    // Replaces every row: the old rows are disposed, one new row per item is made, drawn and
    // laid out, and the list scrolls back to the top.
    void setDataProvider(std::vector<std::any> items);
    size_t numRows() const { return _rows.size(); }
    const std::shared_ptr<ListItemRenderer>& rowAt(size_t index) const { return _rows.at(index); }

    // A disabled list ignores touches and its rows' taps; it still draws and keeps moving a
    // throw or a return unless stopScrolling is called.
    void setEnabled(bool enabled);
    bool isEnabled() const { return _enabled; }
    // Whether a row should ignore the touch in progress: the list is disabled, or the touch has
    // become a drag of the rows or stopped a throw.
    bool isTouchClaimed() const { return !_enabled || _touchClaimed; }
    // Ends a drag, throw or return where the rows stand, within range.
    void stopScrolling();

    bool isScrollable() const { return _motion.maximum() > 0; }
    double scrollPosition() const { return _motion.position(); }
    double maxScrollPosition() const { return _motion.maximum(); }
    void scrollToPosition(double position);
    const ScrollMotion& motion() const { return _motion; }
    // Rows first..end-1 are the ones shown.
    size_t firstShownRow() const { return _shownFirst; }
    size_t endShownRow() const { return _shownEnd; }
    const std::shared_ptr<ScrollBar>& scrollBar() const { return _scrollBar; }

    void advanceTime(double time) override;
    // The list's own area: rows scrolled out of it are no part of its size.
    Rectangle getBounds(const DisplayObject* targetSpace) const override;
    std::shared_ptr<DisplayObject> hitTest(Point local, bool forTouch = false) override;
    // Disposes every row, then the list.
    void dispose() override;

private:
    ScrollList(float width, float height, const ScrollListSkin& skin);
    void listenToTouches();
    void onTouch(TouchEvent& event);
    void removeRows();
    void layOutRows();
    // Moves the rows to the motion's position, shows the rows in view and places the thumb.
    void applyPosition();
    void showRows(size_t first, size_t end);

    float _width;
    float _height;
    float _dragStartDistance;
    float _gap = 0;
    bool _enabled = true;
    bool _touchClaimed = false;
    bool _pressed = false;  // a touch began on the list and has not ended
    float _pressY = 0;
    double _time = 0;
    ScrollMotion _motion;
    RowFactory _rowFactory;
    std::vector<std::shared_ptr<ListItemRenderer>> _rows;
    // Per row, where it starts and the lowest bottom of it and every row above it.
    std::vector<float> _rowTops;
    std::vector<float> _rowBottoms;
    size_t _shownFirst = 0;
    size_t _shownEnd = 0;
    std::shared_ptr<Scale9Image> _background;
    std::shared_ptr<DisplayObjectContainer> _content;
    std::shared_ptr<ScrollBar> _scrollBar;
    ListenerId _touchListener = 0;
};

}  // namespace quintavo::platform
