#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "engine/gpu/utils/gpu_converter/importer/DocumentTextures.hpp"
#include "platform/display/BitmapFont.hpp"
#include "platform/display/TextField.hpp"
#include "platform/display/DisplayScene.hpp"
#include "platform/image/PngCodec.hpp"
#include "support/RecordedLogging.hpp"
#include "support/TraceCapture.hpp"

namespace quintavo::platform::test {
namespace {

// The fixture font "tiny_8": size and line height 8; "A" 3 x 6 advancing 4, "B" 4 x 6 advancing
// 5, the space advancing 2, "." a single pixel 5 below the line's top, advancing 2.
class TextFieldTest : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string folder = std::string(QUINTAVO_TEST_FIXTURES) + "/display/";
        std::ifstream in(folder + "tiny_font.xml");
        std::stringstream xml;
        xml << in.rdbuf();
        font = quintavo::DocumentTextures::fontFromXml(
            Texture::fromBitmap(scene.context, PngCodec::read(folder + "tiny_font.png")), xml.str());
        ASSERT_NE(font, nullptr);
        TextField::registerBitmapFont(font);
    }
    void TearDown() override { TextField::unregisterBitmapFont("tiny_8"); }

    std::shared_ptr<TextField> field(float width, float height, const std::string& text,
                                     HAlign h = HAlign::Left, VAlign v = VAlign::Top) {
        auto f = TextField::create(width, height, text, "tiny_8");
        f->setHAlign(h);
        f->setVAlign(v);
        return f;
    }

    quintavo::test::RecordedLogging logging;
    DisplayScene scene{32, 16};
    std::shared_ptr<BitmapFont> font;
};

TEST_F(TextFieldTest, FontDescriptionIsRead) {
    EXPECT_EQ(font->name(), "tiny_8");
    EXPECT_EQ(font->size(), 8);
    EXPECT_EQ(font->lineHeight(), 8);
    EXPECT_EQ(font->numChars(), 4u);
    ASSERT_NE(font->getChar('B'), nullptr);
    EXPECT_EQ(font->getChar('B')->texture->region(), (Rectangle{4, 0, 4, 6}));
    EXPECT_EQ(font->getChar('.')->yOffset, 5);
    EXPECT_EQ(font->getChar('Z'), nullptr);
    EXPECT_EQ(TextField::getBitmapFont("tiny_8"), font);
}

TEST_F(TextFieldTest, AlignmentPlacesTheTextInsideTheField) {
    // "AB": glyphs cover x 0..8, the pen ends at 9; one line of 8.
    struct Case {
        HAlign h;
        VAlign v;
        Rectangle bounds;
    };
    for (const Case& c : {Case{HAlign::Left, VAlign::Top, {0, 0, 8, 6}}, Case{HAlign::Center, VAlign::Center, {5.5f, 6, 8, 6}},
                          Case{HAlign::Right, VAlign::Bottom, {11, 12, 8, 6}}}) {
        auto f = field(20, 20, "AB", c.h, c.v);
        EXPECT_EQ(f->textBounds(), c.bounds) << static_cast<int>(c.h);
        EXPECT_EQ(f->getBounds(f.get()), (Rectangle{0, 0, 20, 20})) << "the field's own box";
    }
}

