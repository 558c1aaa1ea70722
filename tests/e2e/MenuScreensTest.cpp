// The menu screens end to end through the real entry: taps, moves and the back key of the driver;
// what they show is read from the screens' parts, the stored values and the recording fakes.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/model/achievements/IAchievementVO.hpp"
#include "core/model/appdata/IAppData.hpp"
#include "support/Screens.hpp"
#include "game/menus/MenuTypes.hpp"
#include "game/menus/events/MenuEvent.hpp"
#include "game/menus/view/types/achievements/AchievementsMenuView.hpp"
#include "game/menus/view/types/achievements/ui/ItemRenderer.hpp"
#include "game/menus/view/types/gameover/GameOverMenuView.hpp"
#include "game/menus/view/types/gameover/ScoreTextAnimation.hpp"
#include "platform/display/MovieClip.hpp"
#include "platform/display/TextField.hpp"
#include "platform/injector/Context.hpp"
#include "platform/ui/ScrollList.hpp"
#include "support/store/TemporaryFolder.hpp"

namespace quintavo {
namespace {

using platform::PointerPhase;
using test::HeadlessApp;
using test::Screens;

std::shared_ptr<IAppData> appDataOf(Screens& screens) {
    return screens.app.app().context()->injector().get<IAppData>();
}

size_t menuEvents(const Screens& screens) {
    return screens.app.dispatchCount(MenuEvent::SHOW) + screens.app.dispatchCount(MenuEvent::SHOW_ON_TOP) +
           screens.app.dispatchCount(MenuEvent::HIDE_CURRENT);
}

template <class T>
std::shared_ptr<T> partOf(const Screens& screens, const std::string& path) {
    const auto view = screens.currentView();
    return view ? std::dynamic_pointer_cast<T>(Helpers::getChildByName(*view, path)) : nullptr;
}

// Reaches a screen by taps from where the app stands ("*": the middle of the screen).
::testing::AssertionResult reach(Screens& screens, const std::vector<std::string>& taps) {
    for (const std::string& tap : taps) {
        if (tap == "*") {
            screens.tapAt(0.5, 0.5);
        } else if (auto tapped = screens.tapOn(tap); !tapped) {
            return tapped;
        }
        screens.settle();
    }
    return ::testing::AssertionSuccess();
}

// A game lost with `score`: the game screen's stand-in loses at a tap in its middle.
::testing::AssertionResult loseAGameWith(Screens& screens, double score) {
    if (auto played = reach(screens, {"playBtn"}); !played) return played;
    appDataOf(screens)->setCurrentPlayerScore(score);
    return reach(screens, {"*"});
}

// A finger pressed at (x, fromY), moved to toY in `frames` frames and lifted there.
void swipe(Screens& screens, float x, float fromY, float toY, int frames) {
    screens.app.pointer(PointerPhase::Began, x, fromY);
    screens.app.step();
    for (int i = 1; i <= frames; ++i) {
        screens.app.pointer(PointerPhase::Moved, x, fromY + (toY - fromY) * static_cast<float>(i) / static_cast<float>(frames));
        screens.app.step();
    }
    screens.app.pointer(PointerPhase::Ended, x, toY);
    screens.app.step();
}

std::shared_ptr<platform::ScrollList> achievementsList(const Screens& screens) {
    const auto view = std::dynamic_pointer_cast<AchievementsMenuView>(screens.currentView());
    return view ? view->list() : nullptr;
}

// The walk of the menus at every size the layouts span, with a screenshot of each screen.
class MenuScreensWalk : public ::testing::TestWithParam<std::pair<int, int>> {};

TEST_P(MenuScreensWalk, MenusAreWalkedByTapsMovesAndTheBackKey) {
    const auto [width, height] = GetParam();
    Screens screens(Screens::size(width, height));
    const std::string size = std::to_string(width) + "x" + std::to_string(height);
    const auto shot = [&](const std::string& name) { screens.app.saveScreenshot("menus_" + name + "_" + size); };
    ASSERT_TRUE(screens.bootToMainMenu());
    shot("main_menu");

    // About over the main menu; a tap closes it.
    ASSERT_TRUE(reach(screens, {"aboutBtn"}));
    EXPECT_EQ(screens.current(), MenuTypes::ABOUT);
    EXPECT_EQ(screens.stacked(), MenuTypes::MAIN);
    shot("about_menu");
    ASSERT_TRUE(reach(screens, {"*"}));
    EXPECT_EQ(screens.current(), MenuTypes::MAIN);
    EXPECT_TRUE(screens.currentView()->isEnabled());

    // Achievements over the main menu; the finger drags the list up; the back key closes it.
    ASSERT_TRUE(reach(screens, {"achievementsBtn"}));
    ASSERT_EQ(screens.current(), MenuTypes::ACHIEVEMENTS);
    const auto list = achievementsList(screens);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->numRows(), 15u);
    ASSERT_TRUE(list->isScrollable());
    const auto bounds = list->getBounds(nullptr);
    const float x = bounds.x + bounds.width * 0.3f;
    swipe(screens, x, bounds.y + bounds.height * 0.8f, bounds.y + bounds.height * 0.3f, 10);
    screens.app.run(3);  // the throw slows down to rest
    EXPECT_GT(list->scrollPosition(), bounds.height * 0.4f) << "the rows followed the finger";
    EXPECT_LE(list->scrollPosition(), list->maxScrollPosition());
    EXPECT_FALSE(list->motion().isMoving()) << "the throw has come to rest";
    shot("achievements_menu");
    screens.back();
    screens.settle();
    EXPECT_EQ(screens.current(), MenuTypes::MAIN);

