/*
 * Gathers what the game's code and its layout file ask of the art, so that tests can hold the
 * drawn movie against it. One part is a constant table of nodes with types and frame limits; the
 * rest is read from the layout XML as child names, dotted paths, animation targets and the
 * characters text fields must show. The layout document is loaded once into a static, and the
 * nodes handed out are handles into it. Achievement texts come through the game's own reader,
 * which runs under a guard that sets up silent logging; the glyph needs are then built from those
 * texts.
 */
#include "content/ContentNeeds.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <set>

#include "core/model/achievements/AchievementsData.hpp"
#include "core/model/achievements/IAchievementVO.hpp"
#include "loggers/LoggerFactory.hpp"
#include "loggers/LoggerLevels.hpp"
#include "support/tracking/RecordingAppTracker.hpp"
#include "support/url/RecordingUrlOpener.hpp"

namespace quintavo::content {

namespace {

// Keeps empty parts: "a,,b" gives three entries and an empty text gives one empty entry. A missing
// attribute therefore still leaves an entry in the caller's list instead of disappearing from it.
std::vector<std::string> splitList(const std::string& text) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        const size_t end = text.find(',', start);
        // Without a further comma the length is npos, which makes substr take the rest of the
        // text.
        parts.push_back(text.substr(start, end == std::string::npos ? end : end - start));
        if (end == std::string::npos) return parts;
        start = end + 1;
    }
}

// Returns the first menu with the id, or a null node. In pugixml a null node yields null children
// and empty attribute values, so callers can chain lookups without checking each step.
pugi::xml_node menu(const pugi::xml_node& logic, const char* id) {
    return logic.find_child_by_attribute("menu", "id", id);
}

// Used as a set by the glyph check, so each character needs to appear just once.
const std::string SCORE_CHARACTERS = "0123456789.";

}  // namespace

// Remembers whether this object did the setup. If logging already exists, for example from an
// outer guard, the object changes nothing and its destructor leaves that setup in place.
QuietLogging::QuietLogging() : _own(!LoggerFactory::isInitialized()) {
    if (_own) LoggerFactory::initialize(LoggerLevels::NO_OUTPUT);
}

// Tears down only what this object set up. Anything that uses the loggers must be gone by then, so
// the guard has to be declared before it.
QuietLogging::~QuietLogging() {
    if (_own) LoggerFactory::destroy();
}

std::vector<AchievementTexts> achievementTexts(const pugi::xml_node& logic) {
    // Declared before the reader, so that it is destroyed after the reader.
    const QuietLogging logging;
    AchievementsData reader(std::make_shared<test::RecordingAppTracker>(),
                            std::make_shared<test::RecordingUrlOpener>());
    reader.initialize(logic.child("achievements"), std::nullopt);
    // Marks the calling test as failed but carries on; the function then returns an empty list.
    EXPECT_FALSE(reader.all().empty()) << "the layout file has no achievements";
    std::vector<AchievementTexts> texts;
    for (const auto& achievement : reader.all()) {
        const std::string amount = std::to_string(achievement->amount());
        // An achievement with the amount 700 gives "700/700", the longest progress text it can
        // reach; one without an amount gives an empty text.
        texts.push_back({achievement->title(), achievement->description(),
                         achievement->hasAmount() ? amount + "/" + amount : ""});
    }
    return texts;
}

// Hands out a node that points into the static document, so it stays usable after the call
// returns. If the file cannot be loaded, the failure is reported on the first call only, and this
// and later calls return a null node unless parsing got as far as the root.
pugi::xml_node layoutLogic() {
    static const std::unique_ptr<pugi::xml_document> document = [] {
        auto loaded = std::make_unique<pugi::xml_document>();
        const pugi::xml_parse_result result = loaded->load_file(LAYOUT.c_str());
        EXPECT_TRUE(result) << LAYOUT << ": " << result.description();
        return loaded;
    }();
    return document->child("logic");
}

