/*
 * Tests the art export checker and then the shipped art. Small SVG strings with known faults,
 * paths and texture names exercise the checker first; the movie and loading-screen files follow.
 * The movie tests walk the module of each layout height and hold the resulting report against the
 * shared content needs: nodes, frame counts, texture names and glyphs. Both shipped bundles are
 * parsed on first use and kept in function-local statics, so the tests share them and may run in
 * any order. A file that cannot be read raises nothing by itself; it leaves a message in the
 * bundle's error, which one test asserts to be empty.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "content/ArtContent.hpp"
#include "content/ContentNeeds.hpp"

namespace quintavo::content {
namespace {

// ASSETS is an inline variable defined earlier in this translation unit, so it is already
// initialized when this string is built from it.
const std::string SCREENS = ASSETS + "/screens/loading.svg";

// Gives one name per layout height in the order of LAYOUT_HEIGHTS: "menus320x" becomes
// "menus320x427" up to "menus320x570". The order matters because the symbol lists are compared as
// whole vectors.
std::vector<std::string> namesFor(const std::string& prefix) {
    std::vector<std::string> names;
    for (int height : LAYOUT_HEIGHTS) names.push_back(prefix + std::to_string(height));
    return names;
}

// The file is parsed on the first call. If that fails the bundle has no symbols, so tests other
// than the one checking error() see missing nodes rather than a load message.
const ArtBundle& movie() {
    static const ArtBundle bundle = ArtBundle::fromFile(MOVIE);
    return bundle;
}

const ArtBundle& screens() {
    static const ArtBundle bundle = ArtBundle::fromFile(SCREENS);
    return bundle;
}

// Puts the line break before each entry, so an empty list gives an empty string and the result can
// be appended directly to a message.
std::string joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& line : lines) out += "\n  " + line;
    return out;
}

// --- the checker itself, on small fixtures -----------------------------------------------------

std::string fixture(const std::string& body, const std::string& library = "") {
    // The body becomes the content of symbol "m"; the library lands beside it in the top-level
    // <defs>. Library fixtures wrap their group in a <defs> of their own, because a <g id>
    // directly inside the top-level one would count as a further symbol.
    return R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink"
                   xmlns:art="urn:quintavo:art"><defs><g id="m">)" +
           body + "</g>" + library + "</defs></svg>";
}

// The fault is a fragment to look for in the report, not the whole message, so the surrounding
// wording may change without breaking the case.
struct BrokenCase {
    const char* what;
    std::string body;
    std::string library;
    const char* fault;
};

TEST(ArtContentChecker, NamesEachBrokenExportRule) {
    const std::vector<BrokenCase> cases = {
        {"an exported node inside an image", R"(<g art:name="_export_pic"><rect art:name="_export_dot"/></g>)", "",
         "'dot' lies inside 'pic'"},
        {"an exported node in a clip's frame",
         R"(<g art:name="_export_btn" art:kind="clip"><g/><g><rect art:name="_export_dot"/></g></g>)", "",
         "'dot' lies inside 'btn'"},
        {"an exported node under a group that is not exported",
         R"(<g art:name="box"><rect art:name="_export_dot"/></g>)", "", "in the unexported group 'box'"},
        {"an exported node brought into an image by a <use>", R"(<g art:name="_export_pic"><use xlink:href="#lib"/></g>)",
         R"(<defs><g id="lib"><rect art:name="_export_dot"/></g></defs>)", "'dot' lies inside 'pic'"},
        {"an unknown type word", R"(<rect art:name="_export_box_sprite"/>)", "", "unrecognized type sprite"},
        {"a type word in the wrong case", R"(<rect art:name="_export_logo_Image"/>)", "", "unrecognized type Image"},
        {"an export name with a dot", R"(<rect art:name="_export_a.b"/>)", "", "no usable export name"},
        {"two containers of one instance name",
         R"(<g art:name="_export_a_complex"><rect art:name="_export_x"/></g>
            <g art:name="_export_a_complex"><rect art:name="_export_y"/></g>)",
         "", "'_export_a_complex' is used 2 times"},
        {"a node named like its parent", R"(<g art:name="_export_a_complex"><rect art:name="_export_a_complex"/></g>)",
         "", "has the instance name of its parent"},
    };
    // Each case builds its own bundle, so ids and faults of one fixture cannot leak into the next.
    for (const BrokenCase& c : cases) {
        const SymbolReport report = ArtBundle::fromString(fixture(c.body, c.library)).walk("m");
        const std::string faults = joined(report.faults);
        // Searches all faults joined together: a case passes once its own fault is among them,
        // even if the same markup breaks a second rule as well.
        EXPECT_NE(faults.find(c.fault), std::string::npos) << c.what << ": faults were" << faults;
    }
}

// Covers the type rules in one symbol. A written type word wins ("hud"), a clip with two frames
// stays a clip, a clip with one frame is inferred as an image ("hud.one"), and a <use> of a
// library group becomes an image. The hidden second frame of "btn" still counts as a frame.
TEST(ArtContentChecker, GivesPathsTypesAndFramesOfAWellFormedSymbol) {
    const std::string body = R"svg(
        <g art:name="_export_hud_complex" transform="translate(0 10)">
          <g art:name="_export_btn" art:kind="clip"><g><circle r="4"/></g><g style="display:none"><circle r="5"/></g></g>
          <g art:name="_export_one" art:kind="clip"><g><circle r="4"/></g></g>
          <text art:name="_export_score" art:box="0 0 50 20" font-family="Quicksand" font-size="20.7">0</text>
          <g art:name="_export_logo"><g art:name="drawing"><rect width="4" height="4"/></g></g>
        </g>
        <use art:name="_export_copy" xlink:href="#lib"/>)svg";
    const ArtBundle bundle = ArtBundle::fromString(fixture(body, R"(<defs><g id="lib"><circle r="2"/></g></defs>)"));
    const SymbolReport report = bundle.walk("m");
    EXPECT_TRUE(report.faults.empty()) << joined(report.faults);

    struct Want {
        const char* path;
        const char* type;
        int frames;
    };
    for (const Want& want : std::vector<Want>{{"hud", "complex", 1}, {"hud.btn", "clip", 2}, {"hud.one", "image", 1},
                                              {"hud.score", "textfield", 1}, {"hud.logo", "image", 1},
                                              {"copy", "image", 1}}) {
        const ExportedNode* node = report.find(want.path);
        // Stops the test here because the node is dereferenced on the next lines.
        ASSERT_NE(node, nullptr) << want.path;
        EXPECT_EQ(node->type, want.type) << want.path;
        EXPECT_EQ(node->frames, want.frames) << want.path;
    }
    // An unexported group inside an image is part of its picture, so it gets no node and, as
    // asserted above, no fault.
    EXPECT_EQ(report.find("hud.drawing"), nullptr);
    // Names follow walk order. Images end in "000", clips have one name per frame, and a text
    // field gives a font sheet name in which the size 20.7 is cut to 20.
    EXPECT_EQ(report.textureNames(),
              (std::vector<std::string>{"hud.btn000", "hud.btn001", "hud.one000", "font_Quicksand_20", "hud.logo000",
                                        "copy000"}));
}

// The clip "btn" owns "btn000" and "btn001", which must not be reported. "btnBig000" shares the
// prefix without being a frame of it, and "other000" does not share it.
TEST(ArtContentChecker, FindsTexturesThatAClipWouldTakeIn) {
    const std::string body = R"(
        <g art:name="_export_btn" art:kind="clip"><g><circle r="4"/></g><g><circle r="5"/></g></g>
        <g art:name="_export_btnBig"><circle r="4"/></g>
        <g art:name="_export_other"><circle r="4"/></g>)";
    const SymbolReport report = ArtBundle::fromString(fixture(body)).walk("m");
    // Faults of the symbol's own textures come before those of the names passed in; "atlas0"
    // matches no clip and stays out.
    EXPECT_EQ(report.clipPrefixFaults({"btn-skin", "atlas0"}),
              (std::vector<std::string>{"texture 'btnBig000' begins with the clip path 'btn'",
                                        "texture 'btn-skin' begins with the clip path 'btn'"}));
    EXPECT_EQ(report.clipPrefixFaults({}), std::vector<std::string>{"texture 'btnBig000' begins with the clip path 'btn'"});
}

// Three different failures: a file that does not exist, markup that is never closed, and
// well-formed XML whose root is not an <svg>.
TEST(ArtContentChecker, ReportsUnreadableFiles) {
    EXPECT_FALSE(ArtBundle::fromFile(ASSETS + "/no/such/file.svg").error().empty());
    EXPECT_FALSE(ArtBundle::fromString("<svg><defs>").error().empty());
    EXPECT_FALSE(ArtBundle::fromString("<html/>").error().empty());
}

// --- the game's art --------------------------------------------------------------------------

TEST(ArtMovie, BundlesHoldTheSymbolsCodeMakes) {
    // A load error ends the test at once, since the name comparisons below would only repeat it as
    // empty lists.
    ASSERT_EQ(movie().error(), "");
    ASSERT_EQ(screens().error(), "");
    EXPECT_EQ(movie().symbolNames(), namesFor("menus320x"));
    // The file must hold all preloader symbols first and then all loading screens, each group in
    // height order, with nothing in between or after.
    std::vector<std::string> drawings = namesFor("preloader320x");
    for (const std::string& name : namesFor("loadingscreen320x")) drawings.push_back(name);
    EXPECT_EQ(screens().symbolNames(), drawings);
}

TEST(ArtMovie, ModulesKeepTheExportRules) {
    for (const std::string& module : namesFor("menus320x")) {
        const SymbolReport report = movie().walk(module);
        EXPECT_TRUE(report.faults.empty()) << module << joined(report.faults);
    }
}

// Every node code looks up, with its type and frame count, and every name and path of the layout
// file.
TEST(ArtMovie, EveryModuleHoldsTheNodesCodeLooksUp) {
    // Child names and dotted paths are joined into one list because both are checked the same way,
    // by looking them up in the module. Being read from the layout file, they are the same for
    // every height.
    std::vector<LayoutPath> named = layoutChildren(layoutLogic());
    for (const LayoutPath& path : layoutPaths(layoutLogic())) named.push_back(path);
    for (const std::string& module : namesFor("menus320x")) {
        const SymbolReport report = movie().walk(module);
        for (const NodeNeed& need : nodeNeeds()) {
            const ExportedNode* node = report.find(need.path);
            if (node == nullptr) {
                // Records the failure and moves on instead of asserting, so that one run lists
                // every missing node while the checks below never meet a null pointer.
                ADD_FAILURE() << module << ": no node '" << need.path << "'";
                continue;
            }
            EXPECT_EQ(node->type, need.type) << module << ": " << need.path;
            // The lower bound goes through minFramesNeeded because one entry's depends on the
            // layout file; the upper bound comes straight from the table.
            EXPECT_GE(node->frames, minFramesNeeded(need)) << module << ": " << need.path;
            EXPECT_LE(node->frames, need.maxFrames) << module << ": " << need.path;
        }
        for (const LayoutPath& path : named) {
            EXPECT_NE(report.find(path.path), nullptr)
                << module << ": " << path.where << " names '" << path.path << "'";
        }
    }
}

// The theme atlas and the atlas images join each module's texture names.
std::vector<std::string> otherTextureNames() {
    // These eleven names, the theme atlas and "atlas0" to "atlas9", are present before any region
    // is read; the size check at the end relies on that count.
    std::vector<std::string> names = {"metal_mobile"};
    for (int i = 0; i < 10; ++i) names.push_back("atlas" + std::to_string(i));
    pugi::xml_document theme;
    EXPECT_TRUE(theme.load_file((ASSETS + "/theme/metal_mobile.xml").c_str()));
    for (const pugi::xml_node& region : theme.child("TextureAtlas").children("SubTexture")) {
        names.push_back(region.attribute("name").value());
    }
    // More than eleven names means that at least one region was found. Without this an empty theme
    // would make the prefix test pass with little to compare.
    EXPECT_GT(names.size(), 11u) << "the theme atlas has no regions";
    return names;
}

TEST(ArtMovie, NoTextureNameBeginsWithAClipPath) {
    const std::vector<std::string> others = otherTextureNames();
    for (const std::string& module : namesFor("menus320x")) {
        EXPECT_EQ(movie().walk(module).clipPrefixFaults(others), std::vector<std::string>{}) << module;
    }
}

// Bitmap fonts hold the characters of every exported text field of the same font and size.
TEST(ArtMovie, DynamicTextFieldsFindEveryGlyphTheyShow) {
    const std::vector<GlyphNeed> needs = glyphNeeds(layoutLogic());
    for (const std::string& module : namesFor("menus320x")) {
        const SymbolReport report = movie().walk(module);
        // Maps a font key to the characters available in it. The sample texts of all fields with
        // that key are pooled, so a field may show a character that only another field's text
        // holds.
        std::map<std::string, std::set<char>> fonts;
        // The size is cut to a whole number, as in the font sheet names: 20.2 and 20.7 both give
        // the key "Quicksand_20" and share one font.
        auto fontOf = [](const ExportedNode& node) {
            return node.fontFamily + "_" + std::to_string(static_cast<int>(node.fontSize));
        };
        // This pass has to finish before the needs are checked, since a later node may add
        // characters to an earlier node's font.
        for (const ExportedNode& node : report.nodes) {
            if (node.type == "textfield") fonts[fontOf(node)].insert(node.text.begin(), node.text.end());
        }
        for (const GlyphNeed& need : needs) {
            const ExportedNode* node = report.find(need.path);
            ASSERT_NE(node, nullptr) << module << ": " << need.path;
            const std::set<char>& font = fonts[fontOf(*node)];
            std::string missing;
            for (char c : need.characters) {
                if (!font.contains(c)) missing += c;
            }
            EXPECT_EQ(missing, "") << module << ": " << need.path << " (font " << fontOf(*node) << ")";
        }
    }
}

// Takes the family from the file name up to its first dash: "Quicksand-Bold.ttf" gives
// "Quicksand", and a name without a dash is used whole. The extension test is case-sensitive. A
// missing fonts folder makes the iterator throw.
std::set<std::string> bundledFamilies() {
    std::set<std::string> families;
    for (const auto& entry : std::filesystem::directory_iterator(ASSETS + "/fonts")) {
        const std::string ext = entry.path().extension().string();
        const std::string stem = entry.path().stem().string();  // "Family-Style"
        if (ext == ".ttf" || ext == ".otf") families.insert(stem.substr(0, stem.find('-')));
    }
    return families;
}

TEST(ArtMovie, EveryTextIsSetInABundledFont) {
    const std::set<std::string> families = bundledFamilies();
    ASSERT_FALSE(families.empty());
    for (const ArtBundle* bundle : {&movie(), &screens()}) {
        const std::vector<TextUse> uses = bundle->textUses();
        // A bundle in which no text is found would otherwise pass the loop below without checking
        // anything.
        EXPECT_FALSE(uses.empty());
        for (const TextUse& use : uses) {
            EXPECT_TRUE(families.contains(use.family)) << "'" << use.where << "' is set in '" << use.family << "'";
        }
    }
}

// The loading screen writes the message and, on a second line, the percentage into "tf".
TEST(LoadingScreens, EachHasATwoLineFieldNamedTf) {
    for (const std::string& name : namesFor("loadingscreen320x")) {
        const pugi::xml_node drawing = screens().symbol(name);
        ASSERT_TRUE(drawing) << name;
        pugi::xml_node field;
        // Matching by local name finds text elements at any depth, with or without a namespace
        // prefix.
        for (const pugi::xpath_node& text : drawing.select_nodes(".//*[local-name()='text']")) {
            if (screens().artAttribute(text.node(), "name") == "tf") field = text.node();
        }
        ASSERT_TRUE(field) << name << " has no text named tf";
        EXPECT_EQ(screens().artAttribute(field, "multiline"), "true") << name;
        std::vector<double> box;
        std::istringstream in(screens().artAttribute(field, "box"));
        // Reads numbers until the text ends or a token is not one, so "0 0 50 20" gives four
        // values. The size is asserted before the fourth is used.
        for (double value; in >> value;) box.push_back(value);
        ASSERT_EQ(box.size(), 4u) << name;
        const double size = std::atof(field.attribute("font-size").value());
        // Two lines at 1.25 times the font size each: a size of 20 needs a box at least 50 high.
        EXPECT_GE(box[3], 2 * 1.25 * size) << name << ": the box is too low for two lines";
    }
}

}  // namespace
}  // namespace quintavo::content
