/*
 * Covers both directions of the atlas document: AtlasDocumentWriter turns regions into
 * TextureAtlas XML, step by step on a pugi document or in one call from an AtlasVO, and
 * AtlasDocumentReader turns the text back into an AtlasVO. The step-by-step route adds the regions
 * first and names the image afterwards. The reader gives nothing for a text with no usable root,
 * but keeps the rest when single regions are bad, and logs both.
 */
#include <gtest/gtest.h>

#include <string>

#include "ConverterLogFixture.hpp"
#include "engine/gpu/utils/gpu_converter/AtlasDocumentReader.hpp"
#include "engine/gpu/utils/gpu_converter/AtlasDocumentWriter.hpp"
#include "engine/gpu/utils/gpu_converter/ConverterXml.hpp"

namespace quintavo {
namespace {

class AtlasDocumentTest : public test::ConverterLogFixture {};

// The first frame of a clip is the union box itself; the second, narrower one is placed inside it.
const SubTextureVO CLIP_FRAME_0{"bubbles000", 2, 2, 30, 10, 0, 0, 30, 10};
// The box is 30 wide and this frame 10; frameX = -20 places it 20 from the left edge, so it ends
// at 20 + 10 = 30.
const SubTextureVO CLIP_FRAME_1{"bubbles001", 34, 2, 10, 10, -20, 0, 30, 10};

TEST_F(AtlasDocumentTest, RegionsAreWrittenInPackingOrderAndNamedByTheirImageWhenStored) {
    pugi::xml_document document;
    auto atlas = AtlasDocumentWriter::appendAtlas(document);
    AtlasDocumentWriter::appendSubTexture(atlas, CLIP_FRAME_0);
    AtlasDocumentWriter::appendSubTexture(atlas, CLIP_FRAME_1);
    const std::string regions =
        R"(<SubTexture name="bubbles000" x="2" y="2" width="30" height="10" frameX="0" frameY="0" frameWidth="30")"
        R"( frameHeight="10"/>)"
        R"(<SubTexture name="bubbles001" x="34" y="2" width="10" height="10" frameX="-20" frameY="0" frameWidth="30")"
        R"( frameHeight="10"/>)";
    EXPECT_EQ(ConverterXml::toText(document), "<TextureAtlas>" + regions + "</TextureAtlas>");

    AtlasDocumentWriter::setImagePath(atlas, 7);
    AtlasDocumentWriter::setImagePath(atlas, 0);  // a second store names it again, once
    EXPECT_EQ(ConverterXml::toText(document), R"(<TextureAtlas imagePath="atlas0.png">)" + regions + "</TextureAtlas>");
    // The one-call route must produce the same text as the steps above.
    EXPECT_EQ(AtlasDocumentWriter::toText({"atlas0.png", {CLIP_FRAME_0, CLIP_FRAME_1}}), ConverterXml::toText(document));
}

TEST_F(AtlasDocumentTest, AnEmptyAtlasIsOneEmptyElement) {
    EXPECT_EQ(AtlasDocumentWriter::toText({}), "<TextureAtlas/>");
}

TEST_F(AtlasDocumentTest, ReadsBackWhatTheWriterWrote) {
    const AtlasVO atlas{"atlas3.png", {CLIP_FRAME_0, CLIP_FRAME_1, {"font_Q_10", 2, 14, 60, 20, 0, 0, 60, 20}}};
    const auto back = AtlasDocumentReader::read(AtlasDocumentWriter::toText(atlas));
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, atlas);
    // The asset id is the image path without its .png ending.
    EXPECT_EQ(back->imageAssetId(), "atlas3");
    EXPECT_TRUE(logging.lines().empty());
}

TEST_F(AtlasDocumentTest, TextsThatAreNoAtlasDocumentGiveNothing) {
    struct Case {
        const char* text;
        const char* logged;
    };
    // The first three texts fail in the XML parser; the last one parses and fails on the name of
    // its root. For the PNG bytes only the general message is compared, with no parser reason
    // after it.
    const Case cases[] = {
        {"", "[AtlasDocumentReader] [ERROR] Unable to read the atlas document: No document element found"},
        {"<TextureAtlas><SubTexture></TextureAtlas>", "Unable to read the atlas document: Start-end tags mismatch"},
        {"\x89PNG\r\n", "Unable to read the atlas document"},
        {"<config/>", "The root of the atlas document is <config>, not <TextureAtlas>"},
    };
    for (const auto& c : cases) {
        logging.lines().clear();
        EXPECT_FALSE(AtlasDocumentReader::read(std::string(c.text)).has_value()) << c.text;
        EXPECT_TRUE(logged(c.logged)) << c.text << "\n" << ::testing::PrintToString(logging.lines());
    }
}

TEST_F(AtlasDocumentTest, UnusableRegionsAreDroppedAndTheOthersKept) {
    const std::string text =
        R"(<TextureAtlas imagePath="atlas0.png">)"
        R"(<SubTexture x="0" y="0" width="4" height="4"/>)"
        R"(<SubTexture name="noWidth" x="0" y="0" height="4"/>)"
        R"(<SubTexture name="half" x="1.5" y="0" width="4" height="4"/>)"
        R"(<SubTexture name="negative" x="0" y="0" width="4" height="-4"/>)"
        R"(<SubTexture name="kept" x="2" y="3" width="4" height="5" frameX="oops"/>)"
        R"(<SubTexture name="bare" x="9" y="9" width="1" height="1"/>)"
        R"(</TextureAtlas>)";
    const auto atlas = AtlasDocumentReader::read(text);
    ASSERT_TRUE(atlas.has_value());
    // Of six regions, the first four go: no name, no width, x = 1.5 and height -4. The bad frameX
    // of "kept" does not cost it its place, since that attribute falls back to 0, unlike the
    // position and size.
    ASSERT_EQ(atlas->subTextures.size(), 2u);
    EXPECT_EQ(atlas->subTextures[0], (SubTextureVO{"kept", 2, 3, 4, 5, 0, 0, 0, 0}));
    // All four frame values are 0 when none are given, and hasFrame() is then false.
    EXPECT_FALSE(atlas->subTextures[1].hasFrame());
    EXPECT_TRUE(CLIP_FRAME_1.hasFrame());
    EXPECT_TRUE(logged("A SubTexture without a name is dropped: <SubTexture x=\"0\""));
    EXPECT_TRUE(logged("Attribute 'width' of <SubTexture> is missing"));
    EXPECT_TRUE(logged("Attribute 'x' of <SubTexture> is not an integer: '1.5'"));
    EXPECT_TRUE(logged("A SubTexture with a negative size is dropped: <SubTexture name=\"negative\""));
    EXPECT_TRUE(logged("Attribute 'frameX' of <SubTexture> is not an integer: 'oops'"));
}

TEST_F(AtlasDocumentTest, AnAtlasWithoutImagePathIsLogged) {
    const auto atlas = AtlasDocumentReader::read(std::string("<TextureAtlas/>"));
    // A missing image path is logged but does not make the document unreadable.
    ASSERT_TRUE(atlas.has_value());
    EXPECT_EQ(atlas->imagePath, "");
    EXPECT_TRUE(logged("The atlas document has no imagePath"));
}

}  // namespace
}  // namespace quintavo
