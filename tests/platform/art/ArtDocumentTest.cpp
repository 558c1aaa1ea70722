#include "platform/art/ArtDocument.hpp"

#include <gtest/gtest.h>

#include <string>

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

std::string repeated(const std::string& text, int times) {
    std::string all;
    for (int i = 0; i < times; ++i) all += text;
    return all;
}

// An SVG document whose <defs> hold the given text.
std::string documentWithDefs(const std::string& defs) {
    return R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:q="urn:quintavo:art"><defs>)" + defs + "</defs></svg>";
}

// The renderer refuses these when it draws; a document holding one must fail at load, with the
// reason, and not later in a node's bounds.
TEST(ArtDocument, RefusesXmlTheRendererRefusesWhenItLoads) {
    struct Case {
        std::string defs;
        const char* reason;
    };
    const Case cases[] = {
        {R"(<g id="a"><rect width="1" height="1" fill="red" fill="blue"/></g>)", "Attribute fill redefined"},
        {"<g id=\"a\"><text>caf\xe9</text></g>", "not proper UTF-8"},
        {R"(<g id="a"><rect width="1" height="1" x:y="2"/></g>)", "Namespace prefix x"},
        {R"(<g id="a"><text>&#1;</text></g>)", "invalid xmlChar value 1"},
        {R"(<g id="a"><svg xmlns="www.w3.org/2000/svg"><rect width="1" height="1"/></svg></g>)",
         "URI www.w3.org/2000/svg is not absolute"},  // only a warning of the XML reader
        {repeated("<g>", 300) + repeated("</g>", 300), "Excessive depth in document: 256"},
    };
    // The renderer gets the text as UTF-8 whatever encoding the document declares.
    const std::string declaringAnotherEncoding =
        "<?xml version=\"1.0\" encoding=\"UTF--8\"?>" + documentWithDefs("<g id=\"a\"><text>caf\xe9</text></g>");
    for (const std::string& text : {declaringAnotherEncoding}) {
        EXPECT_THROW(ArtDocument::loadString(text, "case.svg"), ArtError);
    }
    for (const Case& c : cases) {
        try {
            ArtDocument::loadString(documentWithDefs(c.defs), "case.svg");
            ADD_FAILURE() << c.reason << ": loaded";
        } catch (const ArtError& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find("The art document 'case.svg' cannot be drawn: "), std::string::npos) << message;
            EXPECT_NE(message.find(c.reason), std::string::npos) << message;
        }
    }
}

// Each symbol's group holds what `each` makes of the group before it: a chain of copies.
std::string chainOfGroups(int count, const std::string& each) {
    std::string defs = R"(<g id="g0"><rect width="1" height="1"/></g>)";
    for (int i = 1; i < count; ++i) {
        std::string body = each;
        for (size_t at = body.find('@'); at != std::string::npos; at = body.find('@', at)) {
            body.replace(at, 1, "g" + std::to_string(i - 1));
        }
        defs += "<g id=\"g" + std::to_string(i) + "\">" + body + "</g>";
    }
    return documentWithDefs(defs);
}

// A symbol made of copies of copies must not exhaust the stack or the memory: beyond the limits it
// is not made, with a warning naming the limit; within them it is made whole.
TEST(ArtDocument, SymbolsBeyondTheDepthOrTheNodeLimitAreNotMade) {
    struct Case {
        int groups;
        const char* each;
        const char* warning;  // empty: the symbol is made
    };
    const Case cases[] = {
        {20000, R"(<use href="#@"/>)", "nests deeper than 128 levels"},
        {18, R"(<use href="#@"/><use href="#@"/>)", "holds more than 100000 nodes"},
        {60, R"(<use href="#@"/>)", ""},
        {12, R"(<use href="#@"/><use href="#@"/>)", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.groups << " groups of " << c.each);
        WarningCapture warnings;
        const auto document = ArtDocument::loadString(chainOfGroups(c.groups, c.each), "chain.svg");
        const std::string last = "g" + std::to_string(c.groups - 1);
        const auto made = document->createSymbol(last);
        if (*c.warning == '\0') {
            ASSERT_NE(made, nullptr);
            EXPECT_TRUE(warnings.lines.empty());
            EXPECT_EQ(made->getBounds(nullptr).width, 1);
            continue;
        }
        EXPECT_EQ(made, nullptr);
        ASSERT_EQ(warnings.lines.size(), 1u);
        EXPECT_EQ(warnings.lines[0], "The symbol '" + last + "' of chain.svg is not made: it " + c.warning);
        EXPECT_NE(document->createSymbol("g1"), nullptr) << "a small symbol of the same document is made";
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
