/*
 * Draws and runs a box with a drop-down list, all within one control: the list is no child but an
 * extra area that painting, hit testing and redraw requests include while the open flag is set.
 * One press, drag and release can do the whole job: the press opens the list, the drag highlights
 * rows, the release chooses. Rows are numbered by entry, and the first shown row turns a place on
 * the screen into an entry and back. Every change of state ends in a request for a new picture.
 */
#include "platform/native/controls/ComboBox.hpp"

#include <cairo.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>

#include "platform/native/controls/NativeText.hpp"

namespace quintavo::platform {

namespace {
constexpr uint32_t BOX = 0xF4F4F4, EDGE = 0x8C8C8C, LIST = 0xFFFFFF, ROW_HOVER = 0xCFE0F4, ROW_CHOSEN = 0xE6E6E6;
constexpr double ARROW_WIDTH = 18, TEXT_INSET = 5;
}  // namespace

// A selection of -1 is clamped up to 0, so filling a box where nothing was chosen selects the
// first entry. With 5 chosen and three new labels, 2 becomes chosen. Choice listeners are not
// told.
void ComboBox::setItems(std::vector<std::string> labels) {
    _items = std::move(labels);
    _selected = _items.empty() ? -1 : std::clamp(_selected, 0, static_cast<int>(_items.size()) - 1);
    _firstRow = 0;
    _hoveredRow = -1;
    invalidatePicture();
}

// An index outside the entries clears the selection to -1 instead of being clamped. Only pointerUp
// calls the choice listeners, so a choice made here is silent.
void ComboBox::setSelectedIndex(int index) {
    _selected = index >= 0 && index < static_cast<int>(_items.size()) ? index : -1;
    invalidatePicture();
}

void ComboBox::setRowCount(int rows) {
    _rowCount = std::max(1, rows);
    invalidatePicture();
}

void ComboBox::setTextFormat(TextFormat format) {
    _format = std::move(format);
    invalidatePicture();
}

int ComboBox::shownRows() const { return std::min(_rowCount, static_cast<int>(_items.size())); }

void ComboBox::open() {
    if (_open || _items.empty()) return;
    _open = true;
    // The chosen entry goes to the top unless that would leave empty rows at the end. With 20
    // entries, 8 rows and entry 15 chosen, the upper bound is 12, so entries 12 to 19 show. A
    // selection of -1 gives 0.
    _firstRow = std::clamp(_selected, 0, static_cast<int>(_items.size()) - shownRows());
    const NativeText text;
    _listWidth = 0;
    for (const std::string& entry : _items) _listWidth = std::max(_listWidth, text.width(entry, _format) + 2 * TEXT_INSET);
    invalidatePicture();
}

Rectangle ComboBox::drawnArea() const {
    if (!_open) return NativeControl::drawnArea();
    return {0, 0, listWidth(), height() + shownRows() * ROW_HEIGHT};
}

void ComboBox::close() {
    if (!_open) return;
    // This must run before the flag is cleared, because drawnArea covers the list only while it is
    // open; otherwise the list's pixels would stay on the screen.
    invalidate();  // the list's area too
    _open = false;
    _hoveredRow = -1;
    invalidatePicture();
}

bool ComboBox::hitsSelf(Point local) const {
    if (insideBox(local)) return true;
    return _open && local.x >= 0 && local.x < listWidth() && local.y >= height() &&
           local.y < height() + shownRows() * ROW_HEIGHT;
}

// The x range, the top edge and the row count are checked here, so the box itself and points
// outside the list give -1. With a box 22 high and y at 65, floor(43 / 20) is 2, the third row
// shown, to which the scroll position is added.
int ComboBox::rowAt(Point local) const {
    if (!_open || local.x < 0 || local.x >= listWidth() || local.y < height()) return -1;
    const int row = static_cast<int>(std::floor((local.y - height()) / ROW_HEIGHT));
    return row < shownRows() ? _firstRow + row : -1;
}

bool ComboBox::rowCenter(int index, Point& center) const {
    if (!_open || index < _firstRow || index >= _firstRow + shownRows()) return false;
    // The reverse of rowAt. With a box 22 high, the third shown row has its centre at 22 + 2.5 *
    // 20 = 72. The x is the middle of the box, which lies inside the list since the list is never
    // narrower.
    center = {width() / 2, height() + (index - _firstRow + 0.5) * ROW_HEIGHT};
    return true;
}

void ComboBox::setHoveredRow(int row) {
    if (row == _hoveredRow) return;
    _hoveredRow = row;
    invalidatePicture();
}

void ComboBox::pointerDown(Point local) {
    if (!insideBox(local)) return;  // a press on the list chooses on release
    if (_open) {
        close();
    } else {
        open();
    }
}

void ComboBox::pointerDrag(Point local) { setHoveredRow(rowAt(local)); }

// A release on the box itself gives no row, so the list opened by that same press stays open.
void ComboBox::pointerUp(Point local, bool over) {
    const int row = over ? rowAt(local) : -1;
    if (row < 0) return;
    _selected = row;
    // Selection and closing come before the listeners, so a listener finds the box in its final
    // state and may open it or fill it again. The row is captured by value for the same reason.
    close();
    _choiceListeners.forEach([row](ChoiceListener& listener) { listener(row); });
}

void ComboBox::pointerOut() { setHoveredRow(-1); }

bool ComboBox::pointerWheel(Point, double lines) {
    if (!_open || static_cast<int>(_items.size()) <= _rowCount) return false;
    const int last = static_cast<int>(_items.size()) - _rowCount;
    // Positive lines move towards the start: from first row 5, 3 lines lead to 2. At either end
    // the position stays put, yet the wheel still counts as used, so no parent scrolls instead.
    _firstRow = std::clamp(_firstRow - static_cast<int>(std::lround(lines)), 0, last);
    invalidatePicture();
    return true;
}

void ComboBox::drawSelf(cairo_t* cr, NativeText& text) {
    // The box.
    NativeText::setColor(cr, BOX);
    // The half pixel offset centres the one pixel line on a row of pixels, which keeps it sharp.
    // The path is preserved by the fill so that the stroke can use it again.
    cairo_rectangle(cr, 0.5, 0.5, width() - 1, height() - 1);
    cairo_fill_preserve(cr);
    NativeText::setColor(cr, EDGE);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    // The arrow.
    const double arrowX = width() - ARROW_WIDTH / 2, arrowY = height() / 2;
    NativeText::setColor(cr, 0x333333);
    cairo_move_to(cr, arrowX - 4, arrowY - 2);
    cairo_line_to(cr, arrowX + 4, arrowY - 2);
    cairo_line_to(cr, arrowX, arrowY + 3);
    cairo_close_path(cr);
    cairo_fill(cr);

    // Centres one line of text vertically in a band of the given height. The layout is released
    // here after each use.
    auto label = [&](const std::string& entry, double top, double rowHeight) {
        PangoLayout* layout = text.layout(entry, _format);
        int labelHeight = 0;
        pango_layout_get_pixel_size(layout, nullptr, &labelHeight);
        NativeText::draw(cr, layout, TEXT_INSET, top + (rowHeight - labelHeight) / 2);
        g_object_unref(layout);
    };
    cairo_save(cr);
    // Keeps a long label from running under the arrow; the max guards against a negative width
    // when the box is narrower than the arrow.
    cairo_rectangle(cr, 1, 1, std::max(0.0, width() - ARROW_WIDTH - 1), height() - 2);
    cairo_clip(cr);
    if (_selected >= 0) label(_items[static_cast<size_t>(_selected)], 0, height());
    cairo_restore(cr);
    if (!_open) return;

    // The list below the box.
    const double listHeight = shownRows() * ROW_HEIGHT;
    const double listWide = listWidth();
    NativeText::setColor(cr, LIST);
    cairo_rectangle(cr, 0.5, height() + 0.5, listWide - 1, listHeight - 1);
    cairo_fill(cr);
    cairo_save(cr);
    cairo_rectangle(cr, 0, height(), listWide, listHeight);
    cairo_clip(cr);
    for (int row = 0; row < shownRows(); ++row) {
        const int index = _firstRow + row;
        const double top = height() + row * ROW_HEIGHT;
        // The hover colour wins when a row is both hovered and chosen.
        if (index == _hoveredRow || index == _selected) {
            NativeText::setColor(cr, index == _hoveredRow ? ROW_HOVER : ROW_CHOSEN);
            cairo_rectangle(cr, 1, top, listWide - 2, ROW_HEIGHT);
            cairo_fill(cr);
        }
        label(_items[static_cast<size_t>(index)], top, ROW_HEIGHT);
    }
    cairo_restore(cr);
    // The border comes last, after the clip is lifted, so that row backgrounds do not cover it.
    // The line width set for the box still applies.
    NativeText::setColor(cr, EDGE);
    cairo_rectangle(cr, 0.5, height() + 0.5, listWide - 1, listHeight - 1);
    cairo_stroke(cr);
}

}  // namespace quintavo::platform
