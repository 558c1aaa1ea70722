// Structural checks of the shipped screen layout file. The game reads a missing
// attribute as 0 or as empty text and drops an animation whose target it cannot
// find, so most content faults here would pass silently at run time.

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

using Names = std::vector<std::string>;

// Each of these must have exactly one <menu>; the per-screen checks below look the screens up by
// these ids.
const char* const SCREEN_IDS[] = {"main_menu", "about_menu", "achievements_menu",
                                  "game_over_menu", "level1", "exit_level"};
// The properties a screen may list in its "props". A screen can list fewer, and a tween is then
// held to that shorter list.
const Names SIX_PROPS = {"x", "y", "alpha", "scaleX", "scaleY", "rotation"};
// Names are matched exactly, including case.
const std::set<std::string> TRANSITIONS = {
    "linear",         "easeIn",          "easeOut",         "easeInOut",        "easeOutIn",
    "easeInBack",     "easeOutBack",     "easeInOutBack",   "easeOutInBack",    "easeInElastic",
    "easeOutElastic", "easeInOutElastic", "easeOutInElastic", "easeInBounce",   "easeOutBounce",
    "easeInOutBounce", "easeOutInBounce"};
// Turns the distance between two frames of the mistakes counter into seconds.
constexpr double CLIP_FPS = 30.0;
constexpr double PENALTY_FLIGHT_SECONDS = 0.4;
// Absorbs rounding when a delay and a length are added: 0.1 + 0.2 is slightly more than 0.3 in
// binary floating point.
constexpr double EPSILON = 1e-9;

// Parsed on first use and shared by all tests. A load failure is reported in whichever test asks
// first; the others then work on what was parsed, possibly an empty document.
const pugi::xml_document& layout() {
    static const pugi::xml_document doc = [] {
        pugi::xml_document d;
        const pugi::xml_parse_result result = d.load_file(QUINTAVO_ASSETS_DIR "/xml/menusLogic.xml");
        EXPECT_TRUE(result) << result.description() << " at offset " << result.offset;
        return d;
    }();
    return doc;
}

pugi::xml_node root() { return layout().child("logic"); }
// Finds only the first menu with the id, so duplicates have to be counted separately. An unknown
// id gives a null node, whose children and attributes read as empty.
pugi::xml_node menu(const std::string& id) { return root().find_child_by_attribute("menu", "id", id.c_str()); }

