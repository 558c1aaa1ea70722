#pragma once

#include <memory>
#include <string>

#include "engine/gpu/utils/gpu_converter/AtlasVO.hpp"
#include "engine/gpu/utils/gpu_converter/FontVO.hpp"
#include "platform/display/BitmapFont.hpp"
#include "platform/display/Texture.hpp"
#include "platform/display/TextureAtlas.hpp"

namespace quintavo {

// Display-tree textures and fonts from the converter's documents: an atlas document over its
// atlas image, a `font` element over its font sheet. The documents are read by
// AtlasDocumentReader and ConfigDocumentReader, so their shape is defined in one place. What
// cannot be used is logged at ERROR under the logger "DocumentTextures", never thrown.
class DocumentTextures final {
public:
    DocumentTextures();  // refuses: static functions only

    // nullptr when there is no image or the text is no atlas document. A region that does not
    // lie inside the image, or whose frame has no area, is dropped.
    static std::unique_ptr<platform::TextureAtlas> atlasFromXml(std::shared_ptr<platform::Texture> image,
                                                                const std::string& text);
    static std::unique_ptr<platform::TextureAtlas> makeAtlas(std::shared_ptr<platform::Texture> image,
                                                             const AtlasVO& atlas);

    // The font is named by its face. nullptr when there is no sheet, the text is no `font`
    // element or the font's size is not positive. A glyph outside the sheet is dropped.
    static std::shared_ptr<platform::BitmapFont> fontFromXml(std::shared_ptr<platform::Texture> sheet,
                                                             const std::string& text);
    static std::shared_ptr<platform::BitmapFont> makeFont(std::shared_ptr<platform::Texture> sheet,
                                                          const FontVO& font);
};

}  // namespace quintavo