    // The exit window asks over the game: cancel goes back to the game, exit to the main menu.
    ASSERT_TRUE(reach(screens, {"playBtn"}));
    screens.back();
    screens.settle();
    ASSERT_EQ(screens.current(), MenuTypes::EXIT_LEVEL);
    EXPECT_EQ(screens.stacked(), MenuTypes::LEVEL1);
    shot("exit_level");
    ASSERT_TRUE(reach(screens, {"exitWindow.cancelBtn"}));
    EXPECT_EQ(screens.current(), MenuTypes::LEVEL1);
    EXPECT_TRUE(screens.currentView()->isEnabled());
    screens.back();
    screens.settle();
    ASSERT_TRUE(reach(screens, {"exitWindow.exitBtn"}));
    EXPECT_EQ(screens.current(), MenuTypes::MAIN);
    EXPECT_TRUE(screens.noOrphanScreen());

    // A lost game with a new best score.
    ASSERT_TRUE(loseAGameWith(screens, 12345));
    ASSERT_EQ(screens.current(), MenuTypes::GAME_OVER);
    screens.app.run(2);  // the count-up's longest time
    shot("game_over_menu");
    ASSERT_TRUE(reach(screens, {"menuBtn"}));
    EXPECT_EQ(screens.current(), MenuTypes::MAIN);
}

INSTANTIATE_TEST_SUITE_P(Sizes, MenuScreensWalk,
                         ::testing::Values(std::pair{320, 480}, std::pair{480, 800}, std::pair{1080, 1920}),
                         [](const auto& info) {
                             return std::to_string(info.param.first) + "x" + std::to_string(info.param.second);
                         });

// The sound button mutes and unmutes; the choice is stored and shown again after a restart.
TEST(MainMenuScreen, SoundButtonTogglesAndIsRememberedAcrossARestart) {
    test::TemporaryFolder storage;
    HeadlessApp::Options options;
    options.storageRoot = storage.path();
    {
        Screens screens(options);
        ASSERT_TRUE(screens.bootToMainMenu());
        const auto sound = partOf<platform::MovieClip>(screens, "soundBtn");
        ASSERT_NE(sound, nullptr);
        EXPECT_EQ(sound->currentFrame(), 0);
        const size_t navigations = menuEvents(screens);
        struct Expected {
            double volume;
            int outFrame;
        };
        for (const Expected expected : {Expected{0, 2}, Expected{1, 0}, Expected{0, 2}}) {
            ASSERT_TRUE(screens.tapOn("soundBtn"));
            screens.app.step();
            EXPECT_EQ(appDataOf(screens)->volume(), expected.volume);
            EXPECT_EQ(sound->currentFrame(), expected.outFrame);
        }
        screens.settle();
        EXPECT_EQ(menuEvents(screens), navigations) << "the sound button leaves nothing";
        EXPECT_TRUE(screens.currentView()->isEnabled());
    }
    Screens again(options);
    ASSERT_TRUE(again.bootToMainMenu());
    EXPECT_EQ(appDataOf(again)->volume(), 0);
    EXPECT_EQ(partOf<platform::MovieClip>(again, "soundBtn")->currentFrame(), 2) << "shown muted";
}

// The social buttons open the game's pages and win their achievements; the menu stays.
TEST(MainMenuScreen, SocialButtonsOpenThePagesWithoutLeaving) {
    Screens screens;
    ASSERT_TRUE(screens.bootToMainMenu());
    const size_t navigations = menuEvents(screens);
    ASSERT_TRUE(screens.tapOn("facebookBtn"));
    ASSERT_TRUE(screens.tapOn("twitterBtn"));
    screens.settle();
    EXPECT_EQ(screens.app.urlOpener().opened.size(), 2u);
    EXPECT_EQ(menuEvents(screens), navigations);
    EXPECT_EQ(screens.current(), MenuTypes::MAIN);
    EXPECT_TRUE(screens.currentView()->isEnabled());
    for (const auto& achievement : appDataOf(screens)->achievements()) {
        const bool social = achievement->ID() == "facebook_friend" || achievement->ID() == "twitter_follower";
        EXPECT_EQ(achievement->won(), social) << achievement->ID();
    }
}

// The about screen lies over the disabled main menu; a tap during its intro does nothing.
TEST(AboutScreen, OpensOverTheDisabledMainMenuAndIgnoresTapsDuringItsIntro) {
    Screens screens;
    ASSERT_TRUE(screens.bootToMainMenu());
    ASSERT_TRUE(screens.tapOn("aboutBtn"));
    screens.app.run(0.25);  // shown (0.1 s) and started (0.1 s later): the intro runs
    ASSERT_EQ(screens.current(), MenuTypes::ABOUT);
    EXPECT_FALSE(screens.stackedView()->isEnabled());
    screens.tapAt(0.5, 0.5);
    screens.settle();
    EXPECT_EQ(screens.current(), MenuTypes::ABOUT) << "the tap during the intro was ignored";
    screens.tapAt(0.5, 0.5);
    screens.settle();
    EXPECT_EQ(screens.current(), MenuTypes::MAIN);
    EXPECT_TRUE(screens.currentView()->isEnabled());
}

// Scrolls the achievements list until the row of the id is in view; its button's middle.
::testing::AssertionResult rowButton(Screens& screens, const std::string& id, platform::Point& middle) {
    const auto list = achievementsList(screens);
    if (!list) return ::testing::AssertionFailure() << "no list";
    for (size_t i = 0; i < list->numRows(); ++i) {
        const auto row = std::dynamic_pointer_cast<ItemRenderer>(list->rowAt(i));
        if (!row || !row->achievement() || row->achievement()->ID() != id) continue;
        list->scrollToPosition(row->y());
        const auto button = Helpers::getChildByName(static_cast<platform::DisplayObjectContainer&>(*row->getChildAt(0)),
                                                    ItemRenderer::BUTTON);
        if (!button || !button->visible()) return ::testing::AssertionFailure() << "no button on " << id;
        const auto bounds = button->getBounds(nullptr);
        middle = {bounds.x + bounds.width / 2, bounds.y + bounds.height / 2};
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "no row " << id;
}

// A social row's button opens the page once, wins the achievement and closes the screen about
// 0.2 s later without the outro; the next opening shows it won, first, without its button.
TEST(AchievementsScreen, SocialRowOpensThePageWinsAndClosesTheScreen) {
    Screens screens;
    ASSERT_TRUE(screens.bootToMainMenu());
    ASSERT_TRUE(reach(screens, {"achievementsBtn"}));
    platform::Point middle;
    ASSERT_TRUE(rowButton(screens, "facebook_friend", middle));
    const size_t hides = screens.app.dispatchCount(MenuEvent::HIDE_CURRENT);
    screens.app.tap(middle.x, middle.y);
    screens.app.step();
    EXPECT_EQ(screens.app.urlOpener().opened.size(), 1u);
    screens.app.run(0.3);
    EXPECT_EQ(screens.app.dispatchCount(MenuEvent::HIDE_CURRENT), hides + 1);
    EXPECT_EQ(screens.current(), MenuTypes::MAIN);
    EXPECT_EQ(screens.app.urlOpener().opened.size(), 1u) << "opened once";

    ASSERT_TRUE(reach(screens, {"achievementsBtn"}));
    const auto first = std::dynamic_pointer_cast<ItemRenderer>(achievementsList(screens)->rowAt(0));
    ASSERT_TRUE(first && first->achievement());
    EXPECT_EQ(first->achievement()->ID(), "facebook_friend");
    EXPECT_TRUE(first->achievement()->won());
    platform::Point unused;
    EXPECT_FALSE(rowButton(screens, "facebook_friend", unused)) << "a won row has no button";
}

// Closed by the back key before the social row's forced exit is due, the screen is gone once:
// the late exit does not close the main menu's next screen.
TEST(AchievementsScreen, ForcedExitAfterASocialRowIsDroppedWhenTheScreenClosesFirst) {
    Screens screens;
    ASSERT_TRUE(screens.bootToMainMenu());
    ASSERT_TRUE(reach(screens, {"achievementsBtn"}));
    platform::Point middle;
    ASSERT_TRUE(rowButton(screens, "twitter_follower", middle));
    screens.app.tap(middle.x, middle.y);
    screens.app.step();
    screens.back();  // within the 0.1 s
    ASSERT_TRUE(screens.tapOn("aboutBtn"));
    screens.settle();
    EXPECT_EQ(screens.current(), MenuTypes::ABOUT) << "no late exit closed the about screen";
    EXPECT_EQ(screens.stacked(), MenuTypes::MAIN);
    EXPECT_TRUE(screens.noOrphanScreen());
}

// The best score and its share buttons: none at 0; shown and sharing the stored best above 0.
TEST(AchievementsScreen, ShowsTheBestScoreAndSharesItWhenThereIsOne) {
    Screens screens;
    ASSERT_TRUE(screens.bootToMainMenu());
    ASSERT_TRUE(reach(screens, {"achievementsBtn"}));
    EXPECT_EQ(partOf<platform::TextField>(screens, "highestScore.achievementsHighScoreTxt")->text(), "0");
    EXPECT_FALSE(partOf<platform::DisplayObject>(screens, "highestScore.facebook3Btn")->visible());
    screens.back();
    appDataOf(screens)->setPlayerScore(1234567);
    ASSERT_TRUE(reach(screens, {"achievementsBtn"}));
    EXPECT_EQ(partOf<platform::TextField>(screens, "highestScore.achievementsHighScoreTxt")->text(), "1.234.567");
    EXPECT_TRUE(partOf<platform::DisplayObject>(screens, "highestScore.facebook3Btn")->visible());
    EXPECT_FALSE(partOf<platform::DisplayObject>(screens, "highestScore.twitter3Btn")->visible())
        << "the microblogging service is not supported";
    screens.app.analytics().calls.clear();
    ASSERT_TRUE(screens.tapOn("highestScore.facebook3Btn"));
    screens.settle();
    EXPECT_EQ(screens.current(), MenuTypes::ACHIEVEMENTS) << "sharing stays on the screen";
    EXPECT_FALSE(screens.app.social().calls.empty()) << "the share went to the social network";
    bool hit = false;
    for (const auto& call : screens.app.analytics().calls) hit = hit || call.find("social facebook") != std::string::npos;
    EXPECT_TRUE(hit) << ::testing::PrintToString(screens.app.analytics().calls);
}

// A new best is stored at once, counted up, marked with a voice that never repeats back to back
// and offered for sharing; a score that is no best shows none of that.
TEST(GameOverScreen, NewBestIsStoredCountedUpMarkedAndShared) {
    Screens screens;
    ASSERT_TRUE(screens.bootToMainMenu());
    ASSERT_TRUE(reach(screens, {"playBtn"}));
    appDataOf(screens)->setCurrentPlayerScore(4321);
    screens.tapAt(0.5, 0.5);
    screens.app.run(0.15);  // shown, not yet started
    ASSERT_EQ(screens.current(), MenuTypes::GAME_OVER);
    EXPECT_EQ(appDataOf(screens)->playerScore(), 4321) << "stored before the intro";
    EXPECT_EQ(appDataOf(screens)->currentPlayerScore(), 0);
    const auto view = std::dynamic_pointer_cast<GameOverMenuView>(screens.currentView());
    ASSERT_TRUE(view && view->isNewHighScore());
    const auto score = partOf<platform::TextField>(screens, "scoreBoard.scoreGameOverTxt");
    screens.app.run(0.5);
    const auto firstVoice = GameOverMenuView::lastVoiceNumber();
    const double midway = view->countUp()->currentScore();
    EXPECT_GT(midway, 0);
    EXPECT_LT(midway, 4321);
    screens.app.run(2);
    EXPECT_EQ(score->text(), "4.321");
    EXPECT_TRUE(partOf<platform::DisplayObject>(screens, "newHighScore")->visible());
    EXPECT_TRUE(partOf<platform::DisplayObject>(screens, "facebook2Btn")->visible());
    EXPECT_FALSE(partOf<platform::DisplayObject>(screens, "twitter2Btn")->visible());
    EXPECT_TRUE(partOf<platform::DisplayObject>(screens, "info2Bottom")->visible());
    ASSERT_TRUE(screens.tapOn("facebook2Btn"));
    screens.settle();
    EXPECT_EQ(screens.current(), MenuTypes::GAME_OVER);
    EXPECT_FALSE(screens.app.social().calls.empty());

    // A second new best in a row takes another voice; a lower score is no best.
    ASSERT_TRUE(reach(screens, {"menuBtn"}));
    ASSERT_TRUE(loseAGameWith(screens, 5000));
    ASSERT_TRUE(GameOverMenuView::lastVoiceNumber() && firstVoice);
    EXPECT_NE(*GameOverMenuView::lastVoiceNumber(), *firstVoice);
    ASSERT_TRUE(reach(screens, {"replayBtn"}));
    appDataOf(screens)->setCurrentPlayerScore(5000);  // equal to the best: no new best
    ASSERT_TRUE(reach(screens, {"*"}));
    ASSERT_EQ(screens.current(), MenuTypes::GAME_OVER);
    EXPECT_EQ(appDataOf(screens)->playerScore(), 5000);
    EXPECT_FALSE(partOf<platform::DisplayObject>(screens, "newHighScore")->visible());
    EXPECT_FALSE(partOf<platform::DisplayObject>(screens, "facebook2Btn")->visible());
    EXPECT_FALSE(partOf<platform::DisplayObject>(screens, "info2Bottom")->visible());
}

// Back from the background during the exit window's outro, a tap on the other button restarts
// the outro, and the navigation follows the last button tapped.
TEST(ExitWindow, NavigationFollowsTheLastButtonTappedAfterTheBackground) {
    Screens screens;
    ASSERT_TRUE(screens.bootToMainMenu());
    ASSERT_TRUE(reach(screens, {"playBtn"}));
    screens.back();
    screens.settle();
    ASSERT_EQ(screens.current(), MenuTypes::EXIT_LEVEL);
    ASSERT_TRUE(screens.tapOn("exitWindow.exitBtn"));
    screens.app.run(0.05);
    screens.app.deactivate();
    screens.app.step();
    screens.app.activate();
    screens.app.step();
    ASSERT_TRUE(screens.tapOn("exitWindow.cancelBtn"));
    screens.settle();
    EXPECT_EQ(screens.current(), MenuTypes::LEVEL1);
    EXPECT_TRUE(screens.currentView()->isEnabled());
    EXPECT_TRUE(screens.noOrphanScreen());
}

}  // namespace
}  // namespace quintavo

