#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/events/ListenerList.hpp"
#include "platform/native/controls/NativeControl.hpp"
#include "platform/native/controls/TextFormat.hpp"

namespace quintavo::platform {

// A combo box over a list of entries: the box shows the chosen entry and an arrow; a press on it
// drops the list down below it (at most rowCount rows; the wheel scrolls a longer list), as wide
// as the box or as its widest entry. Releasing
// the pointer on an entry chooses it, closes the list and tells the choice listeners, also when
// the entry was chosen before. A press anywhere else closes the list.
class ComboBox final : public NativeControl {
public:
    static constexpr double ROW_HEIGHT = 20;
    using ChoiceListener = std::function<void(int index)>;

    void setItems(std::vector<std::string> labels);
    const std::vector<std::string>& items() const { return _items; }
    // -1 when nothing is chosen.
    int selectedIndex() const { return _selected; }
    void setSelectedIndex(int index);
    int rowCount() const { return _rowCount; }
    void setRowCount(int rows);
    const TextFormat& textFormat() const { return _format; }
    void setTextFormat(TextFormat format);

    bool isOpen() const { return _open; }
    void open();
    void close();
    // The place of an entry's row while the list is open, in the box's coordinates (for tests and
    // pointer input); none when the entry is not shown.
    bool rowCenter(int index, Point& center) const;

    ListenerId addChoiceListener(ChoiceListener listener) { return _choiceListeners.add(std::move(listener)); }
    bool removeChoiceListener(ListenerId id) { return _choiceListeners.remove(id); }
    bool hasChoiceListeners() const { return !_choiceListeners.empty(); }

    void pointerDown(Point local) override;
    void pointerDrag(Point local) override;
    void pointerUp(Point local, bool over) override;
    void pointerOut() override;
    bool pointerWheel(Point local, double lines) override;
    void pressedElsewhere() override { close(); }
    PointerCursor cursor() const override { return PointerCursor::Hand; }
    // The box, and the list while it is open.
    Rectangle drawnArea() const override;

protected:
    void drawSelf(cairo_t* cr, NativeText& text) override;
    bool hitsSelf(Point local) const override;

private:
    int shownRows() const;
    double listWidth() const { return std::max(width(), _listWidth); }
    // The entry under a point of the open list, or -1.
    int rowAt(Point local) const;
    void setHoveredRow(int row);

    std::vector<std::string> _items;
    int _selected = -1;
    int _rowCount = 8;
    int _firstRow = 0;
    int _hoveredRow = -1;
    bool _open = false;
    double _listWidth = 0;  // of the widest entry, measured when the list opens
    TextFormat _format;
    ListenerList<ChoiceListener> _choiceListeners;
};

}  // namespace quintavo::platform
