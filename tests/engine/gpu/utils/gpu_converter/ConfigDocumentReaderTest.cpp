/*
 * Feeds XML to the configuration document reader and checks both the values that come back and the
 * lines logged on the way. Whole documents go through read, whose optional result is empty when
 * the text has no usable config root. Single child and frame elements are parsed with pugixml
 * first and handed to readChild or readFrame. The log recorder lives for one whole test, so the
 * table-driven tests clear it before each case; otherwise a line left by an earlier case could
 * satisfy a later one.
 */
#include "engine/gpu/utils/gpu_converter/ConfigDocumentReader.hpp"

#include <gtest/gtest.h>

#include <string>

#include "ConfigDocumentFixtures.hpp"
#include "ConverterLogFixture.hpp"
#include "engine/gpu/utils/gpu_converter/ConfigDocumentWriter.hpp"

namespace quintavo {
namespace {

// googletest builds a new fixture object for each test, so no log lines carry over from one test
// to the next.
class ConfigDocumentReaderTest : public test::ConverterLogFixture {};

// The reader gives exactly the values the writer wrote: the record with its numbers rounded.
// (Rounding adds 0.5 and truncates toward zero, so a negative value moves on each writing: a
// read document is never written again.)
TEST_F(ConfigDocumentReaderTest, ReadsBackWhatTheWriterWrote) {
    // The expected value starts from the same sample the writer gets, and only fields changed by
    // rounding or renumbering are overwritten. Fields not touched here are expected to come back
    // as they were.
    ConfigDocumentVO expected = test::sampleModule();
    auto& hud = expected.children[0];
    hud.y = 30;
    hud.children[0].x = -12.33;
    hud.children[0].y = 0.13;
    hud.children[0].scaleY = 1.23457;
    hud.children[1].pivotX = 15;
    hud.children[1].pivotY = 15.01;
    hud.children[2].width = 100.46;
    auto& frames = expected.children[1].frames;
    frames[0].children[0].rotation = 3.14159;
    // A rotation such as -1.570796 shows the truncation: times 100000 it is -157079.6, adding 0.5
    // gives -157079.1, and cutting the fraction leaves -1.57079 instead of the nearer -1.57080.
    frames[1].children[0].rotation = -1.57079;
    // Frames come back with their position as id, "0", "1" and so on, whatever id the sample
    // holds.
    for (size_t i = 0; i < frames.size(); ++i) frames[i].id = std::to_string(i);
    expected.children[2].scaleX = 0.33333;
    expected.children[2].fills[1] = {1, -3.29};

    // The sample is built anew here because expected has already been altered.
    const auto document = ConfigDocumentReader::read(ConfigDocumentWriter::toText(test::sampleModule()));
    ASSERT_TRUE(document.has_value());
    EXPECT_EQ(*document, expected);
    EXPECT_EQ(document->children[0].children[2].text, "Best <\"&\">\n0");
    EXPECT_TRUE(logging.lines().empty());
}

TEST_F(ConfigDocumentReaderTest, TextsThatAreNoConfigurationDocumentGiveNothing) {
    struct Case {
        const char* text;
        const char* logged;
    };
    // The first three texts fail as XML, and two of them also pin the parser's own reason after
    // the colon. The last one is well-formed and is refused for its root element alone.
    const Case cases[] = {
        {"", "[ConfigDocumentReader] [ERROR] Unable to read the configuration document: No document element found"},
        {"not xml at all", "Unable to read the configuration document"},
        {"<config><children>", "Unable to read the configuration document: Start-end tags mismatch"},
        {"<TextureAtlas/>", "The root of the configuration document is <TextureAtlas>, not <config>"},
    };
    for (const auto& c : cases) {
        logging.lines().clear();
        EXPECT_FALSE(ConfigDocumentReader::read(std::string(c.text)).has_value()) << c.text;
        EXPECT_TRUE(logged(c.logged)) << c.text << "\n" << ::testing::PrintToString(logging.lines());
    }
}

// A bare config root is enough to get a document: missing lists are logged but do not empty the
// result. The absent scale reads as 0, not 1, so a 0 can mean either absent or written as 0.
TEST_F(ConfigDocumentReaderTest, MissingPartsReadAsEmptyAndAreLogged) {
    const auto document = ConfigDocumentReader::read(std::string("<config/>"));
    ASSERT_TRUE(document.has_value());
    EXPECT_TRUE(document->children.empty());
    EXPECT_TRUE(document->fonts.empty());
    EXPECT_EQ(document->scaleX, 0);
    EXPECT_TRUE(logged("The configuration document has no <children>"));
    EXPECT_TRUE(logged("The configuration document has no <fonts>"));
}

TEST_F(ConfigDocumentReaderTest, AbsentAttributesReadAsZeroOrEmptyWithoutAWord) {
    pugi::xml_document xml;
    xml.load_string(R"(<child type="textfield"/>)");
    // first_child returns only a handle into xml, so the document must stay alive while readChild
    // works on it.
    const ConfigChildVO child = ConfigDocumentReader::readChild(xml.first_child());
    EXPECT_EQ(child.type, "textfield");
    EXPECT_EQ(child.name, "");
    EXPECT_EQ(child.x, 0);
    EXPECT_EQ(child.scaleX, 0);
    EXPECT_EQ(child.fontSize, 0);
    EXPECT_EQ(child.text, "");
    EXPECT_TRUE(logging.lines().empty());
}

TEST_F(ConfigDocumentReaderTest, ValuesOfTheWrongFormReadAsZeroAndAreLogged) {
    struct Case {
        const char* element;
        const char* logged;
    };
    // The whole attribute must be a number: 1.5px does not pass as 1.5, nor 20.5 as the integer
    // 20. An empty value counts as malformed, unlike an absent one, which is silent. 4294967296 is
    // 2 to the power of 32, one more than an unsigned 32-bit value can hold.
    const Case cases[] = {
        {R"(<child type="image" x="abc"/>)", "Attribute 'x' of <child> is not a number: 'abc'"},
        {R"(<child type="image" y="1.5px"/>)", "Attribute 'y' of <child> is not a number: '1.5px'"},
        {R"(<child type="image" pivotX="NaN"/>)", "Attribute 'pivotX' of <child> is not a number: 'NaN'"},
        {R"(<child type="image" scaleX="inf"/>)", "Attribute 'scaleX' of <child> is not a number: 'inf'"},
        {R"(<child type="image" scaleY=""/>)", "Attribute 'scaleY' of <child> is not a number: ''"},
        {R"(<child type="clip" fps="thirty"/>)", "Attribute 'fps' of <child> is not a number: 'thirty'"},
        {R"(<child type="textfield" fontSize="20.5"/>)", "Attribute 'fontSize' of <child> is not an integer: '20.5'"},
        {R"(<child type="textfield" fontColor="-1"/>)",
         "Attribute 'fontColor' of <child> is not an unsigned integer: '-1'"},
        {R"(<child type="textfield" fontColor="4294967296"/>)",
         "Attribute 'fontColor' of <child> is not an unsigned integer: '4294967296'"},
    };
    for (const auto& c : cases) {
        logging.lines().clear();
        pugi::xml_document xml;
        ASSERT_TRUE(xml.load_string(c.element)) << c.element;
        const ConfigChildVO child = ConfigDocumentReader::readChild(xml.first_child());
        // One sum checks eight fields at once. Each element sets a single numeric attribute and
        // the others read as 0, so nothing can cancel out. A NaN let through would fail too,
        // because it compares unequal to 0.
        EXPECT_EQ(child.x + child.y + child.pivotX + child.scaleX + child.scaleY + child.fps + child.fontSize +
                      child.fontColor,
                  0)
            << c.element;
        EXPECT_TRUE(logged(c.logged)) << c.element << "\n" << ::testing::PrintToString(logging.lines());
    }
}

// A stored document is outside input: a frame rate no clip can play reads as 0, which the
// importers refuse, instead of reaching a timeline.
TEST_F(ConfigDocumentReaderTest, FrameRatesOutsideTheUsableRangeReadAsZeroWithAnError) {
    struct Case {
        const char* fps;
        double read;
    };
    // The upper bound is inclusive: 1000 is kept and 1000.5 is refused. 1e300 is a well-formed
    // number, so it is the range check that turns it down, not the number check.
    const Case cases[] = {
        {"30", 30}, {"0.5", 0.5}, {"1000", 1000}, {"0", 0}, {"1000.5", 0}, {"1e300", 0}, {"-30", 0},
    };
    for (const char* type : {"clip", "animation"}) {
        for (const Case& c : cases) {
            logging.lines().clear();
            pugi::xml_document xml;
            const std::string element = std::string("<child type=\"") + type + "\" name=\"bubbles\" fps=\"" + c.fps + "\"/>";
            ASSERT_TRUE(xml.load_string(element.c_str()));
            EXPECT_EQ(ConfigDocumentReader::readChild(xml.first_child()).fps, c.read) << element;
            // A result of 0 is ambiguous: a written "0" is read as it stands, without an error,
            // while the other zeros come from a refusal. Comparing this flag with the log also
            // proves that accepted rates log no refusal.
            const bool refused = c.read == 0 && std::string(c.fps) != "0";
            EXPECT_EQ(logged("Attribute 'fps' of <child> 'bubbles' is refused: '" + std::string(c.fps) +
                             "' is not above 0 and at most 1000"),
                      refused)
                << element << "\n" << ::testing::PrintToString(logging.lines());
        }
    }
}

TEST_F(ConfigDocumentReaderTest, NumbersReadInEveryPlainDecimalForm) {
    pugi::xml_document xml;
    // Accepted forms are surrounding blanks, an exponent, a trailing point, the largest unsigned
    // 32-bit value and a negative font size. The expected decimals are exact in binary, so plain
    // equality works.
    xml.load_string(R"(<child type="textfield" x=" -0.25 " y="1e3" width="2." fontColor="4294967295" fontSize="-3"/>)");
    const ConfigChildVO child = ConfigDocumentReader::readChild(xml.first_child());
    EXPECT_EQ(child.x, -0.25);
    EXPECT_EQ(child.y, 1000);
    EXPECT_EQ(child.width, 2);
    EXPECT_EQ(child.fontColor, 4294967295u);
    EXPECT_EQ(child.fontSize, -3);
    EXPECT_TRUE(logging.lines().empty());
}

TEST_F(ConfigDocumentReaderTest, VisibilityIsTrueOnlyForTheWordTrue) {
    pugi::xml_document xml;
    xml.load_string(R"(<frame ID="4"><children><child name="a" visible="true"/><child name="b" visible="false"/>)"
                    R"(<child name="c"/><child name="d" visible="yes"/><child name="e" visible="TRUE"/></children></frame>)");
    const auto frame = ConfigDocumentReader::readFrame(xml.first_child());
    // XML names are case-sensitive, and the frame's id is taken from an attribute spelled in
    // capitals.
    EXPECT_EQ(frame.id, "4");
    ASSERT_EQ(frame.children.size(), 5u);
    const bool visible[] = {true, false, false, false, false};
    for (size_t i = 0; i < 5; ++i) EXPECT_EQ(frame.children[i].visible, visible[i]) << frame.children[i].name;
    EXPECT_TRUE(logged("Attribute 'visible' of <child> is not true or false: 'yes'"));
    EXPECT_TRUE(logged("Attribute 'visible' of <child> is not true or false: 'TRUE'"));
    // Exactly two lines means that neither the plain "false" of b nor the absent attribute of c is
    // reported; only the unrecognised words are.
    EXPECT_EQ(logging.lines().size(), 2u);
}

TEST_F(ConfigDocumentReaderTest, BrokenFontsAndGlyphsAreDroppedAndLogged) {
    // The first font lacks its textureID and the second its info face, so only the third survives.
    // Of its five chars, only 65 is kept: the others have no id, a word as id, an id too large, or
    // a negative width. The count of 9 matches neither number and does no harm.
    const std::string text =
        R"(<config><children/><fonts>)"
        R"(<font><info face="NoSheet_10" size="10"/></font>)"
        R"(<font textureID="font_NoFace_10"><common lineHeight="10"/></font>)"
        R"(<font textureID="font_Q_10"><info face="Q_10" size="10"/><common lineHeight="12"/><chars count="9">)"
        R"(<char x="1" y="1" width="3" height="3" xadvance="3"/>)"
        R"(<char id="sixty" x="1" y="1"/>)"
        R"(<char id="70000" x="1" y="1"/>)"
        R"(<char id="66" x="1" y="1" width="-3" height="3"/>)"
        R"(<char id="65" x="5" y="6" width="7" height="8" xadvance="4" xoffset="1" yoffset="-2"/>)"
        R"(</chars></font></fonts></config>)";
    const auto document = ConfigDocumentReader::read(text);
    ASSERT_TRUE(document.has_value());
    ASSERT_EQ(document->fonts.size(), 1u);
    const FontVO& font = document->fonts[0];
    EXPECT_EQ(font.face, "Q_10");
    EXPECT_EQ(font.textureID, "font_Q_10");
    EXPECT_EQ(font.lineHeight, 12);
    // The members run id, x, y, width, height, xoffset, yoffset, xadvance, so the advance of 4
    // comes last although the element writes it before the offsets. A negative yoffset is valid,
    // unlike a negative width.
    EXPECT_EQ(font.chars, (std::vector<FontVO::CharVO>{{65, 5, 6, 7, 8, 1, -2, 4}}));
    EXPECT_TRUE(logged("A font without textureID or info face is dropped: <font><info face=\"NoSheet_10\""));
    EXPECT_TRUE(logged("A font without textureID or info face is dropped: <font textureID=\"font_NoFace_10\""));
    EXPECT_TRUE(logged("Attribute 'id' of <char> is missing"));
    EXPECT_TRUE(logged("Attribute 'id' of <char> is not an integer: 'sixty'"));
    EXPECT_TRUE(logged("The char '70000' of font 'Q_10' is malformed and dropped"));
    EXPECT_TRUE(logged("The char '66' of font 'Q_10' is malformed and dropped"));
}

TEST_F(ConfigDocumentReaderTest, NestingBeyondTheLimitIsCutNotFollowed) {
    std::string text = "<config><children>";
    const int depth = 5000;
    // Each pass opens two elements, and the loop below closes them in reverse order, so the text
    // is well-formed and only its depth is unusual.
    for (int i = 0; i < depth; ++i) text += R"(<child type="complex" name="n)" + std::to_string(i) + R"("><children>)";
    for (int i = 0; i < depth; ++i) text += "</children></child>";
    text += "</children><fonts/></config>";
    const auto document = ConfigDocumentReader::read(text);
    ASSERT_TRUE(document.has_value());
    int levels = 0;
    // Follows the first child down until a node has none. Names count from zero, so the 64th and
    // last level kept is n63, the node named in the log line.
    for (const ConfigChildVO* node = &document->children.at(0); ; node = &node->children[0]) {
        ++levels;
        if (node->children.empty()) break;
    }
    EXPECT_EQ(levels, ConfigDocumentReader::MAX_DEPTH);
    EXPECT_TRUE(logged("Children of child 'n63' nested deeper than 64 levels are dropped"));
}

TEST_F(ConfigDocumentReaderTest, ShallowReadingLeavesTheChildrenToTheirOwnImporters) {
    pugi::xml_document xml;
    xml.load_string(R"(<child type="fillsimple" name="dots"><fills><fill x="1" y="2"/></fills>)"
                    R"(<children><child type="image" name="dot" textureName="dots.dot000"/></children></child>)");
    // With false as second argument the fills are still read and only the nested children are
    // skipped. Without that argument the same element is read with its children.
    const ConfigChildVO shallow = ConfigDocumentReader::readChild(xml.first_child(), false);
    EXPECT_EQ(shallow.fills, (std::vector<ConfigChildVO::FillVO>{{1, 2}}));
    EXPECT_TRUE(shallow.children.empty());
    const ConfigChildVO deep = ConfigDocumentReader::readChild(xml.first_child());
    ASSERT_EQ(deep.children.size(), 1u);
    EXPECT_EQ(deep.children[0].textureName, "dots.dot000");
}

TEST_F(ConfigDocumentReaderTest, RootViewsAreFoundByNameAmongTheRootsOnly) {
    pugi::xml_document xml;
    xml.load_string(R"(<config><children><child type="complex" name="hud"><children><child type="image" name="play"/>)"
                    R"(</children></child><child type="image" name="logo" x="1"/><child type="image" name="logo" x="2"/>)"
                    R"(</children><fonts/></config>)");
    // The search starts from the config element, not from the document that holds it.
    const auto config = xml.first_child();
    // Two roots are named logo, and the first in document order wins, as its x of 1 shows.
    EXPECT_STREQ(ConfigDocumentReader::findRootChild(config, "logo").attribute("x").value(), "1");
    EXPECT_STREQ(ConfigDocumentReader::findRootChild(config, "hud").attribute("type").value(), "complex");
    // A name that exists only below another root counts as not found. The result is then an empty
    // node, which converts to false.
    EXPECT_FALSE(ConfigDocumentReader::findRootChild(config, "play"));
    EXPECT_FALSE(ConfigDocumentReader::findRootChild(config, "missing"));
}

}  // namespace
}  // namespace quintavo
