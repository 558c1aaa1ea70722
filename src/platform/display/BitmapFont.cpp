/*
 * Builds a font in two stages: create checks the inputs and stores the sheet, then addChar cuts
 * one sub-texture per glyph out of that sheet and files it by id for getChar to look up.
 */
#include "platform/display/BitmapFont.hpp"

#include <cmath>
#include <stdexcept>

namespace quintavo::platform {

std::shared_ptr<BitmapFont> BitmapFont::create(std::shared_ptr<Texture> sheet, std::string name, float size,
                                               float lineHeight) {
    if (!sheet) throw std::invalid_argument("A bitmap font needs its sheet texture");
    if (name.empty()) throw std::invalid_argument("A bitmap font needs a name");
    // Written as !(size > 0) so that NaN, which fails every ordered comparison, is refused along
    // with 0 and negatives; infinity needs the isfinite test.
    if (!(size > 0) || !std::isfinite(size)) {
        throw std::invalid_argument("Font '" + name + "': size must be positive");
    }
    std::shared_ptr<BitmapFont> font(new BitmapFont());
    font->_name = std::move(name);
    font->_size = size;
    font->_lineHeight = lineHeight > 0 ? lineHeight : size;
    font->_texture = std::move(sheet);
    return font;
}

void BitmapFont::addChar(uint32_t id, const Rectangle& region, float xOffset, float yOffset, float xAdvance) {
    if (id > 0xFFFF) throw std::invalid_argument("Font '" + _name + "': glyph id is not a UTF-16 code unit");
    BitmapChar glyph;
    glyph.id = id;
    try {
        glyph.texture = Texture::fromTexture(_texture, region);
    } catch (const std::invalid_argument& e) {
        throw std::invalid_argument("Font '" + _name + "' glyph " + std::to_string(id) + ": " + e.what());
    }
    glyph.xOffset = xOffset;
    glyph.yOffset = yOffset;
    glyph.xAdvance = xAdvance;
    _chars.insert_or_assign(id, std::move(glyph));
}

// unordered_map keeps its elements in place as it grows, so the returned pointer survives later
// addChar calls; a repeated id overwrites the glyph behind it.
const BitmapChar* BitmapFont::getChar(uint32_t id) const {
    const auto it = _chars.find(id);
    return it == _chars.end() ? nullptr : &it->second;
}

}  // namespace quintavo::platform
