/*
 * Keeps a button's look in step with the pointer, paints it and reports clicks. The pointer
 * methods go through setLook, which asks for a new picture when the look changes, while _held
 * remembers a press even after the pointer has left. pointerUp turns a held press into a click if
 * it ends over the button. drawSelf paints the face first, then the glyph, then the label on top.
 */
#include "platform/native/controls/PushButton.hpp"

#include <cairo.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <numbers>

#include "platform/native/controls/NativeText.hpp"

namespace quintavo::platform {

namespace {

constexpr uint32_t FACE = 0xE8E8E8, FACE_HOVER = 0xF4F8FC, FACE_PRESSED = 0xC4D0DC;
constexpr uint32_t EDGE = 0x8C8C8C, EDGE_HOVER = 0x4F86C6;

void roundedRectangle(cairo_t* cr, double x, double y, double width, double height, double radius) {
    const double half = std::numbers::pi / 2;
    // Starts a fresh sub-path, so that no line is drawn from an earlier point; cairo joins the
    // four arcs, run clockwise from the top right, with straight sides.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + width - radius, y + radius, radius, -half, 0);
    cairo_arc(cr, x + width - radius, y + height - radius, radius, 0, half);
    cairo_arc(cr, x + radius, y + height - radius, radius, half, 2 * half);
    cairo_arc(cr, x + radius, y + radius, radius, 2 * half, 3 * half);
    cairo_close_path(cr);
}

}  // namespace

void PushButton::setLabel(std::string label) {
    if (label == _label) return;
    _label = std::move(label);
    invalidatePicture();
}

void PushButton::setLabelFormat(TextFormat format) {
    _labelFormat = std::move(format);
    invalidatePicture();
}

void PushButton::setGlyph(ButtonGlyph glyph) {
    _glyph = glyph;
    invalidatePicture();
}

void PushButton::setLook(bool hovered, bool pressed) {
    // A drag that stays on the same side of the button's edge costs no redraw.
    if (hovered == _hovered && pressed == _pressed) return;
    _hovered = hovered;
    _pressed = pressed;
    invalidatePicture();
}

void PushButton::pointerDown(Point) {
    _held = true;
    setLook(true, true);
}

void PushButton::pointerDrag(Point local) {
    const bool over = insideBox(local);
    // Dragging off the button lifts the pressed look but leaves _held set, so coming back shows it
    // pressed again.
    setLook(over, _held && over);
}

void PushButton::pointerUp(Point, bool over) {
    const bool wasHeld = _held;
    // The press is cleared before the listeners run, so they find the button already released.
    _held = false;
    setLook(over, false);
    if (!wasHeld || !over) return;
    const auto self = std::static_pointer_cast<PushButton>(shared_from_this());  // a listener may drop it
    _clickListeners.forEach([&](ClickListener& listener) { listener(*self); });
}

void PushButton::pointerOver() { setLook(true, _held); }
void PushButton::pointerOut() { setLook(false, false); }

void PushButton::drawSelf(cairo_t* cr, NativeText& text) {
    drawFace(cr);
    if (_glyph != ButtonGlyph::None) drawGlyph(cr);
    if (_label.empty()) return;
    PangoLayout* layout = text.layout(_label, _labelFormat, width());
    int labelHeight = 0;
    pango_layout_get_pixel_size(layout, nullptr, &labelHeight);
    // A label 14 high in a button 24 high starts at y = 5, or at 6 while pressed, which makes it
    // seem to sink.
    NativeText::draw(cr, layout, 0, (height() - labelHeight) / 2 + (_pressed ? 1 : 0));
    g_object_unref(layout);
}

void PushButton::drawFace(cairo_t* cr) const {
    const uint32_t face = _pressed ? FACE_PRESSED : (_hovered ? FACE_HOVER : FACE);
    if (_glyph != ButtonGlyph::None) {
        // A window button: a white rounded face inset by a pixel, tinted while hovered or pressed.
        roundedRectangle(cr, 1, 1, width() - 2, height() - 2, 2.5);
        NativeText::setColor(cr, _pressed || _hovered ? face : 0xFFFFFF);
        cairo_fill_preserve(cr);
        NativeText::setColor(cr, _hovered ? EDGE_HOVER : 0xFFFFFF);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        return;
    }
    // The half-pixel inset puts the one-pixel edge on pixel centres, where it stays sharp.
    roundedRectangle(cr, 0.5, 0.5, width() - 1, height() - 1, 3);
    cairo_pattern_t* gradient = cairo_pattern_create_linear(0, 0, 0, height());
    // The face runs from lighter at the top to darker at the bottom, and the other way round when
    // pressed: 0xE8 is about 0.91, so it goes from 0.99 to 0.83.
    const double lift = _pressed ? -0.06 : 0.08;
    auto stop = [&](double offset, double shade) {
        const double r = ((face >> 16) & 0xFF) / 255.0, g = ((face >> 8) & 0xFF) / 255.0, b = (face & 0xFF) / 255.0;
        cairo_pattern_add_color_stop_rgb(gradient, offset, std::min(1.0, r + shade), std::min(1.0, g + shade),
                                         std::min(1.0, b + shade));
    };
    stop(0, lift);
    stop(1, -lift);
    cairo_set_source(cr, gradient);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(gradient);
    NativeText::setColor(cr, _hovered ? EDGE_HOVER : EDGE);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

void PushButton::drawGlyph(cairo_t* cr) const {
    // The width alone sets both coordinates: at a width of 20 the glyph's points lie between 4 and
    // 16.
    const double w = width();
    NativeText::setColor(cr, 0x000000);
    cairo_set_line_width(cr, 4);
    switch (_glyph) {
        case ButtonGlyph::Minimize:
            cairo_move_to(cr, 4, w - 4);
            cairo_line_to(cr, w - 4, w - 4);
            break;
        case ButtonGlyph::Maximize:
            cairo_rectangle(cr, 4, 4, w - 8, w - 8);
            break;
        case ButtonGlyph::Close:
            cairo_move_to(cr, 4, w - 4);
            cairo_line_to(cr, w - 4, 4);
            cairo_move_to(cr, 4, 4);
            cairo_line_to(cr, w - 4, w - 4);
            break;
        case ButtonGlyph::None:
            return;
    }
    cairo_stroke(cr);
}

}  // namespace quintavo::platform
