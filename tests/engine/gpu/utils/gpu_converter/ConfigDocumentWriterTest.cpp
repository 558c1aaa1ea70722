/*
 * Checks the XML made from configuration records, down to the exact text. A document can be
 * written in one go with toText or write, or built up through the append steps, which return the
 * element they added so that later steps can add to it. Text is cleaned of characters that XML
 * can't hold, and records of an unknown type or with misplaced children are refused with a
 * KelvornError before anything is added. The last test covers the font descriptions that feed the
 * writer.
 */
#include "engine/gpu/utils/gpu_converter/ConfigDocumentWriter.hpp"

#include <gtest/gtest.h>

#include <string>

#include "ConfigDocumentFixtures.hpp"
#include "engine/gpu/utils/gpu_converter/ConverterXml.hpp"
#include "errors/KelvornError.hpp"

namespace quintavo {
namespace {

TEST(ConfigDocumentWriter, WritesEveryElementAndAttributeInOrder) {
    // Compared as one string without line breaks or indentation, so attribute order and spacing
    // count. The document's own scaleY keeps its full precision, while child scales are cut to
    // five decimals. The line break in the text is written as &#10; because an XML parser turns a
    // raw one in an attribute into a space.
    const std::string expected =
        R"(<config version="1.0.0a" name="0" scaleX="1.5" scaleY="1.4981273408239701"><children>)"
        R"(<child type="complex" name="hud" x="15" y="30" pivotX="0" pivotY="0" scaleX="1" scaleY="1"><children>)"
        R"(<child type="image" name="play" x="-12.33" y="0.13" pivotX="8" pivotY="0" scaleX="0.5" scaleY="1.23457")"
        R"( textureName="hud.play000"/>)"
        R"(<child type="clip" name="bubbles" x="3" y="4" pivotX="15" pivotY="15.01" scaleX="1" scaleY="1")"
        R"( texturePrefix="hud.bubbles" fps="30"/>)"
        R"(<child type="textfield" name="score" x="1.5" y="2.25" pivotX="0" pivotY="0" scaleX="1" scaleY="1")"
        R"( width="100.46" height="20" fontName="Quicksand_20" fontSize="20" fontColor="16777215")"
        R"( fontAlign="center" text="Best &lt;&quot;&amp;&quot;>&#10;0"/>)"
        R"(</children></child>)"
        R"(<child type="animation" name="stars" x="0" y="0" pivotX="0" pivotY="0" scaleX="1" scaleY="1" fps="30">)"
        R"(<frames>)"
        R"(<frame ID="0"><children><child name="star" x="1" y="2" rotation="3.14159" scaleX="1" scaleY="1")"
        R"( alpha="0.5" visible="true"/></children></frame>)"
        R"(<frame ID="1"><children><child name="star" x="1.5" y="2" rotation="-1.57079" scaleX="2" scaleY="2")"
        R"( alpha="1" visible="false"/></children></frame>)"
        R"(<frame ID="2"><children/></frame>)"
        R"(</frames><children>)"
        R"(<child type="image" name="star" x="0" y="0" pivotX="2" pivotY="2" scaleX="1" scaleY="1")"
        R"( textureName="stars.star000"/>)"
        R"(</children></child>)"
        R"(<child type="fillsimple" name="dots" x="0" y="0" pivotX="0" pivotY="0" scaleX="0.33333" scaleY="1">)"
        R"(<fills><fill x="0" y="0"/><fill x="1" y="-3.29"/></fills><children>)"
        R"(<child type="image" name="dot" x="0" y="0" pivotX="0" pivotY="0" scaleX="1" scaleY="1")"
        R"( textureName="dots.dot000"/>)"
        R"(</children></child>)"
        R"(</children><fonts>)"
        R"(<font textureID="font_Quicksand_20"><info face="Quicksand_20" size="20"/><common lineHeight="30"/>)"
        R"(<pages><page id="0" file="texture.png"/></pages><chars count="2">)"
        R"(<char page="0" xoffset="0" yoffset="0" id="65" x="2" y="2" width="12" height="25" xadvance="7"/>)"
        R"(<char page="0" xoffset="0" yoffset="0" id="32" x="16" y="2" width="5" height="25" xadvance="0"/>)"
        R"(</chars></font></fonts></config>)";
    EXPECT_EQ(ConfigDocumentWriter::toText(test::sampleModule()), expected);
}

// Empty lists are still written as elements, because the reader logs a missing children or fonts
// element.
TEST(ConfigDocumentWriter, AModuleWithoutExportsStillHasChildrenAndFonts) {
    EXPECT_EQ(ConfigDocumentWriter::toText(ConfigDocumentVO{.name = "0"}),
              R"(<config version="1.0.0a" name="0" scaleX="1" scaleY="1"><children/><fonts/></config>)");
}

TEST(ConfigDocumentWriter, StepsAppendToTheElementsTheExportersHold) {
    pugi::xml_document document;
    auto config = ConfigDocumentWriter::appendConfig(document, "1", 2, 0.5);
    // The returned nodes are pugixml handles into the same document, so adding to roots or box
    // changes the tree that is printed at the end. An empty list creates the element for later
    // steps to fill.
    auto roots = ConfigDocumentWriter::appendChildren(config, {});
    auto box = ConfigDocumentWriter::appendChild(roots, {.type = "complex", .name = "box"});
    ConfigDocumentWriter::appendChild(ConfigDocumentWriter::appendChildren(box, {}),
                                      {.type = "image", .name = "a", .textureName = "box.a000"});
    // Elements are appended in call order, so the fonts step has to come after the children to
    // keep the document's layout.
    ConfigDocumentWriter::appendFonts(config);
    EXPECT_EQ(ConverterXml::toText(document),
              R"(<config version="1.0.0a" name="1" scaleX="2" scaleY="0.5"><children>)"
              R"(<child type="complex" name="box" x="0" y="0" pivotX="0" pivotY="0" scaleX="1" scaleY="1"><children>)"
              R"(<child type="image" name="a" x="0" y="0" pivotX="0" pivotY="0" scaleX="1" scaleY="1")"
              R"( textureName="box.a000"/></children></child></children><fonts/></config>)");
}

TEST(ConfigDocumentWriter, ControlCharactersNeverReachTheDocument) {
    // Holds two control characters, a DEL and a byte that is not UTF-8, which all disappear. The
    // tab and line break are legal in XML and stay, written as character references.
    ConfigChildVO field{.type = "textfield", .name = "sc\x01ore", .fontAlign = "left\x7F", .text = "a\tb\x02\nc\xFF"};
    pugi::xml_document document;
    const auto element = ConfigDocumentWriter::appendChild(document, field);
    EXPECT_STREQ(element.attribute("name").value(), "score");
    EXPECT_STREQ(element.attribute("fontAlign").value(), "left");
    EXPECT_STREQ(element.attribute("text").value(), "a\tb\nc");
    EXPECT_NE(ConverterXml::toText(document).find(R"(text="a&#09;b&#10;c")"), std::string::npos);
}

TEST(ConfigDocumentWriter, RefusesRecordsNoImporterCouldRead) {
    const ConfigChildVO image{.type = "image", .name = "a"};
    // Covers an unknown word, a known word in the wrong case, and children under types that can't
    // hold them.
    const ConfigChildVO refused[] = {
        {.type = "sprite", .name = "box"},
        {.type = "Image", .name = "box"},
        {.type = "image", .name = "box", .children = {image}},
        {.type = "textfield", .name = "box", .children = {image}},
        // The fault lies deeper: nothing of the tree is written.
        {.type = "complex", .name = "box", .children = {{.type = "complex", .name = "in", .children = {
                                                            {.type = "clip", .name = "c", .children = {image}}}}}},
    };
    for (const auto& record : refused) {
        pugi::xml_document document;
        // The parent exists before the call, so the test can tell afterwards whether a refused
        // record left anything behind.
        auto parent = document.append_child("children");
        try {
            ConfigDocumentWriter::appendChild(parent, record);
            ADD_FAILURE() << record.type << " written";
        } catch (const KelvornError& e) {
            EXPECT_EQ(e.message(), KelvornError::ARGUMENT_INCOMPATIBLE);
        }
        // For the nested record this shows that the whole tree is checked before the first element
        // is added; checking while writing would leave the outer box here.
        EXPECT_FALSE(parent.first_child()) << record.type;
    }
    pugi::xml_document document;
    EXPECT_THROW(ConfigDocumentWriter::write(document, {.children = {refused[0]}}), KelvornError);
}

TEST(ConfigDocumentWriter, FontDescriptionsRoundLineHeightsHalfUp) {
    struct Case {
        int32_t size;
        double scaleY;
        int32_t lineHeight;
    };
    // 10 times 1.25 is 12.5 and gives 13, 7 times 1.5 is 10.5 and gives 11, while 10 times 1.24 is
    // 12.4 and gives 12. The halves are exact in binary, so these cases really test the tie.
    const Case cases[] = {{20, 800.0 / 534, 30}, {10, 1.25, 13}, {7, 1.5, 11}, {9, 0.5, 5}, {20, 1, 20}, {10, 1.24, 12}};
    for (const auto& c : cases) {
        const FontVO font = FontVO::describe("Quicksand", c.size, c.scaleY, {});
        EXPECT_EQ(font.lineHeight, c.lineHeight) << c.size << " x " << c.scaleY;
        // Face and texture id carry the unscaled size; the scale affects only the line height
        // here.
        EXPECT_EQ(font.face, "Quicksand_" + std::to_string(c.size));
        EXPECT_EQ(font.textureID, "font_Quicksand_" + std::to_string(c.size));
    }
}

}  // namespace
}  // namespace quintavo
