/*
 * Paints a field's shown lines onto a bitmap through one Pango context and one layout, made in the
 * constructor and reused by each draw. A draw first loads the field's font, transform, clip and
 * colour, then places the lines by baseline from the field's own metrics.
 */
#include "engine/gpu/utils/gpu_converter/exporter/types/GlyphPainter.hpp"

#include <pango/pangocairo.h>

#include <algorithm>

#include "platform/art/ArtBitmap.hpp"
#include "platform/art/ArtFonts.hpp"
#include "platform/art/ArtTextField.hpp"

namespace quintavo {

GlyphPainter::GlyphPainter() : _context(platform::ArtFonts::createContext()), _layout(nullptr) {
    // Glyphs are grey-scale ink, whatever subpixel order the screen has.
    cairo_font_options_t* options = cairo_font_options_copy(pango_cairo_context_get_font_options(_context));
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    pango_cairo_context_set_font_options(_context, options);
    cairo_font_options_destroy(options);
    _layout = pango_layout_new(_context);
}

GlyphPainter::~GlyphPainter() {
    g_object_unref(_layout);
    g_object_unref(_context);
}

void GlyphPainter::draw(const platform::ArtTextField& field, platform::ArtBitmap& target,
                        const platform::Matrix& matrix) {
    const platform::ArtTextFormat& format = field.textFormat();
    PangoFontDescription* description = pango_font_description_new();
    pango_font_description_set_family(description, format.font.c_str());
    // An absolute size is not converted through the resolution; it counts in 1/PANGO_SCALE units,
    // so size 12 becomes 12288. Pango refuses negative sizes, hence the floor of 0.
    pango_font_description_set_absolute_size(description, std::max(format.size, 0.0) * PANGO_SCALE);
    pango_layout_set_font_description(_layout, description);
    pango_font_description_free(description);

    cairo_t* cr = cairo_create(target.surface());
    const cairo_matrix_t toPixels{matrix.a, matrix.b, matrix.c, matrix.d, matrix.tx, matrix.ty};
    cairo_set_matrix(cr, &toPixels);
    // Drawn after the matrix is set, so the clip is in field units and turns or scales with the
    // text.
    cairo_rectangle(cr, 0, 0, field.boxWidth(), field.boxHeight());
    cairo_clip(cr);
    cairo_set_source_rgb(cr, ((format.color >> 16) & 0xFF) / 255.0, ((format.color >> 8) & 0xFF) / 255.0,
                         (format.color & 0xFF) / 255.0);
    // Context and layout outlive the call, so both must be told of this draw's transform;
    // otherwise the layout could keep measurements from the previous one.
    pango_cairo_update_context(cr, _context);
    pango_layout_context_changed(_layout);

    const std::vector<std::string> lines = field.shownLines();
    const platform::ArtFonts::Metrics& metrics = field.metrics();
    for (size_t index = 0; index < lines.size(); ++index) {
        // A blank line draws nothing but keeps its height, since the baseline comes from the
        // index.
        if (lines[index].empty()) continue;
        pango_layout_set_text(_layout, lines[index].c_str(), static_cast<int>(lines[index].size()));
        // The runtime puts each line's baseline at the gutter plus the font's ascent.
        const double baseline = platform::ArtTextField::GUTTER + metrics.ascent +
                                static_cast<double>(index) * metrics.lineHeight();
        const double layoutBaseline = pango_layout_get_baseline(_layout) / static_cast<double>(PANGO_SCALE);
        // Cairo places a layout by its top edge, so its own baseline is subtracted. With gutter 2,
        // ascent 10 and line height 14, the second line's baseline is 26; a layout baseline of 11
        // puts the top at 15.
        cairo_move_to(cr, platform::ArtTextField::GUTTER, baseline - layoutBaseline);
        pango_cairo_show_layout(cr, _layout);
    }
    cairo_destroy(cr);
    cairo_surface_mark_dirty(target.surface());
}

}  // namespace quintavo
