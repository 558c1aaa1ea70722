/*
 * Turns atlas XML into a record in two stages: the text overload parses and hands the root element
 * to the node overload, which collects the regions. A wrong document yields nothing, while a bad
 * region costs only itself. All functions are static, so the logger is fetched by name on each
 * read instead of being kept.
 */
#include "engine/gpu/utils/gpu_converter/AtlasDocumentReader.hpp"

#include <memory>

#include "engine/gpu/utils/gpu_converter/ConverterXml.hpp"
#include "errors/KelvornError.hpp"
#include "loggers/LoggerFactory.hpp"

namespace quintavo {

namespace {

using X = ConverterXml;

std::shared_ptr<ILogger> logger() { return LoggerFactory::getLogger("AtlasDocumentReader"); }

std::optional<SubTextureVO> readRegion(const pugi::xml_node& node, ILogger& log) {
    // Logs the reason with the node's own text and returns the empty result, so each check can
    // reject in one statement.
    const auto dropped = [&](const std::string& why) {
        log.error("A SubTexture " + why + " is dropped: " + X::toText(node));
        return std::nullopt;
    };
    if (!X::has(node, "name")) return dropped("without a name");
    // All four values are read before any is tested, so one pass looks at every required attribute
    // and does not stop at the first bad one.
    const auto x = X::readRequiredInteger(node, "x", log);
    const auto y = X::readRequiredInteger(node, "y", log);
    const auto width = X::readRequiredInteger(node, "width", log);
    const auto height = X::readRequiredInteger(node, "height", log);
    if (!x || !y || !width || !height) return dropped("without its place and size");
    // Zero is accepted: a width of 0 passes and -1 is dropped.
    if (*width < 0 || *height < 0) return dropped("with a negative size");
    SubTextureVO region;
    region.name = X::readText(node, "name");
    region.x = *x;
    region.y = *y;
    region.width = *width;
    region.height = *height;
    region.frameX = X::readInteger(node, "frameX", log);
    region.frameY = X::readInteger(node, "frameY", log);
    region.frameWidth = X::readInteger(node, "frameWidth", log);
    region.frameHeight = X::readInteger(node, "frameHeight", log);
    return region;
}

}  // namespace

AtlasDocumentReader::AtlasDocumentReader() { throw KelvornError(KelvornError::DONT_INSTANCIATE); }

std::optional<AtlasVO> AtlasDocumentReader::read(const std::string& text) {
    pugi::xml_document document;
    if (!X::parse(text, document, *logger(), "the atlas document")) return std::nullopt;
    // The parsed document is local, so the record has to be built before this function returns.
    return read(document.document_element());
}

std::optional<AtlasVO> AtlasDocumentReader::read(const pugi::xml_node& atlas) {
    const auto log = logger();
    if (!X::isRootNamed(atlas, "TextureAtlas", *log, "the atlas document")) return std::nullopt;
    AtlasVO record;
    // A missing image path is only logged; the regions are still read.
    if (!X::has(atlas, "imagePath")) log->error("The atlas document has no imagePath");
    record.imagePath = X::readText(atlas, "imagePath");
    for (const auto& node : atlas.children("SubTexture")) {
        // Kept regions stay in document order, but a dropped one shifts those after it, so an
        // index here need not match the position in the XML.
        if (auto region = readRegion(node, *log)) record.subTextures.push_back(std::move(*region));
    }
    return record;
}

}  // namespace quintavo
