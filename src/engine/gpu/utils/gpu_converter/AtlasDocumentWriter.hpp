#pragma once

#include <cstdint>
#include <string>

#include <pugixml.hpp>

#include "engine/gpu/utils/gpu_converter/AtlasVO.hpp"

namespace quintavo {

// Writes atlas documents: a `TextureAtlas` root, its `imagePath` once the atlas is stored, and one
// `SubTexture` per region in packing order with name, x, y, width, height, frameX, frameY,
// frameWidth and frameHeight.
class AtlasDocumentWriter final {
public:
    AtlasDocumentWriter();  // refuses: static functions only

    // Replaces the document's content with the `TextureAtlas` element and returns that element;
    // an empty imagePath is left out.
    static pugi::xml_node write(pugi::xml_document& document, const AtlasVO& atlas);
    static std::string toText(const AtlasVO& atlas);

    // `TextureAtlas` without attributes, for a builder that adds the regions as it packs them.
    static pugi::xml_node appendAtlas(pugi::xml_node parent);
    static pugi::xml_node appendSubTexture(pugi::xml_node atlas, const SubTextureVO& region);
    // Names the document's image when it is stored: "atlas" + index + ".png".
    static void setImagePath(pugi::xml_node atlas, int32_t index);
};

}  // namespace quintavo
