// The program: the desktop window and its loop, the device's services and the native root.
#include <SDL.h>

#include <exception>
#include <memory>
#include <string>

#include "AppSettings.hpp"
#include "Quintavo.hpp"
#include "platform/PlatformServices.hpp"
#include "platform/animation/AnimationClock.hpp"
#include "platform/audio/SdlMixerAudio.hpp"
#include "platform/audio/SilentAudio.hpp"
#include "platform/display/GpuContext.hpp"
#include "platform/extensions/unavailable/UnavailableAnalyticsExtension.hpp"
#include "platform/extensions/unavailable/UnavailableBannerExtension.hpp"
#include "platform/extensions/unavailable/UnavailableSocialExtension.hpp"
#include "platform/files/AppStorage.hpp"
#include "platform/files/BundleFiles.hpp"
#include "platform/runtime/AppRuntime.hpp"
#include "platform/trace/Trace.hpp"
#include "platform/url/SdlUrlOpener.hpp"

namespace {

using namespace quintavo;

// Tries SDL_mixer first and falls back to a silent back end, so the caller gets an object in
// either case and the audio field is filled. The create call reports its reason for failing
// through the string, which goes into the trace line.
std::shared_ptr<platform::IAudio> openAudio() {
    std::string error;
    if (auto audio = platform::SdlMixerAudio::create(error)) return audio;
    // The game runs on without sound: every sound then fails to load and is left out.
    platform::Trace::write("No sound: the audio device cannot be opened (" + error + ")");
    return std::make_shared<platform::SilentAudio>();
}

int run() {
    // Declared first so that it is destroyed last: the services below hold a raw pointer to it,
    // its renderer and its zero-delay queue.
    platform::AppRuntime runtime(platform::AppRuntimeOptions{AppSettings::APP_ID, 480, 800});

    platform::PlatformServices services;
    services.runtime = &runtime;
    // Wraps the renderer the runtime already owns, so the runtime has to exist before this line.
    services.gpu = std::make_shared<platform::GpuContext>(&runtime.renderer());
    services.bundle = std::make_shared<platform::BundleFiles>();
    services.appStorage = std::make_shared<platform::AppStorage>(
        platform::AppStorage::defaultRoot(AppSettings::APP_ID, AppSettings::APP_ID), runtime.zeroDelayQueue());
    services.audio = openAudio();
    services.urlOpener = std::make_shared<platform::SdlUrlOpener>();
    services.banners = std::make_shared<platform::UnavailableBannerExtension>();
    services.analytics = std::make_shared<platform::UnavailableAnalyticsExtension>();
    services.social = std::make_shared<platform::UnavailableSocialExtension>();
    services.globalClock = std::make_shared<platform::AnimationClock>();
    services.operatingSystemName = runtime.operatingSystemName();

    // The struct is moved, so the app takes over these references and the local one should not be
    // read afterwards.
    auto app = Quintavo::create(std::move(services));
    runtime.run(*app);
    // Without this reset the app would still be released before the runtime, as locals go in
    // reverse order; the explicit call keeps that order even if the declarations move.
    app.reset();  // before the window and its renderer go
    return 0;
}

}  // namespace

// SDL.h may redefine main on some platforms, which requires this exact signature.
int main(int, char**) {
    try {
        return run();
    } catch (const std::exception& error) {
        // By the time this runs, the locals of run have been unwound, so the app and the window
        // are gone. The exit status 1 tells the caller of the failure.
        platform::Trace::write(std::string("Quintavo cannot start: ") + error.what());
        return 1;
    }
}
