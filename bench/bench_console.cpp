// The developer console's log pane and readout: appending a line to a pane near its 1,000 lines,
// the pane's rewrite when a line goes past them, and what the readout adds to a frame of the
// native layer (the frame with the readout ticking against the same frame without it).

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/cpu/console/ConsoleCPU.hpp"
#include "loggers/LoggerFactory.hpp"
#include "loggers/LoggerLevels.hpp"
#include "platform/display/GpuContext.hpp"
#include "platform/native/NativeLayer.hpp"
#include "platform/native/controls/PushButton.hpp"
#include "utils/beacon/IBeacon.hpp"

namespace {

using namespace quintavo;
using Clock = std::chrono::steady_clock;

// A frame clock ticked by the benchmark.
class HandBeacon final : public IBeacon {
public:
    platform::ListenerId registerTick(TickCallback callback, bool, platform::ListenerId) override {
        _callback = std::move(callback);
        return 1;
    }
    void unregisterTick(platform::ListenerId) override { _callback = nullptr; }
    void tick(double seconds) {
        if (_callback) _callback(seconds);
    }

private:
    TickCallback _callback;
};

// The console maximised on a portrait native layer drawn by the software renderer.
struct ConsoleScene {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 480, 800, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    std::shared_ptr<platform::GpuContext> context = std::make_shared<platform::GpuContext>(renderer);
    std::shared_ptr<platform::NativeLayer> layer = std::make_shared<platform::NativeLayer>(480, 800);
    std::shared_ptr<HandBeacon> beacon = std::make_shared<HandBeacon>();
    std::shared_ptr<ConsoleCPU> console;
    size_t written = 0;

    ConsoleScene() {
        LoggerFactory::initialize(LoggerLevels::WARNING);
        console = ConsoleCPU::create(layer, beacon, [](const std::string&, const auto&) {});
        const auto& maximize = *console->button("MAXIMIZE");
        const platform::Point at = maximize.localToGlobal({maximize.width() / 2, maximize.height() / 2});
        for (const auto phase : {platform::PointerPhase::Began, platform::PointerPhase::Ended}) {
            layer->handlePointer({phase, static_cast<float>(at.x), static_cast<float>(at.y)});
        }
        layer->render(context);
    }
    ~ConsoleScene() {
        console->destroy();
        console.reset();
        layer->removeChildren();
        context.reset();
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
        LoggerFactory::destroy();
    }
    // A log line as the targets write them, coloured by turns.
    void append() {
        static const int32_t colours[] = {0x0000FF, 0xFF0000, 0xFF9900, 0x993300};
        console->appendText("[RoundManager] [DEBUG] marble " + std::to_string(written) + " landed at 123.5,456.25",
                            colours[written % 4]);
        ++written;
    }
    void fillTo(size_t lines) {
        while (console->visibleLines().size() != lines) append();
    }
};

double median(std::vector<double> values) {
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2), values.end());
    return values[values.size() / 2];
}

double microsecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
}

// One line appended to a pane of 990 to 999 lines (the pane is refilled, untimed, before it trims).
void BM_ConsoleAppendNearFullPane(benchmark::State& state) {
    ConsoleScene scene;
    scene.fillTo(990);
    std::vector<double> times;
    for (auto _ : state) {
        const auto start = Clock::now();
        scene.append();
        times.push_back(microsecondsSince(start));
        if (scene.console->visibleLines().size() == 1000) {
            state.PauseTiming();
            scene.append();  // the trim
            scene.fillTo(990);
            state.ResumeTiming();
        }
    }
    state.counters["median_us"] = median(times);
}
BENCHMARK(BM_ConsoleAppendNearFullPane);

// The same, each line followed by the picture of the pane drawn and uploaded again, as a frame
// that writes one line does.
void BM_ConsoleAppendAndDrawNearFullPane(benchmark::State& state) {
    ConsoleScene scene;
    scene.fillTo(990);
    scene.layer->update(scene.context);
    for (auto _ : state) {
        scene.append();
        scene.layer->update(scene.context);
        if (scene.console->visibleLines().size() == 1000) {
            state.PauseTiming();
            scene.append();
            scene.fillTo(990);
            scene.layer->update(scene.context);
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_ConsoleAppendAndDrawNearFullPane)->Unit(benchmark::kMicrosecond);

// The line that takes the pane past 1,000 lines: 500 dropped, the pane written again from 501.
void BM_ConsoleTrimRewrite(benchmark::State& state) {
    ConsoleScene scene;
    std::vector<double> times;
    for (auto _ : state) {
        state.PauseTiming();
        scene.fillTo(1000);
        state.ResumeTiming();
        const auto start = Clock::now();
        scene.append();
        times.push_back(microsecondsSince(start));
    }
    state.counters["median_us"] = median(times);
}
BENCHMARK(BM_ConsoleTrimRewrite)->Unit(benchmark::kMillisecond);

// The first picture of the pane after a trim: its 501 lines are measured again.
void BM_ConsoleFirstDrawAfterTrim(benchmark::State& state) {
    ConsoleScene scene;
    for (auto _ : state) {
        state.PauseTiming();
        scene.fillTo(1000);
        scene.append();
        state.ResumeTiming();
        scene.layer->update(scene.context);
    }
}
BENCHMARK(BM_ConsoleFirstDrawAfterTrim)->Unit(benchmark::kMillisecond);

// What the readout adds to a frame: its tick and, three times a second, the picture of its
// fields drawn and uploaded again (the overlay's own drawing, the same with or without the
// readout, is left out). Without the tick (argument 0) the frame's picture is only checked.
void BM_ConsoleReadoutPerFrame(benchmark::State& state) {
    ConsoleScene scene;
    scene.fillTo(600);
    scene.layer->render(scene.context);
    const bool readout = state.range(0) == 1;
    for (auto _ : state) {
        if (readout) scene.beacon->tick(1.0 / 60.0);
        benchmark::DoNotOptimize(scene.layer->update(scene.context));
    }
}
BENCHMARK(BM_ConsoleReadoutPerFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
