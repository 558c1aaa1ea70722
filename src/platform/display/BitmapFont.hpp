#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/display/Texture.hpp"

namespace quintavo::platform {

// One glyph: its region of the font sheet and where it sits relative to the pen.
struct BitmapChar {
    uint32_t id = 0;
    std::shared_ptr<Texture> texture;
    float xOffset = 0;
    float yOffset = 0;
    float xAdvance = 0;
};

// A font drawn from a sheet of glyphs: its name, its size, its line height and one region of the
// sheet per glyph. Glyph ids are UTF-16 code units. The display tree does not read font
// descriptions itself; the converter's documents describe fonts, and the converter builds them.
class BitmapFont {
public:
    // Throws std::invalid_argument for a null sheet, an empty name or a size that is not a
    // positive number; a line height of 0 or less (none given) is the size.
    static std::shared_ptr<BitmapFont> create(std::shared_ptr<Texture> sheet, std::string name, float size,
                                              float lineHeight = 0);

    // Adds a glyph drawn from `region` of the sheet; a later glyph of the same id replaces the
    // earlier one. Throws std::invalid_argument for an id that is no UTF-16 code unit and for a
    // region that does not lie inside the sheet.
    void addChar(uint32_t id, const Rectangle& region, float xOffset, float yOffset, float xAdvance);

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
