// Starts the game once on an off-screen picture of the given size, paced on the wall clock as the
// desktop loop paces it, and prints the time from the start of the program to the menus loaded and
// the peak memory. A first launch runs on an empty app-storage folder; given the same folder
// again, the second launch finds the prepared art there.
//
//   SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy launch_timing 480 800 /tmp/storage
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "AppConsts.hpp"
#include "Quintavo.hpp"
#include "core/events/AppEventDispatcher.hpp"
#include "core/events/GlobalEvent.hpp"
#include "platform/DesktopServices.hpp"
#include "platform/files/BundleFiles.hpp"
#include "platform/runtime/HeadlessRuntime.hpp"

namespace {

using namespace quintavo;
using Clock = std::chrono::steady_clock;

constexpr double GIVE_UP_SECONDS = 30;

double peakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// User and system time of the process: steadier than the wall clock on a busy machine.
double processorSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

}  // namespace

int main(int argc, char** argv) {
    const Clock::time_point start = Clock::now();
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s WIDTH HEIGHT APP_STORAGE_FOLDER\n", argv[0]);
        return 2;
    }
    const int width = std::atoi(argv[1]), height = std::atoi(argv[2]);
    const std::filesystem::path storage = argv[3];
    std::filesystem::create_directories(storage);
    const bool first = std::filesystem::is_empty(storage);

    platform::HeadlessRuntime runtime(width, height);
    auto app = Quintavo::create(platform::DesktopServices::make(
        runtime, std::make_shared<platform::BundleFiles>(QUINTAVO_BUNDLE_ROOT), storage));

    bool loaded = false;
    if (const auto bus = std::dynamic_pointer_cast<AppEventDispatcher>(AppConsts::appEventDispatcher.lock())) {
        bus->setDispatchObserver([&loaded](const PooledEvent& event) {
            if (event.type() == GlobalEvent::MENUS_LOAD_COMPLETE) loaded = true;
        });
    }
    runtime.setClient(app.get());
    const auto seconds = [&] { return std::chrono::duration<double>(Clock::now() - start).count(); };
    while (!loaded && seconds() < GIVE_UP_SECONDS) runtime.stepPaced();
    const double elapsed = seconds();
    runtime.setClient(nullptr);
    if (!loaded) {
        std::printf("%s launch %dx%d: the menus did not load within %.0f s\n", first ? "first" : "second", width,
                    height, GIVE_UP_SECONDS);
        return 1;
    }
    std::printf("%s launch %dx%d: menus loaded after %.3f s, peak memory %.1f MB, processor time %.3f s\n",
                first ? "first" : "second", width, height, elapsed, peakMegabytes(), processorSeconds());
    std::fflush(stdout);
    // The take-down is not timed; the process ends here as a closed window would.
    std::_Exit(0);
}
