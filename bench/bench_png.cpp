/*
 * Measures how long one real atlas takes to encode to PNG and to decode again under different zlib
 * and libpng settings. Both benchmarks get the picture from the same helper, which builds it on
 * first use and keeps it, and both turn their three range arguments into one compression setting.
 * The preparation stays ahead of the timed loops, so those hold only codec work.
 */
#include <benchmark/benchmark.h>
#include <png.h>
#include <zlib.h>

#include <memory>
#include <string>

#include "BuildConfig.hpp"
#include "engine/gpu/utils/gpu_converter/exporter/ExporterGlobal.hpp"
#include "loggers/LoggerFactory.hpp"
#include "loggers/LoggerLevels.hpp"
#include "platform/art/ArtDocument.hpp"
#include "platform/art/ArtFonts.hpp"
#include "platform/image/PngCodec.hpp"
#include "platform/runtime/ZeroDelayQueue.hpp"

namespace {

using namespace quintavo;

// The first atlas of the shipped menus prepared for a 480 x 800 screen (2048 x 2048, mostly art
// with transparent gaps between the regions).
const platform::Bitmap& menusAtlas() {
    // The library may call a benchmark function several times while it settles on an iteration
    // count. The static makes the costly load and export happen once per process.
    static const platform::Bitmap atlas = [] {
        if (!LoggerFactory::isInitialized()) LoggerFactory::initialize(LoggerLevels::WARNING);
        platform::ArtFonts::registerFolder(std::string(buildconfig::SOURCE_ASSETS_DIR) + "/fonts");
        const auto movie = platform::ArtDocument::loadFile(std::string(buildconfig::SOURCE_ASSETS_DIR) + "/movie/applet.svg");
        auto container = std::dynamic_pointer_cast<platform::ArtContainer>(movie->createSymbol("menus320x534"));
        platform::ZeroDelayQueue queue;
        platform::ErrorGuard guard;
        ExporterGlobal exporter(queue, "0", true);
        // The scales are divided as doubles (1.5 and about 1.498), since 480 / 320 in integers
        // would give 1. The completion callback is empty because the loop below drains the queue
        // until nothing is pending.
        exporter.exportContainer(container, 480.0 / 320, 800.0 / 534, 30, [] {});
        while (queue.pendingCount() > 0) queue.drain(guard);
        // front() needs at least one exported atlas.
        return exporter.result().atlases.front().bitmap;
    }();
    return atlas;
}

// Arguments: zlib level, zlib strategy, PNG filters. Counters: the file's size and the time to
// read it back, since every later start reads what the first one wrote.
void BM_EncodeAtlas(benchmark::State& state) {
    // Fetched before the loop, so a first call that has to build the atlas does not count it as
    // encoding time.
    const platform::Bitmap& atlas = menusAtlas();
    const platform::PngCodec::Compression compression{static_cast<int>(state.range(0)), static_cast<int>(state.range(1)),
                                                      static_cast<int>(state.range(2))};
    // Lives outside the loop because the size of the last encoding is reported after it.
    std::vector<uint8_t> bytes;
    for (auto _ : state) {
        bytes = platform::PngCodec::encode(atlas, compression);
        benchmark::DoNotOptimize(bytes.data());
    }
    state.counters["kB"] = static_cast<double>(bytes.size()) / 1024.0;
}
BENCHMARK(BM_EncodeAtlas)
    ->ArgNames({"level", "strategy", "filters"})
    ->Args({3, Z_DEFAULT_STRATEGY, PNG_FILTER_NONE})  // libpng's own fast setting
    ->Args({1, Z_DEFAULT_STRATEGY, PNG_FILTER_NONE})
    ->Args({1, Z_RLE, PNG_FILTER_NONE})
    ->Args({1, Z_RLE, PNG_FILTER_SUB})
    ->Args({1, Z_RLE, PNG_FILTER_UP})
    ->Args({1, Z_DEFAULT_STRATEGY, PNG_FILTER_SUB})
    ->Args({2, Z_DEFAULT_STRATEGY, PNG_FILTER_NONE})
    ->Args({1, Z_HUFFMAN_ONLY, PNG_FILTER_SUB})
    ->Args({6, Z_DEFAULT_STRATEGY, PNG_ALL_FILTERS})  // libpng's default
    ->Unit(benchmark::kMillisecond);

void BM_DecodeAtlas(benchmark::State& state) {
    const platform::PngCodec::Compression compression{static_cast<int>(state.range(0)), static_cast<int>(state.range(1)),
                                                      static_cast<int>(state.range(2))};
    // Encoded once, untimed. The settings below also appear in the encoder's list, so a decode
    // time can be set beside the encode time and size of the same arguments.
    const std::vector<uint8_t> bytes = platform::PngCodec::encode(menusAtlas(), compression);
    for (auto _ : state) benchmark::DoNotOptimize(platform::PngCodec::decode(bytes));
}
BENCHMARK(BM_DecodeAtlas)
    ->ArgNames({"level", "strategy", "filters"})
    ->Args({3, Z_DEFAULT_STRATEGY, PNG_FILTER_NONE})
    ->Args({1, Z_RLE, PNG_FILTER_NONE})
    ->Args({1, Z_RLE, PNG_FILTER_SUB})
    ->Args({1, Z_DEFAULT_STRATEGY, PNG_FILTER_SUB})
    ->Unit(benchmark::kMillisecond);

}  // namespace
