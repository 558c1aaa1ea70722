#pragma once

#include <string>
#include <vector>

#include <pugixml.hpp>

#include "engine/gpu/utils/gpu_converter/ConfigDocumentFields.hpp"
#include "engine/gpu/utils/gpu_converter/ConfigDocumentVO.hpp"

namespace quintavo {

// Writes the configuration document. Attributes come in a fixed order per element; positions,
// pivots and sizes are rounded to 2 decimals, scales, rotations and alpha to 5, and the root's
// scales are written as they are (ConfigDocumentFields holds each element's attributes,
// ConverterXml the number and text forms).
//
// The whole document goes through write or toText; exporters that build it in steps use
// appendConfig, appendChildren / appendChild, then appendFonts / appendFont, each appending to
// the element given and returning the new one.
class ConfigDocumentWriter final {
public:
    static constexpr int DECIMALS_NORMAL = ConfigDocumentFields::DECIMALS_NORMAL;
    static constexpr int DECIMALS_BETTER = ConfigDocumentFields::DECIMALS_BETTER;

    ConfigDocumentWriter();  // refuses: static functions only

    // Replaces the document's content with the `config` element and returns that element.
    static pugi::xml_node write(pugi::xml_document& document, const ConfigDocumentVO& config);
    static std::string toText(const ConfigDocumentVO& config);

    // `config` with its attributes and no content yet.
    static pugi::xml_node appendConfig(pugi::xml_node parent, const std::string& name, double scaleX, double scaleY,
                                       const std::string& version = ConfigDocumentVO::VERSION);
    // A `children` element, also when the list is empty, holding one `child` per record.
    static pugi::xml_node appendChildren(pugi::xml_node parent, const std::vector<ConfigChildVO>& children);
    // One `child` with its frames or fills and, when it has any, a `children` element of its own.
    // A record whose type is none of the six words, or one of a type that holds no exported nodes
    // with children, is refused with KelvornError ARGUMENT_INCOMPATIBLE before anything is written.
    static pugi::xml_node appendChild(pugi::xml_node parent, const ConfigChildVO& child);
    // A `fonts` element, also when the list is empty, holding one `font` per record.
    static pugi::xml_node appendFonts(pugi::xml_node config, const std::vector<FontVO>& fonts = {});
    static pugi::xml_node appendFont(pugi::xml_node fonts, const FontVO& font);
};

}  // namespace quintavo
