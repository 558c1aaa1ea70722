/*
 * Builds the texture and font names that serve as keys between documents and atlases. Node names
 * start from path, to which a suffix of at least three digits is added; font names start from
 * fontFace, which the font sheet's name extends. An image's name equals that of a clip's first
 * frame at the same path.
 */
#include "engine/gpu/utils/gpu_converter/consts/TextureNames.hpp"

#include "errors/KelvornError.hpp"

namespace quintavo {

TextureNames::TextureNames() { throw KelvornError(KelvornError::DONT_INSTANCIATE); }

std::string TextureNames::path(const std::vector<std::string>& exportNames) {
    std::string joined;
    for (size_t i = 0; i < exportNames.size(); ++i) {
        if (i > 0) joined += PATH_SEPARATOR;
        joined += exportNames[i];
    }
    return joined;
}

std::string TextureNames::imageTexture(const std::string& path) { return path + IMAGE_SUFFIX; }

std::string TextureNames::clipFrameTexture(const std::string& path, int32_t frame) {
    if (frame < 1) throw KelvornError(KelvornError::ARGUMENT_INCOMPATIBLE, "frame " + std::to_string(frame));
    // Frames count from 1 but suffixes from 0: frame 12 of "p" becomes "p011".
    return path + addThreeLeadingZeroes(frame - 1);
}

std::string TextureNames::addThreeLeadingZeroes(int32_t value) {
    if (value < 0) throw KelvornError(KelvornError::ARGUMENT_INCOMPATIBLE, "value " + std::to_string(value));
    const std::string digits = std::to_string(value);
    if (value < 10) return "00" + digits;
    if (value < 100) return "0" + digits;
    return digits;
}

// The size is not checked or padded here.
std::string TextureNames::fontFace(const std::string& fontName, int32_t size) {
    return fontName + "_" + std::to_string(size);
}

std::string TextureNames::fontSheetTexture(const std::string& fontName, int32_t size) {
    return FONT_SHEET_PREFIX + fontFace(fontName, size);
}

}  // namespace quintavo