TEST_F(TextFieldTest, LinesBreakAtLineBreaksAndWrapAtSpaces) {
    struct Case {
        const char* text;
        float width;
        float height;
        int lines;
        Rectangle bounds;
    };
    const Case cases[] = {
        {"AB AB", 10, 100, 2, {0, 0, 8, 14}},    // the second word moves down, the space is dropped
        {"AB AB", 16, 100, 2, {0, 0, 8, 14}},    // the whole word moves, not just the letter past the edge
        {"AB AB", 20, 100, 1, {0, 0, 19, 6}},    // fits
        {"AAAA", 6, 100, 4, {0, 0, 3, 30}},      // a word wider than the line breaks between letters
        {"A\nB", 100, 100, 2, {0, 0, 4, 14}},    // "\n" always breaks
        {"A\r\nB", 100, 100, 2, {0, 0, 4, 14}},  // so does a Windows line end, once
        {"A\nA\nA", 100, 12, 1, {0, 0, 3, 6}},   // lines below the field are left out
        {"A\nA", 100, 4, 1, {0, 0, 3, 6}},       // but never the first
        {"A.", 100, 100, 1, {0, 0, 5, 6}},       // "." sits 5 below the line's top
        {"", 100, 100, 0, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        auto f = field(c.width, c.height, c.text);
        EXPECT_EQ(f->numLines(), c.lines) << c.text;
        EXPECT_EQ(f->textBounds(), c.bounds) << c.text;
    }
}

TEST_F(TextFieldTest, AutoSizedFieldsFollowTheirText) {
    auto wide = field(5, 20, "AB AB", HAlign::Right);
    wide->setAutoSize(TextFieldAutoSize::Horizontal);
    EXPECT_EQ(wide->numLines(), 1);
    EXPECT_EQ(wide->width(), 20);  // the pen's end after the last "B"
    EXPECT_EQ(wide->height(), 20);
    EXPECT_EQ(wide->textBounds().x, 0) << "aligned left when growing sideways";

    auto tall = field(10, 3, "AB AB", HAlign::Center, VAlign::Bottom);
    tall->setAutoSize(TextFieldAutoSize::Vertical);
    EXPECT_EQ(tall->height(), 16);
    EXPECT_EQ(tall->textBounds(), (Rectangle{0.5f, 0, 8, 14})) << "centred across, at the top";

    auto both = field(1, 1, "A\nAB");
    both->setAutoSize(TextFieldAutoSize::BothDirections);
    EXPECT_EQ(both->width(), 9);
    EXPECT_EQ(both->height(), 16);
    both->setText("A");
    EXPECT_EQ(both->width(), 4);
}

TEST_F(TextFieldTest, FontSizeScalesTheGlyphs) {
    auto f = field(100, 100, "AB");
    f->setFontSize(16);
    EXPECT_EQ(f->textBounds(), (Rectangle{0, 0, 16, 12}));
    f->setFontSize(0);  // the font's own size
    EXPECT_EQ(f->textBounds(), (Rectangle{0, 0, 8, 6}));
}

TEST_F(TextFieldTest, CharactersMissingFromTheFontAreLeftOutAndReported) {
    quintavo::test::TraceCapture trace;
    auto f = field(100, 100, "A\xC3\xA9" "B");  // "AéB"
    EXPECT_EQ(f->textBounds(), (Rectangle{0, 0, 8, 6}));
    ASSERT_EQ(trace.lines.size(), 1u);
    EXPECT_NE(trace.lines[0].find("tiny_8"), std::string::npos);
}

TEST_F(TextFieldTest, TextIsReadAsUtf8AndMatchedByUtf16Units) {
    // "é" (U+00E9) and "€" (U+20AC) as glyphs of their own; "𝄞" (U+1D11E) is two units.
    auto wide = BitmapFont::create(font->texture(), "wide", 8);
    wide->addChar(233, {0, 0, 3, 6}, 0, 0, 10);
    wide->addChar(8364, {0, 0, 3, 6}, 0, 0, 20);
    wide->addChar(55348, {0, 0, 1, 1}, 0, 0, 100);
    wide->addChar(56606, {0, 0, 1, 1}, 0, 0, 1000);
    TextField::registerBitmapFont(wide);
    auto f = TextField::create(10000, 100, "\xC3\xA9\xE2\x82\xAC\xF0\x9D\x84\x9E", "wide");
    f->setHAlign(HAlign::Left);
    f->setAutoSize(TextFieldAutoSize::Horizontal);
    EXPECT_EQ(f->width(), 1130);

    // Each byte that begins no well-formed sequence is one U+FFFD; an overlong form never passes
    // for the character it imitates.
    wide->addChar('A', {0, 0, 3, 6}, 0, 0, 10);
    wide->addChar(0xFFFD, {0, 0, 3, 6}, 0, 0, 100);
    const struct {
        const char* text;
        float width;
    } cases[] = {{"A", 10}, {"\xC1\x81", 200}, {"\xE0\x81\x81", 300}, {"\xED\xA0\x80", 300},
                 {"\xF4\x90\x80\x80", 400}, {"A\xE2\x82" "A", 220}, {"\x80" "A", 110}};
    for (const auto& c : cases) {
        f->setText(c.text);
        EXPECT_EQ(f->width(), c.width) << ::testing::PrintToString(std::string(c.text));
    }
    TextField::unregisterBitmapFont("wide");
}

TEST_F(TextFieldTest, DrawsTintedGlyphsWithTheFontRegisteredWhenItIsDrawn) {
    auto f = TextField::create(30, 10, "AB.", "later", 8, 0xFF0000);
    f->setHAlign(HAlign::Left);
    f->setVAlign(VAlign::Top);
    f->setPosition(2, 2);
    scene.stage->addChild(f);
    EXPECT_EQ(scene.render(), 0) << "no font of that name yet";

    TextField::registerBitmapFont(font, "later");
    EXPECT_EQ(scene.render(), 1);
    scene.saveScreenshot("text");
    EXPECT_EQ(scene.rgb(2, 2), 0xFF0000u);   // A
    EXPECT_EQ(scene.rgb(5, 2), 0x000000u);   // between A and B
    EXPECT_EQ(scene.rgb(9, 7), 0xFF0000u);   // B's bottom-right pixel
    EXPECT_EQ(scene.rgb(11, 7), 0xFF0000u);  // the dot
    EXPECT_EQ(scene.rgb(11, 2), 0x000000u);

    TextField::unregisterBitmapFont("later");
    EXPECT_EQ(scene.render(), 0);
}

}  // namespace
}  // namespace quintavo::platform::test
