#pragma once

#include <string_view>
#include <vector>

#include "platform/native/controls/TextFormat.hpp"

typedef struct _cairo cairo_t;
typedef struct _PangoContext PangoContext;
typedef struct _PangoLayout PangoLayout;

namespace quintavo::platform {

// Text of the native controls, laid out and drawn with pango on cairo at 72 dots per inch (a
// pixel per point). One instance holds one pango context; layouts made from it measure exactly
// as they draw.
class NativeText final {
public:
    // A run of a paragraph: from byte `begin` on (up to the next run), in `format`.
    struct Run {
        size_t begin;
        const TextFormat* format;
    };

    NativeText();
    ~NativeText();
    NativeText(const NativeText&) = delete;
    NativeText& operator=(const NativeText&) = delete;

    // A layout of one paragraph (no line breaks) in its runs; wrapWidth <= 0 keeps it on one line.
    // The alignment is the first run's. The caller releases it with g_object_unref.
    PangoLayout* layout(std::string_view text, const std::vector<Run>& runs, double wrapWidth) const;
    PangoLayout* layout(std::string_view text, const TextFormat& format, double wrapWidth = 0) const;

    // The height of a line in that format.
    double lineHeight(const TextFormat& format) const;
    // The advance of every character when the format's font has one pitch, else 0.
    double fixedAdvance(const TextFormat& format) const;
    // Width of a single line of text.
    double width(std::string_view text, const TextFormat& format) const;

    // Draws the layout with its top left corner at (x, y), in the colour of its runs.
    static void draw(cairo_t* cr, PangoLayout* layout, double x, double y);
    // Sets the cairo source to a 0xRRGGBB colour at an opacity.
    static void setColor(cairo_t* cr, uint32_t rgb, double alpha = 1);

private:
    PangoContext* _context;
};

}  // namespace quintavo::platform