// Strict readings: the whole text must be the number.
std::optional<double> number(const char* text) {
    // from_chars accepts no leading blank or plus sign, and the end check rejects trailing text,
    // so " 3", "+5" and "0.3s" all give nothing. An empty text fails too, and "inf" or "nan" parse
    // but are turned away as not finite.
    double value = 0;
    const char* end = text + std::char_traits<char>::length(text);
    const auto [ptr, ec] = std::from_chars(text, end, value);
    if (ec != std::errc() || ptr != end || !std::isfinite(value)) return std::nullopt;
    return value;
}
// Stops at the first character that is not a digit after an optional minus, so "2.0" is rejected,
// as is a value too large for int.
std::optional<int> integer(const char* text) {
    int value = 0;
    const char* end = text + std::char_traits<char>::length(text);
    const auto [ptr, ec] = std::from_chars(text, end, value);
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

// Gives one part more than there are separators and keeps empty ones: "a,,b" has three parts and
// an empty text has one. The result is therefore never an empty list, which callers taking the
// front element depend on.
Names split(const std::string& text, char separator) {
    Names parts;
    size_t start = 0;
    for (size_t at; (at = text.find(separator, start)) != std::string::npos; start = at + 1)
        parts.push_back(text.substr(start, at - start));
    parts.push_back(text.substr(start));
    return parts;
}

// A list attribute the game splits on "," (names, props, slot paths).
::testing::AssertionResult wellFormedList(const std::string& text) {
    // An empty or missing attribute splits into one empty entry and so fails the first check in
    // the loop.
    const Names entries = split(text, ',');
    std::set<std::string> seen;
    for (const std::string& entry : entries) {
        if (entry.empty()) return ::testing::AssertionFailure() << "empty entry in '" << text << "'";
        // Splitting does not trim, so in "a, b" the second name would be " b" and match nothing.
        if (entry.find_first_of(" \t\r\n") != std::string::npos)
            return ::testing::AssertionFailure() << "blank inside '" << entry << "'";
        // Inserting into the set fails for a name already there, which reveals the duplicate.
        if (!seen.insert(entry).second) return ::testing::AssertionFailure() << "'" << entry << "' twice";
    }
    return ::testing::AssertionSuccess();
}

// A dotted child path: segments of letters and digits only.
bool dottedPath(const std::string& text) {
    // The whole text must match, so an empty text, "a..b" and a trailing dot fail. Underscores are
    // not allowed either, which is why the special target "__this__" is tested separately. The
    // pattern is static so that it is compiled once.
    static const std::regex pattern("[A-Za-z0-9]+(\\.[A-Za-z0-9]+)*");
    return std::regex_match(text, pattern);
}
// "hud.topBar" gives "hud". Without a dot, find returns npos and the whole text is returned.
std::string rootSegment(const std::string& path) { return path.substr(0, path.find('.')); }

// For a missing screen or attribute this is a list with one empty name, not an empty list.
Names childrenOf(const std::string& screen) { return split(menu(screen).child("children").attribute("names").value(), ','); }

bool contains(const Names& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// Every attribute of the node is one of the known names.
::testing::AssertionResult onlyAttributes(pugi::xml_node node, const std::set<std::string>& known) {
    // Catches misspelt names, which would otherwise look the same as a missing attribute. The
    // message names the first unknown one.
    for (pugi::xml_attribute attribute : node.attributes())
        if (!known.count(attribute.name()))
            return ::testing::AssertionFailure() << "<" << node.name() << "> has unknown attribute '"
                                                 << attribute.name() << "'";
    return ::testing::AssertionSuccess();
}

// A value expression of the animation language.
bool valueExpression(const std::string& text) {
    // Three forms are accepted: one of these whole words, a plain number, or a signed product.
    if (text == "__initial__" || text == "__APP_WIDTH__" || text == "__APP_HEIGHT__" || text == "width" ||
        text == "height")
        return true;
    // A text that mentions neither dimension can only be a number, such as "0.25" or "-3".
    if (text.find("width") == std::string::npos && text.find("height") == std::string::npos)
        return number(text.c_str()).has_value();
    // A composite: a sign, then exactly two operands joined by "*".
    if (text.size() < 2 || (text[0] != '+' && text[0] != '-')) return false;
    // "-height*1.5" drops its sign and splits into "height" and "1.5". "height*1.5" has already
    // failed for want of a sign, and "-height" fails below because it has a single operand.
    const Names operands = split(text.substr(1), '*');
    if (operands.size() != 2) return false;
    // Each operand is checked alone and may itself be a negative number, so "+width*-0.5" is
    // accepted while "+width*foo" is not.
    return std::all_of(operands.begin(), operands.end(), [](const std::string& operand) {
        return operand == "width" || operand == "height" || number(operand.c_str()).has_value();
    });
}

TEST(LayoutFileTest, IsWellFormedWithOneMenuPerScreen) {
    ASSERT_TRUE(root()) << "root element <logic> missing";
    for (const char* id : SCREEN_IDS) {
        SCOPED_TRACE(id);
        size_t count = 0;
        // Counts all menus with this id, since the lookup by id would hide a second one behind the
        // first. The comparison adds 0 or 1.
        for (pugi::xml_node node : root().children("menu")) count += std::string(node.attribute("id").value()) == id;
        EXPECT_EQ(count, 1u);
        const pugi::xml_attribute names = menu(id).child("children").attribute("names");
        // Checked before the list itself, so that a missing attribute is reported as such and not
        // as an empty entry.
        ASSERT_TRUE(names) << "no <children names>";
        EXPECT_TRUE(wellFormedList(names.value()));
    }
}

TEST(LayoutFileTest, AchievementsAreTheFifteenWithTheirExactAttributes) {
    // The amounts are kept as text so that the exact spelling in the file is compared. An empty
    // amount marks the two social achievements, which have a button instead of a count.
    struct Row {
        const char* id;
        const char* title;
        const char* description;
        const char* amount;
        const char* cumulative;
    };
    const Row rows[] = {
        {"marble_champion", "Marble Champion", "Destroy #&# marbles in a single shot", "30", "false"},
        {"richochet_master", "Ricochet Master", "Create a combination after bouncing the marble #&# times off the walls", "7", "false"},
        {"power_maniac", "Power Maniac", "Use #&# powerups in a single round", "5", "false"},
        {"bomber_man", "Bomber Man", "Use #&# bombs in a single round", "5", "false"},
        {"radius_expert", "Radius Expert", "Use #&# radius explosions in a single round", "5", "false"},
        {"rainbow_friend", "Rainbow Friend", "Use #&# rainbow marbles in a single round", "5", "false"},
        {"blue_buster", "Blue Buster", "Destroy #&# blue marbles", "200", "true"},
        {"red_ruler", "Red Ruler", "Destroy #&# red marbles", "300", "true"},
        {"yellow_yuppie", "Yellow Yuppie", "Destroy #&# yellow marbles", "400", "true"},
        {"green_gourmand", "Green Gourmand", "Destroy #&# green marbles", "500", "true"},
        {"purple_popper", "Purple Popper", "Destroy #&# purple marbles", "600", "true"},
        {"pink_ponger", "Pink Ponger", "Destroy #&# pink marbles", "700", "true"},
        {"rock_rumbler", "Rock Rumbler", "Get rid of #&# rocks", "50", "true"},
        {"facebook_friend", "Facebook Friend", "Like Quintavo on facebook", "", ""},
        {"twitter_follower", "Twitter Follower", "Follow Quintavo on twitter", "", ""},
    };
    const pugi::xml_node element = layout().select_node("//achievements").node();
    ASSERT_TRUE(element);
    // This is the marker that the descriptions below carry where the amount goes; the two have to
    // change together.
    EXPECT_STREQ(element.attribute("changeByOnAmount").value(), "#&#");

    std::vector<pugi::xml_node> children;
    for (pugi::xml_node child : element.children()) children.push_back(child);
    // The rows are matched by position, so the count must agree before any child is indexed.
    // Children with another name are counted too and then fail the name check.
    ASSERT_EQ(children.size(), std::size(rows));
    for (size_t i = 0; i < std::size(rows); ++i) {
        const Row& row = rows[i];
        const pugi::xml_node a = children[i];
        SCOPED_TRACE(row.id);
        const bool social = row.amount[0] == '\0';
        EXPECT_STREQ(a.name(), "achievement");
        EXPECT_STREQ(a.attribute("id").value(), row.id);
        // Frames count from 1 in file order: the first achievement uses 1 and the last 15. Moving
        // an achievement therefore means renumbering those after it.
        EXPECT_EQ(a.attribute("frame").as_int(-1), static_cast<int>(i) + 1);
        EXPECT_STREQ(a.attribute("title").value(), row.title);
        EXPECT_STREQ(a.attribute("description").value(), row.description);
        // value() returns an empty text for a missing attribute, so for social achievements the
        // attribute may be absent or empty.
        EXPECT_STREQ(a.attribute("hasAmount").value(), social ? "" : "true");
        EXPECT_STREQ(a.attribute("amount").value(), row.amount);
        EXPECT_STREQ(a.attribute("amountColor").value(), social ? "" : "0x30558B");
        // Only the exact text "true" counts as set. The flag may therefore be left out where the
        // row says "false" or has no value.
        EXPECT_EQ(std::string(a.attribute("isCurrentAmountIncrementable").value()) == "true",
                  std::string(row.cumulative) == "true");
        EXPECT_EQ(std::string(a.attribute("hasButton").value()) == "true", social);
        if (social) {
            EXPECT_STREQ(a.attribute("isInteractive").value(), "true");
            // One side is made a std::string so that the text is compared and not the pointers.
            // The facebook button uses frame 2 and the twitter button frame 1.
            EXPECT_STREQ(a.attribute("buttonFrame").value(), row.id == std::string("facebook_friend") ? "2" : "1");
        }
    }
}

TEST(LayoutFileTest, ScreensListTheChildrenTheirCodeLooksUp) {
    struct Case {
        const char* screen;
        Names required;
    };
    // The main menu has to stay the first row, because the exact comparison after the loop uses it
    // by index.
    const Case cases[] = {
        {"main_menu", {"background", "title", "playBtn", "achievementsBtn", "infoBottom", "facebookBtn", "twitterBtn",
                       "aboutBtn", "soundBtn"}},
        {"exit_level", {"exitWindow"}},
        {"achievements_menu", {"background", "highestScore", "achievementsBottomOverlay", "menu2Btn"}},
        {"game_over_menu", {"background", "scoreBoard", "newHighScore", "replayBtn", "menuBtn", "facebook2Btn",
                            "twitter2Btn", "info2Bottom"}},
        {"level1", {"background", "hud", "safeZone", "explosion", "levelClearUp", "levelClearDown",
                    "achievementUnlocked"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        const Names children = childrenOf(c.screen);
        // A screen may list further children; only a missing one fails here.
        for (const std::string& name : c.required) EXPECT_TRUE(contains(children, name)) << name;
    }
    EXPECT_EQ(childrenOf("main_menu"), cases[0].required) << "the main menu's list is fixed, in this order";
    // The game screen puts its warning frame just above its first child.
    EXPECT_EQ(childrenOf("level1").front(), "background");
}

TEST(LayoutFileTest, GameScreenPathsStartAtItsChildren) {
    const pugi::xml_node level = menu("level1");
    const Names children = childrenOf("level1");
    std::vector<std::pair<std::string, std::string>> paths;  // (where, path)
    // A missing attribute is collected as an empty path, which then fails the path pattern below
    // under the attribute's name.
    const auto collect = [&](pugi::xml_node node, std::initializer_list<const char*> attributes) {
        for (const char* attribute : attributes) paths.emplace_back(attribute, node.attribute(attribute).value());
    };
    collect(level.child("cannon"), {"cannonUpPath", "cannonPath", "laserPath"});
    collect(level.child("interaction").child("marblesSwapView"), {"pathWidth", "pathHeight"});
    collect(level.child("tutorial"), {"tutorialObjectsPath", "arrowPath", "panelPath",
                                      "tutorialPowerupInteractionPath", "tutorialSwapInteractionPath"});
    // One attribute holds all slot paths, separated by commas. Each is checked as a path of its
    // own, and there may be at most five.
    const std::string slots = level.child("interaction").child("powerupSlots").attribute("path").value();
    EXPECT_TRUE(wellFormedList(slots));
    for (const std::string& slot : split(slots, ',')) paths.emplace_back("powerupSlots", slot);
    const Names slotList = split(slots, ',');
    EXPECT_GE(slotList.size(), 1u);
    EXPECT_LE(slotList.size(), 5u);

    for (const auto& [where, path] : paths) {
        SCOPED_TRACE(where);
        EXPECT_TRUE(dottedPath(path)) << "'" << path << "'";
        // Only the first segment is compared with the screen's children: "hud.marbleSlots.slot0"
        // needs "hud" in the list. Whether the rest exists depends on the art and is not decided
        // here.
        EXPECT_TRUE(contains(children, rootSegment(path))) << path << " is under no child of the screen";
    }
    // The count-up field belongs to the game over screen, so it is checked against that screen's
    // children and not the game screen's.
    const std::string scoreField = menu("game_over_menu").child("highScoreAnim").attribute("name").value();
    EXPECT_TRUE(dottedPath(scoreField)) << "'" << scoreField << "'";
    EXPECT_TRUE(contains(childrenOf("game_over_menu"), rootSegment(scoreField))) << scoreField;
}

TEST(LayoutFileTest, PlayTuningIsPresentNumericAndSane) {
    struct Case {
        const char* screen;
        const char* element;
        const char* attribute;
        double min;  // inclusive
        double max;  // inclusive
        // Excludes zero where the inclusive minimum would allow it. A bomb duration of 0 fails,
        // for example, while a bomb delay of 0 is accepted.
        bool positive;
    };
    const Case cases[] = {
        {"level1", "score", "scoreSpeedPerSecond", 0, 10000, true},
        {"level1", "score", "maxScoreAnimDuration", 0, 2, true},
        {"level1", "score", "enlargeScaleXY", 1, 2, true},
        {"level1", "score", "enlargeAnimDuration", 0, 0.5, true},
        {"level1", "mistakes", "maxMistakes", 1, 20, true},
        {"level1", "bomb", "duration", 0, 0.5, true},
        {"level1", "bomb", "delay", 0, 1, false},
        {"level1", "radius", "delay", 0, 1, false},
        {"level1", "radius", "duration", 0, 0.5, true},
        {"level1", "tutorial", "overlayAlpha", 0, 1, true},
        {"game_over_menu", "highScoreAnim", "speedPerSecond", 0, 1e6, true},
        {"game_over_menu", "highScoreAnim", "minSecs", 0, 10, false},
        {"game_over_menu", "highScoreAnim", "maxSecs", 0, 10, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.element) + "@" + c.attribute);
        const pugi::xml_node menuNode = menu(c.screen);
        // Only the first element of each kind is read; a second one would be ignored.
        EXPECT_EQ(std::distance(menuNode.children(c.element).begin(), menuNode.children(c.element).end()), 1);
        const pugi::xml_attribute attribute = menuNode.child(c.element).attribute(c.attribute);
        // Asserted before parsing so that a missing attribute and a malformed one give different
        // messages.
        ASSERT_TRUE(attribute) << "missing (reads as 0)";
        const std::optional<double> value = number(attribute.value());
        // Ends the test before the value is dereferenced in the range checks.
        ASSERT_TRUE(value) << "'" << attribute.value() << "' is not a number";
        EXPECT_GE(*value, c.min);
        EXPECT_LE(*value, c.max);
        if (c.positive) {
            EXPECT_GT(*value, 0);
        }
    }
    const pugi::xml_node level = menu("level1");
    // The table only asks for a number from 1 to 20, which 3.5 would satisfy; a count of mistakes
    // must also be whole.
    EXPECT_TRUE(integer(level.child("mistakes").attribute("maxMistakes").value()));
    EXPECT_TRUE(TRANSITIONS.count(level.child("bomb").attribute("transition").value()));
    for (const char* element : {"cannon", "interaction"})
        EXPECT_EQ(std::distance(level.children(element).begin(), level.children(element).end()), 1) << element;
    const pugi::xml_node count = menu("game_over_menu").child("highScoreAnim");
    // The ranges above are checked one by one, so a minimum above the maximum, such as 5 and 2,
    // would pass them and has to be caught here.
    EXPECT_LE(count.attribute("minSecs").as_double(), count.attribute("maxSecs").as_double());
}

TEST(LayoutFileTest, MistakeAnimationsCoverEveryCountAndOutlastThePenaltyFlight) {
    const pugi::xml_node mistakes = menu("level1").child("mistakes");
    // A missing or unreadable value reads as 0 and stops the test on the next line, before the
    // chain is built from it.
    const int maxMistakes = mistakes.attribute("maxMistakes").as_int();
    ASSERT_GE(maxMistakes, 1);

    // Maps an animation id to its start and end frame.
    std::map<std::string, std::pair<int, int>> anims;
    for (pugi::xml_node anim : mistakes.child("anims").children()) {
        ASSERT_STREQ(anim.name(), "anim");
        const std::string id = anim.attribute("id").value();
        const std::optional<int> start = integer(anim.attribute("startFrame").value());
        const std::optional<int> end = integer(anim.attribute("endFrame").value());
        // Both must have been read before they are dereferenced below; a missing frame counts as
        // unreadable, not as 0.
        ASSERT_TRUE(start && end) << id << ": frames must be integers";
        EXPECT_GE(*start, 0) << id;
        EXPECT_GE(*end, 0) << id;
        // emplace keeps the first entry and reports false for a repeated id.
        EXPECT_TRUE(anims.emplace(id, std::make_pair(*start, *end)).second) << id << " twice";
    }
    // The order in which the counter plays its animations. With three allowed mistakes it is
    // prepare, mistake1, mistake2, mistake3, enter, so raising maxMistakes requires a new
    // animation as well.
    Names chain = {"prepare"};
    for (int i = 1; i <= maxMistakes; ++i) chain.push_back("mistake" + std::to_string(i));
    chain.push_back("enter");
    // Checked for the whole chain first, because the map's index operator used below would
    // silently insert a missing id with frames 0 and 0.
    for (const std::string& id : chain) ASSERT_TRUE(anims.count(id)) << id << " missing";
    // Every id of the chain is known to be present by now, so a larger map can only mean an extra
    // animation.
    EXPECT_EQ(anims.size(), chain.size()) << "an anim id no count uses";

    // Each step starts where the previous one left the counter, and moves it.
    for (size_t i = 1; i < chain.size(); ++i) {
        // If mistake1 ends on frame 10, mistake2 has to start on 10; another start would make the
        // counter jump.
        EXPECT_EQ(anims[chain[i]].first, anims[chain[i - 1]].second) << chain[i - 1] << " -> " << chain[i];
        EXPECT_NE(anims[chain[i]].first, anims[chain[i]].second) << chain[i] << " shows no change";
    }
    // Shooting reopens after the last mistake's and the reset's animations; the
    // penalty marbles must have landed by then.
    const auto seconds = [&](const std::string& id) { return std::abs(anims[id].second - anims[id].first) / CLIP_FPS; };
    // The second to last id is the last mistake, since "enter" closes the chain. With the margin
    // of 0.1 the two need 0.5 seconds together, which is 15 frames at 30 per second.
    EXPECT_GE(seconds(chain[chain.size() - 2]) + seconds("enter"), PENALTY_FLIGHT_SECONDS + 0.1);
}

TEST(LayoutFileTest, TutorialHasTheThreeStepsWithUsableValues) {
    const pugi::xml_node tutorial = menu("level1").child("tutorial");
    // The colour needs the "0x" prefix and exactly six hexadecimal digits in either case.
    EXPECT_TRUE(std::regex_match(std::string(tutorial.attribute("overlayColor").value()),
                                 std::regex("0x[0-9A-Fa-f]{6}")));
    // Counts each id so that the comparison at the end can tell a repeated step from a single one.
    std::map<std::string, int> seen;
    for (pugi::xml_node data : tutorial.child("datas").children()) {
        const std::string id = data.attribute("id").value();
        SCOPED_TRACE(id);
        ASSERT_STREQ(data.name(), "data");
        ++seen[id];
        // Only exactly "true" dims; a misspelt flag would silently make a self-hiding hint.
        const std::string overlay = data.attribute("hasOverlay").value();
        EXPECT_TRUE(overlay == "true" || overlay == "false") << "hasOverlay '" << overlay << "'";
        EXPECT_TRUE(dottedPath(data.attribute("arrowPath").value()));
        EXPECT_TRUE(dottedPath(data.attribute("panelPath").value()));
        const std::optional<double> rotation = number(data.attribute("arrowRotation").value());
        // Must hold before the value is dereferenced. The angle may be negative, and up to a full
        // turn either way is accepted.
        ASSERT_TRUE(rotation) << "arrowRotation";
        EXPECT_LE(std::abs(*rotation), 360);
        EXPECT_FALSE(std::string(data.attribute("panelText").value()).empty());
    }
    // Comparing the whole map catches a missing step, an unknown one and a repeated one at once.
    // The order of the steps in the file is free.
    EXPECT_EQ(seen, (std::map<std::string, int>{{"start", 1}, {"missileSwitch", 1}, {"powerBomb", 1}}));
}

TEST(LayoutFileTest, CloudScreensShareTheSameClouds) {
    // Holds the cloud names of the first screen visited; each later screen must give the same
    // names in the same order.
    std::optional<Names> first;
    for (const char* screen : {"main_menu", "achievements_menu", "game_over_menu", "level1"}) {
        SCOPED_TRACE(screen);
        const pugi::xml_node mover = menu(screen).child("cloudsMover");
        ASSERT_TRUE(mover);
        Names names;
        for (pugi::xml_node cloud : mover.children()) {
            ASSERT_STREQ(cloud.name(), "cloud");
            EXPECT_TRUE(dottedPath(cloud.attribute("name").value()));
            names.push_back(cloud.attribute("name").value());
            const std::optional<double> movement = number(cloud.attribute("movement").value());
            // The value is used right after, so an unreadable one ends the test here.
            ASSERT_TRUE(movement) << names.back() << ": movement";
            EXPECT_NE(*movement, 0) << names.back() << " would never move";
            // The sign may go either way, as only the size of the movement is limited.
            EXPECT_LE(std::abs(*movement), 3) << names.back();
        }
        EXPECT_FALSE(names.empty());
        // On the first screen the list is compared with itself and passes; the comparison starts
        // to matter from the second screen on.
        if (!first) first = names;
        EXPECT_EQ(names, *first) << "clouds are matched by index across screens";
    }
}

// Every tween of a screen's animations: its animation id, target and properties.
struct Animated {
    std::string animation;
    std::string target;
    std::string property;
};
// Flattens three levels into one list in file order: a tween that animates scaleX and scaleY gives
// two entries with the same animation and target. A screen without animations gives an empty list.
std::vector<Animated> animatedOn(const std::string& screen) {
    std::vector<Animated> all;
    for (pugi::xml_node animation : menu(screen).child("animations").children("animation"))
        for (pugi::xml_node tween : animation.children("tween"))
            for (pugi::xml_node data : tween.children("data"))
                all.push_back({animation.attribute("id").value(), tween.attribute("target").value(),
                               data.attribute("id").value()});
    return all;
}

TEST(LayoutFileTest, AnimationsUseOnlyTheLanguageAndReachTheirTargets) {
    // Animations that must exist on each screen. Others may be added, and they are held to the
    // same rules by the loop below.
    const std::map<std::string, Names> neededIds = {
        {"main_menu", {"intro"}},
        {"about_menu", {"intro", "outro"}},
        {"exit_level", {"intro", "outro"}},
        {"achievements_menu", {"intro", "outro"}},
        {"game_over_menu", {"intro", "newHighScore", "newHighScoreLoopScaleUp", "newHighScoreLoopScaleDown"}},
    };
    // The game screen is left out of the table above for this reason, so the absence has to be
    // checked separately.
    EXPECT_FALSE(menu("level1").child("animations")) << "the game screen runs no layout animations";
    for (const auto& [screen, ids] : neededIds) {
        SCOPED_TRACE(screen);
        const pugi::xml_node animations = menu(screen).child("animations");
        ASSERT_TRUE(animations);
        EXPECT_TRUE(onlyAttributes(animations, {"props"}));
        const std::string propsText = animations.attribute("props").value();
        // Asserted because the tweens below are checked against the split list, and a faulty one
        // would only repeat the error for each property.
        ASSERT_TRUE(wellFormedList(propsText));
        const Names props = split(propsText, ',');
        for (const std::string& prop : props) EXPECT_TRUE(contains(SIX_PROPS, prop)) << "unsupported prop " << prop;

        // Targets: the screen itself, its grey overlay (about and exit) or a path under one of its children.
        Names targets = childrenOf(screen);
        targets.push_back("__this__");
        // Only these two screens have an overlay made by code. On any other screen the target
        // "overlay" would have to be one of its listed children.
        if (screen == "about_menu" || screen == "exit_level") targets.push_back("overlay");

        std::set<std::string> found;
        for (pugi::xml_node animation : animations.children()) {
            ASSERT_STREQ(animation.name(), "animation");
            EXPECT_TRUE(onlyAttributes(animation, {"id", "duration"}));
            const std::string id = animation.attribute("id").value();
            SCOPED_TRACE(id);
            // The set both detects a repeated id and later shows which of the needed animations
            // were found.
            EXPECT_TRUE(found.insert(id).second) << "a later animation of the same id replaces this one";
            const std::optional<double> duration = number(animation.attribute("duration").value());
            ASSERT_TRUE(duration) << "animation duration";
            for (pugi::xml_node tween : animation.children()) {
                ASSERT_STREQ(tween.name(), "tween");
                EXPECT_TRUE(onlyAttributes(tween, {"target", "delay", "duration", "transition", "scaleByApp"}));
                const std::string target = tween.attribute("target").value();
                SCOPED_TRACE(target);
                // "__this__" contains underscores, which the path pattern refuses, so it is let
                // through by name.
                EXPECT_TRUE(target == "__this__" || dottedPath(target));
                // Compares the first segment only, so a target such as "exitWindow.exitBtn" passes
                // when "exitWindow" is a child.
                EXPECT_TRUE(contains(targets, rootSegment(target))) << "target not on the screen: tween dropped";
                const std::optional<double> length = number(tween.attribute("duration").value());
                // A missing delay means 0, but one that is present and malformed gives no value
                // and fails below instead of passing as 0.
                const std::optional<double> delay =
                    tween.attribute("delay") ? number(tween.attribute("delay").value()) : 0.0;
                ASSERT_TRUE(length && delay) << "tween duration and delay must be numbers";
                EXPECT_GT(*length, 0);
                EXPECT_GE(*delay, 0);
                // A transition may be left out. Only one that is written has to be a known name.
                if (tween.attribute("transition")) {
                    EXPECT_TRUE(TRANSITIONS.count(tween.attribute("transition").value()))
                        << tween.attribute("transition").value() << " would run as linear";
                }
                const std::string scaleByApp = tween.attribute("scaleByApp").value();
                EXPECT_TRUE(scaleByApp.empty() || scaleByApp == "true" || scaleByApp == "false");
                // What follows an animation (armed buttons and their pulse, the next
                // loop, closing the screen) must not meet a tween still running.
                if (scaleByApp != "true") {
                    // In an animation of 0.35 seconds, a tween of 0.3 may be delayed by up to
                    // 0.05. The small tolerance keeps such an exact fit from failing through
                    // rounding.
                    EXPECT_LE(*delay + *length, *duration + EPSILON) << "outlasts its animation";
                }

                // Asserted because the loop below would run zero times and report nothing for an
                // empty tween.
                ASSERT_TRUE(tween.first_child()) << "tween animates nothing";
                for (pugi::xml_node data : tween.children()) {
                    ASSERT_STREQ(data.name(), "data");
                    EXPECT_TRUE(onlyAttributes(data, {"id", "start", "end"}));
                    const std::string prop = data.attribute("id").value();
                    // The property must be in this screen's own list, not merely among the six
                    // supported ones.
                    EXPECT_TRUE(contains(props, prop)) << prop << " is not in props: ignored";
                    for (const char* side : {"start", "end"}) {
                        // Checked before the value, so that a missing side is named as missing and
                        // not as a faulty expression.
                        ASSERT_TRUE(data.attribute(side)) << prop << "@" << side << " missing (reads as 0)";
                        EXPECT_TRUE(valueExpression(data.attribute(side).value()))
                            << prop << "@" << side << " '" << data.attribute(side).value() << "'";
                    }
                }
            }
        }
        // Runs after all animations have been collected, since the needed ones may stand in any
        // order.
        for (const std::string& id : ids) EXPECT_TRUE(found.count(id)) << id << " missing";
    }
}

TEST(LayoutFileTest, MainMenuIntroOpensWithItsFixedTweens) {
    // Values are compared as text, so "0.30" in place of "0.3" fails even though the number is the
    // same.
    struct Tween {
        const char* target;
        const char* duration;
        const char* transition;
        std::vector<std::array<const char*, 3>> data;  // id, start, end
    };
    // "playBtn" has two tweens because its scale and its alpha run with different durations and
    // transitions.
    const Tween expected[] = {
        {"title", "0.3", "easeOutBack", {{"y", "-height*1.5", "__initial__"}}},
        {"playBtn", "0.3", "easeOutBack", {{"scaleX", "0.25", "__initial__"}, {"scaleY", "0.25", "__initial__"}}},
        {"playBtn", "0.1", "linear", {{"alpha", "0", "__initial__"}}},
        {"achievementsBtn", "0.3", "easeOutBack", {{"scaleX", "0.25", "__initial__"}, {"scaleY", "0.25", "__initial__"}}},
    };
    const pugi::xml_node intro =
        menu("main_menu").child("animations").find_child_by_attribute("animation", "id", "intro");
    EXPECT_STREQ(intro.attribute("duration").value(), "0.35");
    EXPECT_STREQ(menu("main_menu").child("animations").attribute("props").value(), "x,y,alpha,scaleX,scaleY,rotation");
    // Walks the file's tweens in step with the expected ones. The four must come first and in this
    // order; further tweens may follow them.
    pugi::xml_node tween = intro.child("tween");
    for (const Tween& t : expected) {
        SCOPED_TRACE(t.target);
        ASSERT_TRUE(tween);
        EXPECT_STREQ(tween.attribute("target").value(), t.target);
        EXPECT_STREQ(tween.attribute("duration").value(), t.duration);
        EXPECT_STREQ(tween.attribute("transition").value(), t.transition);
        // These tweens start together with the intro, so even a written delay of "0" is refused.
        EXPECT_FALSE(tween.attribute("delay"));
        pugi::xml_node data = tween.child("data");
        // Properties are matched by position too, so scaleX has to stand before scaleY.
        for (const auto& [id, start, end] : t.data) {
            ASSERT_TRUE(data);
            EXPECT_STREQ(data.attribute("id").value(), id);
            EXPECT_STREQ(data.attribute("start").value(), start);
            EXPECT_STREQ(data.attribute("end").value(), end);
            data = data.next_sibling("data");
        }
        tween = tween.next_sibling("tween");
    }
}

TEST(LayoutFileTest, PreparedAnimationsLeaveAloneWhatTheScreensMeasureOrRunAlongside) {
    // The achievements list is placed from the header's height and the bottom
    // band's y after the intro has been prepared.
    struct Forbidden {
        const char* screen;
        const char* target;
        Names props;
    };
    // Lists what would disturb those measurements. The header may still move, because only its
    // height is used, but the bottom band must also keep its y. Scaling or turning either one
    // would alter the measured box.
    const Forbidden forbidden[] = {
        {"achievements_menu", "highestScore", {"scaleY", "rotation"}},
        {"achievements_menu", "achievementsBottomOverlay", {"y", "scaleY", "rotation"}},
    };
    for (const Forbidden& f : forbidden) {
        for (const Animated& a : animatedOn(f.screen)) {
            // Only the intro is examined; other animations of the screen, such as the outro, may
            // touch these properties.
            if (a.animation == "intro" && a.target == f.target) {
                EXPECT_FALSE(contains(f.props, a.property)) << f.screen << ": " << a.target << "." << a.property;
            }
        }
    }

    // The new-best animation runs beside the intro; the two must not tween the same property.
    std::set<std::pair<std::string, std::string>> intro;
    // Collects the pairs of target and property first, so the second pass can test each pair of
    // the new-best animations against the complete intro.
    for (const Animated& a : animatedOn("game_over_menu"))
        if (a.animation == "intro") intro.emplace(a.target, a.property);
    for (const Animated& a : animatedOn("game_over_menu")) {
        // Tests for the prefix: rfind limited to position 0 matches only at the start, so the two
        // looping scale animations are covered along with "newHighScore" itself.
        if (a.animation.rfind("newHighScore", 0) == 0) {
            // Both parts must match to count as a clash: the intro may tween the alpha of a target
            // whose scale the new-best animation changes.
            EXPECT_FALSE(intro.count({a.target, a.property})) << a.animation << ": " << a.target << "." << a.property;
        }
    }
}

}  // namespace
