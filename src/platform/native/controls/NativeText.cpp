/*
 * Turns text and its formats into pango layouts, measures them and paints them with cairo. The two
 * layout overloads meet in the one that takes runs, and line height and width are read from
 * layouts built the same way, so a measure matches what is later drawn. The context made in the
 * constructor is shared by the layouts, while draw and setColor need no instance and work on the
 * cairo context they are given.
 */
#include "platform/native/controls/NativeText.hpp"

#include <pango/pangocairo.h>

#include <string>

namespace quintavo::platform {

namespace {

PangoFontDescription* describe(const TextFormat& format) {
    PangoFontDescription* description = pango_font_description_new();
    pango_font_description_set_family(description, format.font.c_str());
    // An absolute size is in device units and is not scaled by the context's resolution; 12
    // becomes 12 * 1024 pango units.
    pango_font_description_set_absolute_size(description, format.size * PANGO_SCALE);
    return description;
}

PangoAlignment alignment(TextAlign align) {
    switch (align) {
        case TextAlign::Center:
            return PANGO_ALIGN_CENTER;
        case TextAlign::Right:
            return PANGO_ALIGN_RIGHT;
        case TextAlign::Left:
            break;
    }
    return PANGO_ALIGN_LEFT;
}

// Multiplying by 257 stretches 8 bits to pango's 16 so that both ends match: 0xFF gives 0xFFFF,
// 0x80 gives 0x8080.
guint16 channel(uint32_t rgb, int shift) { return static_cast<guint16>(((rgb >> shift) & 0xFF) * 257); }

void addRunAttributes(PangoAttrList* list, const TextFormat& format, guint begin, guint end) {
    PangoAttribute* font = pango_attr_font_desc_new(describe(format));
    PangoAttribute* color = pango_attr_foreground_new(channel(format.color, 16), channel(format.color, 8),
                                                      channel(format.color, 0));
    for (PangoAttribute* attribute : {font, color}) {
        attribute->start_index = begin;
        attribute->end_index = end;
        // The list takes ownership of the attribute, so it is not freed here.
        pango_attr_list_insert(list, attribute);
    }
}

}  // namespace

NativeText::NativeText() : _context(pango_font_map_create_context(pango_cairo_font_map_get_default())) {
    pango_cairo_context_set_resolution(_context, 72);
}

NativeText::~NativeText() { g_object_unref(_context); }

PangoLayout* NativeText::layout(std::string_view text, const std::vector<Run>& runs, double wrapWidth) const {
    PangoLayout* layout = pango_layout_new(_context);
    pango_layout_set_text(layout, text.data(), static_cast<int>(text.size()));
    if (!runs.empty()) {
        // The first run's font is also the layout's base, which gives an empty text a height
        // although the attributes then cover no bytes.
        PangoFontDescription* base = describe(*runs.front().format);
        pango_layout_set_font_description(layout, base);
        pango_font_description_free(base);
        pango_layout_set_alignment(layout, alignment(runs.front().format->align));
        PangoAttrList* list = pango_attr_list_new();
        for (size_t i = 0; i < runs.size(); ++i) {
            // A run ends where the next begins: runs at 0 and 5 in 9 bytes cover [0, 5) and [5,
            // 9).
            const size_t end = i + 1 < runs.size() ? runs[i + 1].begin : text.size();
            addRunAttributes(list, *runs[i].format, static_cast<guint>(runs[i].begin), static_cast<guint>(end));
        }
        pango_layout_set_attributes(layout, list);
        pango_attr_list_unref(list);
    }
    if (wrapWidth > 0) {
        pango_layout_set_width(layout, static_cast<int>(wrapWidth * PANGO_SCALE));
        pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
    }
    return layout;
}

PangoLayout* NativeText::layout(std::string_view text, const TextFormat& format, double wrapWidth) const {
    return layout(text, std::vector<Run>{{0, &format}}, wrapWidth);
}

double NativeText::lineHeight(const TextFormat& format) const {
    PangoLayout* probe = layout("Ag", format);
    int height = 0;
    pango_layout_get_pixel_size(probe, nullptr, &height);
    g_object_unref(probe);
    return height;
}

double NativeText::fixedAdvance(const TextFormat& format) const {
    PangoFontDescription* description = describe(format);
    PangoFont* font = pango_context_load_font(_context, description);
    pango_font_description_free(description);
    if (!font) return 0;
    PangoFontFace* face = pango_font_get_face(font);
    PangoFontFamily* family = face ? pango_font_face_get_family(face) : nullptr;
    const bool fixed = family && pango_font_family_is_monospace(family);
    // The face and family belong to the font, so it is released after their last use.
    g_object_unref(font);
    return fixed ? width("M", format) : 0;
}

double NativeText::width(std::string_view text, const TextFormat& format) const {
    PangoLayout* probe = layout(text, format);
    PangoRectangle logical{};
    pango_layout_get_extents(probe, nullptr, &logical);
    g_object_unref(probe);
    // Kept as a fraction, because TextArea multiplies an advance by the number of characters: 0.4
    // pixel lost per character would be 32 over 80.
    return static_cast<double>(logical.width) / PANGO_SCALE;
}

void NativeText::draw(cairo_t* cr, PangoLayout* layout, double x, double y) {
    cairo_move_to(cr, x, y);
    pango_cairo_show_layout(cr, layout);
}

void NativeText::setColor(cairo_t* cr, uint32_t rgb, double alpha) {
    cairo_set_source_rgba(cr, ((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0, alpha);
}

}  // namespace quintavo::platform
