/*
 * Paints a control's whole box in one colour, blended over what is already drawn by its opacity.
 */
#include "platform/native/controls/RectangleShape.hpp"

#include <cairo.h>

#include "platform/native/controls/NativeText.hpp"

namespace quintavo::platform {

void RectangleShape::drawSelf(cairo_t* cr, NativeText&) {
    NativeText::setColor(cr, _color, _alpha);
    cairo_rectangle(cr, 0, 0, width(), height());
    cairo_fill(cr);
}

}  // namespace quintavo::platform
