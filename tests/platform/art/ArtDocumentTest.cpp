/*
 * Loads art documents and checks what symbols they offer, how a symbol becomes a tree of nodes and
 * how bad files are refused. Most tests use the shared drawing, which is read once and hands out a
 * new tree for each request. Names, places, visibility and paint are read from the nodes, not from
 * the file. Errors are thrown while loading, whereas a symbol that refers to itself still builds
 * and leaves a warning.
 */
#include "platform/art/ArtDocument.hpp"

#include <gtest/gtest.h>

#include "ArtFixtures.hpp"
#include "platform/art/ArtClip.hpp"
#include "platform/art/ArtError.hpp"
#include "platform/art/ArtShape.hpp"

namespace quintavo::platform::test {
namespace {

TEST(ArtDocument, ListsTheSymbolsOfTheTopLevelDefsOnly) {
    const ArtDocument& document = moduleDocument();
    const std::vector<std::string>& names = document.symbolNames();
    EXPECT_EQ(names.front(), "box");
    EXPECT_TRUE(document.hasSymbol("layout"));
    EXPECT_TRUE(document.hasSymbol("timeline"));
    EXPECT_FALSE(document.hasSymbol("dot"));  // a path, not a group
    EXPECT_FALSE(document.hasSymbol("sky"));  // a resource
    // An unknown name gives null instead of an exception, so callers have to test the result.
    EXPECT_EQ(document.createSymbol("nothingOfThatName"), nullptr);
}

TEST(ArtDocument, RefusesWhatItCannotRead) {
    struct Case {
        const char* file;
        const char* expected;
    };
    const Case cases[] = {
        {"absent.svg", "Unable to read the art document"},
        {"broken.svg", "is not well-formed XML"},
        {"notsvg.svg", "is not an SVG document"},
    };
    for (const Case& c : cases) {
        try {
            ArtDocument::loadFile(fixturePath(c.file));
            // Without this line a file that loads by mistake would pass unnoticed, as the checks
            // sit in the catch block.
            ADD_FAILURE() << c.file << " was read";
        } catch (const ArtError& e) {
            EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << e.what();
            // The message has to name the file as well as the cause.
            EXPECT_NE(std::string(e.what()).find(c.file), std::string::npos) << e.what();
        }
    }
}

TEST(ArtDocument, MakesTheTreeWithNamesKindsAndProperties) {
    auto layout = symbol("layout");
    ASSERT_TRUE(layout);
    EXPECT_EQ(layout->kind(), ArtNodeKind::Container);
    // The preview <use> outside <defs> and nothing else: seven children in document order.
    ASSERT_EQ(layout->numChildren(), 7);
    EXPECT_EQ(layout->getChildAt(0)->name(), "green");
    EXPECT_EQ(layout->getChildAt(6)->name(), "faded");

    auto inner = child<ArtContainer>(layout, "inner");
    // The group's transform is split into separate properties, a move of 30 and a scale of 2.
    EXPECT_EQ(inner->x(), 30);
    EXPECT_EQ(inner->scaleX(), 2);
    EXPECT_EQ(inner->getChildAt(0)->name(), "small");
    EXPECT_EQ(inner->getChildAt(0)->parent(), inner.get());

    EXPECT_DOUBLE_EQ(child(layout, "faded")->alpha(), 0.5);
    // Two squares are hidden, and both must still be in the tree, since hiding is a property and
    // does not drop the node.
    EXPECT_FALSE(child(layout, "hidden1")->visible());
    EXPECT_FALSE(child(layout, "hidden2")->visible());
    EXPECT_TRUE(child(layout, "green")->visible());

    // A <use> becomes one node carrying the use's name and place.
    auto dotB = child<ArtShape>(layout, "dotB");
    EXPECT_EQ(dotB->x(), 60);
    // The fill given on the use itself wins; dotA has none of its own and falls back to the
    // group's.
    EXPECT_EQ(dotB->drawing().style.get("fill"), "#ff0000");
    EXPECT_EQ(child<ArtShape>(layout, "dotA")->drawing().style.get("fill"), "#00ff00");  // from the symbol's group
}

TEST(ArtDocument, EveryInstanceIsAnIndependentCopy) {
    auto first = symbol("layout");
    auto second = symbol("layout");
    // A move, a hidden node and a removal in the first tree must each leave the second one as it
    // was read.
    child(first, "green")->setX(99);
    child(first, "dotA")->setVisible(false);
    first->removeChild(*child(first, "faded"));
    EXPECT_EQ(child(second, "green")->x(), 0);  // the rect's own x is in its drawing, not its transform
    EXPECT_TRUE(child(second, "dotA")->visible());
    EXPECT_EQ(second->numChildren(), 7);

    // The two uses of one drawing are two nodes.
    auto dotA = child(second, "dotA");
    auto dotB = child(second, "dotB");
    // Both nodes come from the same path, so a scale stored with the shared drawing would show up
    // on dotB too.
    dotA->setScaleX(3);
    EXPECT_EQ(dotB->scaleX(), 1);
}

TEST(ArtDocument, ReadsTheArtNamespaceUnderAnyPrefix) {
    auto other = ArtDocument::loadFile(fixturePath("other.svg"));
    auto painted = std::dynamic_pointer_cast<ArtContainer>(other->createSymbol("painted"));
    ASSERT_TRUE(painted);
    // Finding the name is the proof that the namespace was recognised, as this file writes it with
    // another prefix.
    EXPECT_EQ(painted->getChildAt(0)->name(), "sky");
}

TEST(ArtDocument, WarnsAboutAUseThatRefersToItself) {
    // The capture has to exist before the symbol is made, because the warning comes while the tree
    // is built.
    WarningCapture warnings;
    auto loop = symbol("loop");
    // The use is left out, since following it would never end.
    EXPECT_EQ(loop->numChildren(), 0);
    ASSERT_EQ(warnings.lines.size(), 1u);
    EXPECT_NE(warnings.lines[0].find("refers to itself"), std::string::npos);
}

}  // namespace
}  // namespace quintavo::platform::test
