/*
 * Assembles the full set of device services around a runtime that the caller already has. The
 * runtime supplies the renderer, the zero-delay queue and the system name, while the bundle, the
 * storage folder and optionally the sound back end come from the caller. An audio device is opened
 * only when no back end was passed in.
 */
#include "platform/DesktopServices.hpp"

#include <string>

#include "platform/animation/AnimationClock.hpp"
#include "platform/audio/SdlMixerAudio.hpp"
#include "platform/audio/SilentAudio.hpp"
#include "platform/display/GpuContext.hpp"
#include "platform/extensions/unavailable/UnavailableAnalyticsExtension.hpp"
#include "platform/extensions/unavailable/UnavailableBannerExtension.hpp"
#include "platform/extensions/unavailable/UnavailableSocialExtension.hpp"
#include "platform/files/AppStorage.hpp"
#include "platform/files/BundleFiles.hpp"
#include "platform/runtime/IAppRuntime.hpp"
#include "platform/trace/Trace.hpp"
#include "platform/url/SdlUrlOpener.hpp"

namespace quintavo::platform {

namespace {

// A failed open is traced and replaced by the silent back end, so the result is not null.
std::shared_ptr<IAudio> openAudio() {
    std::string error;
    if (auto audio = SdlMixerAudio::create(error)) return audio;
    // The game runs on without sound: every sound then fails to load and is left out.
    Trace::write("No sound: the audio device cannot be opened (" + error + ")");
    return std::make_shared<SilentAudio>();
}

}  // namespace

PlatformServices DesktopServices::make(IAppRuntime& runtime, std::shared_ptr<BundleFiles> bundle,
                                       const std::filesystem::path& storageRoot, std::shared_ptr<IAudio> audio) {
    PlatformServices services;
    // A borrowed pointer: the runtime must outlive the returned services and whatever they are
    // moved into.
    services.runtime = &runtime;
    services.gpu = std::make_shared<GpuContext>(&runtime.renderer());
    services.bundle = std::move(bundle);
    services.appStorage = std::make_shared<AppStorage>(storageRoot, runtime.zeroDelayQueue());
    // The conditional evaluates one branch only, so passing a back end keeps the real audio device
    // untouched, which suits runs without sound hardware.
    services.audio = audio ? std::move(audio) : openAudio();
    services.urlOpener = std::make_shared<SdlUrlOpener>();
    services.banners = std::make_shared<UnavailableBannerExtension>();
    services.analytics = std::make_shared<UnavailableAnalyticsExtension>();
    services.social = std::make_shared<UnavailableSocialExtension>();
    services.globalClock = std::make_shared<AnimationClock>();
    services.operatingSystemName = runtime.operatingSystemName();
    return services;
}

}  // namespace quintavo::platform
