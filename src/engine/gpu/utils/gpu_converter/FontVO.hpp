#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace quintavo {

// One `font` element of the configuration document: a bitmap-font description in the reduced
// XML form of the AngelCode BMFont format, drawn from one font sheet of the atlases.
struct FontVO {
    static constexpr const char* PAGE_FILE = "texture.png";

    // One glyph: its place and size in the font sheet, in pixels.
    struct CharVO {
        int32_t id = 0;  // the character's UTF-16 code unit
        int32_t x = 0;
        int32_t y = 0;
        int32_t width = 0;
        int32_t height = 0;
        int32_t xoffset = 0;
        int32_t yoffset = 0;
        int32_t xadvance = 0;
        bool operator==(const CharVO&) const = default;
    };

    std::string textureID{};  // the font sheet's region name
    std::string face{};       // the name text fields know the font by
    int32_t size = 0;
    int32_t lineHeight = 0;
    std::vector<CharVO> chars{};

    bool operator==(const FontVO&) const = default;

    // The description of the font sheet of one font name and point size: textureID
    // "font_" + name + "_" + size, face name + "_" + size, lineHeight size x scaleY rounded to
    // the nearest integer with halves upwards.
    static FontVO describe(const std::string& fontName, int32_t size, double scaleY, std::vector<CharVO> chars);
};

}  // namespace quintavo
