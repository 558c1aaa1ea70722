/*
 * Times random integers, in-place shuffling, decimal rounding and number formatting, each in a
 * loop of its own. The two random benchmarks seed the shared RandomSource first, so every run
 * draws the same sequence. Results are handed to DoNotOptimize, without which the compiler could
 * drop the calls.
 */
#include <benchmark/benchmark.h>

#include <numeric>
#include <vector>

#include "helpers/ArrayHelpers.hpp"
#include "helpers/MathHelpers.hpp"
#include "helpers/NumberText.hpp"
#include "utils/random/RandomSource.hpp"

namespace {

using namespace quintavo;

void BM_RandomInt(benchmark::State& state) {
    RandomSource::global().seed(1);
    for (auto _ : state) benchmark::DoNotOptimize(MathHelpers::randomInt(0, 9));
}
BENCHMARK(BM_RandomInt);

// A wave's list of marble types is some tens of entries; the cluster's sites some hundreds.
void BM_Shuffle(benchmark::State& state) {
    RandomSource::global().seed(1);
    std::vector<int> items(static_cast<size_t>(state.range(0)));
    std::iota(items.begin(), items.end(), 0);
    for (auto _ : state) {
        // Each pass shuffles the order left by the one before; putting the list back in order
        // would add to the measured time.
        ArrayHelpers::shuffle(items);
        benchmark::DoNotOptimize(items.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_Shuffle)->Arg(10)->Arg(60)->Arg(500);

void BM_RoundToDecimals(benchmark::State& state) {
    const int decimals = static_cast<int>(state.range(0));
    double value = -123.456789;
    for (auto _ : state) {
        benchmark::DoNotOptimize(MathHelpers::roundToDecimals(value, decimals));
        // A changing argument keeps the call from being computed once and reused. The value turns
        // positive after about 123,457 passes, so long runs cover both signs.
        value += 0.001;
    }
}
BENCHMARK(BM_RoundToDecimals)->Arg(2)->Arg(5);

// Positions with 2 decimals and scales with 5, as the configuration documents write them.
void BM_NumberToText(benchmark::State& state) {
    const std::vector<double> values{0, 2, -0.25, 123.45, 0.70711, 1.5e-7, 3e21, 1.0 / 3};
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(numberToText(values[i]));
        // Steps through the eight values in turn, going from index 7 back to 0, so the result is
        // an average over whole, fractional, tiny and huge numbers.
        i = (i + 1) % values.size();
    }
}
BENCHMARK(BM_NumberToText);

}  // namespace
