#include <gtest/gtest.h>

#include <chrono>
#include <iostream>

#include "game/menus/MenuTypes.hpp"
#include "support/play/GameSession.hpp"
#include "support/play/MarbleBot.hpp"
#include "game/menus/view/types/level1/round/RoundData.hpp"
#include <cstdlib>

namespace quintavo {
namespace {

TEST(GameScreen, Smoke) {
    for (auto [w, h] : {std::pair{320, 480}}) {
        test::GameSession session(test::GameSession::size(w, h));
        ASSERT_TRUE(session.bootToMainMenu());
        ASSERT_TRUE(session.play());
        session.app.run(1.5);
        test::MarbleBot bot(session.player, 5);
        int shots = 0;
        const auto t0 = std::chrono::steady_clock::now();
        int frames = 0;
        for (; frames < 1200 && shots < 20; ++frames) {
            if (frames % 10 == 0) session.app.step(1.0 / 24); else session.app.stepWithoutDrawing(1.0 / 24);
            if (bot.play()) ++shots;
        }
        const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        std::cerr << w << "x" << h << ": " << shots << " shots " << frames << " frames " << s << " s\n";
        session.app.saveScreenshot("game_smoke_" + std::to_string(w));
    }
}

}  // namespace
}  // namespace quintavo