// Entries without counts take the defaults of one to one, so complex nodes, images and text fields
// must have exactly one frame. "2, 2" asks for an exact count, while "2, MANY_FRAMES" sets a lower
// bound and leaves the animation's length to the art.
const std::vector<NodeNeed>& nodeNeeds() {
    static const std::vector<NodeNeed> needs = {
        // shared by the menus and the game
        {"background", "complex"},
        {"background.hill0", "image"},
        {"background.hill1", "image"},
        {"background.hill2", "image"},
        // main menu
        {"title", "image"},
        {"playBtn", "clip", 2, MANY_FRAMES},
        {"achievementsBtn", "clip", 2, MANY_FRAMES},
        {"infoBottom", "image"},
        {"facebookBtn", "clip", 2, 2},
        {"twitterBtn", "clip", 2, 2},
        {"aboutBtn", "clip", 2, 2},
        {"soundBtn", "clip", 4, 4},
        // exit window
        {"exitWindow", "complex"},
        {"exitWindow.exitBtn", "clip", 2, MANY_FRAMES},
        {"exitWindow.cancelBtn", "clip", 2, MANY_FRAMES},
        // game over
        {"scoreBoard", "complex"},
        {"scoreBoard.scoreGameOverTxt", "textfield"},
        {"newHighScore", "image"},
        {"replayBtn", "clip", 2, MANY_FRAMES},
        {"menuBtn", "clip", 2, MANY_FRAMES},
        {"facebook2Btn", "clip", 2, 2},
        {"twitter2Btn", "clip", 2, 2},
        {"info2Bottom", "image"},
        // achievements
        {"highestScore", "complex"},
        {"highestScore.achievementsHighScoreTxt", "textfield"},
        {"highestScore.facebook3Btn", "clip", 2, 2},
        {"highestScore.twitter3Btn", "clip", 2, 2},
        {"achievementsBottomOverlay", "image"},
        {"menu2Btn", "clip", 2, MANY_FRAMES},
        {"achievementData", "complex"},
        {"achievementData.achievementTitle", "textfield"},
        {"achievementData.achievementDescr", "textfield"},
        {"achievementData.achievementAmount", "textfield"},
        {"achievementData.achievementItem", "clip", 16, 16},
        {"achievementData.achButton", "clip", 3, MANY_FRAMES},
        // game screen: HUD, cannon, field
        {"hud", "complex"},
        {"hud.topBar", "image"},
        {"hud.swapZone", "image"},
        {"hud.exitLevelBtn", "clip", 2, 2},
        {"hud.sound2Btn", "clip", 4, 4},
        {"hud.scoreItem", "complex"},
        {"hud.scoreItem.scoreTxt", "textfield"},
        {"hud.marbleSlots", "complex"},
        {"hud.marbleSlots.mistakesMc", "clip", 2, MANY_FRAMES},
        {"hud.marbleSlots.slot0", "image"},
        {"hud.marbleSlots.slot1", "image"},
        {"hud.marbleSlots.slot2", "image"},
        {"cannon", "complex"},
        {"cannon.laser", "clip", 2, MANY_FRAMES},
        {"cannonUp", "image"},
        {"safeZone", "image"},
        {"explosion", "clip", 2, MANY_FRAMES},
        {"levelClearUp", "image"},
        {"levelClearDown", "image"},
        {"bubbles", "clip", 17, 17},
        {"outerZone", "image"},
        {"particle", "image"},
        // tutorial
        {"tutorialObjects", "complex"},
        {"tutorialArrow", "clip", 2, MANY_FRAMES},
        {"tutorialPanel", "complex"},
        {"tutorialPanel.tf", "textfield"},
        {"tutorialPowerupInteraction", "image"},
        {"tutorialSwapInteraction", "image"},
        // achievement popup
        {"achievementUnlocked", "complex"},
        {"achievementUnlocked.achievementUnlockedBg", "image"},
        {"achievementUnlocked.achievementTitle", "textfield"},
        {"achievementUnlocked.achievementDescr", "textfield"},
        {"achievementUnlocked.achievement2Item", "clip", 16, 16},
        {"achievementUnlocked.unlockAnim", "clip", 2, MANY_FRAMES},
    };
    return needs;
}

int minFramesNeeded(const NodeNeed& need) {
    // Converts to std::string because the path is a C string, and comparing pointers would not
    // compare the text.
    if (std::string(need.path) != "hud.marbleSlots.mistakesMc") return need.minFrames;
    int last = 0;
    const pugi::xml_node level = menu(layoutLogic(), "level1");
    for (const pugi::xml_node& anim : level.child("mistakes").child("anims").children("anim")) {
        // Takes the highest frame that any mistake animation starts or ends on. Both ends count
        // because an animation may run backwards. A missing attribute reads as 0 and changes
        // nothing.
        last = std::max({last, anim.attribute("startFrame").as_int(), anim.attribute("endFrame").as_int()});
    }
    // Frames are counted from zero, so reaching frame 12 takes 13 frames. With no animations the
    // result falls back to the table's minimum.
    return std::max(need.minFrames, last + 1);
}

// Each of these also appears in the table of needed nodes, which gives its type and frame count.
const std::vector<std::string>& looseRoots() {
    static const std::vector<std::string> roots = {"bubbles", "outerZone", "particle", "achievementData"};
    return roots;
}

