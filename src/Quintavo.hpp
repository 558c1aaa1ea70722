#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/globals/console/BaseConsole.hpp"
#include "platform/PlatformServices.hpp"
#include "platform/events/ListenerId.hpp"
#include "platform/runtime/ErrorGuard.hpp"
#include "platform/runtime/IAppRuntimeClient.hpp"
#include "platform/runtime/IZeroDelayQueue.hpp"

namespace quintavo {

class ConsoleCPU;
class Engine;
class IAppTracker;
class IExternalEngine;
class ILogger;
class IPreloaderScreen;
namespace platform {
class Context;
class GpuRenderer;
class NativeLayer;
}  // namespace platform

// The native root: the app's entry point and the root of the native display list. It sets up the
// runtime and the device, builds the context from AppConfig, reports the app start to analytics
// and starts the GPU renderer with Engine as its root. For the rest of the run it turns the app's
// activate, deactivate and exit notices into sleep, wakeup and the exit report, feeds the frames,
// the pointer and the back key to the two layers, and catches every uncaught error.
//
// Start-up runs in create() up to the context; the context's ready step runs on the next turn of
// the loop, and the renderer's root starts within it.
class Quintavo final : public platform::IAppRuntimeClient, public std::enable_shared_from_this<Quintavo> {
public:
    // Throws std::invalid_argument when a platform service is missing.
    static std::shared_ptr<Quintavo> create(platform::PlatformServices services);
    ~Quintavo() override;
    Quintavo(const Quintavo&) = delete;
    Quintavo& operator=(const Quintavo&) = delete;

    void onPointer(const platform::PointerEvent& event) override;
    // Only the native layer's controls (the console) use the wheel.
    void onWheel(const platform::WheelEvent& event) override;
    bool onBackKey() override;
    void onActivate() override;
    void onDeactivate() override;
    void onExiting() override;
    void onFrame(double passedSeconds) override;
    void onRender(SDL_Renderer& renderer) override;
    void onRenderDeviceReset() override;

    // The runtime's uncaught-error handler: logs "onUncaughtError : " and the error's text at ERROR
    // (to the developer trace output before the logger exists) and, once the analytics tracker
    // exists, reports the same text to analytics. The app goes on.
    void onUncaughtError(const platform::UncaughtError& error);

    // The native display list (preloader, loading screen), drawn above the GPU layer.
    platform::NativeLayer& nativeLayer() const { return *_nativeLayer; }
    // Null until the context is ready.
    platform::GpuRenderer* renderer() const { return _renderer.get(); }
    // Null until the renderer has made its root.
    std::shared_ptr<Engine> engine() const { return _engine; }
    const std::shared_ptr<platform::Context>& context() const { return _context; }
    const platform::PlatformServices& services() const { return _services; }
    bool isActive() const { return _isActive; }
    // The developer console, made with the renderer's root when AppSettings::USE_CONSOLE is on;
    // null otherwise.
    const std::shared_ptr<ConsoleCPU>& console() const { return _console; }
    // The console's callback: sleep and wakeup take the deactivate and activate paths, destroy takes
    // the app down, a chosen screen is shown when the screen map has its id. Ignored once the app is
    // destroyed.
    void onConsoleEvent(const std::string& eventID, const std::optional<BaseConsole::LevelListEntry>& data);

    // Takes the app down once: the preloader if still there, the GPU root, the context and the
    // renderer, the references in AppConsts, logging, and the uncaught-error handler.
    void destroy();

private:
    enum class AppStatus { Activate, Deactivate, Exiting };

    explicit Quintavo(platform::PlatformServices services);

    void initialize();
    // Runs a step of the start-up as the loop runs its entries: an error goes to onUncaughtError.
    void guarded(const std::function<void()>& step);
    void startContext();
    void onContextReady();
    void showPreloader();
    void startRenderer();
    void onRendererInitComplete();
    void removeAndDestroyPreloader();
    // Opens the console over both layers, with the screen list and the log pane as a log target.
    void createConsole();
    void onAppStatusChanged(AppStatus status);
    // Schedules a member function for the next turn, as long as this object lives.
    platform::TaskId nextTurn(void (Quintavo::*step)());

    platform::PlatformServices _services;
    platform::IAppRuntime& _runtime;
    std::shared_ptr<ILogger> _logger;
    std::shared_ptr<platform::NativeLayer> _nativeLayer;
    std::shared_ptr<platform::Context> _context;
    std::shared_ptr<Engine> _engine;
    std::shared_ptr<platform::GpuRenderer> _renderer;
    platform::ListenerId _rootCreatedListener = 0;
    std::shared_ptr<IAppTracker> _tracker;
    std::shared_ptr<IPreloaderScreen> _preloader;
    std::shared_ptr<ConsoleCPU> _console;
    platform::TaskId _pendingContextReady = 0;
    platform::TaskId _pendingPreloaderRemoval = 0;
    uint64_t _startTime = 0;
    bool _isActive = true;
    bool _destroyed = false;
};

}  // namespace quintavo
