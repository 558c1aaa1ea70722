/*
 * Makes font files known to fontconfig for the running program and tells what text in a family
 * comes out as: which family is really used, and how wide and tall its lines are. Registration
 * should come before checking or measuring, because both work with the fonts known at that moment.
 * A successful registration drops pango's default font map; the next measurement sees a different
 * map and builds its shared context again. That context and the set of families already checked
 * are static and live between calls.
 */
#include "platform/art/ArtFonts.hpp"

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <set>

#include "platform/art/ArtWarnings.hpp"

namespace quintavo::platform {

namespace {

// Works byte by byte. The lambda takes unsigned char because std::tolower is undefined for
// negative values, which the bytes of non-ASCII text can be where char is signed.
std::string lowered(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char ch) { return std::tolower(ch); });
    return text;
}

// One context for measuring. It follows the default font map, which is made anew when fonts are
// registered.
PangoContext* measuringContext() {
    static PangoContext* context = nullptr;
    static PangoFontMap* contextMap = nullptr;
    PangoFontMap* map = pango_cairo_font_map_get_default();
    // A context stays tied to the map it was created from, so a changed default map calls for a
    // new one. Callers borrow the result and must not unref it.
    if (context == nullptr || map != contextMap) {
        if (context != nullptr) g_object_unref(context);
        context = ArtFonts::createContext();
        contextMap = map;
    }
    return context;
}

// Pango keeps what it found in fontconfig; a new default font map (the one librsvg draws text
// with, too) reads the fonts again.
void fontsChanged() { pango_cairo_font_map_set_default(nullptr); }

}  // namespace

PangoContext* ArtFonts::createContext() {
    PangoContext* context = pango_font_map_create_context(pango_cairo_font_map_get_default());
    pango_cairo_context_set_resolution(context, 72);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(context, options);
    // The context has its own copy of the options by now, so this one can go.
    cairo_font_options_destroy(options);
    return context;
}

bool ArtFonts::registerFile(const std::string& path) {
    if (!FcConfigAppFontAddFile(FcConfigGetCurrent(), reinterpret_cast<const FcChar8*>(path.c_str()))) return false;
    fontsChanged();
    return true;
}

int ArtFonts::registerFolder(const std::string& folder) {
    std::error_code error;
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::string extension = lowered(entry.path().extension().string());
        if (entry.is_regular_file() && (extension == ".ttf" || extension == ".otf" || extension == ".ttc")) {
            files.push_back(entry.path().string());
        }
    }
    // Directory order is unspecified; sorting makes the order of registration and of warnings
    // repeatable.
    std::sort(files.begin(), files.end());
    int added = 0;
    for (const std::string& file : files) {
        // Added directly rather than through registerFile, so that the font map is replaced once
        // after the loop and not once per file. A file that fails is reported and the others still
        // load.
        if (FcConfigAppFontAddFile(FcConfigGetCurrent(), reinterpret_cast<const FcChar8*>(file.c_str()))) {
            ++added;
        } else {
            ArtWarnings::warn("Unable to register the font file " + file);
        }
    }
    if (added > 0) fontsChanged();
    return added;
}

// Returns empty text when fontconfig finds no match at all.
std::string ArtFonts::resolvedFamily(const std::string& family) {
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    // FcFontMatch expects a pattern that has been through both substitutions: the configured rules
    // and aliases first, then defaults for what is still unset.
    FcConfigSubstitute(FcConfigGetCurrent(), pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(FcConfigGetCurrent(), pattern, &result);
    std::string resolved;
    if (match != nullptr) {
        FcChar8* value = nullptr;
        // A font may carry several family names (a localised one, a condensed one): prefer the one
        // asked for when it is among them.
        for (int i = 0; FcPatternGetString(match, FC_FAMILY, i, &value) == FcResultMatch; ++i) {
            // The string belongs to the match, so it is copied before the match is destroyed. The
            // first name stays as the answer if none equals the request.
            const std::string name = reinterpret_cast<const char*>(value);
            if (i == 0) resolved = name;
            if (lowered(name) == lowered(family)) {
                resolved = name;
                break;
            }
        }
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    return resolved;
}

void ArtFonts::checkFamily(const std::string& family) {
    static std::set<std::string> checked;
    // The name is recorded before the lookup and without regard to case, so "Serif" and "SERIF"
    // cost one lookup. Fonts registered later do not bring a second check.
    if (!checked.insert(lowered(family)).second) return;
    const std::string resolved = resolvedFamily(family);
    if (lowered(resolved) != lowered(family)) {
        ArtWarnings::warn("The font family '" + family + "' is not available; text is drawn with '" + resolved + "'");
    }
}

ArtFonts::Metrics ArtFonts::measure(const std::vector<std::string>& lines, const std::string& family, double size) {
    Metrics metrics;
    PangoContext* context = measuringContext();
    PangoFontDescription* description = pango_font_description_new();
    pango_font_description_set_family(description, family.c_str());
    // Pango counts in 1/PANGO_SCALE of a pixel, and PANGO_SCALE is 1024: a size of 12 becomes
    // 12288. A negative size is measured as 0.
    pango_font_description_set_absolute_size(description, std::max(size, 0.0) * PANGO_SCALE);

    PangoFontMetrics* fontMetrics = pango_context_get_metrics(context, description, nullptr);
    // Ascent and descent come from the font and not from the lines, so they are filled in even
    // when there are no lines.
    metrics.ascent = pango_font_metrics_get_ascent(fontMetrics) / static_cast<double>(PANGO_SCALE);
    metrics.descent = pango_font_metrics_get_descent(fontMetrics) / static_cast<double>(PANGO_SCALE);
    pango_font_metrics_unref(fontMetrics);

    PangoLayout* layout = pango_layout_new(context);
    pango_layout_set_font_description(layout, description);
    for (const std::string& line : lines) {
        pango_layout_set_text(layout, line.c_str(), static_cast<int>(line.size()));
        PangoRectangle logical;
        // The logical box is used rather than the ink box, so that spaces count towards the width.
        pango_layout_get_extents(layout, nullptr, &logical);
        metrics.lineWidths.push_back(logical.width / static_cast<double>(PANGO_SCALE));
    }
    g_object_unref(layout);
    pango_font_description_free(description);
    return metrics;
}

}  // namespace quintavo::platform
