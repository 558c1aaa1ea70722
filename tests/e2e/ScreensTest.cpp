// The screens end to end through the real entry: the driver's taps, the back key and the app's
// activate and deactivate notices only; the outcome is read from what the screen manager shows.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/events/GlobalEvent.hpp"
#include "support/Screens.hpp"
#include "game/extra/misc/clouds/CloudsMover.hpp"
#include "loadingscreen/LoadingScreenEvent.hpp"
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
                         ::testing::Values(std::pair{320, 480}, std::pair{480, 800}, std::pair{1080, 1920}),
                         [](const auto& info) {
                             return std::to_string(info.param.first) + "x" + std::to_string(info.param.second);
                         });

// The back key acts at once, by the current screen.
TEST(ScreensBackKey, FollowsTheTableOfTheCurrentScreen) {
    struct Case {
        std::vector<std::string> taps;  // from the main menu
        std::string current;            // right after the key
        std::string stacked;
        bool windowCloses;
    };
    const std::vector<Case> cases{
        {{}, MenuTypes::MAIN, "<none>", true},
        {{"aboutBtn"}, MenuTypes::MAIN, "<none>", false},
        {{"achievementsBtn"}, MenuTypes::MAIN, "<none>", false},
        {{"playBtn", "*"}, MenuTypes::GAME_OVER, "<none>", false},
        {{"playBtn"}, MenuTypes::EXIT_LEVEL, MenuTypes::LEVEL1, false},
        {{"playBtn", "hud.exitLevelBtn"}, MenuTypes::LEVEL1, "<none>", false},
    };
    for (const Case& c : cases) {
        const std::string name = ::testing::PrintToString(c.taps);
        Screens screens;
        ASSERT_TRUE(screens.bootToMainMenu());
        ASSERT_TRUE(screens.reach(c.taps)) << name;
        screens.back();
        EXPECT_EQ(screens.current(), c.current) << name;
        EXPECT_EQ(screens.stacked(), c.stacked) << name;
        EXPECT_TRUE(screens.noOrphanScreen()) << name;
        screens.settle();
        EXPECT_EQ(screens.app.runtime().hasExited(), c.windowCloses) << name;
        if (!c.windowCloses) {
            EXPECT_EQ(screens.current(), c.current) << name << ": nothing pending changes it later";
            EXPECT_TRUE(screens.currentView()->isEnabled()) << name;
        }
    }
}

// While the menus load there is no screen: the key is consumed and does nothing.
TEST(ScreensBackKey, IsConsumedWhileNoScreenIsShown) {
    Screens screens;
    ASSERT_TRUE(screens.app.runUntilDispatched(GlobalEvent::LOAD_MOVIE_FILES));
    screens.back();
    screens.app.run(0.2);
    ASSERT_EQ(screens.app.dispatchCount(GlobalEvent::MENUS_LOAD_COMPLETE), 0u) << "still preparing";
    EXPECT_FALSE(screens.app.runtime().hasExited());
    EXPECT_EQ(screens.current(), "<none>");
}

// The exit button's show on top waits 0.1 s; a back key within it shows the exit window first.
// The late request is refused: the game screen stays under one exit window.
TEST(ScreensStacking, AtMostOneScreenIsStackedAndTheGameScreenUnderOneExitWindow) {
    Screens screens;
    ASSERT_TRUE(screens.bootToMainMenu());
    ASSERT_TRUE(screens.reach({"playBtn"}));
    ASSERT_TRUE(screens.tapOn("hud.exitLevelBtn"));
    screens.back();
    EXPECT_EQ(screens.current(), MenuTypes::EXIT_LEVEL);
    screens.settle();
    EXPECT_EQ(screens.current(), MenuTypes::EXIT_LEVEL);
    EXPECT_EQ(screens.stacked(), MenuTypes::LEVEL1);
    EXPECT_TRUE(screens.noOrphanScreen());
    EXPECT_EQ(screens.app.dispatchCount(MenuEvent::SHOW_ON_TOP), 2u);
    EXPECT_TRUE(screens.app.logged("[MenusManagerViewMediator] [WARNING] onMenuEvent show on top of 'exit_level' refused: "
                                   "a screen is already stacked"));

    ASSERT_TRUE(screens.reach({"exitWindow.cancelBtn"}));
    EXPECT_EQ(screens.current(), MenuTypes::LEVEL1);
    EXPECT_EQ(screens.stacked(), "<none>");
    EXPECT_TRUE(screens.noOrphanScreen());
}