// Builds the texts first and then assigns them to fields. Titles and descriptions are each needed
// twice, because the achievements screen and the unlock popup write the same texts into separate
// fields with possibly different fonts.
std::vector<GlyphNeed> glyphNeeds(const pugi::xml_node& logic) {
    std::string titles;
    std::string descriptions;
    // All texts run together without a separator, since only the characters matter and repeats are
    // harmless.
    for (const AchievementTexts& texts : achievementTexts(logic)) {
        titles += texts.title;
        descriptions += texts.description;
    }
    std::string hints;
    for (const pugi::xml_node& data :
         menu(logic, "level1").child("tutorial").child("datas").children("data")) {
        // A tutorial step without a panel text adds nothing.
        hints += data.attribute("panelText").value();
    }
    std::vector<GlyphNeed> needs = {
        {"hud.scoreItem.scoreTxt", SCORE_CHARACTERS},
        {"highestScore.achievementsHighScoreTxt", SCORE_CHARACTERS},
        {"achievementData.achievementAmount", "0123456789/"},
        {"achievementData.achievementTitle", titles},
        {"achievementUnlocked.achievementTitle", titles},
        {"achievementData.achievementDescr", descriptions},
        {"achievementUnlocked.achievementDescr", descriptions},
        {"tutorialPanel.tf", hints},
    };
    // The game over screen counts the score up in the field its layout names.
    needs.push_back(
        {menu(logic, "game_over_menu").child("highScoreAnim").attribute("name").value(), SCORE_CHARACTERS});
    // Line breaks are laid out, not drawn.
    for (GlyphNeed& need : needs) std::erase(need.characters, '\n');
    return needs;
}

// Lists names screen by screen in file order. A name used by several screens, such as
// "background", appears once for each, so that a failure message can say which screen asked for
// it.
std::vector<LayoutPath> layoutChildren(const pugi::xml_node& logic) {
    std::vector<LayoutPath> names;
    for (const pugi::xml_node& screen : logic.children("menu")) {
        for (const std::string& name : splitList(screen.child("children").attribute("names").value())) {
            names.push_back({std::string(screen.attribute("id").value()) + " children", name});
        }
    }
    return names;
}

// Collects paths as written, without checking or merging them. A missing attribute gives an empty
// path, or a bare prefix, which stays in the list for the caller to look up; a target animated by
// several tweens is listed several times.
std::vector<LayoutPath> layoutPaths(const pugi::xml_node& logic) {
    std::vector<LayoutPath> paths;
    // Labels each path as element@attribute, for example "cannon@laserPath", and puts the given
    // prefix in front of its value.
    const auto add = [&](const pugi::xml_node& element, std::initializer_list<const char*> attributes,
                         const std::string& under = "") {
        for (const char* attribute : attributes) {
            paths.push_back({std::string(element.name()) + "@" + attribute,
                             under + element.attribute(attribute).value()});
        }
    };
    const pugi::xml_node level = menu(logic, "level1");
    add(level.child("cannon"), {"cannonUpPath", "cannonPath", "laserPath"});
    add(level.child("interaction").child("marblesSwapView"), {"pathWidth", "pathHeight"});
    // This attribute holds several paths separated by commas, so it cannot go through the helper
    // above, which takes one path per attribute.
    for (const std::string& slot :
         splitList(level.child("interaction").child("powerupSlots").attribute("path").value())) {
        paths.push_back({"powerupSlots@path", slot});
    }
    const pugi::xml_node tutorial = level.child("tutorial");
    add(tutorial, {"tutorialObjectsPath", "arrowPath", "panelPath", "tutorialPowerupInteractionPath",
                   "tutorialSwapInteractionPath"});
    // The layout names only the panel; the text field "tf" inside it is added here because code
    // writes the hint there.
    paths.push_back(
        {"tutorial@panelPath + tf", std::string(tutorial.attribute("panelPath").value()) + ".tf"});
    // The step paths are relative to the tutorial container. With a container "tutorialObjects", a
    // step's "a.b" is looked up as "tutorialObjects.a.b".
    const std::string marks = std::string(tutorial.attribute("tutorialObjectsPath").value()) + ".";
    for (const pugi::xml_node& data : tutorial.child("datas").children("data")) {
        add(data, {"arrowPath", "panelPath"}, marks);
    }
    add(menu(logic, "game_over_menu").child("highScoreAnim"), {"name"});
    for (const pugi::xml_node& screen : logic.children("menu")) {
        const std::string id = screen.attribute("id").value();
        for (const pugi::xml_node& cloud : screen.child("cloudsMover").children("cloud")) {
            // Clouds are named relative to the background, so "hill0" becomes "background.hill0".
            paths.push_back({id + " cloud", "background." + std::string(cloud.attribute("name").value())});
        }
        for (const pugi::xml_node& animation : screen.child("animations").children("animation")) {
            for (const pugi::xml_node& tween : animation.children("tween")) {
                const std::string target = tween.attribute("target").value();
                // "__this__" stands for the screen itself on any menu, but "overlay" is skipped
                // only on the two screens where code makes it. On another screen it is treated as
                // a drawn node and must exist in the art.
                const bool codeMade = target == "__this__" ||
                                      (target == "overlay" && (id == "about_menu" || id == "exit_level"));
                if (codeMade) continue;
                paths.push_back({id + " " + animation.attribute("id").value() + " tween", target});
            }
        }
    }
    return paths;
}

}  // namespace quintavo::content
