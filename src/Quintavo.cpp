#include "Quintavo.hpp"

#include <exception>
#include <stdexcept>
#include <string>

#include "AppConfig.hpp"
#include "AppConsts.hpp"
#include "AppSettings.hpp"
#include "core/engine/Engine.hpp"
#include "core/events/GlobalEvent.hpp"
#include "core/service/tracking/IAppTracker.hpp"
#include "engine/cpu/console/ConsoleCPU.hpp"
#include "engine/globals/console/ConsoleEventConsts.hpp"
#include "engine/gpu/utils/beacon/BeaconGPU.hpp"
#include "game/menus/events/MenuEvent.hpp"
#include "game/menus/view/manager/MenusManagerViewMediator.hpp"
#include "loggers/LoggerFactory.hpp"
#include "loggers/LoggerLevels.hpp"
#include "loggers/targets/OutputableLoggingTarget.hpp"
#include "platform/animation/AnimationClock.hpp"
#include "platform/audio/IAudio.hpp"
#include "platform/display/GpuContext.hpp"
#include "platform/files/AppStorage.hpp"
#include "platform/files/BundleFiles.hpp"
#include "platform/injector/Context.hpp"
#include "platform/native/NativeLayer.hpp"
#include "platform/renderer/GpuRenderer.hpp"
#include "platform/runtime/IAppRuntime.hpp"
#include "platform/runtime/MillisecondClock.hpp"
#include "platform/trace/Trace.hpp"
#include "preloaderscreen/PreloaderScreenGame.hpp"

