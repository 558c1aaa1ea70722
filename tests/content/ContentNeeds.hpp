#pragma once

#include <string>
#include <vector>

#include <pugixml.hpp>

namespace quintavo::content {

// The shipped content files.
inline const std::string ASSETS = QUINTAVO_ASSETS_DIR;
inline const std::string MOVIE = ASSETS + "/movie/applet.svg";
inline const std::string LAYOUT = ASSETS + "/xml/menusLogic.xml";

inline const std::vector<int> LAYOUT_HEIGHTS = {427, 480, 512, 534, 547, 570};

// Loggers for the game's readers, which take one when they are made: without output, unless
// logging is already set up.
class QuietLogging {
  public:
    QuietLogging();
    ~QuietLogging();
    QuietLogging(const QuietLogging&) = delete;
    QuietLogging& operator=(const QuietLogging&) = delete;

  private:
    bool _own;
};

// The `logic` element of the shipped layout file (loaded once).
pugi::xml_node layoutLogic();

constexpr int MANY_FRAMES = 100000;

// A node that code looks up by its dotted path, with the type word and frame count it needs.
struct NodeNeed {
    const char* path;
    const char* type;
    int minFrames = 1;
    int maxFrames = 1;
};

// Every node the code looks up, with what it needs.
const std::vector<NodeNeed>& nodeNeeds();
// The fewest frames the node needs: the mistakes counter's also have to cover the layout file's
// mistake animations.
int minFramesNeeded(const NodeNeed& need);

// Roots that no screen lists: code builds them itself.
const std::vector<std::string>& looseRoots();

// What the game writes of each achievement, as its achievements reader makes it from the layout
// file: the title, the description with the amount put in, and the full progress ("700/700"; empty
// for an achievement without an amount).
struct AchievementTexts {
    std::string title;
    std::string description;
    std::string fullProgress;
};
std::vector<AchievementTexts> achievementTexts(const pugi::xml_node& logic);

// A text field whose text code writes, with every character it can write into it.
struct GlyphNeed {
    std::string path;
    std::string characters;  // UTF-8, repeats allowed
};

// From the achievements (after the amount is put into each description) and the tutorial texts
// of the layout file, and the digits and separators of scores and progress.
std::vector<GlyphNeed> glyphNeeds(const pugi::xml_node& logic);

// A name or dotted path the layout file gives, and where it gives it.
struct LayoutPath {
    std::string where;
    std::string path;
};

// Every child name of the screens' `children` lists.
std::vector<LayoutPath> layoutChildren(const pugi::xml_node& logic);
// Every dotted path the layout file makes code look up: the game screen's cannon, marble-queue and
// tutorial paths (the tutorial's marks under their container), the clouds under `background`, the
// count-up field of the game over screen and the animations' targets (code-made `overlay` and
// `__this__` aside).
std::vector<LayoutPath> layoutPaths(const pugi::xml_node& logic);

}  // namespace quintavo::content
