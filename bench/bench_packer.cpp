/*
 * Times how long AtlasSizeSearch takes to place 1,000 rectangles, once in random order and once
 * sorted. The items are made once, outside the timed loop, while each pass packs them with a new
 * packer. The final atlas size and the number placed are reported beside the time, so a faster
 * search that packs worse shows up.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <vector>

#include "engine/gpu/utils/gpu_converter/exporter/pack/AtlasSizeSearch.hpp"

namespace {

using quintavo::AtlasSizeSearch;
using quintavo::RectanglePacker;
using quintavo::TextureItem;

// 1,000 items of 4 to 48 pixels a side, the spread of a module's snapshots and glyphs.
std::vector<std::unique_ptr<TextureItem>> makeItems(bool sorted) {
    // The fixed seed gives both orders the same set of sizes.
    std::mt19937 random(20240601);
    std::uniform_int_distribution<int> side(4, 48);
    std::vector<std::unique_ptr<TextureItem>> items;
    for (int i = 0; i < 1000; ++i) {
        items.push_back(std::make_unique<TextureItem>(
            std::make_unique<quintavo::platform::ArtBitmap>(side(random), side(random)), "item"));
    }
    if (sorted) {
        // A negative sizeSort result puts the first item ahead; items that compare equal keep the
        // order they were made in.
        std::stable_sort(items.begin(), items.end(),
                         [](const auto& a, const auto& b) { return TextureItem::sizeSort(*a, *b) < 0; });
    }
    return items;
}

void BM_TryToPack1000(benchmark::State& state) {
    auto owned = makeItems(state.range(0) != 0);
    // Plain pointers for the search; owned keeps the items alive until the function ends.
    std::vector<TextureItem*> items;
    for (auto& item : owned) items.push_back(item.get());
    int count = 0;
    for (auto _ : state) {
        RectanglePacker packer(64, 64, 2);
        count = AtlasSizeSearch::tryToPack(packer, items, 2);
        benchmark::DoNotOptimize(count);
        state.counters["atlasWidth"] = packer.width();
        state.counters["atlasHeight"] = packer.height();
    }
    state.counters["placed"] = count;
}
BENCHMARK(BM_TryToPack1000)->Arg(0)->Arg(1)->ArgName("sorted")->Unit(benchmark::kMillisecond);

}  // namespace
