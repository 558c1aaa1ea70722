#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/display/Texture.hpp"

namespace pugi {
class xml_node;
}

namespace quintavo::platform {

// One glyph: its region of the font sheet and where it sits relative to the pen.
struct BitmapChar {
    uint32_t id = 0;
    std::shared_ptr<Texture> texture;
    float xOffset = 0;
    float yOffset = 0;
    float xAdvance = 0;
};

// A font drawn from a sheet of glyphs, described in the XML form of the BMFont format:
//   <font><info face="Arial_20" size="20"/><common lineHeight="20"/>
//     <chars count="1"><char id="65" x="0" y="0" width="12" height="20" xoffset="0" yoffset="0"
//     xadvance="7"/></chars></font>
// Glyph ids are UTF-16 code units. The font's name is its face.
class BitmapFont {
public:
    // `fontElement` is the `font` element (or a document whose root it is). Throws
    // std::runtime_error naming the fault for a missing face, a size that is not a positive
    // number, a glyph number that does not read as one, or a glyph outside the sheet.
    static std::shared_ptr<BitmapFont> fromXml(std::shared_ptr<Texture> sheet, const pugi::xml_node& fontElement);
    static std::shared_ptr<BitmapFont> fromXml(std::shared_ptr<Texture> sheet, std::string_view xmlText);

    const std::string& name() const { return _name; }
    float size() const { return _size; }
    float lineHeight() const { return _lineHeight; }
    const std::shared_ptr<Texture>& texture() const { return _texture; }
    // The glyph of a UTF-16 code unit, or nullptr when the font lacks it.
    const BitmapChar* getChar(uint32_t id) const;
    size_t numChars() const { return _chars.size(); }

private:
    BitmapFont() = default;

    std::string _name;
    float _size = 0;
    float _lineHeight = 0;
    std::shared_ptr<Texture> _texture;
    std::unordered_map<uint32_t, BitmapChar> _chars;
};

}  // namespace quintavo::platform
