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

#include "game/menus/MenuTypes.hpp"
#include "platform/image/PngCodec.hpp"
#include "support/Screens.hpp"

namespace {

using quintavo::MenuTypes;

// One step of the walk: what to tap ("" nothing, "*" the middle, "back" the back key) and the
// screen to photograph afterwards ("" none).
struct Step {
    const char* tap;
    const char* shoot;
};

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
        if (*step.tap && !screens.reach({step.tap})) {
            std::fprintf(stderr, "%dx%d: cannot tap '%s' on %s\n", width, height, step.tap, screens.current().c_str());
            return 1;
        }
        if (!*step.shoot) continue;
        if (screens.current() != step.shoot) {
            std::fprintf(stderr, "%dx%d: on %s instead of %s\n", width, height, screens.current().c_str(), step.shoot);
            return 1;
        }
        const auto file = folder / (std::string(step.shoot) + "_" + std::to_string(width) + "x" + std::to_string(height) + ".png");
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
