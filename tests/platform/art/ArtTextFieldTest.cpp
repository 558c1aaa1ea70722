/*
 * Exercises text fields read from the shared art fixtures and fields made by hand: the text and
 * format they take, how lines break, how an auto-sized box follows its text, and which format new
 * text gets. Fixture fields are reached in two steps, a symbol by name and then its named child.
 * The closing tests call ArtFonts directly, for its missing-family warning and for registering a
 * folder of font files.
 */
#include "platform/art/ArtTextField.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "ArtFixtures.hpp"
#include "platform/art/ArtFonts.hpp"

namespace quintavo::platform::test {
namespace {

TEST(ArtTextField, TakesItsFormatAndTextFromTheArt) {
    auto tf = child<ArtTextField>(symbol("label"), "tf");
    EXPECT_EQ(tf->text(), "Hi");
    const ArtTextFormat& format = tf->textFormat();
    EXPECT_EQ(format.font, "DejaVu Sans");
    EXPECT_EQ(format.size, 20);
    EXPECT_EQ(format.color, 0x112233u);
    EXPECT_EQ(format.align, "left");
    EXPECT_EQ(tf->autoSize(), ArtAutoSize::None);
    EXPECT_FALSE(tf->multiline());

    auto fields = symbol("fields");
    auto lines = child<ArtTextField>(fields, "lines");
    EXPECT_EQ(lines->text(), "one\ntwo");
    EXPECT_TRUE(lines->multiline());
    EXPECT_EQ(lines->textFormat().align, "right");
    EXPECT_EQ(lines->textFormat().font, "DejaVu Sans");  // inherited from the group
}

TEST(ArtTextField, MultiLineFieldsBreakLinesAndSingleLineFieldsDoNot) {
    auto fields = symbol("fields");
    auto lines = child<ArtTextField>(fields, "lines");
    auto single = child<ArtTextField>(fields, "single");
    EXPECT_EQ(lines->shownLines(), (std::vector<std::string>{"one", "two"}));
    EXPECT_EQ(single->shownLines(), (std::vector<std::string>{"onetwo"}));
    // Height grows by whole lines, so two lines measure exactly twice one.
    EXPECT_NEAR(lines->textHeight(), 2 * single->textHeight(), 1e-9);
    // The joined "onetwo" is wider than "one" or "two" alone: a multi-line width is that of the
    // widest line, not the sum of the lines.
    EXPECT_GT(single->textWidth(), lines->textWidth());
}

TEST(ArtTextField, AutoSizeFitsTheTextAndKeepsItsAnchor) {
    auto fields = symbol("fields");
    auto field = child<ArtTextField>(fields, "auto");  // centred in a box 100 wide at 0
    // The box is larger than the measured text by 4 in total on each axis.
    const double width = field->textWidth() + 4;
    EXPECT_NEAR(field->boxWidth(), width, 1e-9);
    EXPECT_NEAR(field->boxHeight(), field->textHeight() + 4, 1e-9);
    // The box was 100 wide from 0, so its centre must stay at 50 whatever width the text gets.
    EXPECT_NEAR(field->x() + field->boxWidth() / 2, 50, 1e-9);

    struct Case {
        ArtAutoSize mode;
        double anchor;  // which point of the box stays: 0 left, 0.5 centre, 1 right
    };
    for (const Case& c : {Case{ArtAutoSize::Left, 0}, Case{ArtAutoSize::Center, 0.5}, Case{ArtAutoSize::Right, 1}}) {
        auto tf = ArtTextField::create();
        tf->setBoxSize(200, 50);
        tf->setX(10);
        tf->setAutoSize(c.mode);
        tf->setText("a somewhat longer line");
        // With x at 10 and a width of 200 the fixed point is 10 for left, 110 for centre and 210
        // for right.
        const double before = 10 + 200 * c.anchor;
        EXPECT_NEAR(tf->x() + tf->boxWidth() * c.anchor, before, 1e-9);
        const double shortWidth = tf->boxWidth();
        // A second text checks that the anchor also holds when an already fitted box grows, not
        // just on the first fit from 200.
        tf->setText("a much, much, much longer line of text than before");
        EXPECT_GT(tf->boxWidth(), shortWidth);
        EXPECT_NEAR(tf->x() + tf->boxWidth() * c.anchor, before, 1e-9);
    }
}

TEST(ArtTextField, NewTextTakesTheDefaultFormat) {
    auto tf = child<ArtTextField>(symbol("label"), "tf");
    // This is a copy, so the changes below reach the field only through setTextFormat.
    ArtTextFormat white = tf->textFormat();
    white.color = 0xFFFFFF;
    white.align = "center";
    tf->setTextFormat(white);
    EXPECT_EQ(tf->textFormat().color, 0xFFFFFFu);
    // Setting text drops the white format just applied and goes back to the default, whose colour
    // came from the art; setTextFormat left that default alone.
    tf->setText("new");
    EXPECT_EQ(tf->textFormat().color, 0x112233u);
    EXPECT_EQ(tf->defaultTextFormat().align, "left");
}

TEST(ArtTextField, WarnsOnceForAFamilyThatResolvesToAnotherFont) {
    WarningCapture warnings;
    auto fields = symbol("fields");
    auto again = symbol("fields");
    int mentions = 0;
    for (const std::string& line : warnings.lines) {
        if (line.find("NoSuchFamilyAtAll") != std::string::npos) ++mentions;
    }
    EXPECT_LE(mentions, 1);  // the shared fixture may have been read by an earlier test
    EXPECT_EQ(ArtFonts::resolvedFamily("DejaVu Sans"), "DejaVu Sans");
    EXPECT_NE(ArtFonts::resolvedFamily("NoSuchFamilyAtAll"), "NoSuchFamilyAtAll");

    WarningCapture fresh;
    // No other test here uses this name, so the first check must warn and the second must stay
    // silent, which allows an exact count.
    ArtFonts::checkFamily("AnotherMissingFamily");
    ArtFonts::checkFamily("AnotherMissingFamily");
    ASSERT_EQ(fresh.lines.size(), 1u);
    EXPECT_NE(fresh.lines[0].find("'AnotherMissingFamily' is not available"), std::string::npos);
}

TEST(ArtFonts, RegistersTheFontFilesOfAFolder) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "quintavo-art-fonts";
    // The folder name is fixed, so whatever an interrupted run left behind has to go first or it
    // would change the count.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const std::filesystem::path system = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    ASSERT_TRUE(std::filesystem::exists(system));
    std::filesystem::copy_file(system, folder / "Shipped.ttf");
    // The upper-case extension must count as a font too, while the text file must not, which gives
    // 2.
    std::filesystem::copy_file(system, folder / "Second.OTF");
    std::ofstream(folder / "LICENSE.txt") << "licence text";
    EXPECT_EQ(ArtFonts::registerFolder(folder.string()), 2);
    EXPECT_EQ(ArtFonts::registerFolder((folder / "absent").string()), 0);
    // Text still measures after the font map was made anew.
    EXPECT_GT(ArtFonts::measure({"abc"}, "DejaVu Sans", 10).lineWidths.at(0), 10);
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace quintavo::platform::test
