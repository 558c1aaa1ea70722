#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "support/play/GameSoak.hpp"
#include "support/store/TemporaryFolder.hpp"
#include "utils/random/RandomSource.hpp"

namespace quintavo {
namespace {

TEST(GameScreenSoak, WholeGamesFromThePlayButtonToTheGameOverScreenKeepEveryRuleAfterEveryShot) {
    test::GameSession session(test::GameSession::size(320, 480, 4401));
    ASSERT_TRUE(session.bootToMainMenu());
    test::GameSoak soak(session, 4401, 0.45);
    const std::string fault = soak.run(300);
    if (!fault.empty()) {
        for (const auto& line : session.app.logLines()) if (line.find("DEBUG") == std::string::npos || line.find("Menus") != std::string::npos) std::cerr << line << "\n";
        for (const auto& line : soak.trace) std::cerr << line << "\n";
    }
    ASSERT_EQ(fault, "");
    const auto& totals = soak.totals;
    std::cout << "shots " << totals.shots << ", games " << totals.games << ", waves " << totals.waves
              << ", highest wave index " << totals.highestLevel << "\n";
    EXPECT_GE(totals.games, 2u) << "a game is played again from the main menu";
    EXPECT_GT(totals.waves, totals.games) << "cleared waves lead to the next";
}

// The same seed plays the same game: two runs of the app, each in a process of its own (the play's
// state that outlives a game is the process's), give the same shots and the same results.
TEST(GameScreenSoak, TheSameSeedPlaysTheSameGame) {
    test::TemporaryFolder traces;
    const auto runOnce = [&](const std::string& name) {
        const pid_t child = ::fork();
        if (child == 0) {
            std::string fault;
            {  // the session's storage folders go with it, before the child exits without unwinding
                test::GameSession session(test::GameSession::size(320, 480, 77));
                test::GameSoak soak(session, 77, 0.3);
                // The boot's length varies with what app storage holds, so the game's draws start
                // from the seed once the main menu shows.
                const bool booted = session.bootToMainMenu();
                RandomSource::global().seed(77);
                fault = booted ? soak.run(40) : "no main menu";
                std::ofstream out(traces.path() / name);
                for (const auto& line : soak.trace) out << line << "\n";
                out << fault << "\n";
            }
            std::_Exit(fault.empty() ? 0 : 1);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    };
    ASSERT_EQ(runOnce("first"), 0) << test::TemporaryFolder::read(traces.path() / "first");
    ASSERT_EQ(runOnce("second"), 0) << test::TemporaryFolder::read(traces.path() / "second");
    const std::string first = test::TemporaryFolder::read(traces.path() / "first");
    EXPECT_GT(std::count(first.begin(), first.end(), '\n'), 80);
    EXPECT_EQ(first, test::TemporaryFolder::read(traces.path() / "second"));
}

}  // namespace
}  // namespace quintavo
