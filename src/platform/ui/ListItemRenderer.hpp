#pragma once

#include <any>
#include <cstddef>
#include <memory>

#include "platform/display/DisplayObjectContainer.hpp"

namespace quintavo::platform {

class ScrollList;

// A row of a ScrollList: the list gives it its index, itself as owner and one item of its data,
// and the row draws that item. Setters only mark what changed; the list has the row redraw
// (validate) before it is shown, so a row is drawn at most once per change however many values
// change. The row's own size is its hit area: a touch anywhere inside it targets the row.
class ListItemRenderer : public DisplayObjectContainer {
public:
    static constexpr std::string_view CHANGE = "change";

    // What changed since the last drawing.
    enum Invalidation : unsigned {
        INVALIDATION_DATA = 1,
        INVALIDATION_SELECTED = 2,
        INVALIDATION_LAYOUT = 4,
    };

    size_t index() const { return _index; }
    void setIndex(size_t index);
    ScrollList* owner() const { return _owner; }
    void setOwner(ScrollList* owner);
    const std::any& data() const { return _data; }
    // Items cannot be compared, so every new item marks the data changed.
    void setData(std::any data);
    bool isSelected() const { return _selected; }
    // Sends "change" when the selection changes.
    void setSelected(bool selected);
    float padding() const { return _padding; }
    void setPadding(float padding);

    float rowWidth() const { return _rowWidth; }
    float rowHeight() const { return _rowHeight; }
    void setRowSize(float width, float height);

    bool isInvalid() const { return _invalid != 0; }
    // Draws what changed, if anything, and clears the marks.
    void validate();

    std::shared_ptr<DisplayObject> hitTest(Point local, bool forTouch = false) override;

protected:
    ListItemRenderer() = default;
    // `flags` holds the Invalidation marks set since the last drawing.
    virtual void draw(unsigned flags) = 0;
    // Runs before a new item replaces the current one.
    virtual void onDataReplacing() {}
    void invalidate(unsigned flags) { _invalid |= flags; }

private:
    size_t _index = 0;
    ScrollList* _owner = nullptr;  // the list holding this row; it clears this when the row leaves
    std::any _data;
    bool _selected = false;
    float _padding = 0;
    float _rowWidth = 0;
    float _rowHeight = 0;
    unsigned _invalid = INVALIDATION_DATA | INVALIDATION_LAYOUT;
};

}  // namespace quintavo::platform
