/*
 * Feeds small atlas and font documents to DocumentTextures over one 16 x 8 image and checks what
 * is made, dropped and logged. A single region or glyph that does not fit is left out and the rest
 * is kept, while an atlas or font that is unusable as a whole gives null. Each refusal is checked
 * together with its log line.
 */
#include <gtest/gtest.h>

#include <string>

#include "../ConverterLogFixture.hpp"
#include "engine/gpu/utils/gpu_converter/importer/DocumentTextures.hpp"
#include "platform/display/DisplayScene.hpp"

namespace quintavo {
namespace {

class DocumentTexturesTest : public test::ConverterLogFixture {
protected:
    // Must stay above image, whose initialiser uses it: members are initialised in the order of
    // their declaration.
    platform::test::DisplayScene scene{4, 4};
    std::shared_ptr<platform::Texture> image = scene.solidTexture(16, 8, 0);
};

TEST_F(DocumentTexturesTest, AtlasRegionsOutsideTheImageAreDroppedAndTheOthersKept) {
    // The image is 16 wide. "inside" ends at 12 + 4 = 16, exactly on the edge, and is kept;
    // "across" ends at 14 + 4 = 18 and is dropped.
    const auto atlas = DocumentTextures::atlasFromXml(
        image,
        R"(<TextureAtlas imagePath="atlas0.png">)"
        R"(<SubTexture name="inside" x="12" y="4" width="4" height="4"/>)"
        R"(<SubTexture name="across" x="14" y="0" width="4" height="4"/>)"
        R"(<SubTexture name="framed" x="0" y="0" width="2" height="4" frameX="-1" frameY="0" frameWidth="4" frameHeight="4"/>)"
        R"(</TextureAtlas>)");
    ASSERT_NE(atlas, nullptr);
    EXPECT_EQ(atlas->numRegions(), 2u);
    EXPECT_EQ(atlas->getTexture("inside")->region(), (platform::Rectangle{12, 4, 4, 4}));
    EXPECT_EQ(atlas->getTexture("across"), nullptr);
    // The region is 2 wide, but a framed texture reports the width of its frame.
    EXPECT_EQ(atlas->getTexture("framed")->width(), 4);
    EXPECT_TRUE(
        logged("[DocumentTextures] [ERROR] The region 'across' of the atlas 'atlas0.png' is dropped: "
               "Texture region lies outside its parent texture"));
}

TEST_F(DocumentTexturesTest, NoAtlasWithoutAnImageOrADocument) {
    EXPECT_EQ(DocumentTextures::atlasFromXml(nullptr, R"(<TextureAtlas imagePath="atlas1.png"/>)"), nullptr);
    EXPECT_TRUE(logged("The atlas 'atlas1.png' has no image"));
    // The root is never closed, so the document fails to parse and the reader logs the error, not
    // DocumentTextures.
    EXPECT_EQ(DocumentTextures::atlasFromXml(image, "<TextureAtlas>"), nullptr);
    EXPECT_TRUE(logged("[AtlasDocumentReader] [ERROR] Unable to read the atlas document"));
}

TEST_F(DocumentTexturesTest, FontsTakeTheirFaceSizeAndGlyphsAndDropGlyphsOutsideTheSheet) {
    // Glyph 65 ends at 4 + 3 = 7, inside the sheet; glyph 66 ends at 15 + 3 = 18, beyond its width
    // of 16. The ids are character codes, 'A' and 'B' below.
    const auto font = DocumentTextures::fontFromXml(
        image,
        R"(<font textureID="font_Q_8">)"
        R"(<info face="Q_8" size="8"/><chars count="2">)"
        R"(<char page="0" xoffset="1" yoffset="2" id="65" x="4" y="0" width="3" height="6" xadvance="4"/>)"
        R"(<char page="0" xoffset="0" yoffset="0" id="66" x="15" y="0" width="3" height="6" xadvance="4"/>)"
        R"(</chars></font>)");
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font->name(), "Q_8");
    EXPECT_EQ(font->size(), 8);
    EXPECT_EQ(font->lineHeight(), 8) << "no line height given: the size";
    ASSERT_NE(font->getChar('A'), nullptr);
    EXPECT_EQ(font->getChar('A')->texture->region(), (platform::Rectangle{4, 0, 3, 6}));
    EXPECT_EQ(font->getChar('A')->xOffset, 1);
    EXPECT_EQ(font->getChar('A')->yOffset, 2);
    EXPECT_EQ(font->getChar('A')->xAdvance, 4);
    EXPECT_EQ(font->getChar('B'), nullptr);
    EXPECT_TRUE(
        logged("[DocumentTextures] [ERROR] A glyph of the font 'Q_8' is dropped: Font 'Q_8' glyph 66: "
               "Texture region lies outside its parent texture"));
}

TEST_F(DocumentTexturesTest, FontsThatCannotBeMadeGiveNothingAndAreLogged) {
    struct Case {
        std::shared_ptr<platform::Texture> sheet;
        const char* text;
        const char* logged;
    };
    const Case cases[] = {
        {image, R"(<font textureID="font_Z_0"><info face="Z_0" size="0"/></font>)",
         "The font 'Z_0' is not made: Font 'Z_0': size must be positive"},
        {nullptr, R"(<font textureID="font_Z_8"><info face="Z_8" size="8"/></font>)",
         "The font 'Z_8' is not made: A bitmap font needs its sheet texture"},
        {image, R"(<font><info face="Z_8" size="8"/></font>)",
         "A font without textureID or info face is dropped"},
        {image, R"(<fonts/>)", "The root of the font description is <fonts>, not <font>"},
        {image, R"(<font><info)", "Unable to read the font description"},
    };
    for (const Case& c : cases) {
        // Cleared for every case, or a line logged by an earlier one could satisfy the check.
        logging.lines().clear();
        EXPECT_EQ(DocumentTextures::fontFromXml(c.sheet, c.text), nullptr) << c.text;
        EXPECT_TRUE(logged(c.logged)) << c.text << "\n" << ::testing::PrintToString(logging.lines());
    }
}

}  // namespace
}  // namespace quintavo
