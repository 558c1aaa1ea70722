// The game screen in the real app at 1080 x 1920 (headless driver, Release):
// - a new game: the step in which the play button's navigation shows the game screen, which sets
//   up every part of the play and builds the first wave (the main menu's removal included);
// - a frame of the screen on the largest cluster of the curve (wave index 18) while it turns, with
//   a shot in flight and its tail, a dying burst and lightning running: the app's frame without
//   SDL's rasteriser (the play, the effects, the particles, the screens' clocks), its median and
//   99th percentile, and the allocations per frame once the frames have run a while (the frames'
//   own: the restarts of the burst and the lightning between frames are left out).
// The marbles are one quad batch, drawn in one call.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "support/CountedAllocations.hpp"
#include "game/menus/MenuTypes.hpp"
#include "game/menus/view/types/level1/Level1View.hpp"
#include "game/menus/view/types/level1/animations/IAnimationRadius.hpp"
#include "game/menus/view/types/level1/animations/IMissileDyingAnimation.hpp"
#include "game/menus/view/types/level1/circle/CompoundCenter.hpp"
#include "game/menus/view/types/level1/round/RoundData.hpp"
#include "game/menus/view/types/level1/round/RoundEventType.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/QuadBatch.hpp"
#include "support/play/GameSession.hpp"
#include "support/play/MarbleBot.hpp"

namespace quintavo {
namespace {

constexpr double FRAME = 1.0 / 60;
constexpr int32_t LARGEST_LEVEL = 18;

double percentile(std::vector<double> samples, double fraction) {
    std::sort(samples.begin(), samples.end());
    return samples[static_cast<size_t>(fraction * static_cast<double>(samples.size() - 1))];
}

// One app for both benchmarks, left to the end of the program: taking it down among the other
// statics' destructors would find some of them gone.
test::GameSession& session() {
    static test::GameSession* made = [] {
        auto* game = new test::GameSession(test::GameSession::size(1080, 1920));
        game->bootToMainMenu();
        return game;
    }();
    return *made;
}

// Back on the main menu through the exit window.
void leaveGame(test::GameSession& game) {
    game.back();
    game.settle();
    game.player.tapOn("exitWindow.exitBtn");
    game.app.run(1.5);
}

void BM_NewGameAt1080x1920(benchmark::State& state) {
    auto& game = session();
    std::vector<double> ms;
    for (auto _ : state) {
        game.player.tapOn("playBtn");
        double built = 0;
        while (game.player.current() != MenuTypes::LEVEL1) {
            const auto start = std::chrono::steady_clock::now();
            game.app.stepWithoutDrawing(FRAME);
            built = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        }
        ms.push_back(built);
        state.SetIterationTime(built / 1000);
        game.settle();
        leaveGame(game);
    }
    state.counters["median_ms"] = percentile(ms, 0.5);
}
BENCHMARK(BM_NewGameAt1080x1920)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_GameScreenFrameAt1080x1920(benchmark::State& state) {
    auto& game = session();
    auto& player = game.player;
    game.play();
    // The next wave is the curve's largest.
    RoundData::level = LARGEST_LEVEL - 1;
    player.game()->onRoundCallback(RoundEventType::END);
    game.app.run(3.3);
    for (int i = 0; i < 600 && !player.readyToFire(); ++i) {
        player.answerHint();
        game.app.stepWithoutDrawing(FRAME);
    }
    const auto round = player.round();
    auto& cluster = dynamic_cast<CompoundCenter&>(*round->compoundCenter());
    player.fireAt(player.center());
    game.app.stepWithoutDrawing(FRAME);
    const MissilePtr shot = round->currentMovingMissile();
    const auto dying = player.part<IMissileDyingAnimation>();
    const auto radius = player.part<IAnimationRadius>();
    std::vector<platform::Point> targets;
    for (size_t i = 1; i < cluster.missiles().size(); i += 6) targets.push_back(cluster.missiles()[i]->body().position());
    std::vector<double> frameMs;
    long frameAllocations = 0;
    int frame = 0;
    for (auto _ : state) {
        if (frame % 60 == 0) {
            if (shot) {
                // The shot bounces between the side walls below the cluster and never reaches it.
                shot->body().setPosition({540, 1800});
                shot->body().setVelocity({1400, 0});
                shot->setLife(8);
            }
            cluster.rotateBy(180);
            dying->startWith(std::static_pointer_cast<platform::DisplayObject>(cluster.missiles()[1]->view().displayObject()), 0xFF0000);
            radius->start(cluster.missiles()[2]->body().position(), targets);
        }
        const long before = allocations.load();
        const auto start = std::chrono::steady_clock::now();
        game.app.stepWithoutDrawing(FRAME);
        frameMs.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        if (frame >= 600) frameAllocations += allocations.load() - before;
        ++frame;
    }
    state.counters["median_ms"] = percentile(frameMs, 0.5);
    state.counters["p99_ms"] = percentile(frameMs, 0.99);
    state.counters["allocations_per_frame"] =
        frame > 600 ? static_cast<double>(frameAllocations) / (frame - 600) : -1;
    state.counters["marbles"] = static_cast<double>(cluster.missiles().size());
    state.counters["flying"] = round->currentMovingMissile() == shot && shot ? 1 : 0;
    leaveGame(game);
}
BENCHMARK(BM_GameScreenFrameAt1080x1920)->Unit(benchmark::kMicrosecond)->Iterations(3000);

}  // namespace
}  // namespace quintavo
