#pragma once

#include <string>
#include <vector>

typedef struct _PangoContext PangoContext;

namespace quintavo::platform {

// The fonts of the art: the font files shipped with the game are registered with fontconfig, and
// text is measured with pango the way librsvg lays it out when it draws a text field.
class ArtFonts final {
public:
    ArtFonts() = delete;

    // Registers every .ttf, .otf and .ttc file directly inside the folder; returns how many were
    // added. A missing folder adds none.
    static int registerFolder(const std::string& folder);
    static bool registerFile(const std::string& path);

    // The family fontconfig draws for the requested one.
    static std::string resolvedFamily(const std::string& family);
    // Warns once per family when the requested family resolves to another font.
    static void checkFamily(const std::string& family);

    struct Metrics {
        double ascent = 0;
        double descent = 0;
        std::vector<double> lineWidths;
        double lineHeight() const { return ascent + descent; }
    };
    // Each line's advance width and the font's ascent and descent, in pixels, for a font size in
    // pixels.
    static Metrics measure(const std::vector<std::string>& lines, const std::string& family, double size);

    // A new pango context on the current font map with the options librsvg lays text out with:
    // 72 dots per inch (a point is a pixel), no hinting of outlines or metrics. Whoever draws text
    // outside librsvg takes it, so that it measures and draws as the runtime does; the caller
    // releases it with g_object_unref.
    static PangoContext* createContext();
};

}  // namespace quintavo::platform
