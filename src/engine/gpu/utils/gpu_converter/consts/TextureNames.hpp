#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace quintavo {

// Dotted paths of exported nodes and the names of their atlas regions and font faces.
class TextureNames final {
public:
    static constexpr const char* PATH_SEPARATOR = ".";
    static constexpr const char* IMAGE_SUFFIX = "000";
    static constexpr const char* FONT_SHEET_PREFIX = "font_";

    TextureNames();  // refuses: static functions only

    // The export names of a node's exported ancestors, outermost first, then its own, joined with
    // "." ("hud.marbleSlots.mistakesMc"); a root's path is its export name.
    static std::string path(const std::vector<std::string>& exportNames);

    // An image node's one region: its path + "000".
    static std::string imageTexture(const std::string& path);
    // Frame k of a clip, counted from 1: its path + (k - 1) with at least three digits, so the
    // 1001st frame of "p" is "p1000". A frame below 1 is refused (KelvornError ARGUMENT_INCOMPATIBLE).
    static std::string clipFrameTexture(const std::string& path, int32_t frame);
    // "00" before a value below 10, "0" before one below 100, the plain number otherwise;
    // negative values are refused (KelvornError ARGUMENT_INCOMPATIBLE).
    static std::string addThreeLeadingZeroes(int32_t value);

    // The face of a bitmap font: font name + "_" + point size. Text fields name their font by it.
    static std::string fontFace(const std::string& fontName, int32_t size);
    // The region of a font sheet: "font_" + font name + "_" + point size.
    static std::string fontSheetTexture(const std::string& fontName, int32_t size);
};

}  // namespace quintavo
