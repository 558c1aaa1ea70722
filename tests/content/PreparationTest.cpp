// The shipped art prepared through the real export driver for a device of each layout, and the
// generated documents checked against everything the game looks up in them.

#include <gtest/gtest.h>

#include "engine/gpu/utils/gpu_converter/ConverterText.hpp"

#include <cmath>
#include <functional>
#include <numbers>
#include <set>
#include <string>
#include <vector>

#include "content/ContentNeeds.hpp"
#include "content/ModulePreparation.hpp"
#include "engine/gpu/utils/gpu_converter/consts/TextureNames.hpp"

namespace quintavo::content {
namespace {

// Every exported node of the document with its dotted path, depth first in document order.
void forEachNode(const PreparedModule& prepared,
                 const std::function<void(const std::string& path, const ConfigChildVO&)>& visit) {
    // The lambda calls itself for the children, so it needs a std::function with a name it can
    // capture. It captures by reference, itself included, and must not outlive this call.
    std::function<void(const std::string&, const ConfigChildVO&)> walk = [&](const std::string& path,
                                                                             const ConfigChildVO& node) {
        // A parent is visited before its children. Paths grow by joining names with a dot: a child
        // "scoreItem" of the root "hud" is visited as "hud.scoreItem".
        visit(path, node);
        for (const ConfigChildVO& child : node.children) walk(path + "." + child.name, child);
    };
    // The config is dereferenced without a test here and in the checks below, so they may run only
    // after the caller has made sure that it holds a value.
    for (const ConfigChildVO& root : prepared.config->children) walk(root.name, root);
}

std::string joined(const std::vector<std::string>& lines) {
    // Each entry brings its own line break in front, so the list starts below the assertion's text
    // and an empty list adds nothing to it.
    std::string out;
    for (const std::string& line : lines) out += "\n  " + line;
    return out;
}

void checkRunsWithoutAWarningAtTheLayoutTheMatcherPicks(const PreparedModule& prepared) {
    EXPECT_EQ(prepared.matchedLayoutHeight, prepared.screen.layoutHeight)
        << prepared.screen.width << " x " << prepared.screen.height << " is matched to another layout";
    EXPECT_EQ(prepared.failure, std::nullopt);
    // Comparing with an empty vector, rather than asking for empty(), makes the failure print the
    // lines themselves.
    EXPECT_EQ(prepared.logLines, std::vector<std::string>{}) << joined(prepared.logLines);
    EXPECT_FALSE(prepared.atlases.empty());
    // The scales are compared without a tolerance: what is read back from the document must equal
    // what the export used, so digits lost in writing would show up here.
    EXPECT_EQ(prepared.config->scaleX, prepared.scaleX);
    EXPECT_EQ(prepared.config->scaleY, prepared.scaleY);
}

// Frame counts are counted on the atlas regions, as the game rebuilds a clip from them.
void checkHoldsEveryNodeCodeLooksUpWithItsTypeAndFrames(const PreparedModule& prepared) {
    for (const NodeNeed& need : nodeNeeds()) {
        SCOPED_TRACE(need.path);
        const ConfigChildVO* node = prepared.find(need.path);
        if (node == nullptr) {
            // A missing node is recorded and the loop goes on, so one run reports all missing
            // nodes. The node is dereferenced below, hence the continue.
            ADD_FAILURE() << "missing";
            continue;
        }
        EXPECT_EQ(node->type, need.type);
        if (node->type == "image") {
            EXPECT_TRUE(prepared.regions.contains(node->textureName)) << "no region " << node->textureName;
        }
        // The rest applies to clips alone; a node of another type is done once its type, and for
        // an image its region, has been checked.
        if (node->type != "clip") continue;
        // A clip's texture prefix has to be its own full dotted path, because its frames are found
        // among the regions by that prefix.
        EXPECT_EQ(node->texturePrefix, need.path);
        EXPECT_EQ(node->fps, 30);
        const std::vector<std::string> frames = prepared.frameNames(node->texturePrefix);
        const int count = static_cast<int>(frames.size());
        EXPECT_GE(count, minFramesNeeded(need));
        EXPECT_LE(count, need.maxFrames);
        // The count alone does not prove that the numbering has no gap. With regions for frames 1,
        // 2 and 4 the count is 3, and the lookup of frame 3 fails.
        for (int frame = 1; frame <= count; ++frame) {
            EXPECT_TRUE(prepared.regions.contains(TextureNames::clipFrameTexture(node->texturePrefix, frame)))
                << "frame " << frame << " is not where the frames are numbered in order";
        }
    }
}

void checkHoldsEveryNameAndPathTheLayoutFileGives(const PreparedModule& prepared) {
    // The layout file's children are looked up among the roots only, so a node of that name deeper
    // in the document does not satisfy them.
    std::set<std::string> roots;
    for (const ConfigChildVO& root : prepared.config->children) roots.insert(root.name);
    for (const LayoutPath& child : layoutChildren(layoutLogic())) {
        EXPECT_TRUE(roots.contains(child.path)) << child.where << ": no root '" << child.path << "'";
    }
    const std::vector<LayoutPath> paths = layoutPaths(layoutLogic());
    // Without this lower bound a search that finds no paths would leave the loop below with
    // nothing to check, and the test would pass.
    EXPECT_GT(paths.size(), 30u) << "the layout file's paths were not found";
    for (const LayoutPath& path : paths) {
        EXPECT_NE(prepared.find(path.path), nullptr) << path.where << ": no node '" << path.path << "'";
    }
}

// A root that no screen lists is never shown. Only the roots code builds itself and the hidden
// fields that carry glyphs into the bitmap fonts may stay unlisted.
void checkListsEveryRootOfTheArtOnAScreen(const PreparedModule& prepared) {
    // Two sources make a root legitimate: the children that the layout file lists and the roots
    // named by looseRoots().
    std::set<std::string> listed;
    for (const LayoutPath& child : layoutChildren(layoutLogic())) listed.insert(child.path);
    for (const std::string& root : looseRoots()) listed.insert(root);
    for (const ConfigChildVO& root : prepared.config->children) {
        if (root.type == "textfield") continue;
        EXPECT_TRUE(listed.contains(root.name)) << "the art's root '" << root.name << "' is on no screen";
    }
}

// Lookups take the first node of a name: a second root or sibling of that name is never found.
void checkNamesNoTwoSiblingsAlike(const PreparedModule& prepared) {
    // The set of seen names is new for each list of children, so only siblings are compared; the
    // same name under two different parents is allowed.
    std::function<void(const std::string&, const std::vector<ConfigChildVO>&)> check =
        [&](const std::string& where, const std::vector<ConfigChildVO>& children) {
            std::set<std::string> seen;
            for (const ConfigChildVO& child : children) {
                // insert() reports false in second when the name is already in the set, so the
                // second and each later node of a name fails, but not the first.
                EXPECT_TRUE(seen.insert(child.name).second)
                    << "two nodes '" << child.name << "' in " << where;
                // The trail for the message grows with the depth, for example "the
                // roots.hud.scoreItem".
                check(where + "." + child.name, child.children);
            }
        };
    check("the roots", prepared.config->children);
}

// A clip takes every texture whose name begins with its path; only its own frames may.
void checkNoOtherTextureBeginsWithAClipsPath(const PreparedModule& prepared) {
    // Both lists are filled completely before anything is compared, since an image may stand
    // before or after the clip whose path its texture name begins with.
    std::vector<std::string> clips;
    std::vector<std::string> others = themeTextureNames();
    for (size_t atlas = 0; atlas < prepared.atlases.size(); ++atlas)
        others.push_back(prepared.atlases[atlas].imageAssetId());
    for (const FontVO& font : prepared.config->fonts) others.push_back(font.textureID);
    forEachNode(prepared, [&](const std::string&, const ConfigChildVO& node) {
        if (node.type == "clip") clips.push_back(node.texturePrefix);
        if (node.type == "image") others.push_back(node.textureName);
    });
    // With no clips the loops below would compare nothing and pass. ASSERT leaves only this check;
    // the remaining ones still run.
    ASSERT_FALSE(clips.empty());
    for (const std::string& clip : clips) {
        for (const std::string& name : others) {
            // An equal name counts as a beginning too. For a clip path "a.b" both "a.b" and "a.bc"
            // fail, while "a.c" passes.
            EXPECT_FALSE(name.starts_with(clip))
                << "the texture '" << name << "' begins with the clip path '" << clip << "'";
        }
        for (const std::string& other : clips) {
            // The list is compared with itself, so a clip meets its own path, which has to be let
            // through.
            EXPECT_TRUE(other == clip || !other.starts_with(clip))
                << "the frames of '" << other << "' begin with the clip path '" << clip << "'";
        }
    }
}

void checkTextFieldsFontsHoldEveryCharacterTheGameWritesIntoThem(const PreparedModule& prepared) {
    for (const GlyphNeed& need : glyphNeeds(layoutLogic())) {
        SCOPED_TRACE(need.path);
        const ConfigChildVO* field = prepared.find(need.path);
        if (field == nullptr || field->type != "textfield") {
            ADD_FAILURE() << "no text field";
            continue;
        }
        const FontVO* font = nullptr;
        for (const FontVO& candidate : prepared.config->fonts) {
            // The search does not stop at a match, so of two fonts with the same face the later
            // one is examined.
            if (candidate.face == field->fontName) font = &candidate;
        }
        if (font == nullptr) {
            ADD_FAILURE() << "no bitmap font '" << field->fontName << "'";
            continue;
        }
        EXPECT_TRUE(prepared.regions.contains(font->textureID)) << "no font sheet " << font->textureID;
        std::set<int32_t> glyphs;
        for (const FontVO::CharVO& glyph : font->chars) glyphs.insert(glyph.id);
        std::set<int32_t> missing;
        // The text is compared by UTF-16 code units: "é" is the single unit 233, while a character
        // above U+FFFF becomes two units and needs both among the ids.
        for (const char16_t id : ConverterText::toUtf16(need.characters)) {
            if (!glyphs.contains(id)) missing.insert(id);
        }
        // The missing units are gathered in a set, so a failure prints each of them once and in
        // order, however often the texts use it.
        EXPECT_EQ(missing, std::set<int32_t>{}) << "UTF-16 code units missing from the font " << font->face;
    }
}

// The hint arrow is placed at its mark with its tip (the registration point) and turned by the
// step's rotation; its body has to lie on the side of its panel, so that it points away from the
// panel at what the hint is about.
void checkTutorialArrowsPointAwayFromTheirPanels(const PreparedModule& prepared) {
    // pugixml answers a missing element with an empty node and a missing attribute with an empty
    // string, so a gap in the layout file surfaces only in the lookups and the step count below.
    const pugi::xml_node tutorial =
        layoutLogic().find_child_by_attribute("menu", "id", "level1").child("tutorial");
    const std::string marks = tutorial.attribute("tutorialObjectsPath").value();
    const ConfigChildVO* arrow = prepared.find(tutorial.attribute("arrowPath").value());
    ASSERT_NE(arrow, nullptr);
    // The region must be known to exist before at() is called, which throws for a missing key.
    ASSERT_TRUE(prepared.regions.contains(arrow->texturePrefix + "000"));
    const SubTextureVO& frame = prepared.regions.at(arrow->texturePrefix + "000");
    const double width = frame.hasFrame() ? frame.frameWidth : frame.width;
    const double height = frame.hasFrame() ? frame.frameHeight : frame.height;
    // This is the middle of the arrow relative to its registration point. With a width of 40 and a
    // pivotX of 0, bodyX is 20: the body lies to the right of the tip.
    const double bodyX = width / 2 - arrow->pivotX;
    const double bodyY = height / 2 - arrow->pivotY;
    int steps = 0;
    for (const pugi::xml_node& data : tutorial.child("datas").children("data")) {
        SCOPED_TRACE(data.attribute("id").value());
        const ConfigChildVO* arrowMark = prepared.find(marks + "." + data.attribute("arrowPath").value());
        const ConfigChildVO* panelMark = prepared.find(marks + "." + data.attribute("panelPath").value());
        if (!arrowMark || !panelMark) {
            ADD_FAILURE() << "a mark is missing";
            continue;
        }
        // The file gives degrees, while cos and sin take radians. A missing attribute reads as 0
        // and leaves the arrow unturned.
        const double angle = data.attribute("arrowRotation").as_double() * std::numbers::pi / 180;
        // The middle of the body is rotated about the tip: (20, 0) turned by 90 degrees becomes
        // (0, 20).
        const double turnedX = bodyX * std::cos(angle) - bodyY * std::sin(angle);
        const double turnedY = bodyX * std::sin(angle) + bodyY * std::cos(angle);
        // The dot product of the body's direction and the way from the arrow's mark to the panel's
        // mark is positive when the two are less than 90 degrees apart. A body at (20, 0) and a
        // panel 100 to the right give 2000; a panel 100 to the left gives -2000 and fails.
        const double towardsPanel =
            turnedX * (panelMark->x - arrowMark->x) + turnedY * (panelMark->y - arrowMark->y);
        EXPECT_GT(towardsPanel, 0) << "the arrow points at its own panel";
        ++steps;
    }
    // The fixed number keeps the check from passing when the file yields no steps or a step was
    // skipped for a missing mark.
    EXPECT_EQ(steps, 3);
}

// One run per layout serves every check: a preparation takes seconds under the sanitizers.
class Preparation : public ::testing::TestWithParam<int> {};

TEST_P(Preparation, MeetsEverythingTheGameLooksUp) {
    const PreparedModule& prepared = preparedModule(GetParam());
    // This has to come before the checks, which dereference the config. The recorded failure, if
    // there is one, becomes the message.
    ASSERT_TRUE(prepared.config.has_value()) << prepared.failure.value_or("the document is unreadable");
    // A check runs only if it has a row here. The label goes into the trace, so a failure names
    // the rule it breaks. An ASSERT inside a check returns from that function alone, so the later
    // rows still run.
    const std::vector<std::pair<const char*, void (*)(const PreparedModule&)>> checks = {
        {"runs without a warning at the layout the matcher picks",
         checkRunsWithoutAWarningAtTheLayoutTheMatcherPicks},
        {"holds every node code looks up, with its type and frames",
         checkHoldsEveryNodeCodeLooksUpWithItsTypeAndFrames},
        {"holds every name and path the layout file gives", checkHoldsEveryNameAndPathTheLayoutFileGives},
        {"lists every root of the art on a screen", checkListsEveryRootOfTheArtOnAScreen},
        {"names no two siblings alike", checkNamesNoTwoSiblingsAlike},
        {"no other texture begins with a clip's path", checkNoOtherTextureBeginsWithAClipsPath},
        {"text fields' fonts hold every character the game writes",
         checkTextFieldsFontsHoldEveryCharacterTheGameWritesIntoThem},
        {"tutorial arrows point away from their panels", checkTutorialArrowsPointAwayFromTheirPanels},
    };
    for (const auto& [what, check] : checks) {
        SCOPED_TRACE(what);
        check(prepared);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryLayout, Preparation, ::testing::ValuesIn(LAYOUT_HEIGHTS),
                         [](const ::testing::TestParamInfo<int>& info) {
                             // The suffix of a test name has to be unique and made of letters,
                             // digits and underscores. A height of 480 would give "menus320x480".
                             return "menus320x" + std::to_string(info.param);
                         });

}  // namespace
}  // namespace quintavo::content
