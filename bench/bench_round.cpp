// One frame of a wave as the frame clock runs it (the wave's clock with the queue, judges, effects
// and the cluster's turn, the physics step, the recycling and the batch rebuilt), on the largest
// cluster of the difficulty curve (wave index 18: 4 rings, 61 marbles, 10 rocks) while it turns,
// with a marble in flight. Each frame is timed on its own: the median and the 99th percentile
// are reported in milliseconds.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "game/menus/view/types/level1/circle/CompoundCenter.hpp"
#include "game/menus/view/types/level1/round/RoundData.hpp"
#include "loggers/LoggerFactory.hpp"
#include "support/play/WaveRig.hpp"
#include "utils/random/RandomSource.hpp"

namespace quintavo {
namespace {

constexpr double FRAME = 1.0 / 60;
constexpr int32_t LEVEL = 18;

double percentile(std::vector<double> samples, double fraction) {
    std::sort(samples.begin(), samples.end());
    const auto index = static_cast<size_t>(fraction * static_cast<double>(samples.size() - 1));
    return samples[index];
}

void BM_WaveFrameOnTheLargestClusterWithAShotInFlight(benchmark::State& state) {
    LoggerFactory::initialize(LoggerLevels::WARNING);
    RandomSource::global().seed(18);
    std::vector<double> frameMs;
    {
        test::WaveRig rig;
        rig.newGame();
        RoundData::level = LEVEL - 1;
        Round& round = *rig.makeWave();
        rig.run(1);  // the entry, the queue settling
        auto& cluster = dynamic_cast<CompoundCenter&>(*rig.cluster);
        rig.fireAt(rig.center);
        // The shot bounces between the side walls below the cluster and never reaches it.
        const MissilePtr shot = round.currentMovingMissile();
        shot->body().setPosition({160, 440});
        shot->body().setVelocity({480, 0});
        int frame = 0;
        for (auto _ : state) {
            if (frame++ % 60 == 0) {
                shot->setLife(8);
                cluster.rotateBy(180);
            }
            const auto start = std::chrono::steady_clock::now();
            rig.frame(FRAME);
            const auto end = std::chrono::steady_clock::now();
            frameMs.push_back(std::chrono::duration<double, std::milli>(end - start).count());
        }
        state.counters["marbles"] = static_cast<double>(rig.cluster->missiles().size());
        state.counters["flying"] = round.currentMovingMissile() == shot ? 1 : 0;
    }
    state.counters["median_ms"] = percentile(frameMs, 0.5);
    state.counters["p99_ms"] = percentile(frameMs, 0.99);
    LoggerFactory::destroy();
}
BENCHMARK(BM_WaveFrameOnTheLargestClusterWithAShotInFlight)->Unit(benchmark::kMicrosecond)->Iterations(20000);

}  // namespace
}  // namespace quintavo
