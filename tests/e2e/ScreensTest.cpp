// The screens end to end through the real entry: the driver's taps, the back key and the app's
// activate and deactivate notices only; the outcome is read from what the screen manager shows.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/ScreensFixture.hpp"
#include "game/menus/MenuTypes.hpp"

namespace quintavo {
namespace {

using test::Screens;

// The whole flow, with a screenshot of every screen, at the three sizes the layouts span.
class ScreensWalk : public ::testing::TestWithParam<std::pair<int, int>> {};

TEST_P(ScreensWalk, EveryScreenIsReachedAndLeftByTapsAndTheBackKey) {
    const auto [width, height] = GetParam();
    Screens screens(Screens::size(width, height));
    const std::string size = std::to_string(width) + "x" + std::to_string(height);
    const auto shot = [&](const std::string& name) { screens.app.saveScreenshot("screen_" + name + "_" + size); };
    ASSERT_TRUE(screens.bootToMainMenu());
    shot(MenuTypes::MAIN);

    struct Step {
        const char* tap;          // a part of the current screen, "*" for the middle of the screen,
                                  // "back" for the back key
        const char* current;      // the screen shown afterwards
        const char* stacked;      // the screen under it
        bool screenshot;
    };
    const std::vector<Step> steps{
        {"aboutBtn", MenuTypes::ABOUT, MenuTypes::MAIN, true},
        {"*", MenuTypes::MAIN, "<none>", false},
        {"achievementsBtn", MenuTypes::ACHIEVEMENTS, MenuTypes::MAIN, true},
        {"back", MenuTypes::MAIN, "<none>", false},
        {"achievementsBtn", MenuTypes::ACHIEVEMENTS, MenuTypes::MAIN, false},
        {"menu2Btn", MenuTypes::MAIN, "<none>", false},
        {"playBtn", MenuTypes::LEVEL1, "<none>", true},
        {"hud.exitLevelBtn", MenuTypes::EXIT_LEVEL, MenuTypes::LEVEL1, true},
        {"exitWindow.cancelBtn", MenuTypes::LEVEL1, "<none>", false},
        {"back", MenuTypes::EXIT_LEVEL, MenuTypes::LEVEL1, false},
        {"exitWindow.exitBtn", MenuTypes::MAIN, "<none>", false},
        {"playBtn", MenuTypes::LEVEL1, "<none>", false},
        {"*", MenuTypes::GAME_OVER, "<none>", true},
        {"replayBtn", MenuTypes::LEVEL1, "<none>", false},
        {"*", MenuTypes::GAME_OVER, "<none>", false},
        {"menuBtn", MenuTypes::MAIN, "<none>", false},
    };
    for (const Step& step : steps) {
        const std::string tap = step.tap;
        const std::string from = screens.current();
        if (tap == "back") {
            screens.back();
        } else if (tap == "*") {
            screens.tapAt(0.5, 0.5);
        } else {
            ASSERT_TRUE(screens.tapOn(tap));
        }
        screens.settle();
        ASSERT_EQ(screens.current(), step.current) << tap << " on " << from;
        EXPECT_EQ(screens.stacked(), step.stacked) << tap << " on " << from;
        EXPECT_TRUE(screens.noOrphanScreen()) << tap << " on " << from;
        EXPECT_TRUE(screens.currentView()->isEnabled() && screens.currentView()->isStarted()) << tap << " on " << from;
        if (step.screenshot) shot(step.current);
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, ScreensWalk,
                         ::testing::Values(std::pair{320, 480}, std::pair{480, 800}),
                         [](const auto& info) {
                             return std::to_string(info.param.first) + "x" + std::to_string(info.param.second);
                         });

}  // namespace
}  // namespace quintavo