namespace quintavo {
namespace {

// The repository's bundle with its layout file edited: `edits` replace text in menusLogic.xml.
class EditedBundle {
public:
    explicit EditedBundle(const std::vector<std::pair<std::string, std::string>>& edits) {
        const std::filesystem::path assets = std::filesystem::path(QUINTAVO_ASSETS_DIR);
        std::filesystem::copy(assets, _folder.path() / "assets", std::filesystem::copy_options::recursive);
        const std::filesystem::path layout = _folder.path() / "assets" / "xml" / "menusLogic.xml";
        std::string text = test::TemporaryFolder::read(layout);
        for (const auto& [from, to] : edits) {
            const size_t at = text.find(from);
            if (at == std::string::npos) throw std::runtime_error("not in the layout file: " + from);
            text.replace(at, from.size(), to);
        }
        std::ofstream(layout, std::ios::binary) << text;
    }
    const std::filesystem::path& root() const { return _folder.path(); }

private:
    test::TemporaryFolder _folder;
};

bool loggedPart(const Screens& screens, const std::string& part) {
    for (const auto& line : screens.app.logLines()) {
        if (line.find(part) != std::string::npos) return true;
    }
    return false;
}

// Parts missing from the layout file are logged and the screens go on without them: a main menu
// without its sound button, an achievements list without its bottom band (it reaches the screen's
// bottom), a count-up without its speed (it takes the longest time).
TEST(MenuScreensLayout, PartsMissingFromTheLayoutAreLoggedAndTheScreensGoOn) {
    const EditedBundle bundle({
        {"aboutBtn,soundBtn\"", "aboutBtn\""},
        {"highestScore,achievementsBottomOverlay,menu2Btn", "highestScore,menu2Btn"},
        {"speedPerSecond=\"800\" ", ""},
    });
    HeadlessApp::Options options;
    options.bundleRoot = bundle.root();
    Screens screens(options);
    ASSERT_TRUE(screens.bootToMainMenu());
    EXPECT_TRUE(loggedPart(screens, "The button (soundBtn) not found!!!"));
    ASSERT_TRUE(reach(screens, {"achievementsBtn"}));
    ASSERT_EQ(screens.current(), MenuTypes::ACHIEVEMENTS);
    const auto list = achievementsList(screens);
    ASSERT_NE(list, nullptr);
    EXPECT_FLOAT_EQ(list->y() + list->listHeight(), static_cast<float>(screens.height()));
    ASSERT_TRUE(reach(screens, {"menu2Btn"}));
    ASSERT_TRUE(reach(screens, {"aboutBtn", "*"}));
    EXPECT_EQ(screens.current(), MenuTypes::MAIN) << "the other buttons work";
    ASSERT_TRUE(loseAGameWith(screens, 100));
    const auto gameOver = std::dynamic_pointer_cast<GameOverMenuView>(screens.currentView());
    ASSERT_NE(gameOver, nullptr);
    EXPECT_DOUBLE_EQ(gameOver->countUp()->duration(), 1.8);
}

}  // namespace
}  // namespace quintavo
