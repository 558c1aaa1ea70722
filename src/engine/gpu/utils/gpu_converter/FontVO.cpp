/*
 * Fills a font description from a font name and point size, taking both names from TextureNames so
 * that they match the atlas region and the text fields.
 */
#include "engine/gpu/utils/gpu_converter/FontVO.hpp"

#include <cmath>

#include "engine/gpu/utils/gpu_converter/consts/TextureNames.hpp"
#include "helpers/NumberText.hpp"

namespace quintavo {

FontVO FontVO::describe(const std::string& fontName, int32_t size, double scaleY, std::vector<CharVO> chars) {
    FontVO font;
    font.textureID = TextureNames::fontSheetTexture(fontName, size);
    font.face = TextureNames::fontFace(fontName, size);
    font.size = size;
    // Size 15 at scaleY 1.5 gives 22.5, plus 0.5 is 23, so the line height is 23.
    font.lineHeight = toInt32(std::floor(size * scaleY + 0.5));
    font.chars = std::move(chars);
    return font;
}

}  // namespace quintavo
