// The screens on the real app and bundle, headless at 1080 x 1920 (Release): showing a screen after
// the warm-up, the warm-up of every screen, a cold start on prepared files to the main menu's first
// frame, and a frame of the main menu (clouds, pulses, and its intro) with the allocations it makes.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/events/IAppEventDispatcher.hpp"
#include "game/menus/MenuTypes.hpp"
#include "game/menus/events/MenuEvent.hpp"
#include "loggers/LoggerFactory.hpp"
#include "loggers/LoggerLevels.hpp"
#include "platform/injector/Context.hpp"
#include "support/Screens.hpp"
#include "support/store/TemporaryFolder.hpp"

#include "support/CountedAllocations.hpp"

namespace {

using namespace quintavo;
using Clock = std::chrono::steady_clock;

constexpr int WIDTH = 1080;
constexpr int HEIGHT = 1920;

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// One app at the main menu for the whole program; the art is prepared once.
test::Screens& screens() {
    static test::Screens* shared = [] {
        auto* made = new test::Screens(test::Screens::size(WIDTH, HEIGHT));
        if (!made->bootToMainMenu()) throw std::runtime_error("the main menu did not show");
        return made;
    }();
    return *shared;
}

void post(const char* type, const std::string& name = "") {
    screens().app.app().context()->injector().get<IAppEventDispatcher>()->dispatchEvent(
        MenuEvent::createEventWith(type, name));
}

// "MenuEvent__show" of a screen: the current one hidden and disposed, the new one built and started.
// The counter is the median of the show alone as the manager logs it ("Total time MenuEvent.SHOW").
void BM_ShowScreen(benchmark::State& state) {
    const std::string id = MenuTypes::getAll()[static_cast<size_t>(state.range(0))];
    state.SetLabel(id);
    auto& app = screens().app;
    LoggerFactory::setMaxOutputLevel(LoggerLevels::DEBUG);
    std::vector<double> times;
    for (auto _ : state) {
        const auto start = Clock::now();
        post(MenuEvent::SHOW, id);
        times.push_back(millisecondsSince(start));
        state.PauseTiming();
        app.run(0.2);  // started, as a player would see it
        state.ResumeTiming();
    }
    LoggerFactory::setMaxOutputLevel(LoggerLevels::WARNING);
    std::vector<double> logged;
    const std::string prefix = "[MenusManagerViewMediator] [DEBUG] Total time MenuEvent.SHOW on menu '" + id + "' in ";
    for (const std::string& line : app.logLines()) {
        if (line.rfind(prefix, 0) == 0) logged.push_back(std::stod(line.substr(prefix.size())));
    }
    state.counters["median_ms"] = median(times);
    state.counters["logged_median_ms"] = median(logged);
}
BENCHMARK(BM_ShowScreen)->DenseRange(0, 5)->Iterations(30)->Unit(benchmark::kMillisecond);

void BM_WarmUpOfEveryScreen(benchmark::State& state) {
    const auto manager = screens().manager();
    std::vector<double> times;
    for (auto _ : state) {
        const auto start = Clock::now();
        manager->fakeInjectionToMemory();
        times.push_back(millisecondsSince(start));
    }
    state.counters["median_ms"] = median(times);
}
BENCHMARK(BM_WarmUpOfEveryScreen)->Iterations(20)->Unit(benchmark::kMillisecond);


// The app's own work of a main-menu frame (the frame clock's screens and the global clock; no
// drawing), and what it allocates. With range 1 each run of frames begins with a new main menu
// whose intro runs through the frames measured.
void BM_MainMenuFrame(benchmark::State& state) {
    const bool duringIntro = state.range(0) == 1;
    auto& app = screens().app;
    post(MenuEvent::SHOW, MenuTypes::MAIN);
    app.run(1.0);
    const double frame = test::HeadlessApp::FRAME;
    long allocated = 0;
    int frames = 0;
    int introFrame = 0;
    for (auto _ : state) {
        if (duringIntro && introFrame == 0) {
            state.PauseTiming();
            post(MenuEvent::SHOW, MenuTypes::MAIN);
            for (int i = 0; i < 7; ++i) app.step();  // its start, 0.1 s later
            state.ResumeTiming();
        }
        const long before = allocations.load();
        app.app().onFrame(frame);
        allocated += allocations.load() - before;
        ++frames;
        introFrame = (introFrame + 1) % 18;  // the 0.35 s intro's frames after its start
    }
    state.counters["allocs_per_frame"] = benchmark::Counter(static_cast<double>(allocated) / frames);
}
BENCHMARK(BM_MainMenuFrame)->Arg(0)->Unit(benchmark::kMicrosecond);
// Each new main menu costs frames at full size: a fixed count of 20 intros.
BENCHMARK(BM_MainMenuFrame)->Arg(1)->Iterations(20 * 18)->Unit(benchmark::kMicrosecond);

// From the app's making on storage that holds the prepared art to the main menu's first rendered
// frame. Last: every app of the process shares the frame clock, which an app's end takes down.
void BM_ColdStartOnPreparedFiles(benchmark::State& state) {
    test::TemporaryFolder prepared;
    {
        test::HeadlessApp::Options options = test::Screens::size(WIDTH, HEIGHT);
        options.storageRoot = prepared.path();
        test::Screens first(options);
        if (!first.bootToMainMenu()) state.SkipWithError("the main menu did not show");
    }
    // Every start runs on the same storage: the stored asset list names the files where they were
    // written.
    test::HeadlessApp::Options options = test::Screens::size(WIDTH, HEIGHT);
    options.storageRoot = prepared.path();
    std::vector<double> times;
    for (auto _ : state) {
        const auto start = Clock::now();
        {
            test::HeadlessApp app(options);
            if (!app.runUntilDispatched(MenuEvent::SHOW, 30)) state.SkipWithError("no screen shown");
            app.step();  // the main menu's first frame
            times.push_back(millisecondsSince(start));
            state.PauseTiming();
        }
        state.ResumeTiming();
    }
    state.counters["median_ms"] = median(times);
}
BENCHMARK(BM_ColdStartOnPreparedFiles)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
