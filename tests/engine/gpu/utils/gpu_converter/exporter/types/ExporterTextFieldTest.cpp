/*
 * Turns text fields into bitmap fonts and checks both results: the sheet textures that are
 * returned and the font descriptions written under the config element. A test calls field() for
 * each text, then build(), which passes all collected exporters on together, and fonts() reads the
 * descriptions back from the XML. Sheets and descriptions have to agree, so several tests read
 * glyph cells from the description and look up their pixels on the sheet. A test that builds again
 * removes the old fonts element first, because fonts() reads the first one it finds.
 */
#include "engine/gpu/utils/gpu_converter/exporter/types/ExporterTextField.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "../ExportFixtures.hpp"
#include "engine/gpu/utils/gpu_converter/ConfigDocumentReader.hpp"

namespace quintavo::test {
namespace {

using platform::ArtBitmap;
using platform::ArtTextField;
using platform::ArtTextFormat;

// `config` is only a handle into `document`, which owns the nodes and has to live as long as the
// handle is used.
class BitmapFonts : public ConverterLogFixture {
protected:
    void SetUp() override {
        ConverterLogFixture::SetUp();
        registerGameFonts();
        config = document.append_child("config");
    }

    // A text field of the given text and format, exported the way the walk does it.
    std::shared_ptr<ExporterTextField> field(const std::string& text, double size, double scaleX = 1,
                                             double scaleY = 1, bool multiline = false,
                                             const std::string& font = "Quicksand") {
        auto node = ArtTextField::create();
        node->setDefaultTextFormat(ArtTextFormat{font, size, 0x336699, "center"});
        node->setMultiline(multiline);
        node->setText(text);
        // The cast is unchecked and relies on the factory returning an ExporterTextField for
        // "textfield".
        auto exporter = std::static_pointer_cast<ExporterTextField>(ExporterFactory::create("textfield", 30));
        exporter->exportNode(*node, "f", std::nullopt, scaleX, scaleY);
        // Keeps the exporter alive for build(), which passes raw pointers in the order the fields
        // were made.
        fields.push_back(exporter);
        return exporter;
    }

    std::vector<std::unique_ptr<TextureItem>> build(double scaleX = 1, double scaleY = 1,
                                                    int maxTextureSize = AtlasSizeSearch::DEFAULT_MAX_TEXTURE_SIZE) {
        std::vector<ExporterTextField*> list;
        for (const auto& f : fields) list.push_back(f.get());
        return ExporterTextField::compactAndCreateTextures(config, list, scaleX, scaleY, 2, maxTextureSize);
    }

    std::vector<FontVO> fonts() const {
        std::vector<FontVO> read;
        for (auto font : config.child("fonts").children("font")) read.push_back(*ConfigDocumentReader::readFont(font));
        return read;
    }