// Back twice within 0.1 s, and back during intros and outros: each key acts on the screen it
// finds, and a screen's pending navigation goes with it.
TEST(ScreensStacking, FastKeysAndTapsNeverLeaveAnOrphanScreen) {
    struct Case {
        std::vector<std::string> taps;     // from the main menu, settled
        std::vector<std::string> quick;    // then these, one frame apart: "back" or a part to tap
        std::string current;
        std::string stacked;
    };
    const std::vector<Case> cases{
        // Twice on the game screen: the exit window opens and closes again.
        {{"playBtn"}, {"back", "back"}, MenuTypes::LEVEL1, "<none>"},
        // During the exit window's intro, and during its outro after "cancel" (whose hide must not
        // come on top of the key's and close the game screen too).
        {{"playBtn", "hud.exitLevelBtn"}, {}, MenuTypes::LEVEL1, "<none>"},
        {{"playBtn"}, {"back", "back"}, MenuTypes::LEVEL1, "<none>"},
        {{"playBtn", "hud.exitLevelBtn"}, {"exitWindow.cancelBtn", "back"}, MenuTypes::LEVEL1, "<none>"},
        {{"playBtn", "hud.exitLevelBtn"}, {"exitWindow.exitBtn", "back"}, MenuTypes::LEVEL1, "<none>"},
        // During the about screen's outro.
        {{"aboutBtn"}, {"*", "back"}, MenuTypes::MAIN, "<none>"},
        // Two buttons of the main menu within 0.1 s: the first wins.
        {{}, {"aboutBtn", "achievementsBtn"}, MenuTypes::ABOUT, MenuTypes::MAIN},
        {{}, {"playBtn", "aboutBtn"}, MenuTypes::LEVEL1, "<none>"},
    };
    for (const Case& c : cases) {
        const std::string name = ::testing::PrintToString(c.taps) + " " + ::testing::PrintToString(c.quick);
        Screens screens;
        ASSERT_TRUE(screens.bootToMainMenu());
        ASSERT_TRUE(screens.reach(c.taps)) << name;
        if (c.quick.empty()) {
            // Back right after the exit window is shown, during its intro.
            screens.back();
        }
        for (const std::string& key : c.quick) {
            if (key == "back") {
                screens.back();
            } else if (key == "*") {
                screens.tapAt(0.5, 0.5);
            } else {
                ASSERT_TRUE(screens.tapOn(key)) << name;
            }
            EXPECT_TRUE(screens.noOrphanScreen()) << name << " after " << key;
        }
        screens.settle();
        EXPECT_EQ(screens.current(), c.current) << name;
        EXPECT_EQ(screens.stacked(), c.stacked) << name;
        EXPECT_TRUE(screens.noOrphanScreen()) << name;
        EXPECT_TRUE(screens.currentView()->isEnabled()) << name;
    }
}

// Sleep and wake-up touch only the top screen; the stacked one stays still.
TEST(ScreensLifecycle, SleepAndWakeUpWithAStackedScreenTouchOnlyTheTopOne) {
    Screens screens;
    ASSERT_TRUE(screens.bootToMainMenu());
    ASSERT_TRUE(screens.reach({"playBtn", "hud.exitLevelBtn"}));
    const auto top = screens.currentView();
    const auto under = screens.stackedView();
    const double underTime = under->elapsedTime();
    const double topTime = top->elapsedTime();

    screens.app.deactivate();
    screens.app.run(0.5);
    EXPECT_FALSE(top->isEnabled());
    EXPECT_FALSE(top->touchable());
    EXPECT_FALSE(under->isEnabled());

    screens.app.activate();
    screens.app.run(0.5);
    EXPECT_TRUE(top->isEnabled());
    EXPECT_TRUE(top->touchable());
    EXPECT_FALSE(under->isEnabled()) << "the stacked screen stays disabled";
    EXPECT_DOUBLE_EQ(under->elapsedTime(), underTime) << "and still";
    EXPECT_GT(top->elapsedTime(), topTime);
    EXPECT_EQ(screens.current(), MenuTypes::EXIT_LEVEL);

    // Its buttons answer again.
    ASSERT_TRUE(screens.reach({"exitWindow.cancelBtn"}));
    EXPECT_EQ(screens.current(), MenuTypes::LEVEL1);
    EXPECT_TRUE(screens.currentView()->isEnabled());
}

