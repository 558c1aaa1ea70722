#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "game/menus/view/types/level1/missile/MissileType.hpp"
#include "game/menus/view/types/level1/round/RoundData.hpp"
#include "game/menus/view/types/level1/round/RoundEventType.hpp"
#include "helpers/NumberText.hpp"
#include "loggers/LoggerFactory.hpp"
#include "support/RecordingLogTarget.hpp"
#include "support/play/MarbleBot.hpp"
#include "support/play/PlayRules.hpp"
#include "support/play/WaveRig.hpp"
#include "utils/random/RandomSource.hpp"

namespace quintavo {
namespace {

using platform::Point;

constexpr double FRAME = 1.0 / 30;
// Longer than any shot can fly: eight crossings of the screen at 480 px/s.
constexpr double SHOT_TIME_LIMIT = 20;
// Longer than any wait for the cannon: entry, penalty animations, the queue's slides.
constexpr double READY_TIME_LIMIT = 20;
constexpr double NEXT_WAVE_DELAY = 3.2;
constexpr double GAME_OVER_DELAY = 1;

// What the play must hold after every shot; the first broken rule, or nothing.
std::string brokenRule(const test::WaveRig& rig) {
    return test::brokenPlayRule(*rig.round, rig.cluster->missiles(), *rig.graph, *rig.pool,
                                rig.abandoned + rig.liveMarbles().size());
}

// Whole games on the headless rig, the bot playing and the session answering the wave's outcomes
// as the game screen does: the next wave 3.2 s after a clear, the game over after a loss.
class PlaySession {
public:
    struct Totals {
        size_t shots = 0;
        size_t waves = 0;
        size_t games = 0;
        size_t gamesLost = 0;
        size_t penalties = 0;
        int32_t highestLevel = 0;
    };

    PlaySession() {
        rig.onOutcome = [this](const std::string& type) {
            if (type == RoundEventType::END) {
                rig.round->sleep(false);
                _nextWaveIn = NEXT_WAVE_DELAY;
            } else if (type == RoundEventType::WRONG) {
                rig.round->sleep(false);
                _gameOverIn = GAME_OVER_DELAY;
            }
        };
    }

    // One game from its seed until it is lost or the shot budget is spent, its first wave at the
    // given wave index (later ones stand for a game that got that far). Each shot and each
    // resolved shot write a line of the trace.
    void playGame(uint64_t seed, double missRate, size_t shotBudget, int32_t firstLevel = 0) {
        RandomSource::global().seed(seed);
        test::WaveRigTable table(rig);
        test::MarbleBot bot(table, seed, missRate);
        rig.newGame();
        ++totals.games;
        RoundData::level = firstLevel - 1;
        makeWave();
        _nextWaveIn.reset();
        _gameOverIn.reset();
        size_t shotsThisGame = 0;
        double flying = -1;
        double waiting = 0;
        bool penaltySeen = false;
        for (;;) {
            rig.frame(FRAME);
            if (_gameOverIn && (*_gameOverIn -= FRAME) <= 0) {
                ++totals.gamesLost;
                return;
            }
            if (_nextWaveIn && (*_nextWaveIn -= FRAME) <= 0) {
                _nextWaveIn.reset();
                makeWave();
            }
            if (rig.round->isMistake() && !penaltySeen) ++totals.penalties;
            penaltySeen = rig.round->isMistake();

            if (flying >= 0) {
                flying += FRAME;
                if (rig.round->currentMovingMissile() && !rig.round->isLost()) {
                    ASSERT_LT(flying, SHOT_TIME_LIMIT) << "shot " << totals.shots << " never lands";
                    continue;
                }
                flying = -1;
                ASSERT_EQ(brokenRule(rig), "") << "after shot " << totals.shots << " (seed " << seed << ")";
                traceResolvedShot();
                if (shotsThisGame >= shotBudget) return;
            }
            if (_nextWaveIn || _gameOverIn) continue;
            ASSERT_FALSE(rig.round->currentMovingMissile()) << "a marble flies that the bot did not fire";
            if (!bot.play()) {
                waiting += FRAME;
                ASSERT_LT(waiting, READY_TIME_LIMIT) << "the cannon stays closed (seed " << seed << ")";
                continue;
            }
            waiting = 0;
            ASSERT_TRUE(rig.round->currentMovingMissile()) << "the cannon took the shot";
            const auto& shot = bot.shots.back();
            trace.push_back("shot " + std::to_string(shot.type) + " " + numberToText(shot.aim.x) + " " +
                            numberToText(shot.aim.y));
            ++totals.shots;
            ++shotsThisGame;
            flying = 0;
        }
    }

