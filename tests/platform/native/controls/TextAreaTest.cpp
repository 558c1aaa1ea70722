/*
 * Checks a text area's formats, word wrap, scrolling and line counting. Lines are numbered from 1,
 * while text positions for formats count from 0 and ranges leave out their end. The formats differ
 * only in colour, and colours() turns them into a string with one letter per byte, so a whole text
 * can be compared at once. The fixture's field wraps at a width of 200 until a test changes that.
 */
#include "platform/native/controls/TextArea.hpp"

#include <gtest/gtest.h>

#include <string>

#include "platform/native/controls/ControlsFixture.hpp"

namespace quintavo::platform {
namespace {

const TextFormat BLACK{"DejaVu Sans Mono", 12, 0x000000};
const TextFormat BLUE{"DejaVu Sans Mono", 12, 0x0000FF};
const TextFormat RED{"DejaVu Sans Mono", 12, 0xFF0000};

class TextAreaTest : public test::ControlsFixture {
protected:
    TextAreaTest() {
        field->setDefaultTextFormat(BLACK);
        field->setMultiline(true);
        field->setWordWrap(true);
    }
    // The colour of each byte, one letter per byte: k black, b blue, r red.
    std::string colours() const {
        std::string out;
        for (size_t i = 0; i < field->length(); ++i) {
            const uint32_t c = field->formatAt(i).color;
            out += c == 0x0000FF ? 'b' : c == 0xFF0000 ? 'r' : 'k';
        }
        return out;
    }
    std::shared_ptr<TextArea> field = add<TextArea>(10, 10, 200, 100);
};

TEST_F(TextAreaTest, FormatsApplyToTheirRangesAndAddedTextTakesTheDefault) {
    struct Step {
        const TextFormat* format;
        size_t begin, end;
        const char* colours;
    };
    field->setText("0123456789");
    // The steps build on each other: blue from 2 to 6 gives kkbbbbkkkk, and red from 4 to 8 then
    // paints over the last two b and two more k.
    const Step steps[] = {
        {&BLUE, 2, 6, "kkbbbbkkkk"},
        {&RED, 4, 8, "kkbbrrrrkk"},
        {&BLACK, 0, 3, "kkkbrrrrkk"},
        {&BLUE, 5, 100, "kkkbrbbbbb"},  // clamped to the text
        {&RED, 7, 7, "kkkbrbbbbb"},     // empty: nothing
        {&BLUE, 0, 10, "bbbbbbbbbb"},
    };
    for (const Step& step : steps) {
        field->setTextFormat(*step.format, step.begin, step.end);
        EXPECT_EQ(colours(), step.colours) << step.begin << ".." << step.end;
    }
    // The default is still black although the text before is now all blue, so added text does not
    // copy the format of its neighbour.
    field->appendText("ab");
    EXPECT_EQ(colours(), "bbbbbbbbbbkk");
    field->setText("xyz");
    EXPECT_EQ(colours(), "kkk");
}

TEST_F(TextAreaTest, LongParagraphsWrapAtWordsWithinTheBox) {
    const std::string words = "alpha beta gamma delta epsilon zeta eta theta iota kappa lambda mu";
    field->setText("short\n" + words + "\nend");
    ASSERT_GT(field->numLines(), 3);
    std::string joined;
    for (int line = 2; line < field->numLines(); ++line) joined += field->lineText(line);
    EXPECT_EQ(joined, words);
    EXPECT_EQ(field->lineText(1), "short");
    EXPECT_EQ(field->lineText(field->numLines()), "end");

    field->setWidth(2000);  // wide enough: one line per paragraph again
    EXPECT_EQ(field->numLines(), 3);
    field->setWordWrap(false);
    field->setWidth(50);
    EXPECT_EQ(field->numLines(), 3);
}

TEST_F(TextAreaTest, ScrollsByLinesWithinItsTextAndByTheWheel) {
    std::string text;
    for (int i = 0; i < 40; ++i) text += "line " + std::to_string(i) + "\n";
    field->setText(text);
    const int shown = field->visibleLines();
    ASSERT_GT(shown, 2);
    EXPECT_EQ(field->numLines(), 41);  // the empty line after the last break counts
    EXPECT_EQ(field->maxScrollV(), 41 - shown + 1);
    field->setScrollV(1000);
    EXPECT_EQ(field->scrollV(), field->maxScrollV());
    EXPECT_EQ(field->bottomScrollV(), 41);
    field->setScrollV(-5);
    EXPECT_EQ(field->scrollV(), 1);

    EXPECT_TRUE(wheel(50, 50, -2));  // towards the user: down the text
    EXPECT_EQ(field->scrollV(), 1 + 2 * TextArea::WHEEL_LINES);
    EXPECT_TRUE(wheel(50, 50, 5));
    EXPECT_EQ(field->scrollV(), 1);
    EXPECT_FALSE(wheel(350, 250, -1)) << "beside the field";

    field->setText("one line");
    EXPECT_EQ(field->scrollV(), 1);
    wheel(50, 50, -1);
    EXPECT_EQ(field->scrollV(), 1) << "nothing to scroll";
}

TEST_F(TextAreaTest, AppendingMeasuresOnlyWhatChangedAndKeepsTheCountsRight) {
    field->setWidth(120);
    std::string expected;
    for (int i = 0; i < 30; ++i) {
        const std::string line = (i % 5 == 0 ? "a long line that has to wrap in the box " : "short ") + std::to_string(i);
        field->appendText(line + "\n");
        expected += line + "\n";
        field->numLines();  // measured as it grows
    }
    const int grown = field->numLines();
    TextArea fresh;
    fresh.setDefaultTextFormat(BLACK);
    fresh.setMultiline(true);
    fresh.setWordWrap(true);
    fresh.setSize(120, 100);
    fresh.setText(expected);
    EXPECT_EQ(grown, fresh.numLines());
    // The 30 breaks alone would give 31 lines, so more means that some lines did wrap.
    EXPECT_GT(grown, 31);
}

}  // namespace
}  // namespace quintavo::platform
