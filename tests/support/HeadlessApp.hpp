#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Quintavo.hpp"
#include "core/events/PooledEvent.hpp"
#include "support/FakeAudio.hpp"
#include "platform/display/GpuContext.hpp"
#include "platform/image/Bitmap.hpp"
#include "platform/input/PointerEvent.hpp"
#include "platform/runtime/HeadlessRuntime.hpp"
#include "support/RecordingLogTarget.hpp"
#include "support/TraceCapture.hpp"
#include "support/extensions/FakeAnalyticsExtension.hpp"
#include "support/extensions/FakeBannerExtension.hpp"
#include "support/extensions/FakeSocialExtension.hpp"
#include "support/store/TemporaryFolder.hpp"
#include "support/url/RecordingUrlOpener.hpp"

namespace quintavo {
class Engine;
namespace platform {
class DisplayObject;
}
}  // namespace quintavo

namespace quintavo::test {

// The real app (Quintavo) on the headless runtime: a software renderer drawing into an off-screen
// surface of any size, temporary app storage, the fake audio back end, recording fakes for the
// three extensions and the URL opener, and a seeded random source. The test drives it turn by turn
// with step(), injects pointer, back-key and lifecycle input (handed to the app at the next step),
// reads display objects by dotted path, the bus log and the log lines, and takes screenshots.
//
// The app is made at construction; its context becomes ready at the first step, where the renderer
// starts and Engine posts the start of the boot chain.
class HeadlessApp {
public:
    static constexpr double FRAME = 1.0 / 60.0;

    struct Options {
        int width = 480;
        int height = 800;
        bool desktop = true;
        uint64_t seed = 20240601;
        std::string operatingSystemName = "Linux";
        // Whether the device has the banner, analytics and social extensions (recording fakes).
        bool extensionsSupported = true;
        platform::GpuProfile gpuProfile = platform::GpuProfile::Baseline;
        // The folder that holds "assets/": the repository's bundle unless a test gives another.
        std::filesystem::path bundleRoot = std::filesystem::path(QUINTAVO_ASSETS_DIR).parent_path();
        // App storage: a fresh temporary folder unless a test gives one (a later start of the app
        // on the storage of an earlier one).
        std::filesystem::path storageRoot;
        // Opens the developer console, also in a build without it (AppSettings::USE_CONSOLE is
        // switched on for the driver's life).
        bool console = false;
    };

    HeadlessApp() : HeadlessApp(Options{}) {}
    explicit HeadlessApp(Options options);
    ~HeadlessApp();
    HeadlessApp(const HeadlessApp&) = delete;
    HeadlessApp& operator=(const HeadlessApp&) = delete;

    // One turn of the loop with a frame of the given seconds; true when a frame ran (the app is
    // active).
    bool step(double seconds = FRAME);
    // The same turn without drawing the picture (long soaks, where only the play counts).
    bool stepWithoutDrawing(double seconds = FRAME);
    // Turns of `frame` seconds until `seconds` have passed.
    void run(double seconds, double frame = FRAME);
    // Turns until an event of the type has been dispatched (counting those already in the bus log),
    // at most `maxSeconds` of frames; whether it was.
    bool runUntilDispatched(std::string_view type, double maxSeconds = 30, double frame = FRAME);

    void pointer(platform::PointerPhase phase, float x, float y) { _runtime.pointer(phase, x, y); }
    // Began and ended at one place, handed over at the next step.
    void tap(float x, float y);
    // A turn of the mouse wheel by `lines` (positive upwards), handed over at the next step.
    void wheel(float x, float y, float lines) { _runtime.wheel(x, y, lines); }
    void backKey() { _runtime.backKey(); }
    void activate() { _runtime.activate(); }
    void deactivate() { _runtime.deactivate(); }
    void exit() { _runtime.exit(); }
    // The GPU loses every texture now; the app hears of it at the next step and uploads them again.
    void loseGpuContext();

    Quintavo& app() { return *_app; }
    platform::HeadlessRuntime& runtime() { return _runtime; }
    const std::shared_ptr<platform::GpuContext>& gpu() const { return _gpu; }
    // Null until the renderer has made its root (the first step).
    std::shared_ptr<Engine> engine() const;
    // A display object of the GPU tree by dotted path from the GPU root; null when absent.
    std::shared_ptr<platform::DisplayObject> node(std::string_view path) const;

    FakeAudio& audio() { return *_audio; }
    FakeBannerExtension& banners() { return *_banners; }
    FakeAnalyticsExtension& analytics() { return *_analytics; }
    FakeSocialExtension& social() { return *_social; }
    RecordingUrlOpener& urlOpener() { return *_urlOpener; }
    const std::filesystem::path& storageFolder() const { return _storageRoot; }

    // The type of every event dispatched on the bus, in order.
    const std::vector<std::string>& busLog() const { return _busLog; }
    size_t dispatchCount(std::string_view type) const;
    void clearBusLog() { _busLog.clear(); }
    // Hears every dispatch on the bus before its listeners, as the bus log does, until the driver
    // goes (the app's own take-down is not heard).
    using DispatchWatcher = std::function<void(const PooledEvent& event)>;
    void watchDispatches(DispatchWatcher watcher) { _watchers.push_back(std::move(watcher)); }
    // The app's log lines at every level, as the trace target formats them.
    const std::vector<std::string>& logLines() const { return _log->lines; }
    bool logged(const std::string& line) const;
    // What went to the developer trace output while the driver lived.
    const std::vector<std::string>& traceLines() const { return _trace.lines; }

    // The last rendered picture.
    platform::Bitmap screenshot();
    // Writes the last rendered picture to build/test/screenshots/NAME.png and returns its path.
    std::filesystem::path saveScreenshot(const std::string& name);
    static std::filesystem::path screenshotFolder();

private:
    bool turn(double seconds, bool draw);

    bool _consoleSettingBefore;
    TraceCapture _trace;
    TemporaryFolder _storage;
    std::filesystem::path _storageRoot;
    platform::HeadlessRuntime _runtime;
    std::shared_ptr<platform::GpuContext> _gpu;
    std::shared_ptr<FakeAudio> _audio;
    std::shared_ptr<FakeBannerExtension> _banners;
    std::shared_ptr<FakeAnalyticsExtension> _analytics;
    std::shared_ptr<FakeSocialExtension> _social;
    std::shared_ptr<RecordingUrlOpener> _urlOpener;
    std::shared_ptr<RecordingLogTarget> _log = std::make_shared<RecordingLogTarget>();
    std::vector<std::string> _busLog;
    std::vector<DispatchWatcher> _watchers;
    std::shared_ptr<Quintavo> _app;
};

}  // namespace quintavo::test
