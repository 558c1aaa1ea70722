#pragma once

#include <memory>
#include <string>

namespace quintavo::platform {

class AnimationClock;
class AppStorage;
class BundleFiles;
class GpuContext;
class IAnalyticsExtension;
class IAppRuntime;
class IAudio;
class IBannerExtension;
class ISocialExtension;
class IUrlOpener;

// What the device gives the game, made once by the program's entry (or by the headless driver) and
// mapped into the injector before the app's configuration runs, so that the services' factories
// take what they need from it. Every field is required.
struct PlatformServices {
    // The loop the app runs on; it outlives the app.
    IAppRuntime* runtime = nullptr;
    // The textures' context on the runtime's renderer (the GPU layer and the native layer share it).
    std::shared_ptr<GpuContext> gpu;
    std::shared_ptr<BundleFiles> bundle;
    std::shared_ptr<AppStorage> appStorage;
    std::shared_ptr<IAudio> audio;
    std::shared_ptr<IUrlOpener> urlOpener;
    std::shared_ptr<IBannerExtension> banners;
    std::shared_ptr<IAnalyticsExtension> analytics;
    std::shared_ptr<ISocialExtension> social;
    // The renderer's global animation clock: delayed navigation, the banners' delayed creation and
    // the exit timing run on it. It advances once per rendered frame and stands still while the
    // app is in the background.
    std::shared_ptr<AnimationClock> globalClock;
    // As the device names its system ("Linux", "iPhone OS 7.0 iPhone5,1", ...).
    std::string operatingSystemName;

    // The name of the first field left empty, or an empty text when every field is set.
    std::string missingField() const {
        if (!runtime) return "runtime";
        if (!gpu) return "gpu";
        if (!bundle) return "bundle";
        if (!appStorage) return "appStorage";
        if (!audio) return "audio";
        if (!urlOpener) return "urlOpener";
        if (!banners) return "banners";
        if (!analytics) return "analytics";
        if (!social) return "social";
        if (!globalClock) return "globalClock";
        return {};
    }
};

}  // namespace quintavo::platform
