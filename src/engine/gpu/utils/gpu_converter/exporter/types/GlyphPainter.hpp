#pragma once

typedef struct _PangoContext PangoContext;
typedef struct _PangoLayout PangoLayout;

namespace quintavo::platform {
class ArtBitmap;
class ArtTextField;
struct Matrix;
}  // namespace quintavo::platform

namespace quintavo {

// Draws the text of a text field straight with pango and cairo, laid out as the art runtime lays
// out and draws text fields (72 dots per inch, unhinted metrics, the text 2 pixels inside the box,
// clipped to the box), without going through an SVG picture for every glyph. The text is drawn
// from the left in the field's colour; the field's own alpha and filters are left out.
class GlyphPainter final {
public:
    GlyphPainter();
    ~GlyphPainter();
    GlyphPainter(const GlyphPainter&) = delete;
    GlyphPainter& operator=(const GlyphPainter&) = delete;

    // Draws over what the bitmap holds, through the matrix from the field's space to the pixels.
    void draw(const platform::ArtTextField& field, platform::ArtBitmap& target, const platform::Matrix& matrix);

private:
    PangoContext* _context;
    PangoLayout* _layout;
};

}  // namespace quintavo
