// One turn of the main loop of the whole app, headless: events, zero-delay tasks, the frame (the
// frame clock's subscribers and the global animation clock) and the render on SDL's software
// renderer. The app stands on a screen-like tree of 600 atlas images that a frame-clock subscriber
// moves every frame, with a drawing on the native layer. Counts every operator new to check that a
// turn allocates nothing once the tree is built.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "Quintavo.hpp"
#include "core/engine/Engine.hpp"
#include "engine/gpu/utils/beacon/BeaconGPU.hpp"
#include "platform/PlatformServices.hpp"
#include "platform/animation/AnimationClock.hpp"
#include "platform/art/ArtDocument.hpp"
#include "platform/audio/SilentAudio.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/GpuContext.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/TextureAtlas.hpp"
#include "platform/extensions/unavailable/UnavailableAnalyticsExtension.hpp"
#include "platform/extensions/unavailable/UnavailableBannerExtension.hpp"
#include "platform/extensions/unavailable/UnavailableSocialExtension.hpp"
#include "platform/files/AppStorage.hpp"
#include "platform/files/BundleFiles.hpp"
#include "platform/native/NativeLayer.hpp"
#include "platform/native/NativeView.hpp"
#include "platform/renderer/GpuRenderer.hpp"
#include "platform/runtime/HeadlessRuntime.hpp"
#include "platform/trace/Trace.hpp"
#include "platform/url/SdlUrlOpener.hpp"

#include "support/CountedAllocations.hpp"

namespace {

using namespace quintavo;
using namespace quintavo::platform;

constexpr double FRAME = 1.0 / 60.0;
constexpr int NUM_IMAGES = 600;

// The app on the headless runtime with the desktop's unavailable extensions and silent sound.
struct HeadlessApp {
    std::filesystem::path storageFolder = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "quintavo-bench-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        return std::filesystem::path(pattern);
    }();
    HeadlessRuntime runtime{480, 800};
    std::shared_ptr<Quintavo> app;

    HeadlessApp() {
        Trace::redirect([](const std::string&) {});
        PlatformServices services;
        services.runtime = &runtime;
        services.gpu = std::make_shared<GpuContext>(&runtime.renderer());
        services.bundle = std::make_shared<BundleFiles>(std::filesystem::temp_directory_path());
        services.appStorage = std::make_shared<AppStorage>(storageFolder, runtime.zeroDelayQueue());
        services.audio = std::make_shared<SilentAudio>();
        services.urlOpener = std::make_shared<SdlUrlOpener>();
        services.banners = std::make_shared<UnavailableBannerExtension>();
        services.analytics = std::make_shared<UnavailableAnalyticsExtension>();
        services.social = std::make_shared<UnavailableSocialExtension>();
        services.globalClock = std::make_shared<AnimationClock>();
        services.operatingSystemName = runtime.operatingSystemName();
        app = Quintavo::create(std::move(services));
        runtime.setClient(app.get());
        runtime.step(FRAME);  // the context is ready, the renderer and Engine start
        runtime.step(FRAME);  // the preloader's removal
    }
    ~HeadlessApp() {
        runtime.setClient(nullptr);
        app.reset();
        std::error_code ignored;
        std::filesystem::remove_all(storageFolder, ignored);
        Trace::redirect(nullptr);
    }
};

// A screen: a container of images from one atlas, each moved a little every frame by a subscriber
// of the frame clock, as the screens' animations do; and a drawing on the native layer.
struct Screen {
    std::unique_ptr<TextureAtlas> atlas;
    std::shared_ptr<DisplayObjectContainer> holder = DisplayObjectContainer::create();
    std::vector<std::shared_ptr<Image>> images;
    ListenerId tick = 0;
    double time = 0;

    explicit Screen(HeadlessApp& headless) {
        const auto& gpu = headless.app->services().gpu;
        atlas = std::make_unique<TextureAtlas>(Texture::fromBitmap(gpu, Bitmap(320, 320, 0xFF336699)));
        for (int i = 0; i < 100; ++i) {
            atlas->addRegion("region" + std::to_string(i),
                             {static_cast<float>((i % 10) * 32), static_cast<float>((i / 10) * 32), 32, 32});
        }
        for (int i = 0; i < NUM_IMAGES; ++i) {
            auto image = Image::create(atlas->getTexture("region" + std::to_string(i % 100)));
            image->setPosition(static_cast<float>((i * 37) % 480), static_cast<float>((i * 91) % 800));
            image->setPivotX(16);
            image->setPivotY(16);
            holder->addChild(image);
            images.push_back(image);
        }
        headless.app->engine()->addChild(holder);
        tick = BeaconGPU::getInstance()->registerTick([this](double passed) {
            time += passed;
            for (size_t i = 0; i < images.size(); ++i) {
                images[i]->setRotation(static_cast<float>(time + static_cast<double>(i) * 0.01));
            }
        });

        const auto document = ArtDocument::loadString(
            R"(<svg xmlns="http://www.w3.org/2000/svg" width="480" height="800"><defs>
                 <g id="panel"><rect x="40" y="700" width="400" height="60" rx="12" fill="#203040"/></g>
               </defs></svg>)",
            "panel.svg");
        headless.app->nativeLayer().addChild(std::make_shared<NativeView>(document->createSymbol("panel"), "panel"));
    }
};

// Runs `turn` a few times to grow every buffer, then times it and counts what it allocates.
template <typename Turn>
void timeTurns(benchmark::State& state, Turn&& turn) {
    for (int i = 0; i < 3; ++i) turn();
    const long before = allocations.load();
    for (auto _ : state) turn();
    const long allocated = allocations.load() - before;
    state.counters["allocs_per_turn"] =
        benchmark::Counter(static_cast<double>(allocated) / static_cast<double>(state.iterations()));
    if (allocated != 0) state.SkipWithError("a turn allocated memory");
}

void BM_MainLoopTurn(benchmark::State& state) {
    HeadlessApp headless;
    Screen screen(headless);
    timeTurns(state, [&] {
        headless.runtime.step(FRAME);
        SDL_RenderFlush(&headless.runtime.renderer());
    });
}
BENCHMARK(BM_MainLoopTurn)->Unit(benchmark::kMillisecond);

// The same turn without the software rasteriser's share: the app's own work per frame.
void BM_MainLoopFrameWithoutRaster(benchmark::State& state) {
    HeadlessApp headless;
    Screen screen(headless);
    timeTurns(state, [&] {
        headless.app->onFrame(FRAME);
        headless.app->renderer()->stage()->buildGeometry();
    });
}
BENCHMARK(BM_MainLoopFrameWithoutRaster)->Unit(benchmark::kMicrosecond);

}  // namespace
