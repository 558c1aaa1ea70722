/*
 * Builds atlas XML from a record, with the same element and attribute names that
 * AtlasDocumentReader reads. write() fills a document from a whole record, and toText() wraps it
 * for callers who want only the text. The append functions and setImagePath() each do one step on
 * a given node, so an atlas can also be built piece by piece.
 */
#include "engine/gpu/utils/gpu_converter/AtlasDocumentWriter.hpp"

#include "engine/gpu/utils/gpu_converter/ConverterXml.hpp"
#include "engine/gpu/utils/gpu_converter/consts/ConverterFileNames.hpp"
#include "errors/KelvornError.hpp"

namespace quintavo {

AtlasDocumentWriter::AtlasDocumentWriter() { throw KelvornError(KelvornError::DONT_INSTANCIATE); }

pugi::xml_node AtlasDocumentWriter::write(pugi::xml_document& document, const AtlasVO& atlas) {
    // Resetting first means a reused document ends with one root; node handles taken from it
    // earlier are no longer valid.
    document.reset();
    auto root = appendAtlas(document);
    // An empty path leaves the attribute out altogether, which the reader reports as a missing
    // imagePath.
    if (!atlas.imagePath.empty()) ConverterXml::setText(root, "imagePath", atlas.imagePath);
    for (const auto& region : atlas.subTextures) appendSubTexture(root, region);
    return root;
}

// The returned node points into the local document, so the text is made while that document is
// still alive.
std::string AtlasDocumentWriter::toText(const AtlasVO& atlas) {
    pugi::xml_document document;
    return ConverterXml::toText(write(document, atlas));
}

pugi::xml_node AtlasDocumentWriter::appendAtlas(pugi::xml_node parent) { return parent.append_child("TextureAtlas"); }

pugi::xml_node AtlasDocumentWriter::appendSubTexture(pugi::xml_node atlas, const SubTextureVO& region) {
    using X = ConverterXml;
    auto element = atlas.append_child("SubTexture");
    X::setText(element, "name", region.name);
    X::setInteger(element, "x", region.x);
    X::setInteger(element, "y", region.y);
    X::setInteger(element, "width", region.width);
    X::setInteger(element, "height", region.height);
    // Frame values are written even when they are 0, which the reader takes as no frame.
    X::setInteger(element, "frameX", region.frameX);
    X::setInteger(element, "frameY", region.frameY);
    X::setInteger(element, "frameWidth", region.frameWidth);
    X::setInteger(element, "frameHeight", region.frameHeight);
    return element;
}

void AtlasDocumentWriter::setImagePath(pugi::xml_node atlas, int32_t index) {
    ConverterXml::setText(atlas, "imagePath", ConverterFileNames::atlasImagePath(index));
}

}  // namespace quintavo