namespace quintavo {

namespace {

using platform::MillisecondClock;

std::string millisecondsSince(uint64_t start) { return std::to_string(MillisecondClock::now() - start); }

platform::PlatformServices checked(platform::PlatformServices services) {
    const std::string missing = services.missingField();
    if (!missing.empty()) throw std::invalid_argument("Quintavo: the platform service '" + missing + "' is missing");
    return services;
}

}  // namespace

std::shared_ptr<Quintavo> Quintavo::create(platform::PlatformServices services) {
    std::shared_ptr<Quintavo> app(new Quintavo(checked(std::move(services))));
    // The runtime makes the native root on its stage, so the initialisation runs at once.
    app->initialize();
    return app;
}

Quintavo::Quintavo(platform::PlatformServices services)
    : _services(std::move(services)), _runtime(*_services.runtime) {
    // The native root takes no pointer input, nor do its art views (only the console's controls do).
    const platform::ScreenResolution screen = _runtime.screenResolution();
    _nativeLayer = std::make_shared<platform::NativeLayer>(screen.width, screen.height);
}

Quintavo::~Quintavo() {
    destroy();
    if (_console) _console->destroy();
}

void Quintavo::initialize() {
    // 1. Logging at WARNING, without a target: the shipped game prints nothing.
    _startTime = MillisecondClock::now();
    LoggerFactory::initialize(LoggerLevels::WARNING);

    // 2. From here on an error reaches the handler, whichever entry of the loop it comes from.
    _runtime.setUncaughtErrorHandler([weak = weak_from_this()](const platform::UncaughtError& error) {
        if (const auto app = weak.lock()) {
            app->onUncaughtError(error);
        } else {
            platform::Trace::write("onUncaughtError : " + error.text);
        }
    });

    guarded([this] {
        // 3. The native stage: best quality, drawn from the top left at scale 1, 60 frames a second.
        // The runtime passes only the left button on, so right-button notices never reach the game.
        _nativeLayer->setQuality(platform::ArtQuality::Best);
        _runtime.setFrameRate(AppSettings::FRAME_RATE);

        // 4. The activate, deactivate and exiting notices come through the runtime client calls.

        // 5. The screen, portrait whatever the order in which the device gives its sides.
        _logger = LoggerFactory::getLogger("Quintavo");
        const platform::ScreenResolution screen = _runtime.screenResolution();
        AppSettings::setScreenResolution(screen.width, screen.height);
        _logger->debug("Screen resolution", screen.width, screen.height);
        _logger->debug("Stage size", _nativeLayer->width(), _nativeLayer->height());
        _logger->debug("Real dimensions are W-" + std::to_string(AppSettings::SCREEN_WIDTH) + ", H-" +
                       std::to_string(AppSettings::SCREEN_HEIGHT));

        // 6. The desktop runtime keeps running while in the background by itself.
        _runtime.keepAwake();
        _runtime.useAmbientAudioSession();

        // 7.
        _logger->debug("Total time initializing game " + millisecondsSince(_startTime) + " ms.");

        // 8.
        startContext();
    });
}

void Quintavo::guarded(const std::function<void()>& step) {
    try {
        step();
    } catch (...) {
        onUncaughtError({std::current_exception(), platform::ErrorGuard::describe(std::current_exception())});
    }
}

platform::TaskId Quintavo::nextTurn(void (Quintavo::*step)()) {
    return _runtime.zeroDelayQueue().add([weak = weak_from_this(), step] {
        if (const auto app = weak.lock()) ((*app).*step)();
    });
}

void Quintavo::startContext() {
    const uint64_t contextStart = MillisecondClock::now();
    _context = platform::Context::create(_nativeLayer);
    AppConsts::context = _context;
    _context->injector().mapValue(std::make_shared<platform::PlatformServices>(_services));
    // The loop's next-turn queue, by its own type: the preparation steps run on it.
    _context->injector().mapValue(std::shared_ptr<platform::IZeroDelayQueue>(
        &_services.runtime->zeroDelayQueue(), [](platform::IZeroDelayQueue*) {}));
    _context->configure(std::make_shared<AppConfig>());
    _context->initialize();
    _logger->debug("Context built in " + millisecondsSince(contextStart) + " ms.");
    // The container reports itself ready on the next turn.
    _pendingContextReady = nextTurn(&Quintavo::onContextReady);
}

void Quintavo::onContextReady() {
    _pendingContextReady = 0;
    if (_destroyed) return;
    const uint64_t contextStart = MillisecondClock::now();
    showPreloader();
    _tracker = _context->injector().get<IAppTracker>();
    _tracker->startApp();
    _logger->debug("Total time initializing Context " + millisecondsSince(contextStart) + " ms.");
    startRenderer();
}

void Quintavo::showPreloader() {
    // Its injection makes the resolution matcher, from the screen size set above.
    _preloader = _context->injector().instantiate<AppSettings::PRELOADER_SCREEN_CLASS>();
    _preloader->show(*_nativeLayer);
}

void Quintavo::startRenderer() {
    const uint64_t rendererStart = MillisecondClock::now();
    // Multitouch off and no anti-aliasing: the display tree has neither. A lost GPU context is
    // rebuilt from the textures' kept bitmaps (onRenderDeviceReset).
    const platform::Viewport viewport{0, 0, AppSettings::SCREEN_WIDTH, AppSettings::SCREEN_HEIGHT};
    _renderer = std::make_shared<platform::GpuRenderer>(
        _services.gpu, [] { return Engine::create(); }, viewport, _services.globalClock);
    _rootCreatedListener = _renderer->addRootCreatedListener([this, rendererStart] {
        _logger->debug("Total time to start renderer " + millisecondsSince(rendererStart) + " ms.");
        onRendererInitComplete();
    });
    _renderer->start();
}

void Quintavo::onRendererInitComplete() {
    _renderer->removeRootCreatedListener(_rootCreatedListener);
    _pendingPreloaderRemoval = nextTurn(&Quintavo::removeAndDestroyPreloader);
    _engine = std::dynamic_pointer_cast<Engine>(_renderer->root());
    if (!_engine) throw std::runtime_error("Quintavo: the renderer's root is not the Engine");
    AppConsts::engine = _engine;
    AppConsts::nativeRoot = weak_from_this();
    _engine->initAndStart();
    if (AppSettings::USE_CONSOLE && !_console) createConsole();
    if (_console) _console->resize(AppSettings::SCREEN_WIDTH, AppSettings::SCREEN_HEIGHT);
}

void Quintavo::createConsole() {
    auto callback = [weak = weak_from_this()](const std::string& eventID,
                                              const std::optional<BaseConsole::LevelListEntry>& data) {
        if (const auto app = weak.lock()) app->onConsoleEvent(eventID, data);
    };
    // One entry per screen of the screen map, its id and nothing else.
    BaseConsole::LevelList screens;
    for (const MapViewToMediator& row : MenusManagerViewMediator::VIEW_TO_MEDIATOR_MAP()) {
        screens.push_back(ClassInitVO::create("", row.name));
    }
    _console = ConsoleCPU::create(_nativeLayer, BeaconGPU::getInstance(), std::move(callback), std::move(screens),
                                  [this] { _runtime.requestGarbageCollection(); });
    LoggerFactory::addTarget(std::make_shared<OutputableLoggingTarget>(_console));
}

void Quintavo::onConsoleEvent(const std::string& eventID, const std::optional<BaseConsole::LevelListEntry>& data) {
    if (_destroyed) return;
    if (eventID == ConsoleEventConsts::SLEEP) {
        onAppStatusChanged(AppStatus::Deactivate);
    } else if (eventID == ConsoleEventConsts::WAKEUP) {
        onAppStatusChanged(AppStatus::Activate);
    } else if (eventID == ConsoleEventConsts::DESTROY) {
        destroy();
    } else if (eventID == ConsoleEventConsts::COMBO_LEVEL_CLICK && data &&
               MenusManagerViewMediator::rowOf(data->classID)) {
        if (const auto bus = AppConsts::appEventDispatcher.lock()) {
            bus->dispatchEvent(MenuEvent::createEventWith(MenuEvent::SHOW, data->classID));
        }
    }
}

void Quintavo::removeAndDestroyPreloader() {
    _pendingPreloaderRemoval = 0;
    if (_preloader) _preloader->destroy();
    _preloader.reset();
    if (const auto bus = AppConsts::appEventDispatcher.lock()) {
        bus->dispatchEvent(GlobalEvent::createEventWith(GlobalEvent::GARBAGE_COLLECTION));
    }
}

void Quintavo::onPointer(const platform::PointerEvent& event) {
    if (_destroyed) return;
    _nativeLayer->setPointerPosition({event.x, event.y});
    // A view of the native layer that takes the event (the console) keeps it from the game.
    const bool taken = _nativeLayer->handlePointer(event);
    _runtime.setPointerCursor(_nativeLayer->cursor());
    if (taken || _destroyed) return;
    if (_renderer) _renderer->handlePointer(event);
}

void Quintavo::onWheel(const platform::WheelEvent& event) {
    if (!_destroyed) _nativeLayer->handleWheel(event);
}

bool Quintavo::onBackKey() { return !_destroyed && _nativeLayer->handleBackKey(); }

void Quintavo::onActivate() { onAppStatusChanged(AppStatus::Activate); }
void Quintavo::onDeactivate() { onAppStatusChanged(AppStatus::Deactivate); }
void Quintavo::onExiting() { onAppStatusChanged(AppStatus::Exiting); }

void Quintavo::onAppStatusChanged(AppStatus status) {
    if (_destroyed) return;
    switch (status) {
        case AppStatus::Deactivate:
            if (!_isActive) return;
            if (_logger) _logger->debug("DEACTIVATE");
            _runtime.setFrameRate(AppSettings::FRAME_RATE_ON_DEACTIVATED);
            if (_engine) _engine->sleep();
            if (_renderer) _renderer->stop(true);
            _isActive = false;
            return;
        case AppStatus::Activate:
            if (_isActive) return;
            if (_logger) _logger->debug("ACTIVATE");
            _runtime.setFrameRate(AppSettings::FRAME_RATE);
            if (_engine) _engine->wakeup();
            if (_renderer) _renderer->start();
            _isActive = true;
            return;
        case AppStatus::Exiting:
            if (_tracker) _tracker->exitApp(_services.globalClock->elapsedTime());
            return;
    }
}

void Quintavo::onFrame(double passedSeconds) {
    if (_destroyed) return;
    _services.audio->pump();
    if (_renderer) _renderer->advanceTime(passedSeconds);
}

void Quintavo::onRender(SDL_Renderer&) {
    if (_destroyed) return;
    // The native picture is made first, so that a GPU layer it hides is not drawn. A picture that
    // fails to draw leaves the GPU layer drawn, and its error goes on once that is done.
    std::exception_ptr failure;
    try {
        _nativeLayer->update(_services.gpu);
    } catch (...) {
        failure = std::current_exception();
    }
    if (_renderer && !_nativeLayer->hidesWhatLiesBelow()) _renderer->render();
    if (failure) std::rethrow_exception(failure);
    _nativeLayer->render(_services.gpu);
}

void Quintavo::onRenderDeviceReset() {
    if (_destroyed) return;
    // Every texture of both layers is uploaded again from the bitmap it keeps.
    _services.gpu->restore();
}

void Quintavo::onUncaughtError(const platform::UncaughtError& error) {
    const std::string text = "onUncaughtError : " + error.text;
    if (_logger) {
        _logger->error(text);
    } else {
        platform::Trace::write(text);  // the runtime's debug output
    }
    if (_tracker) _tracker->logError(text);
}

void Quintavo::destroy() {
    if (_destroyed) return;
    const uint64_t destroyStart = MillisecondClock::now();
    _destroyed = true;

    if (_pendingContextReady) _runtime.zeroDelayQueue().cancel(_pendingContextReady);
    if (_pendingPreloaderRemoval) {
        _runtime.zeroDelayQueue().cancel(_pendingPreloaderRemoval);
        removeAndDestroyPreloader();
    }
    if (_engine) _engine->destroy();
    _engine.reset();
    if (_context) _context->destroy();
    if (_renderer) _renderer->dispose();
    _renderer.reset();
    _nativeLayer->removeChildren();

    AppConsts::engine.reset();
    AppConsts::context.reset();
    AppConsts::mediatorMap.reset();
    _context.reset();

    if (_logger) _logger->debug("Total time destroying all " + millisecondsSince(destroyStart) + " ms.");
    LoggerFactory::destroy();
    _logger.reset();
    _tracker.reset();

    _runtime.setUncaughtErrorHandler(nullptr);
    _runtime.requestGarbageCollection();
}

}  // namespace quintavo