    pugi::xml_document document;
    pugi::xml_node config;
    std::vector<std::shared_ptr<ExporterTextField>> fields;
};

// Keeps the order of the description, so the tests can check it: characters by first appearance,
// then the added space.
std::vector<int32_t> idsOf(const FontVO& font) {
    std::vector<int32_t> ids;
    for (const auto& glyph : font.chars) ids.push_back(glyph.id);
    return ids;
}

// True when a pixel of the glyph's cell is more than about half opaque; fainter traces do not
// count.
bool hasInk(const ArtBitmap& sheet, const FontVO::CharVO& glyph) {
    for (int y = glyph.y; y < glyph.y + glyph.height; ++y) {
        for (int x = glyph.x; x < glyph.x + glyph.width; ++x) {
            if ((sheet.pixel(x, y) >> 24) > 128) return true;
        }
    }
    return false;
}

// Sizes are cut to whole points, not rounded: 20.7 joins the group of 20 and would otherwise
// become 21. The shared B is listed once, so the four characters are A, B, C and the space.
TEST_F(BitmapFonts, OneFontPerNameAndWholePointSizeWithEveryCharacterOnce) {
    field("AB", 20.7);
    field("BC", 20);
    field("AB", 30);
    auto sheets = build();
    const auto described = fonts();
    ASSERT_EQ(described.size(), 2u);
    EXPECT_EQ(described[0].face, "Quicksand_20");
    EXPECT_EQ(described[0].textureID, "font_Quicksand_20");
    EXPECT_EQ(described[0].size, 20);
    EXPECT_EQ(idsOf(described[0]), (std::vector<int32_t>{'A', 'B', 'C', ' '}));
    EXPECT_EQ(described[1].face, "Quicksand_30");
    EXPECT_EQ(idsOf(described[1]), (std::vector<int32_t>{'A', 'B', ' '}));
    EXPECT_EQ(config.child("fonts").child("font").child("chars").attribute("count").as_int(), 4);

    ASSERT_EQ(sheets.size(), 2u);
    for (size_t index = 0; index < sheets.size(); ++index) {
        const TextureItem& sheet = *sheets[index];
        EXPECT_EQ(sheet.textureName(), described[index].textureID);
        const int width = sheet.graphic()->width();
        const int height = sheet.graphic()->height();
        EXPECT_EQ(sheet.frameRect(), (PackRect{0, 0, width, height}));
        // A power of two has a single bit set, so n & (n - 1) is 0: 128 & 127 is 0, while 96 & 95
        // is 64.
        EXPECT_TRUE((width & (width - 1)) == 0 && (height & (height - 1)) == 0) << width << "x" << height;
    }
    EXPECT_TRUE(logged("[ExporterTextField] [DEBUG] Font name 'Quicksand', size '20', characters [A,B,C, ]."));
    EXPECT_TRUE(logged("Total time packing fonts "));
}

TEST_F(BitmapFonts, ASheetThatNoPaddedAtlasCouldHoldDescribesNoFont) {
    // An atlas of side S with a padding of 2 holds a sheet of at most S - 4: a sheet of exactly S
    // would be left out of every atlas while its font stayed described, and the field would draw nothing.
    field("ABCDEFGHIJKLMNOPQRSTUVWXYZ", 20);
    // The first build, under the default maximum, only serves to learn the sheet's own width S.
    const int side = build().at(0)->graphic()->width();

    config.remove_child("fonts");
    EXPECT_TRUE(build(1, 1, side).empty());
    EXPECT_TRUE(fonts().empty());

    config.remove_child("fonts");
    // With twice the side as maximum the padding has room again, and the same font is described.
    EXPECT_EQ(build(1, 1, side * 2).size(), 1u);
    EXPECT_EQ(fonts().size(), 1u);
}

TEST_F(BitmapFonts, AdvanceLineHeightAndCellsFollowTheDeviceScale) {
    struct Case {
        double scaleX, scaleY, advanceDelta;
        int lineHeight;
    };
    // The advance delta is -5 x scaleX rounded to 2 decimals, which moves a negative value
    // towards zero; the line height is 20 x scaleY rounded with halves upwards.
    for (const Case& c : {Case{1, 1, -4.99, 20}, Case{2, 2, -9.99, 40}, Case{1.5, 1.225, -7.49, 25}}) {
        SCOPED_TRACE(c.scaleX);
        // Drops the field of the previous scale, which would otherwise be packed again with this
        // one.
        fields.clear();
        config.remove_child("fonts");
        field("Wi 1", 20, c.scaleX, c.scaleY);
        auto sheets = build(c.scaleX, c.scaleY);
        const FontVO font = fonts().at(0);
        EXPECT_EQ(font.lineHeight, c.lineHeight);
        for (const auto& glyph : font.chars) {
            EXPECT_EQ(glyph.xadvance, static_cast<int>(std::floor(glyph.width + c.advanceDelta + 0.5))) << glyph.id;
            EXPECT_EQ(glyph.height, font.chars[0].height) << "every cell is one line high";
        }
        // A missing character counts as 0 wide, so a font without 'W' fails the comparison below.
        const auto width = [&](char ch) {
            for (const auto& glyph : font.chars) {
                if (glyph.id == ch) return glyph.width;
            }
            return 0;
        };
        EXPECT_GT(width('W'), width('i'));
    }
}

TEST_F(BitmapFonts, GlyphsAreWhiteInkAtTheirPlaceOnTheSheet) {
    field("Hg .", 24, 1.5, 1.5);
    auto sheets = build(1.5, 1.5);
    const FontVO font = fonts().at(0);
    const ArtBitmap& sheet = *sheets.at(0)->graphic();
    // One flag per sheet pixel, row by row, marking what belongs to a glyph cell. The last loop
    // requires every other pixel to be fully transparent.
    std::vector<bool> covered(static_cast<size_t>(sheet.width() * sheet.height()));
    for (const auto& glyph : font.chars) {
        // The space has a cell like other characters but must stay without ink.
        EXPECT_EQ(hasInk(sheet, glyph), glyph.id != ' ') << glyph.id;
        for (int y = glyph.y; y < glyph.y + glyph.height; ++y) {
            for (int x = glyph.x; x < glyph.x + glyph.width; ++x) {
                covered[static_cast<size_t>(y * sheet.width() + x)] = true;
                const uint32_t pixel = sheet.pixel(x, y);
                // Colour is checked on nearly opaque pixels only. The field's own format is
                // 0x336699, so white shows that the text colour does not reach the sheet.
                if ((pixel >> 24) > 200) {
                    EXPECT_EQ(pixel & 0xFFFFFF, 0xFFFFFFu) << "glyph " << glyph.id;
                }
            }
        }
    }
    for (int y = 0; y < sheet.height(); ++y) {
        for (int x = 0; x < sheet.width(); ++x) {
            if (!covered[static_cast<size_t>(y * sheet.width() + x)]) {
                ASSERT_EQ(sheet.pixel(x, y) >> 24, 0u) << x << "," << y;
            }
        }
    }
    keepPicture(sheet.toBitmap(), "font-sheet");
}

TEST_F(BitmapFonts, GlyphLooksLikeTheRuntimesDrawingOfTheSameText) {
    field("g", 40, 1.5, 1.5);
    auto sheets = build(1.5, 1.5);
    const FontVO font = fonts().at(0);
    const FontVO::CharVO glyph = font.chars.at(0);

    // The same character drawn by the art runtime (librsvg) through the same cut.
    auto reference = ArtTextField::create();
    reference->setDefaultTextFormat(ArtTextFormat{"Quicksand", 40, 0xFFFFFF, "left"});
    reference->setAutoSize(platform::ArtAutoSize::Left);
    reference->setText("g");
    ExporterHelpers::scaleObj(*reference, 1.5, 1.5);
    auto cut = ExporterHelpers::createBoundsAndMatrixForCut(*reference, false);
    // The cut is narrowed to the text width plus 5, scaled and rounded up: a text 20 wide gives 25
    // x 1.5 = 37.5, so at most 38 pixels. The glyph cell must have the same size.
    cut.rect.width = std::min(cut.rect.width, std::ceil((reference->textWidth() + 5) * 1.5));
    auto drawn = ExporterHelpers::createBmpData(*reference, cut.rect, cut.matrix);
    // Fatal checks, because the loop below reads both pictures with the same x and y.
    ASSERT_EQ(drawn->width(), glyph.width);
    ASSERT_EQ(drawn->height(), glyph.height);

    const ArtBitmap& sheet = *sheets.at(0)->graphic();
    int worst = 0;
    int64_t inkDrawn = 0;
    for (int y = 0; y < glyph.height; ++y) {
        for (int x = 0; x < glyph.width; ++x) {
            const int expected = static_cast<int>(drawn->pixel(x, y) >> 24);
            const int actual = static_cast<int>(sheet.pixel(glyph.x + x, glyph.y + y) >> 24);
            worst = std::max(worst, std::abs(expected - actual));
            inkDrawn += expected;
        }
    }
    // Asks for at least the ink of 50 opaque pixels, so that two blank pictures cannot pass as
    // equal.
    EXPECT_GT(inkDrawn, 255 * 50);
    // Alpha may differ by up to 24 of 255 at any pixel, which allows for different edge smoothing
    // but not for a shifted glyph.
    EXPECT_LE(worst, 24) << "the glyph is laid out where the runtime lays out the text";
}

TEST_F(BitmapFonts, LineBreakIsACharacterWithAGlyphOfItsOwn) {
    field("a\nb", 16, 1, 1, true);
    build();
    EXPECT_EQ(idsOf(fonts().at(0)), (std::vector<int32_t>{'a', '\n', 'b', ' '}));
}

// Building the sheets must leave the source field as it was. The alignment and x are changed after
// the export, so the values to be restored are not merely those field() set up.
TEST_F(BitmapFonts, TheDrawingFieldIsRestored) {
    auto exporter = field("one\ntwo", 18, 2, 2, true);
    ArtTextField& node = *exporter->field();
    node.setAutoSize(platform::ArtAutoSize::Center);
    node.setX(7);
    // Copies taken before the build; references could follow the field's changes and make the
    // comparison meaningless.
    const auto text = node.text();
    const auto format = node.textFormat();
    const auto matrix = node.matrix();
    const double boxWidth = node.boxWidth();
    build(2, 2);
    EXPECT_EQ(node.text(), text);
    EXPECT_EQ(node.textFormat(), format);
    EXPECT_EQ(node.matrix(), matrix);
    EXPECT_EQ(node.autoSize(), platform::ArtAutoSize::Center);
    EXPECT_TRUE(node.multiline());
    EXPECT_DOUBLE_EQ(node.boxWidth(), boxWidth);
}

// Ten letters and the added space give the 11 rectangles named in the log. The failure is logged
// and costs only this group: the 12 point font still gets its sheet and description.
TEST_F(BitmapFonts, AGroupThatFitsNoSheetIsLeftOutAndTheOthersStay) {
    field("ABCDEFGHIJ", 700);
    field("ok", 12);
    auto sheets = build();
    const auto described = fonts();
    ASSERT_EQ(described.size(), 1u);
    EXPECT_EQ(described[0].face, "Quicksand_12");
    ASSERT_EQ(sheets.size(), 1u);
    EXPECT_EQ(sheets[0]->textureName(), "font_Quicksand_12");
    EXPECT_TRUE(logged("[ExporterTextField] [WARNING] Unable to pack font textures!!!"));
    EXPECT_TRUE(logged("correct =false , numRects 11, area WH 2048x2048"));
}

// The fonts element is written even when there is nothing to describe.
TEST_F(BitmapFonts, NoTextFieldsGiveAnEmptyFontsElement) {
    EXPECT_TRUE(build().empty());
    EXPECT_EQ(ConverterXml::toText(config), "<config><fonts/></config>");
}

}  // namespace
}  // namespace quintavo::test
