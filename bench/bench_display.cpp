// Frame costs of the display tree: 2,000 images from one atlas, drawn with SDL's software
// renderer into an off-screen surface. Reports the draw calls per frame and checks that a frame
// allocates nothing once the tree is built (every operator new is counted).
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "platform/display/GpuContext.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/QuadBatch.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/TextField.hpp"
#include "platform/display/TextureAtlas.hpp"

#include "support/CountedAllocations.hpp"

namespace {

using namespace quintavo::platform;

constexpr int NUM_IMAGES = 2000;
constexpr int REGION_SIZE = 32;
constexpr int REGIONS_PER_SIDE = 10;  // 100 regions in a 320 x 320 atlas

// A portrait screen with 2,000 images of one atlas, turned, scaled and faded a little.
struct Scene {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 480, 800, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    std::shared_ptr<GpuContext> context = std::make_shared<GpuContext>(renderer);
    std::shared_ptr<Stage> stage = Stage::create(480, 800);
    std::unique_ptr<TextureAtlas> atlas;
    std::vector<std::shared_ptr<Image>> images;

    Scene() {
        Bitmap bitmap(REGION_SIZE * REGIONS_PER_SIDE, REGION_SIZE * REGIONS_PER_SIDE, 0xFF336699);
        atlas = std::make_unique<TextureAtlas>(Texture::fromBitmap(context, bitmap));
        for (int i = 0; i < REGIONS_PER_SIDE * REGIONS_PER_SIDE; ++i) {
            const float x = static_cast<float>((i % REGIONS_PER_SIDE) * REGION_SIZE);
            const float y = static_cast<float>((i / REGIONS_PER_SIDE) * REGION_SIZE);
            atlas->addRegion("region" + std::to_string(i), {x, y, REGION_SIZE, REGION_SIZE});
        }
        for (int i = 0; i < NUM_IMAGES; ++i) {
            auto image = Image::create(atlas->getTexture("region" + std::to_string(i % 100)));
            image->setPosition(static_cast<float>((i * 37) % 480), static_cast<float>((i * 91) % 800));
            image->setPivotX(16);
            image->setPivotY(16);
            image->setRotation(static_cast<float>(i % 7) * 0.3f);
            image->setScale(0.5f + static_cast<float>(i % 5) * 0.1f);
            image->setAlpha(0.5f + static_cast<float>(i % 2) * 0.5f);
            images.push_back(image);
        }
    }
    ~Scene() {
        stage.reset();
        images.clear();
        atlas.reset();
        context.reset();
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    void addImagesToStage() {
        for (const auto& image : images) stage->addChild(image);
    }
};

// Runs `frame` `warmUp` times to grow every buffer, then times it and counts what it allocates.
template <typename Frame>
void timeFrames(benchmark::State& state, Frame&& frame, size_t warmUp = 1) {
    for (size_t i = 0; i < warmUp; ++i) frame();
    const long before = allocations.load();
    for (auto _ : state) frame();
    const long allocated = allocations.load() - before;
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(allocated) / static_cast<double>(state.iterations()));
    if (allocated != 0) state.SkipWithError("a frame allocated memory");
}

void BM_BuildGeometry(benchmark::State& state) {
    Scene scene;
    scene.addImagesToStage();
    timeFrames(state, [&] { scene.stage->buildGeometry(); });
    state.counters["runs"] = static_cast<double>(scene.stage->renderSupport().numRuns());
    state.counters["vertices"] = static_cast<double>(scene.stage->renderSupport().numVertices());
}
BENCHMARK(BM_BuildGeometry)->Unit(benchmark::kMicrosecond);

// Images alternating between two atlases in runs of range(0) images: one draw call per run.
void BM_BuildGeometryTwoAtlases(benchmark::State& state) {
    Scene scene;
    Scene other;  // a second atlas texture, on a renderer of its own: only the geometry is built
    const auto runLength = static_cast<size_t>(state.range(0));
    for (size_t i = 0; i < scene.images.size(); ++i) {
        if ((i / runLength) % 2 == 1) scene.images[i]->setTexture(other.images[i]->texture());
    }
    scene.addImagesToStage();
    timeFrames(state, [&] { scene.stage->buildGeometry(); });
    state.counters["runs"] = static_cast<double>(scene.stage->renderSupport().numRuns());
}
BENCHMARK(BM_BuildGeometryTwoAtlases)->Arg(1000)->Arg(100)->Arg(1)->Unit(benchmark::kMicrosecond);

// The whole frame on the software renderer: the submit's cost is SDL's rasterising.
void BM_RenderFrameSoftware(benchmark::State& state) {
    Scene scene;
    scene.addImagesToStage();
    int drawCalls = 0;
    timeFrames(state, [&] {
        drawCalls = scene.stage->render(scene.renderer);
        SDL_RenderFlush(scene.renderer);
    });
    state.counters["draw_calls"] = drawCalls;
}
BENCHMARK(BM_RenderFrameSoftware)->Unit(benchmark::kMillisecond);

// A batch emptied and refilled with every image each frame (as the play draws its marbles).
void BM_QuadBatchRefill(benchmark::State& state) {
    Scene scene;
    auto batch = QuadBatch::create();
    scene.stage->addChild(batch);
    timeFrames(state, [&] {
        batch->reset();
        for (const auto& image : scene.images) batch->addQuad(*image);
        scene.stage->buildGeometry();
    });
    state.counters["runs"] = static_cast<double>(scene.stage->renderSupport().numRuns());
}
BENCHMARK(BM_QuadBatchRefill)->Unit(benchmark::kMicrosecond);

// A score counter: a text field whose text changes every frame, laid out again and drawn.
void BM_TextFieldCounting(benchmark::State& state) {
    Scene scene;
    auto digits = BitmapFont::create(scene.atlas->texture(), "digits", 20, 20);
    for (int digit = 0; digit < 10; ++digit) {
        const float x = static_cast<float>(digit * REGION_SIZE);
        digits->addChar(static_cast<uint32_t>('0' + digit), {x, 0, 14, 20}, 0, 0, 12);
    }
    digits->addChar('.', {0, 32, 4, 20}, 0, 0, 6);
    TextField::registerBitmapFont(digits);
    auto field = TextField::create(200, 30, "0", "digits");
    scene.stage->addChild(field);
    std::vector<std::string> scores;
    for (int score = 0; score < 1000; ++score) scores.push_back(std::to_string(score * 997 % 100000));
    size_t next = 0;
    timeFrames(state, [&] {
        field->setText(scores[next++ % scores.size()]);
        scene.stage->buildGeometry();
    }, scores.size());
    TextField::unregisterBitmapFont("digits");
}
BENCHMARK(BM_TextFieldCounting)->Unit(benchmark::kMicrosecond);

}  // namespace