// The tracker hears every screen that is entered and left, with the seconds the screen ran; the
// time a screen spends stacked is not counted.
TEST(ScreensLifecycle, EachShowAndHideIsReportedAndOnlyNonGameScreensAskForACollection) {
    Screens screens;
    ASSERT_TRUE(screens.bootToMainMenu());
    screens.app.clearBusLog();
    ASSERT_TRUE(screens.reach({"playBtn"}));
    EXPECT_EQ(screens.app.dispatchCount(GlobalEvent::GARBAGE_COLLECTION), 0u) << "showing level1";
    ASSERT_TRUE(screens.reach({"hud.exitLevelBtn"}));
    EXPECT_EQ(screens.app.dispatchCount(GlobalEvent::GARBAGE_COLLECTION), 1u) << "showing exit_level";
    const double levelTime = screens.stackedView()->elapsedTime();
    screens.app.run(2.0);
    ASSERT_TRUE(screens.reach({"exitWindow.exitBtn"}));
    EXPECT_EQ(screens.current(), MenuTypes::MAIN);

    std::vector<std::string> menus;
    for (const std::string& call : screens.app.analytics().calls) {
        if (call.find("view ") != std::string::npos || call.find("timing ") != std::string::npos) menus.push_back(call);
    }
    ASSERT_GE(menus.size(), 6u) << ::testing::PrintToString(menus);
    // "[] timing exit menu|<seconds>|<screen id>"
    const auto find = [&](const std::string& id) {
        return std::find_if(menus.begin(), menus.end(), [&](const std::string& m) {
            return m.find("timing exit menu|") != std::string::npos && m.ends_with("|" + id);
        });
    };
    const auto levelExit = find(MenuTypes::LEVEL1);
    ASSERT_NE(levelExit, menus.end()) << ::testing::PrintToString(menus);
    const size_t first = levelExit->find('|') + 1;
    const double reported = std::stod(levelExit->substr(first, levelExit->rfind('|') - first));
    EXPECT_NEAR(reported, levelTime, 0.05) << *levelExit;
    EXPECT_LT(find(MenuTypes::EXIT_LEVEL), levelExit) << "the window first, then the game screen";
}

// When the menus have loaded: the theme, the sounds and the importer in that order, every screen
// built and torn down once without a report to analytics, a collection, then the main menu 0.1 s
// later and the loading screen's hiding one frame after it.
TEST(ScreensStartUp, TheMenusAreSetUpInOrderAndTheMainMenuFollows) {
    Screens screens;
    std::vector<std::string> views;
    ASSERT_TRUE(screens.app.runUntilDispatched(GlobalEvent::LOAD_MENUS));
    screens.app.clearBusLog();
    ASSERT_TRUE(screens.app.runUntilDispatched(GlobalEvent::MENUS_LOAD_COMPLETE));
    auto log = screens.app.busLog();
    log.erase(log.begin(), std::find(log.begin(), log.end(), GlobalEvent::MENUS_LOAD_COMPLETE));
    EXPECT_EQ(std::vector<std::string>(log.begin(), log.begin() + std::min<size_t>(log.size(), 5)),
              (std::vector<std::string>{GlobalEvent::MENUS_LOAD_COMPLETE, MenuEvent::REGISTER_UI_THEME,
                                        MenuEvent::REGISTER_SOUNDS, MenuEvent::INITIALIZE_IMPORTER,
                                        GlobalEvent::GARBAGE_COLLECTION}));
    EXPECT_EQ(screens.current(), "<none>");
    EXPECT_TRUE(screens.screensInView().empty()) << "the warm-up leaves no screen";
    for (const std::string& call : screens.app.analytics().calls) {
        EXPECT_EQ(call.find("view main_menu"), std::string::npos) << "the warm-up is not reported";
    }
    EXPECT_NE(CloudsMover::sharedDirection(), 0) << "the warm-up set the clouds' shared state";
    const bool warmUpLogged =
        std::any_of(screens.app.logLines().begin(), screens.app.logLines().end(), [](const std::string& line) {
            return line.rfind("[MenusManagerViewMediator] [WARNING] Total time fake load into memory classes ", 0) == 0;
        });
    EXPECT_TRUE(warmUpLogged);

    screens.app.clearBusLog();
    for (int frame = 0; frame < 4; ++frame) screens.app.step();
    EXPECT_EQ(screens.app.dispatchCount(MenuEvent::SHOW), 0u) << "not within 4 frames";
    ASSERT_TRUE(screens.app.runUntilDispatched(MenuEvent::SHOW, 3.0 / 60));
    EXPECT_EQ(screens.current(), MenuTypes::MAIN);
    EXPECT_EQ(screens.app.dispatchCount(LoadingScreenEvent::HIDE), 0u);
    screens.app.step();
    EXPECT_EQ(screens.app.dispatchCount(LoadingScreenEvent::HIDE), 1u);
}

}  // namespace
}  // namespace quintavo
