// The game screen in the real app, from the main menu's play button: the answers to the wave's
// outcomes, the voices, the HUD's buttons, the exit window over the game and the app in the
// background. Outcomes that a bot reaches only by chance are handed to the screen's round handler
// directly; everything else goes through the driver's pointer, back key and lifecycle notices.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/model/appdata/IAppData.hpp"
#include "errors/KelvornError.hpp"
#include "game/menus/MenuTypes.hpp"
#include "game/menus/events/MenuEvent.hpp"
#include "game/menus/model/soundmanager/ISoundManagerMenus.hpp"
#include "game/helpers/Helpers.hpp"
#include "game/menus/view/types/level1/Level1View.hpp"
#include "game/menus/view/types/level1/cannon/ICannonManager.hpp"
#include "game/menus/view/types/level1/round/RoundEventType.hpp"
#include "game/menus/view/types/level1/score/IScoreManager.hpp"
#include "platform/display/MovieClip.hpp"
#include "support/play/GameSession.hpp"
#include "support/play/MarbleBot.hpp"
#include "utils/random/RandomSource.hpp"

namespace quintavo {
namespace {

using test::GameSession;

bool contains(const std::vector<std::string>& list, const std::string& id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

// GoogleTest builds a new fixture for each test, so each one boots its own app and starts with the
// sound mark at 0. The random source is global and outlives the fixture, which is why it needs a
// reset of its own.
class GameScreenTest : public ::testing::Test {
protected:
    // A failed boot is a fatal failure in SetUp, so GoogleTest skips the test's body; TearDown
    // still runs.
    void SetUp() override { ASSERT_TRUE(session.bootToMainMenu()); }
    // A script with values left over would otherwise feed the draws of the next test in the same
    // process.
    void TearDown() override { RandomSource::global().clearScript(); }

    // The play button, and the first wave's entry over.
    void startGame() {
        ASSERT_TRUE(session.play());
        session.app.run(1.5);
        ASSERT_TRUE(player().readyToFire());
    }
    test::GameScreenPlayer& player() { return session.player; }
    std::shared_ptr<Level1View> game() { return player().game(); }
    // The sounds started from now on.
    void listen() { _heard = session.playedSounds().size(); }
    // Returns a copy of what was played after the mark that listen() took. The mark stays put, so
    // repeated calls see the same sounds plus later ones.
    std::vector<std::string> heard() {
        const auto all = session.playedSounds();
        // The mark is clamped to the list's size, so a list that has become shorter gives an empty
        // result instead of an iterator past the end.
        return {all.begin() + static_cast<std::ptrdiff_t>(std::min(_heard, all.size())), all.end()};
    }
    // The first of the ids that was heard since listen(), or an empty text.
    std::string heardOneOf(const std::vector<std::string>& ids) {
        // The walk follows the order of playing, so when two of the ids were heard the earlier
        // sound wins, wherever it stands in `ids`.
        for (const auto& id : heard()) {
            if (contains(ids, id)) return id;
        }
        return {};
    }
    // Every draw from `values` in turn, then the play's seeded source again.
    static void script(std::vector<double> values) {
        // The lambda outlives this call, so it owns the queue through a shared pointer; copies of
        // the lambda take from the same queue.
        auto queue = std::make_shared<std::vector<double>>(std::move(values));
        RandomSource::global().script([queue] {
            // The script is removed before the next number is asked for, so that number comes from
            // the seeded source and not from the empty queue. After script({0.5, 0.0}) the third
            // draw is the first seeded one.
            if (queue->empty()) {
                RandomSource::global().clearScript();
                return RandomSource::global().next();
            }
            const double value = queue->front();
            queue->erase(queue->begin());
            return value;
        });
    }
    // The count runs from the start of the app, so a test notes it beforehand and compares the
    // difference.
    size_t navigations(const std::string& type) const { return session.app.dispatchCount(type); }

    GameSession session{GameSession::size(320, 480)};
    size_t _heard = 0;
};

TEST_F(GameScreenTest, TheFirstWaveStartsWithAStartVoiceAfterItsEntry) {
    // The mark has to be set before the play button is tapped: the voice is expected by the time
    // play() returns, before any further run.
    listen();
    ASSERT_TRUE(session.play());
    EXPECT_NE(heardOneOf(Level1View::LEVEL_START_SOUND_IDS), "");
    session.app.run(1.5);
    EXPECT_TRUE(player().readyToFire());
    EXPECT_TRUE(player().round()->ticking());
}

TEST_F(GameScreenTest, AClearedWavePlaysAVoiceAndTheBannersAndTheNextWaveEntersAfterThreeSecondsAndAFifth) {
    startGame();
    // Held from before the end, so the comparisons below can tell by identity whether the wave was
    // replaced.
    const auto first = player().round();
    listen();
    game()->onRoundCallback(RoundEventType::END);
    player().fireAt(player().center());
    session.app.step();
    EXPECT_EQ(first->currentMovingMissile(), nullptr) << "the cleared wave takes no input";
    EXPECT_TRUE(first->ticking()) << "its marbles go on falling";
    // The groups are flattened into one list because the group is drawn at random here; a voice
    // from whichever group satisfies the check.
    std::vector<std::string> everyClearVoice;
    for (const auto* group : Level1View::ALL_LEVEL_CLEAR_SOUND_IDS) everyClearVoice.insert(everyClearVoice.end(), group->begin(), group->end());
    EXPECT_NE(heardOneOf(everyClearVoice), "");

    session.app.run(1.1);
    const auto upper = game()->getChildByName("levelClearUp");
    ASSERT_NE(upper, nullptr) << "the upper banner crosses the screen";
    EXPECT_TRUE(contains(heard(), "levelComplete"));
    session.app.run(2.0);  // 3.1 s
    EXPECT_EQ(player().round(), first);
    // The runs bracket the change of waves: 1.1 + 2.0 = 3.1 s still shows the old wave, and
    // another 0.15 s makes 3.25 s, just past the 3.2 s. The single frame stepped earlier comes on
    // top.
    session.app.run(0.15);
    const auto next = player().round();
    EXPECT_NE(next, first) << "the next wave, 3.2 s after the end";
    EXPECT_EQ(game()->getChildByName("levelClearUp"), nullptr);
    EXPECT_EQ(heardOneOf(Level1View::LEVEL_START_SOUND_IDS), "") << "a later wave starts without a start voice";
    // The second wave of the first game shows the swap hint, which waits for its tap.
    for (int i = 0; i < 120 && !player().readyToFire(); ++i) {
        // The loop gives up after 120 frames, so a wave that never becomes ready fails at the
        // check below instead of hanging the test.
        player().answerHint();
        session.app.step();
    }
    EXPECT_TRUE(player().readyToFire());
}

TEST_F(GameScreenTest, TwoClearedWavesInARowNeverPlayVoicesOfTheSameGroup) {
    startGame();
    // The first clear draws group 1 and its first voice; the second draws group 1 twice more
    // before group 0.
    script({0.5, 0.0});
    listen();
    // The voice is drawn and started inside this call, so the script must be in place before it
    // and the result can be checked without a frame.
    game()->onRoundCallback(RoundEventType::END);
    EXPECT_EQ(heardOneOf(Level1View::LEVEL_CLEAR_SOUND_IDS1), "voice_great1");
    EXPECT_EQ(game()->lastLevelClearGroup(), 1);
    // Runs past the 3.2 s wait, so the second END is given to the next wave.
    session.app.run(3.3);
    // Set only now, so that draws made while the next wave enters cannot use up the values. Both
    // 0.5 draws land on group 1, still the last group, and are drawn again; the first 0.0 gives
    // group 0 and the second its first voice.
    script({0.5, 0.5, 0.0, 0.0});
    listen();
    game()->onRoundCallback(RoundEventType::END);
    EXPECT_EQ(heardOneOf(Level1View::LEVEL_CLEAR_SOUND_IDS0), "voice_awesome1");
    EXPECT_EQ(heardOneOf(Level1View::LEVEL_CLEAR_SOUND_IDS1), "");
    EXPECT_EQ(game()->lastLevelClearGroup(), 0);
}

TEST_F(GameScreenTest, ALostGameHandsTheScoreOnAndShowsTheGameOverScreenAfterTheGameOverSoundAndNothingSkipsIt) {
    startGame();
    test::MarbleBot bot(player(), 3, 0);
    for (int i = 0; i < 200 && !bot.play(); ++i) session.app.step();
    session.app.run(3);
    const int32_t score = player().part<IScoreManager>()->score();
    // A score of 0 could not be told from one that was never handed over, so the bot's shot has to
    // have scored first.
    EXPECT_GT(score, 0);
    listen();
    // Taken before the loss, so the checks at the end count just the navigations that follow it.
    const size_t shows = navigations(MenuEvent::SHOW);
    game()->onRoundCallback(RoundEventType::WRONG);
    EXPECT_TRUE(contains(heard(), Level1View::GAME_OVER_SOUND));
    EXPECT_FALSE(game()->touchable()) << "the HUD takes no touches";
    EXPECT_EQ(player().part<IAppData>()->currentPlayerScore(), score);

    // Neither the back key nor the app's sleep and wake-up brings the exit window or the HUD back.
    session.back();
    session.app.deactivate();
    session.app.step();
    session.app.activate();
    session.app.step();
    EXPECT_FALSE(game()->touchable());
    EXPECT_EQ(player().stacked(), "<none>");

    // The screen changes after 66 % of the sound's length. For a sound of 2 s that is 1.32 s: the
    // runs below look at 1.22 s, when nothing may have been shown, and at 1.52 s, when exactly one
    // screen must have been.
    const double delay = 0.66 * player().part<ISoundManagerMenus>()->getSoundLength(Level1View::GAME_OVER_SOUND);
    session.app.run(delay - 0.1);
    EXPECT_EQ(navigations(MenuEvent::SHOW), shows);
    session.app.run(0.3);
    EXPECT_EQ(navigations(MenuEvent::SHOW), shows + 1);
    EXPECT_EQ(player().current(), MenuTypes::GAME_OVER);
}

TEST_F(GameScreenTest, AWaveThatCannotBeSetUpLeadsToTheMainMenuAndIsReportedToAnalytics) {
    startGame();
    game()->onRoundCallback(RoundEventType::ERROR);
    EXPECT_FALSE(game()->isEnabled()) << "the screen stops at once";
    session.app.run(0.15);
    EXPECT_EQ(player().current(), MenuTypes::MAIN);
    const auto& calls = session.app.analytics().calls;
    EXPECT_TRUE(std::any_of(calls.begin(), calls.end(), [](const std::string& call) {
        // Just the end of the recorded call is compared, so the text before the bracket does not
        // matter.
        return call.ends_with("] exception Level1ViewMediator - force exit on level|fatal");
    }))
        << ::testing::PrintToString(session.app.analytics().calls);
}

TEST_F(GameScreenTest, AnOutcomeTheScreenDoesNotKnowIsAProgrammingError) {
    startGame();
    // The outcome is passed as text, so the compiler cannot reject an unknown one; the handler
    // throws during the call itself.
    EXPECT_THROW(game()->onRoundCallback("RoundEventType__SOMETHING"), KelvornError);
}

TEST_F(GameScreenTest, TheSoundButtonTogglesTheVolumeAndItsFramesAndGoesNowhere) {
    startGame();
    session.app.run(5.5);  // the first hint, which takes the taps meant for the HUD, is gone
    const auto clip = std::dynamic_pointer_cast<platform::MovieClip>(Helpers::getChildByName(*game(), Level1View::BTN_NAME_SOUND));
    ASSERT_NE(clip, nullptr);
    const auto appData = player().part<IAppData>();
    struct Step {
        double volume;
        int restFrame;
    };
    // The two taps make a full cycle: the first leaves volume 0 and frame 2, the second volume 1
    // and frame 0.
    for (const Step& step : {Step{0, 2}, Step{1, 0}}) {
        // Marked anew for each tap, so the click of the first cannot pass for that of the second.
        listen();
        ASSERT_TRUE(player().tapOn(Level1View::BTN_NAME_SOUND));
        // Longer than the 0.1 s a navigation takes to follow a tap, so a wrong one would show in
        // the checks below.
        session.app.run(0.3);
        EXPECT_EQ(appData->volume(), step.volume);
        EXPECT_EQ(clip->currentFrame(), step.restFrame);
        EXPECT_TRUE(contains(heard(), Level1View::BUTTON_SOUND));
        EXPECT_EQ(player().current(), MenuTypes::LEVEL1);
        EXPECT_EQ(player().stacked(), "<none>");
    }
}

TEST_F(GameScreenTest, TheExitWindowStopsTheWaveWhereItStandsAndCancelResumesIt) {
    startGame();
    test::MarbleBot bot(player(), 9, 0);
    while (!bot.play()) session.app.step();
    session.app.step();
    const auto round = player().round();
    const auto marble = round->currentMovingMissile();
    ASSERT_NE(marble, nullptr);

    ASSERT_TRUE(player().tapOn(Level1View::BTN_NAME_EXIT));
    // Checked before any run: the wave has to stop with the tap, not when the exit window appears.
    EXPECT_FALSE(game()->isEnabled()) << "the screen stops at the tap";
    EXPECT_FALSE(round->ticking());
    // Copied by value, so it keeps the place of the stop even if the marble moves on.
    const auto stoppedAt = marble->body().position();
    const double clockAt = round->clock().elapsedTime();
    session.app.run(0.15);
    EXPECT_EQ(player().current(), MenuTypes::EXIT_LEVEL);
    EXPECT_EQ(player().stacked(), MenuTypes::LEVEL1);
    session.app.run(2);
    EXPECT_EQ(marble->body().position(), stoppedAt);
    EXPECT_EQ(round->clock().elapsedTime(), clockAt);

    ASSERT_TRUE(player().tapOn("exitWindow.cancelBtn"));
    session.settle();
    EXPECT_EQ(player().current(), MenuTypes::LEVEL1);
    EXPECT_TRUE(round->ticking());
    // The clock goes on from where it stopped; a clock started again from zero could fall below
    // the noted time.
    EXPECT_GT(round->clock().elapsedTime(), clockAt);
    EXPECT_EQ(player().round(), round) << "the same wave plays on";
}

TEST_F(GameScreenTest, TheBackKeyWithinTheFirstTenthOfASecondCoversTheGameBeforeItsFirstWaveStarts) {
    listen();
    ASSERT_TRUE(player().tapOn("playBtn"));
    // The navigation comes 0.1 s after the tap; the screen starts 0.1 s after it is shown.
    while (player().current() != MenuTypes::LEVEL1) session.app.step();
    // Pressed as soon as the game is the current screen, inside the 0.1 s before it starts.
    session.back();
    session.app.run(0.3);
    EXPECT_EQ(player().current(), MenuTypes::EXIT_LEVEL);
    EXPECT_FALSE(player().round()->ticking());
    EXPECT_EQ(heardOneOf(Level1View::LEVEL_START_SOUND_IDS), "") << "the first wave waits";
    // A further second shows that the start is held back by the window and not merely late.
    session.app.run(1);
    EXPECT_FALSE(player().round()->ticking());

    ASSERT_TRUE(player().tapOn("exitWindow.cancelBtn"));
    session.settle();
    // Still measured from the mark at the top. No start voice had been heard while the window was
    // open, so this one came after the cancel.
    EXPECT_NE(heardOneOf(Level1View::LEVEL_START_SOUND_IDS), "");
    EXPECT_TRUE(player().round()->ticking());
    session.app.run(1);
    EXPECT_TRUE(player().readyToFire());
}

TEST_F(GameScreenTest, TheAppInTheBackgroundPausesTheWaveAndItsSoundsAndResumesThem) {
    startGame();
    test::MarbleBot bot(player(), 9, 0);
    while (!bot.play()) session.app.step();
    session.app.step();
    const auto round = player().round();
    const auto marble = round->currentMovingMissile();
    ASSERT_NE(marble, nullptr);
    const size_t playingBefore = session.app.audio().playing().size();
    // Without a sound playing, the check that sound time stands still would prove nothing about
    // sounds.
    ASSERT_GT(playingBefore, 0u);

    session.app.deactivate();
    session.app.step();
    EXPECT_FALSE(round->ticking());
    EXPECT_FALSE(game()->isEnabled());
    const auto stoppedAt = marble->body().position();
    const double audioAt = session.app.audio().now();
    // Thirty steps in the background must move neither the marble nor the audio clock, and both
    // are compared exactly.
    for (int i = 0; i < 30; ++i) session.app.step();
    EXPECT_EQ(marble->body().position(), stoppedAt);
    EXPECT_EQ(session.app.audio().now(), audioAt) << "no frames, so no sound time passes";

    session.app.activate();
    session.app.run(0.2);
    EXPECT_TRUE(round->ticking());
    EXPECT_TRUE(game()->isEnabled());
    EXPECT_NE(marble->body().position(), stoppedAt);
}

}  // namespace
}  // namespace quintavo
