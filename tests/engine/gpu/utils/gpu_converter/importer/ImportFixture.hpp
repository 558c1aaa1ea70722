/*
 * Gives importer tests a painted atlas, registered fonts, a parsed configuration document and a
 * scene to draw in. SetUp loads the atlas before the fonts, because the fonts fetch their sheets
 * from the holder. Tests then call build or buildRoot, which borrow an importer from
 * ImporterFactory, run it on an element and hand it back. TearDown undoes what was reached through
 * static calls, the factory and the font registration, since tests in one process share it.
 */
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "../ConverterLogFixture.hpp"
#include "engine/gpu/utils/gpu_converter/AtlasDocumentReader.hpp"
#include "engine/gpu/utils/gpu_converter/ConfigDocumentReader.hpp"
#include "engine/gpu/utils/gpu_converter/importer/DocumentTextures.hpp"
#include "engine/gpu/utils/gpu_converter/importer/ITextureHolder.hpp"
#include "engine/gpu/utils/gpu_converter/importer/ImporterFactory.hpp"
#include "platform/display/DisplayScene.hpp"
#include "platform/display/TextField.hpp"
#include "platform/display/TextureAtlas.hpp"
#include "platform/image/PngCodec.hpp"

namespace quintavo::test {

// The textures of one atlas, as the app's asset manager lends them to the importers.
class AtlasTextureHolder final : public ITextureHolder {
public:
    // Takes sole ownership of the atlas, which must not be null: the lookups use it unchecked.
    explicit AtlasTextureHolder(std::unique_ptr<platform::TextureAtlas> atlas) : _atlas(std::move(atlas)) {}

    std::shared_ptr<platform::Texture> getTexture(const std::string& name) const override {
        return _atlas->getTexture(name);
    }
    // Appends to the list without clearing it. Declaring this override hides the other overloads
    // of the base class, so the using-declaration below has to bring them back.
    void getTextures(const std::string& prefix,
                     std::vector<std::shared_ptr<platform::Texture>>& into) const override {
        for (auto& texture : _atlas->getTextures(prefix)) into.push_back(std::move(texture));
    }
    using ITextureHolder::getTextures;

private:
    std::unique_ptr<platform::TextureAtlas> _atlas;
};

// A file that cannot be opened raises no error here and gives an empty text, so callers have to
// check what they parse from it.
inline std::string readFixture(const std::string& name) {
    std::ifstream in(std::string(QUINTAVO_TEST_FIXTURES) + "/" + name);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The module of tests/fixtures/import: its configuration document, and its atlas document over an
// atlas image painted here, one colour per region; the font sheet is the display tests' tiny font.
// The document's font is registered under its face, as the screens do.
class ImportFixture : public ConverterLogFixture {
protected:
    static constexpr uint32_t RED = 0xFFFF0000;
    static constexpr uint32_t GREEN = 0xFF00FF00;
    static constexpr uint32_t BLUE = 0xFF0000FF;
    static constexpr uint32_t YELLOW = 0xFFFFFF00;
    static constexpr uint32_t GREY = 0xFF808080;
    static constexpr uint32_t WHITE = 0xFFFFFFFF;
    static constexpr uint32_t MAGENTA = 0xFFFF00FF;
    static constexpr uint32_t CYAN = 0xFF00FFFF;

    void SetUp() override {
        ConverterLogFixture::SetUp();
        const auto atlas = AtlasDocumentReader::read(readFixture("import/atlas0.xml"));
        ASSERT_TRUE(atlas.has_value());
        // The same description paints the image and cuts the regions, so the pixels and the names
        // cannot drift apart. If an assertion in SetUp fails, gtest skips the test body but still
        // runs TearDown.
        holder = std::make_shared<AtlasTextureHolder>(
            DocumentTextures::makeAtlas(platform::Texture::fromBitmap(scene.context, paint(*atlas)), *atlas));
        ASSERT_TRUE(config.load_string(readFixture("import/configXml.xml").c_str()));
        const auto module = ConfigDocumentReader::read(config.document_element());
        ASSERT_TRUE(module.has_value());
        for (const FontVO& font : module->fonts) {
            platform::TextField::registerBitmapFont(
                DocumentTextures::makeFont(holder->getTexture(font.textureID), font));
        }
        // Tests that expect an empty log rely on this. front() is evaluated only when the
        // assertion fails, so never on an empty list.
        ASSERT_TRUE(logging.lines().empty()) << logging.lines().front();
    }

    void TearDown() override {
        ImporterFactory::destroy();
        // SetUp registers whatever fonts the document lists, but the name is written out here: a
        // font added to the document needs its own line.
        platform::TextField::unregisterBitmapFont("tiny_8");
        ConverterLogFixture::TearDown();
    }

    // Builds one element with an importer lent by the factory, as the screens do.
    std::shared_ptr<platform::DisplayObject> build(const pugi::xml_node& element) {
        auto importer = ImporterFactory::getImporter(element.attribute("type").value(), holder);
        if (!importer) return nullptr;
        importer->create(element);
        // The view is fetched before the importer is moved back to the factory, after which the
        // pointer here is empty.
        auto view = importer->view();
        ImporterFactory::returnImporter(std::move(importer));
        return view;
    }
    // The parsed document lives only until this call returns, so create() must have read
    // everything it needs by then.
    std::shared_ptr<platform::DisplayObject> build(const std::string& elementXml) {
        pugi::xml_document element;
        EXPECT_TRUE(element.load_string(elementXml.c_str())) << elementXml;
        return build(element.document_element());
    }
    std::shared_ptr<platform::DisplayObject> buildRoot(const std::string& name) {
        const pugi::xml_node element = ConfigDocumentReader::findRootChild(config.document_element(), name);
        // EXPECT, because the ASSERT macros can return only from void functions.
        EXPECT_TRUE(element) << name;
        return build(element);
    }

    // Declared before holder and so destroyed after it: the atlas texture is made with this
    // scene's context.
    platform::test::DisplayScene scene{96, 80};
    std::shared_ptr<AtlasTextureHolder> holder;
    pugi::xml_document config;

private:
    static platform::Bitmap paint(const AtlasVO& atlas) {
        const std::map<std::string, uint32_t> colours = {
            {"hud.play000", RED},       {"hud.bubbles000", GREEN},   {"hud.bubbles001", BLUE},
            {"hud.bubbles002", YELLOW}, {"hud.bubblesBig000", GREY}, {"dots.dot000", WHITE},
            {"stars.star000", MAGENTA}, {"stars.moon000", CYAN}};
        const platform::Bitmap font =
            platform::PngCodec::read(std::string(QUINTAVO_TEST_FIXTURES) + "/display/tiny_font.png");
        platform::Bitmap image(64, 32);
        for (const SubTextureVO& region : atlas.subTextures) {
            // A region without a colour in the table is taken for the font sheet and filled from
            // its top-left corner, so a new plain region needs an entry above.
            if (const auto colour = colours.find(region.name); colour != colours.end()) {
                image.fillRect(region.x, region.y, region.width, region.height, colour->second);
            } else {
                image.copyPixels(font, 0, 0, region.width, region.height, region.x, region.y);
            }
        }
        return image;
    }
};

}  // namespace quintavo::test
