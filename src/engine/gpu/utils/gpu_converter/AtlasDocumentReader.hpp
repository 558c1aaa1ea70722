#pragma once

#include <optional>
#include <string>

#include <pugixml.hpp>

#include "engine/gpu/utils/gpu_converter/AtlasVO.hpp"

namespace quintavo {

// Reads atlas documents into records, logging what is wrong at ERROR under the logger
// "AtlasDocumentReader" and never throwing on bad data.
class AtlasDocumentReader final {
public:
    AtlasDocumentReader();  // refuses: static functions only

    // Nothing when the text is not XML or its root is not `TextureAtlas`. A missing imagePath
    // reads as the empty text, with an ERROR. A `SubTexture` without a name, without integer x, y,
    // width and height, or with a negative size is dropped with an ERROR; absent frame values
    // read as 0 (no frame), malformed ones as 0 with an ERROR.
    static std::optional<AtlasVO> read(const std::string& text);
    static std::optional<AtlasVO> read(const pugi::xml_node& atlas);
};

}  // namespace quintavo
