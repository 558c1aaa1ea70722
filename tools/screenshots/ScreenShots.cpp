// Writes a screenshot of every screen of the game for each size given on the command line:
//   quintavo_screenshots [--out FOLDER] WIDTHxHEIGHT [WIDTHxHEIGHT ...]
// The game runs headless (the test driver: software renderer, fake sound, temporary storage) and
// is walked from screen to screen with taps and the back key, as a player would. Pictures are
// FOLDER/<screen>_<width>x<height>.png (FOLDER defaults to "screenshots").

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <string>
#include <vector>

#include "core/model/appdata/IAppData.hpp"
#include "game/menus/MenuTypes.hpp"
#include "platform/image/PngCodec.hpp"
#include "support/Screens.hpp"

namespace {

using quintavo::MenuTypes;

// One step of the walk: what to do ("" nothing, "*" a tap in the middle, "back" the back key, "drag"
// a finger drawn up the screen, "best" the next lost game scores a new best, else the part to tap),
// the screen to photograph afterwards ("" none) and the picture's name when it is not the screen's.
struct Step {
    const char* tap;
    const char* shoot;
    const char* picture = nullptr;
};

constexpr double NEW_BEST = 12345;

const std::vector<Step>& walk() {
    static const std::vector<Step> steps{
        {"", MenuTypes::MAIN},
        {"aboutBtn", MenuTypes::ABOUT},
        {"back", ""},
        {"achievementsBtn", MenuTypes::ACHIEVEMENTS},
        {"back", ""},
        {"playBtn", MenuTypes::LEVEL1},
        {"hud.exitLevelBtn", MenuTypes::EXIT_LEVEL},
        {"back", ""},
        {"*", MenuTypes::GAME_OVER},
        {"menuBtn", ""},
        {"achievementsBtn", ""},
        {"drag", MenuTypes::ACHIEVEMENTS, "achievements_menu_scrolled"},
        {"back", ""},
        {"playBtn", ""},
        {"best", ""},
        {"*", MenuTypes::GAME_OVER, "game_over_menu_new_best"},
    };
    return steps;
}

bool parseSize(const std::string& text, int& width, int& height) {
    return std::sscanf(text.c_str(), "%dx%d", &width, &height) == 2 && width > 0 && height > 0;
}

int shootAll(int width, int height, const std::filesystem::path& folder) {
    quintavo::test::Screens screens(quintavo::test::Screens::size(width, height));
    if (!screens.bootToMainMenu()) {
        std::fprintf(stderr, "%dx%d: the main menu did not show\n", width, height);
        return 1;
    }
    for (const Step& step : walk()) {
        const std::string action = step.tap;
        if (action == "drag") {
            screens.drag(0.5, 0.75, 0.5, 0.25, 10);
            screens.app.run(3);  // the throw comes to rest
        } else if (action == "best") {
            screens.app.app().context()->injector().get<quintavo::IAppData>()->setCurrentPlayerScore(NEW_BEST);
        } else if (!action.empty() && !screens.reach({action})) {
            std::fprintf(stderr, "%dx%d: cannot tap '%s' on %s\n", width, height, step.tap, screens.current().c_str());
            return 1;
        }
        if (!*step.shoot) continue;
        if (screens.current() != step.shoot) {
            std::fprintf(stderr, "%dx%d: on %s instead of %s\n", width, height, screens.current().c_str(), step.shoot);
            return 1;
        }
        screens.app.run(2);  // counts, loops and throws settle into a picture
        const auto file = folder / (std::string(step.picture ? step.picture : step.shoot) + "_" + std::to_string(width) + "x" + std::to_string(height) + ".png");
        try {
            quintavo::platform::PngCodec::write(screens.app.screenshot(), file.string());
        } catch (const std::exception& error) {
            std::fprintf(stderr, "cannot write %s: %s\n", file.c_str(), error.what());
            return 1;
        }
        std::printf("%s\n", file.c_str());
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    std::filesystem::path folder = "screenshots";
    std::vector<std::pair<int, int>> sizes;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        int width = 0, height = 0;
        if (argument == "--out" && i + 1 < argc) {
            folder = argv[++i];
        } else if (parseSize(argument, width, height)) {
            sizes.emplace_back(width, height);
        } else {
            std::fprintf(stderr, "usage: %s [--out FOLDER] WIDTHxHEIGHT [WIDTHxHEIGHT ...]\n", argv[0]);
            return 2;
        }
    }
    if (sizes.empty()) {
        std::fprintf(stderr, "usage: %s [--out FOLDER] WIDTHxHEIGHT [WIDTHxHEIGHT ...]\n", argv[0]);
        return 2;
    }
    std::filesystem::create_directories(folder);
    for (const auto& [width, height] : sizes) {
        if (const int failed = shootAll(width, height, folder)) return failed;
    }
    return 0;
}
