// Pictures of the game screen at the two sizes the layouts span, for a person to look at: the
// first hint, a wave with a tail, a bomb, lightning, the level-clear banners, an achievement popup,
// the exit window over the game and the game-over screen with a new best. The tutorial, the shots
// and the exit come through the driver's pointer; the effects that a bot reaches only by chance
// are started on the app's own effect parts, on the real screen.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "game/menus/MenuTypes.hpp"
#include "game/menus/view/types/level1/Level1View.hpp"
#include "game/menus/view/types/level1/achievementunlocked/IAchievementUnlockedManager.hpp"
#include "game/menus/view/types/level1/animations/AnimationRadius.hpp"
#include "game/menus/view/types/level1/animations/IAnimationBomb.hpp"
#include "game/menus/view/types/level1/round/RoundEventType.hpp"
#include "game/menus/view/types/level1/score/IScoreManager.hpp"
#include "platform/display/Mesh.hpp"
#include "support/play/GameSession.hpp"
#include "support/play/MarbleBot.hpp"

namespace quintavo {
namespace {

class GameScreenPictures : public ::testing::TestWithParam<std::pair<int, int>> {};

TEST_P(GameScreenPictures, EveryStateOfTheGameScreenIsPictured) {
    const auto [width, height] = GetParam();
    test::GameSession session(test::GameSession::size(width, height));
    auto& app = session.app;
    auto& player = session.player;
    const std::string size = std::to_string(width) + "x" + std::to_string(height);
    const auto picture = [&](const std::string& name) {
        app.step(1.0 / 60);
        app.saveScreenshot("game_" + name + "_" + size);
    };
    const auto play = [&](double seconds) {
        for (double t = 0; t < seconds; t += 1.0 / 30) app.stepWithoutDrawing(1.0 / 30);
    };
    ASSERT_TRUE(session.bootToMainMenu());
    ASSERT_TRUE(session.play());
    play(1.2);
    picture("tutorial_start_hint");

    test::MarbleBot bot(player, 11, 0);
    while (!bot.play()) app.stepWithoutDrawing();
    play(0.25);
    ASSERT_NE(player.round()->currentMovingMissile(), nullptr);
    picture("shot_with_tail");
    play(3);

    const auto& marbles = player.round()->compoundCenter()->missiles();
    ASSERT_GT(marbles.size(), 2u);
    player.part<IAnimationBomb>()->start(marbles[1]->body().position().x, marbles[1]->body().position().y);
    play(0.12);
    picture("bomb_explosion");

    std::vector<platform::Point> targets;
    for (size_t i = 2; i < marbles.size(); ++i) targets.push_back(marbles[i]->body().position());
    const auto radius = std::dynamic_pointer_cast<AnimationRadius>(player.part<IAnimationRadius>());
    radius->start(marbles[1]->body().position(), targets);
    play(0.12);
    EXPECT_FALSE(radius->activeBolts().empty());
    picture("lightning");
    play(1);

    std::vector<int32_t> cleared(30, 2);
    player.part<IAchievementUnlockedManager>()->onMissileEvent(0, 2, cleared);
    play(1.5);
    picture("achievement_popup");

    player.game()->onRoundCallback(RoundEventType::END);
    play(1.35);
    picture("level_clear_banners");
    play(2.5);
    for (int i = 0; i < 200 && !player.readyToFire(); ++i) {
        player.answerHint();
        app.stepWithoutDrawing();
    }

    ASSERT_TRUE(player.tapOn(Level1View::BTN_NAME_EXIT));
    session.settle();
    ASSERT_EQ(player.current(), MenuTypes::EXIT_LEVEL);
    picture("exit_window_over_the_game");
    ASSERT_TRUE(player.tapOn("exitWindow.cancelBtn"));
    session.settle();

    player.part<IScoreManager>()->add(4321, false);
    player.game()->onRoundCallback(RoundEventType::WRONG);
    for (int i = 0; i < 120 && player.current() != MenuTypes::GAME_OVER; ++i) app.stepWithoutDrawing();
    ASSERT_EQ(player.current(), MenuTypes::GAME_OVER);
    play(2.5);
    picture("game_over_new_best");
}

std::string sizeName(const ::testing::TestParamInfo<std::pair<int, int>>& info) {
    return std::to_string(info.param.first) + "x" + std::to_string(info.param.second);
}

INSTANTIATE_TEST_SUITE_P(Sizes, GameScreenPictures, ::testing::Values(std::pair{480, 800}), sizeName);
// The largest screen takes a minute and a half in the sanitizer build, so CI leaves it out; run it
// with --gtest_also_run_disabled_tests.
INSTANTIATE_TEST_SUITE_P(DISABLED_LargeSizes, GameScreenPictures, ::testing::Values(std::pair{1080, 1920}), sizeName);

}  // namespace
}  // namespace quintavo
