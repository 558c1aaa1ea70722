/*
 * Turns parsed atlas and font descriptions into display objects over an image that already exists.
 * Each kind has a text entry, which parses and then hands a value object to the matching make
 * function, so callers with a parsed description can start there. A failure of the whole gives
 * nullptr, while a refused region or glyph costs only itself.
 */
#include "engine/gpu/utils/gpu_converter/importer/DocumentTextures.hpp"

#include <optional>
#include <stdexcept>

#include "engine/gpu/utils/gpu_converter/AtlasDocumentReader.hpp"
#include "engine/gpu/utils/gpu_converter/ConfigDocumentReader.hpp"
#include "engine/gpu/utils/gpu_converter/ConverterXml.hpp"
#include "errors/KelvornError.hpp"
#include "loggers/LoggerFactory.hpp"

namespace quintavo {

namespace {

using platform::Rectangle;

std::shared_ptr<ILogger> logger() {
    return LoggerFactory::getLogger("DocumentTextures");
}

// Document coordinates are whole pixels, while the display classes take float rectangles.
Rectangle toRectangle(int32_t x, int32_t y, int32_t width, int32_t height) {
    return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(width),
            static_cast<float>(height)};
}

}  // namespace

DocumentTextures::DocumentTextures() {
    throw KelvornError(KelvornError::DONT_INSTANCIATE);
}

// The text is read before the image is looked at, so a text that is no atlas returns nullptr
// without the missing-image message.
std::unique_ptr<platform::TextureAtlas> DocumentTextures::atlasFromXml(
    std::shared_ptr<platform::Texture> image, const std::string& text) {
    const auto atlas = AtlasDocumentReader::read(text);
    return atlas ? makeAtlas(std::move(image), *atlas) : nullptr;
}

// The atlas description is only read here; its image path serves the log messages, and the pixels
// come from the given texture.
std::unique_ptr<platform::TextureAtlas> DocumentTextures::makeAtlas(std::shared_ptr<platform::Texture> image,
                                                                    const AtlasVO& atlas) {
    if (!image) {
        logger()->error("The atlas '" + atlas.imagePath + "' has no image");
        return nullptr;
    }
    auto result = std::make_unique<platform::TextureAtlas>(std::move(image));
    for (const SubTextureVO& region : atlas.subTextures) {
        // Stays empty for a region without a frame, which is how addRegion is told that there is
        // none.
        std::optional<Rectangle> frame;
        if (region.hasFrame())
            frame = toRectangle(region.frameX, region.frameY, region.frameWidth, region.frameHeight);
        // The try sits inside the loop so that one refusal does not end it: of three regions with
        // a bad second one, the atlas keeps the first and third.
        try {
            result->addRegion(region.name, toRectangle(region.x, region.y, region.width, region.height),
                              frame);
        } catch (const std::invalid_argument& e) {
            logger()->error("The region '" + region.name + "' of the atlas '" + atlas.imagePath +
                            "' is dropped: " + e.what());
        }
    }
    return result;
}

// Three checks run in order: the text must parse, its root must be `font` itself and not merely
// contain one, and the element must read as a font. The first to fail ends the call before the
// sheet is used.
std::shared_ptr<platform::BitmapFont> DocumentTextures::fontFromXml(std::shared_ptr<platform::Texture> sheet,
                                                                    const std::string& text) {
    const auto log = logger();
    pugi::xml_document document;
    if (!ConverterXml::parse(text, document, *log, "the font description")) return nullptr;
    if (!ConverterXml::isRootNamed(document.document_element(), "font", *log, "the font description"))
        return nullptr;
    const auto font = ConfigDocumentReader::readFont(document.document_element());
    return font ? makeFont(std::move(sheet), *font) : nullptr;
}

std::shared_ptr<platform::BitmapFont> DocumentTextures::makeFont(std::shared_ptr<platform::Texture> sheet,
                                                                 const FontVO& font) {
    std::shared_ptr<platform::BitmapFont> result;
    // Without the font object there is nothing to add glyphs to, so a refusal here ends the call,
    // unlike the one in the loop below.
    try {
        result = platform::BitmapFont::create(std::move(sheet), font.face, static_cast<float>(font.size),
                                              static_cast<float>(font.lineHeight));
    } catch (const std::invalid_argument& e) {
        logger()->error("The font '" + font.face + "' is not made: " + e.what());
        return nullptr;
    }
    for (const FontVO::CharVO& glyph : font.chars) {
        // A refused glyph is skipped and the font is still returned, even if no glyph at all was
        // accepted.
        try {
            result->addChar(static_cast<uint32_t>(glyph.id),
                            toRectangle(glyph.x, glyph.y, glyph.width, glyph.height),
                            static_cast<float>(glyph.xoffset), static_cast<float>(glyph.yoffset),
                            static_cast<float>(glyph.xadvance));
        } catch (const std::invalid_argument& e) {
            logger()->error("A glyph of the font '" + font.face + "' is dropped: " + e.what());
        }
    }
    return result;
}

}  // namespace quintavo
