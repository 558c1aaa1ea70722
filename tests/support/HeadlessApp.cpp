/*
 * Builds the app on a headless runtime with fake services and drives it in turns. The constructor
 * fills the services, creates the app, hooks up the log target and the bus observer, and makes the
 * app the runtime's client last, so both are listening before the first turn. Each step goes
 * through turn(), which moves the fake sound clock along with the frames. The random source, the
 * logger factory and the console setting are global, so drivers alive at the same time would share
 * them.
 */
#include "support/HeadlessApp.hpp"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <utility>

#include "AppConsts.hpp"
#include "AppSettings.hpp"
#include "core/engine/Engine.hpp"
#include "core/events/AppEventDispatcher.hpp"
#include "game/helpers/Helpers.hpp"
#include "loggers/LoggerFactory.hpp"
#include "loggers/LoggerLevels.hpp"
#include "platform/PlatformServices.hpp"
#include "platform/animation/AnimationClock.hpp"
#include "platform/files/AppStorage.hpp"
#include "platform/files/BundleFiles.hpp"
#include "platform/image/PngCodec.hpp"
#include "support/OutputFolder.hpp"
#include "utils/random/RandomSource.hpp"

namespace quintavo::test {

// The initialisers follow the declaration order of the members: the console setting is switched
// before the runtime and the app exist, the temporary folder exists before its path is read, and
// the runtime before the GPU context takes its renderer. The console option can only switch the
// setting on; false leaves it as it was.
HeadlessApp::HeadlessApp(Options options)
    : _consoleSettingBefore(std::exchange(AppSettings::USE_CONSOLE, AppSettings::USE_CONSOLE || options.console)),
      _storageRoot(options.storageRoot.empty() ? _storage.path() : options.storageRoot),
      _runtime(options.width, options.height, options.desktop),
      _gpu(std::make_shared<platform::GpuContext>(&_runtime.renderer(), options.gpuProfile)),
      _audio(std::make_shared<FakeAudio>()),
      _banners(std::make_shared<FakeBannerExtension>(options.extensionsSupported)),
      _analytics(std::make_shared<FakeAnalyticsExtension>(options.extensionsSupported)),
      _social(std::make_shared<FakeSocialExtension>(options.extensionsSupported)),
      _urlOpener(std::make_shared<RecordingUrlOpener>()) {
    // Seeded before the app is created, so that random draws during creation repeat as well.
    RandomSource::global().seed(options.seed);

    platform::PlatformServices services;
    services.runtime = &_runtime;
    services.gpu = _gpu;
    services.bundle = std::make_shared<platform::BundleFiles>(options.bundleRoot);
    services.appStorage = std::make_shared<platform::AppStorage>(_storageRoot, _runtime.zeroDelayQueue());
    services.audio = _audio;
    services.urlOpener = _urlOpener;
    services.banners = _banners;
    services.analytics = _analytics;
    services.social = _social;
    services.globalClock = std::make_shared<platform::AnimationClock>();
    services.operatingSystemName = options.operatingSystemName;
    _app = Quintavo::create(std::move(services));

    // The app set logging up without a target; the driver listens to every level.
    LoggerFactory::setMaxOutputLevel(LoggerLevels::ALL);
    LoggerFactory::addTarget(_log);
    // If the bus is gone or of another type, no observer is set: the bus log stays empty and
    // runUntilDispatched() uses up its whole time.
    if (const auto bus = std::dynamic_pointer_cast<AppEventDispatcher>(AppConsts::appEventDispatcher.lock())) {
        bus->setDispatchObserver([this](const PooledEvent& event) {
            // Logged before the watchers run, so a watcher that calls dispatchCount() finds its
            // own event counted.
            _busLog.push_back(event.type());
            const auto watchers = _watchers;  // a watcher may add another
            for (const auto& watcher : watchers) watcher(event);
        });
    }
    _runtime.setClient(_app.get());
}

HeadlessApp::~HeadlessApp() {
    _watchers.clear();  // the app's own take-down posts on the bus, and the watchers' owners are gone
    // The runtime holds a plain pointer to the app, so it is detached before the app is destroyed.
    _runtime.setClient(nullptr);
    _app.reset();
    // Restored only after the app is gone, so the app sees one value for its whole life.
    AppSettings::USE_CONSOLE = _consoleSettingBefore;
}

bool HeadlessApp::step(double seconds) { return turn(seconds, true); }

bool HeadlessApp::stepWithoutDrawing(double seconds) { return turn(seconds, false); }

// While no frame runs, the sound clock stands still too. It moves after the frame, so a 10 ms pass
// started within a 1/60 s frame is already due in the same turn, and its end notice waits for the
// next pump.
bool HeadlessApp::turn(double seconds, bool draw) {
    const bool framed = _runtime.step(seconds, draw);
    // The fake sound clock follows the frames, as real sound follows the wall clock.
    if (framed) _audio->advance(seconds * 1000.0);
    return framed;
}

void HeadlessApp::run(double seconds, double frame) {
    // The half frame rounds the number of turns to the nearest whole, so summing errors neither
    // add nor drop one: with frames of 0.25, 1.0 s gives 4 turns and 0.3 s gives 1. Turns without
    // a frame count as time passed too.
    for (double passed = 0; passed + frame / 2 < seconds; passed += frame) step(frame);
}

bool HeadlessApp::runUntilDispatched(std::string_view type, double maxSeconds, double frame) {
    for (double passed = 0; passed + frame / 2 < maxSeconds; passed += frame) {
        // Checked before stepping, so an event already in the log returns at once without a turn;
        // clearBusLog() first makes it wait for a new one.
        if (dispatchCount(type) > 0) return true;
        step(frame);
    }
    // Catches an event dispatched by the last turn, after the check in the loop.
    return dispatchCount(type) > 0;
}

void HeadlessApp::tap(float x, float y) {
    _runtime.pointer(platform::PointerPhase::Began, x, y);
    _runtime.pointer(platform::PointerPhase::Ended, x, y);
}

void HeadlessApp::loseGpuContext() {
    _gpu->simulateLoss();
    _runtime.loseRenderDevice();
}

std::shared_ptr<Engine> HeadlessApp::engine() const { return _app->engine(); }

std::shared_ptr<platform::DisplayObject> HeadlessApp::node(std::string_view path) const {
    const auto root = engine();
    return root ? Helpers::getChildByName(*root, path) : nullptr;
}

size_t HeadlessApp::dispatchCount(std::string_view type) const {
    return static_cast<size_t>(std::count(_busLog.begin(), _busLog.end(), type));
}

bool HeadlessApp::logged(const std::string& line) const {
    return std::find(_log->lines.begin(), _log->lines.end(), line) != _log->lines.end();
}

platform::Bitmap HeadlessApp::screenshot() {
    const std::vector<uint8_t> pixels = _runtime.readPixels();
    platform::Bitmap bitmap(_runtime.surface().w, _runtime.surface().h);
    // The copy takes its size from the pixels read, so they must have the same row layout and size
    // as a bitmap of the surface's dimensions.
    std::memcpy(bitmap.data(), pixels.data(), pixels.size());
    return bitmap;
}

std::filesystem::path HeadlessApp::screenshotFolder() { return outputFolder("screenshots"); }

std::filesystem::path HeadlessApp::saveScreenshot(const std::string& name) {
    const std::filesystem::path folder = screenshotFolder();
    std::filesystem::create_directories(folder);
    const std::filesystem::path file = folder / (name + ".png");
    platform::PngCodec::write(screenshot(), file.string());
    return file;
}

}  // namespace quintavo::test
