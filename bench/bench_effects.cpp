// One frame of the play's effects at 1080 x 1920 (scale 3.375): a marble's tail following a shot,
// a dying burst and a radius discharge of eight bolts, each advanced by a frame, and the display
// geometry of the screen they draw on built (SDL's rasteriser is not timed). The effects are
// started again every half second, so every frame has all three running; those restarts (one per
// shot in the game) are neither timed nor counted. Reports the median and 99th percentile in
// milliseconds and the allocations per frame.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

#include "game/menus/view/types/level1/animations/AnimationRadius.hpp"
#include "game/menus/view/types/level1/animations/MissileDyingAnimation.hpp"
#include "game/menus/view/types/level1/animations/MissileTailAnimation.hpp"
#include "game/level1/PlayFakes.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/GpuContext.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/Texture.hpp"
#include "platform/files/FileIo.hpp"
#include "platform/particles/ParticleConfigReader.hpp"
#include "platform/particles/ParticleSystem.hpp"
#include "support/play/FakeSoundManagerMenus.hpp"
#include "support/play/SoftDot.hpp"
#include "utils/random/RandomSource.hpp"

#include "support/CountedAllocations.hpp"

namespace quintavo {
namespace {

constexpr double FRAME = 1.0 / 60;
constexpr int WIDTH = 1080;
constexpr int HEIGHT = 1920;
// The stage is sized in real pixels, so the effects take this factor through FixedScale and
// AnimationRadius::init.
constexpr double SCALE = WIDTH / 320.0;
constexpr int FRAMES = 20000;
constexpr int RESTART_EVERY = 30;

double percentile(std::vector<double> samples, double fraction) {
    std::sort(samples.begin(), samples.end());
    return samples[static_cast<size_t>(fraction * static_cast<double>(samples.size() - 1))];
}

// A file that can't be read reaches the parser as empty text. The system draws its random numbers
// from the global source, so the seed set by the benchmark governs it.
std::shared_ptr<platform::ParticleSystem> shippedSystem(const char* name, const std::shared_ptr<platform::Texture>& dot) {
    const auto text = platform::FileIo::readText(std::string(QUINTAVO_ASSETS_DIR) + "/particle/" + name + ".pex");
    const auto config = platform::ParticleConfigReader::readText(text.value_or(""), name);
    return platform::ParticleSystem::create(config, dot, [] { return RandomSource::global().next(); });
}

void BM_EffectsFrameAt1080x1920(benchmark::State& state) {
    // A fixed seed, set before any effect exists, makes the random draws repeat from run to run.
    RandomSource::global().seed(7);
    // The surface can be tiny because nothing is rendered to it; the renderer is needed only for
    // the GPU context and the dot texture.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    std::vector<double> frameMs;
    frameMs.reserve(FRAMES + 8);
    long counted = 0;
    {
        const auto gpu = std::make_shared<platform::GpuContext>(renderer, platform::GpuProfile::Baseline);
        const auto dot = platform::Texture::fromBitmap(gpu, test::softDot(32));
        const auto stage = platform::Stage::create(WIDTH, HEIGHT);
        const auto screen = platform::DisplayObjectContainer::create();
        stage->addChild(screen);
        const auto sound = std::make_shared<test::FakeSoundManagerMenus>();
        const auto scale = std::make_shared<test::FixedScale>(SCALE);
        MissileTailAnimation tail(scale);
        MissileDyingAnimation dying(scale);
        AnimationRadius radius(sound, [] { return RandomSource::global().next(); });
        tail.init(screen, shippedSystem("particleMissileTail", dot));
        dying.init(screen, shippedSystem("particleMissileDying", dot));
        pugi::xml_document tuning;
        auto element = tuning.append_child("radius");
        // The element is a handle into the tuning document, which must stay alive while the
        // element is used.
        element.append_attribute("delay") = 0.05;
        element.append_attribute("duration") = 0.1;
        radius.init(screen, SCALE, element);
        const auto shot = platform::Quad::create(60, 60);
        screen->addChild(shot);
        std::vector<platform::Point> targets;
        // Spreads the bolts' ends from x 200 to 830, with y cycling through 500, 540 and 580.
        for (int i = 0; i < 8; ++i) targets.push_back({200.0 + 90 * i, 500.0 + 40 * (i % 3)});

        const auto restart = [&] {
            shot->setPosition(540, 1700);
            tail.startWith(shot, 0xEE0004);
            dying.startWith(shot, 0x4BB800);
            radius.start({540, 900}, targets);
        };
        // The shot moves before the effects advance, and the geometry is built last so that it
        // covers their new state. At 25 pixels a frame, 30 frames take the shot from 1700 to 950
        // before a restart puts it back.
        const auto frame = [&] {
            shot->setY(shot->y() - 25);
            tail.advanceTime(FRAME);
            dying.advanceTime(FRAME);
            radius.advanceTime(FRAME);
            stage->buildGeometry();
        };
        // These 120 frames include four restarts, so buffers that grow on a restart have also
        // grown before counting begins.
        for (int i = 0; i < 4 * RESTART_EVERY; ++i) {  // grows every buffer to its size
            if (i % RESTART_EVERY == 0) restart();
            frame();
        }
        int index = 0;
        for (auto _ : state) {
            if (index++ % RESTART_EVERY == 0) {
                state.PauseTiming();
                restart();
                state.ResumeTiming();
            }
            // The counter is read outside the timed span, and the sample is stored after the count
            // is taken, so neither the bookkeeping nor a restart is charged to the frame.
            const long before = allocations.load();
            const auto start = std::chrono::steady_clock::now();
            frame();
            const auto end = std::chrono::steady_clock::now();
            counted += allocations.load() - before;
            frameMs.push_back(std::chrono::duration<double, std::milli>(end - start).count());
        }
        // Read after the last frame, index 19,999, which is the 20th since the restart at 19,980.
        state.counters["tail_particles"] = static_cast<double>(tail.particles()->numParticles());
        state.counters["burst_particles"] = static_cast<double>(dying.particles()->numParticles());
        state.counters["bolts"] = static_cast<double>(radius.activeBolts().size());
    }
    // The block has closed by now, so its stage, effects, texture and context are released before
    // the renderer they were made with.
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    state.counters["median_ms"] = percentile(frameMs, 0.5);
    state.counters["p99_ms"] = percentile(frameMs, 0.99);
    state.counters["allocs_per_frame"] = static_cast<double>(counted) / static_cast<double>(frameMs.size());
    // Tests the raw total, since a single allocation in 20,000 frames would show as only 0.00005
    // per frame.
    if (counted != 0) state.SkipWithError("an effects frame allocated memory");
}
// The fixed iteration count keeps the percentiles and the final particle counts comparable between
// runs, and fits the space reserved for the samples.
BENCHMARK(BM_EffectsFrameAt1080x1920)->Unit(benchmark::kMicrosecond)->Iterations(FRAMES);

}  // namespace
}  // namespace quintavo