    test::WaveRig rig;
    Totals totals;
    std::vector<std::string> trace;

private:
    void makeWave() {
        rig.makeWave();
        ++totals.waves;
        totals.highestLevel = std::max(totals.highestLevel, RoundData::level);
    }
    // The wave index, the score, the cluster's size, the mistakes and what the shot removed, as
    // the achievement rules heard it.
    void traceResolvedShot() {
        std::string removed = "-";
        if (!rig.popup->reports.empty() && rig.popup->reports.back().missileClearedTypes) {
            removed.clear();
            for (const int32_t type : *rig.popup->reports.back().missileClearedTypes) removed += std::to_string(type) + ",";
        }
        trace.push_back(std::to_string(RoundData::level) + " " + std::to_string(rig.score->score()) + " " +
                        std::to_string(rig.cluster->missiles().size()) + " " +
                        std::to_string(rig.mistakes->numMistakes()) + " " + removed);
    }

    std::optional<double> _nextWaveIn;
    std::optional<double> _gameOverIn;
};

// Starts each run from the same drawing state: the colour lists are permuted in place from wave
// to wave, and plus marbles come only once the tutorial mode is off.
class PlaySoak : public ::testing::Test {
protected:
    void SetUp() override {
        LoggerFactory::initialize(LoggerLevels::WARNING);
        log = std::make_shared<test::RecordingLogTarget>();
        LoggerFactory::addTarget(log);
        savedNormals = MissileType::ALL_NORMALS;
        savedPlus = MissileType::ALL_PLUS;
        RoundData::setTutorialMode(false);
    }
    void TearDown() override {
        MissileType::ALL_NORMALS = savedNormals;
        MissileType::ALL_PLUS = savedPlus;
        RoundData::setTutorialMode(true);
        Round::resetGame();
        LoggerFactory::destroy();
    }
    void freshDrawing() {
        MissileType::ALL_NORMALS = savedNormals;
        MissileType::ALL_PLUS = savedPlus;
    }

    std::shared_ptr<test::RecordingLogTarget> log;
    std::array<int32_t, 6> savedNormals{};
    std::array<int32_t, 6> savedPlus{};
};

TEST_F(PlaySoak, WholeGamesKeepEveryRuleAfterEveryShot) {
    PlaySession session;
    struct Game {
        double missRate;
        int32_t firstLevel;
    };
    // Games from the first wave, and games that start where rocks come in and where the curve
    // stops rising.
    const Game games[] = {{0.0, 0}, {0.1, 0}, {0.3, 0}, {0.05, 9}, {0.05, 17}};
    uint64_t seed = 7001;
    while (session.totals.shots < 2000) {
        const Game& game = games[seed % 5];
        session.playGame(seed, game.missRate, 100000, game.firstLevel);
        if (HasFatalFailure()) return;
        ++seed;
    }
    const auto& totals = session.totals;
    std::cout << "shots " << totals.shots << ", games " << totals.games << ", waves " << totals.waves
              << ", highest wave index " << totals.highestLevel << ", penalties " << totals.penalties << "\n";
    EXPECT_EQ(totals.gamesLost, totals.games) << "every game ends by a loss";
    EXPECT_GT(totals.waves, totals.gamesLost) << "cleared waves lead to the next";
    EXPECT_GT(totals.penalties, 0u);
    // Every landing found its site; nothing went wrong that the play logs.
    for (const auto& line : log->lines) {
        if (line.rfind("[CirclePacker] [WARNING] creating first round", 0) == 0) continue;
        ADD_FAILURE() << line;
    }
}

TEST_F(PlaySoak, TheSameSeedPlaysTheSameGame) {
    std::vector<std::string> traces[3];
    const uint64_t seeds[] = {4242, 4242, 4243};
    for (size_t run = 0; run < 3; ++run) {
        freshDrawing();
        PlaySession session;
        session.playGame(seeds[run], 0.25, 150);
        if (HasFatalFailure()) return;
        traces[run] = session.trace;
    }
    EXPECT_EQ(traces[0], traces[1]);
    EXPECT_NE(traces[0], traces[2]) << "another seed, another game";
}

}  // namespace
}  // namespace quintavo
