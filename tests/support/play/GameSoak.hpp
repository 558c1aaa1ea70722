#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/menus/MenuTypes.hpp"
#include "game/menus/view/types/level1/graph/GraphManager.hpp"
#include "game/menus/view/types/level1/missile/MissileViewFactory.hpp"
#include "game/menus/view/types/level1/round/RoundData.hpp"
#include "game/menus/view/types/level1/score/IScoreManager.hpp"
#include "helpers/NumberText.hpp"
#include "support/play/GameSession.hpp"
#include "support/play/MarbleBot.hpp"
#include "support/play/PlayRules.hpp"

namespace quintavo::test {

// Whole games through the real screens, the bot playing with the driver's pointer only: the main
// menu's play button, the game until it is lost, the game-over screen's menu button, and again,
// until the shots are played and the app is back on the main menu. After every shot the play must
// keep its rules (PlayRules) and nothing may have been logged at WARNING or ERROR; after every game
// its screen and its marbles must be gone.
class GameSoak {
public:
    static constexpr double FRAME = 1.0 / 24;
    // One frame in this many is drawn; the others only play.
    static constexpr int DRAWN_EVERY = 10;
    // Longer than any wait for the cannon or a flight.
    static constexpr double STILL_LIMIT = 30;

    struct Totals {
        size_t shots = 0;
        size_t games = 0;
        size_t waves = 0;
        int32_t highestLevel = 0;
    };

    GameSoak(GameSession& session, uint64_t botSeed, double missRate)
        : _session(session), _bot(session.player, botSeed, missRate) {}

    // Plays until at least `shots` shots were fired and the app is back on the main menu; the
    // first fault found, or an empty text.
    std::string run(size_t shots) {
        GameScreenPlayer& player = _session.player;
        HeadlessApp& app = _session.app;
        double still = 0;
        for (size_t frame = 0;; ++frame) {
            if (frame % DRAWN_EVERY == 0) {
                app.step(FRAME);
            } else {
                app.stepWithoutDrawing(FRAME);
            }
            if (std::string fault = logFault(); !fault.empty()) return fault;
            still += FRAME;
            if (still > STILL_LIMIT) return "nothing moved on for " + std::to_string(STILL_LIMIT) + " s on " + player.current();
            const std::string current = player.current();
            if (current == MenuTypes::MAIN) {
                if (std::string fault = afterGame(); !fault.empty()) return fault;
                if (totals.shots >= shots) return {};
                if (!settled()) continue;
                player.tapOn("playBtn");
                still = 0;
            } else if (current == MenuTypes::LEVEL1) {
                if (std::string fault = playFrame(still); !fault.empty()) return fault;
            } else if (current == MenuTypes::GAME_OVER) {
                if (!settled()) continue;
                player.tapOn("menuBtn");
                still = 0;
            }
        }
    }

    Totals totals;
    // A line per shot and per resolved shot; a seed gives the same lines.
    std::vector<std::string> trace;

private:
    // The current screen has shown for a while (its intro is over).
    bool settled() {
        const auto view = _session.player.currentView();
        if (view != _settling) {
            _settling = view;
            _settledFor = 0;
        }
        return (_settledFor += FRAME) > GameSession::SETTLE;
    }

    std::string playFrame(double& still) {
        GameScreenPlayer& player = _session.player;
        const auto game = player.game();
        if (game != _game.lock()) {
            _game = game;
            ++totals.games;
        }
        const auto round = player.round();
        if (round && round != _round.lock()) {
            _round = round;
            _abandonedKnown = false;
            ++totals.waves;
            totals.highestLevel = std::max(totals.highestLevel, RoundData::level);
        }
        if (_flying && round && !round->currentMovingMissile()) {
            _flying = false;
            still = 0;
            if (std::string fault = brokenRule(*round); !fault.empty()) {
                return fault + " after shot " + std::to_string(totals.shots);
            }
            trace.push_back(std::to_string(RoundData::level) + " " +
                            std::to_string(player.part<IScoreManager>()->score()) + " " +
                            std::to_string(round->compoundCenter()->missiles().size()));
        }
        if (_flying || !_bot.play()) {
            if (round && (round->isLost() || round->isCleared() || player.game()->currentRound() != round)) still = 0;
            return {};
        }
        const auto& shot = _bot.shots.back();
        trace.push_back("shot " + std::to_string(shot.type) + " " + numberToText(shot.aim.x) + " " +
                        numberToText(shot.aim.y));
        ++totals.shots;
        _flying = true;
        still = 0;
        return {};
    }

    std::string brokenRule(const Round& round) {
        GameScreenPlayer& player = _session.player;
        const auto pool = std::dynamic_pointer_cast<MissileViewFactory>(player.part<IMissileViewFactory>());
        const auto graph = std::dynamic_pointer_cast<GraphManager>(player.part<IGraphManager>());
        const size_t held = heldMarbles(&round, player.queue()).size();
        // Marbles that earlier waves of the game left with the pool, counted at the wave's first
        // shot: from then on the pool's count may change only with what the play holds.
        if (!_abandonedKnown) {
            _abandoned = pool->handedOutCount() - held;
            _abandonedKnown = true;
        }
        return brokenPlayRule(round, round.compoundCenter()->missiles(), *graph, *pool, held + _abandoned);
    }

    // After a game, back on the main menu: its marbles are gone. Its screen may still be held by
    // the parts of the play that it set up (the cannon keeps its screen until the next game sets
    // it up again), but not once the next game has started.
    std::string afterGame() {
        if (_game.expired()) return {};
        _session.app.step();
        if (!_previousGame.expired()) {
            return "the game screen of game " + std::to_string(totals.games - 1) + " is still held";
        }
        _previousGame = _game;
        _game.reset();
        const auto pool = std::dynamic_pointer_cast<MissileViewFactory>(_session.player.part<IMissileViewFactory>());
        if (pool->handedOutCount() != 0) return std::to_string(pool->handedOutCount()) + " marbles still out after a game";
        return {};
    }

    // Timing notes that the play logs at WARNING by design, and the sound manager's refusal of a
    // sound while its channel already plays as many as it holds (a quick bot's shots can overlap
    // the effects of the last one): the sound is left out and the play goes on.
    static bool isTimingNote(const std::string& line) {
        return line.rfind("[CirclePacker] [WARNING] creating first round missiles in ", 0) == 0 ||
               line.rfind("[MenusManagerViewMediator] [WARNING] Total time fake load into memory classes ", 0) == 0 ||
               (line.rfind("[SoundManagerLite] [ERROR] Current sound '", 0) == 0 &&
                line.find("' is full!!!") != std::string::npos);
    }
    std::string logFault() {
        const auto& lines = _session.app.logLines();
        for (; _logRead < lines.size(); ++_logRead) {
            const std::string& line = lines[_logRead];
            const bool bad = line.find("] [WARNING] ") != std::string::npos || line.find("] [ERROR] ") != std::string::npos;
            if (bad && !isTimingNote(line)) return "logged: " + line;
        }
        return {};
    }

    GameSession& _session;
    MarbleBot _bot;
    std::weak_ptr<Level1View> _game;
    std::weak_ptr<Level1View> _previousGame;
    std::weak_ptr<Round> _round;
    std::shared_ptr<MenuViewBase> _settling;
    double _settledFor = 0;
    bool _flying = false;
    bool _abandonedKnown = false;
    size_t _abandoned = 0;
    size_t _logRead = 0;
};

}  // namespace quintavo::test
