// Plays whole games of the real app headless with the soak bot, for long soaks outside CI:
//   quintavo_playbot [--shots N] [--seed S] [--miss RATE] [--size WIDTHxHEIGHT]
// Each game goes from the main menu's play button to the game-over screen and back to the menu,
// through the driver's pointer only; after every shot the play's rules and the log are checked
// (see tests/support/play/GameSoak.hpp). It prints the totals and exits with 1 at the first fault.

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

#include "support/play/GameSoak.hpp"

namespace {

struct Arguments {
    size_t shots = 1000;
    uint64_t seed = 1;
    double missRate = 0.3;
    int width = 320;
    int height = 480;
};

bool parse(int argc, char** argv, Arguments& arguments) {
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        const std::string value = argv[i + 1];
        if (option == "--shots") {
            arguments.shots = std::stoull(value);
        } else if (option == "--seed") {
            arguments.seed = std::stoull(value);
        } else if (option == "--miss") {
            arguments.missRate = std::stod(value);
        } else if (option == "--size" && value.find('x') != std::string::npos) {
            arguments.width = std::stoi(value.substr(0, value.find('x')));
            arguments.height = std::stoi(value.substr(value.find('x') + 1));
        } else {
            return false;
        }
    }
    return argc % 2 == 1;
}

}  // namespace

int main(int argc, char** argv) {
    Arguments arguments;
    try {
        if (!parse(argc, argv, arguments)) {
            std::fprintf(stderr, "usage: %s [--shots N] [--seed S] [--miss RATE] [--size WIDTHxHEIGHT]\n", argv[0]);
            return 2;
        }
        quintavo::test::GameSession session(
            quintavo::test::GameSession::size(arguments.width, arguments.height, arguments.seed));
        if (!session.bootToMainMenu()) {
            std::fprintf(stderr, "the main menu never showed\n");
            return 1;
        }
        quintavo::test::GameSoak soak(session, arguments.seed, arguments.missRate);
        const std::string fault = soak.run(arguments.shots);
        const auto& totals = soak.totals;
        std::printf("shots %zu, games %zu, waves %zu, highest wave index %d\n", totals.shots, totals.games, totals.waves,
                    totals.highestLevel);
        if (!fault.empty()) {
            std::fprintf(stderr, "fault: %s\n", fault.c_str());
            return 1;
        }
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
