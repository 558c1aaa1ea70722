// Frames of the scrolling list being thrown at 1080 x 1920, with 15 and with 1,000 rows shaped like
// the achievements screen's (a panel, a badge and three text fields of a bitmap font). One
// iteration is one whole throw, from the release until the rows stand still; the figures are per
// frame: the list's advance and the stage's geometry, i.e. the app's own work without SDL's
// rasterising. Every operator new during the frames is counted.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/BitmapFont.hpp"
#include "platform/display/GpuContext.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/TextField.hpp"
#include "platform/display/TextureAtlas.hpp"
#include "platform/ui/ScrollList.hpp"

#include "support/CountedAllocations.hpp"

namespace {

using namespace quintavo::platform;

constexpr int WIDTH = 1080;
constexpr int HEIGHT = 1920;
constexpr float ROW_HEIGHT = 190;
constexpr double FRAME = 1.0 / 60.0;
// The key that ties the rows to the font: the scene registers the font under it, the text fields
// ask for it, and the destructor unregisters it.
constexpr const char* FONT = "benchRows";

// A row like an achievement's: panel, badge, title, description and progress.
class BenchRow final : public ListItemRenderer {
public:
    // The constructor is private, which std::make_shared cannot reach, hence the plain new.
    static std::shared_ptr<BenchRow> create(const TextureAtlas& atlas) {
        return std::shared_ptr<BenchRow>(new BenchRow(atlas));
    }

private:
    explicit BenchRow(const TextureAtlas& atlas) {
        addChild(Quad::create(WIDTH, ROW_HEIGHT - 10, 0x224466));
        auto badge = Image::create(atlas.getTexture("badge"));
        badge->setPosition(20, 20);
        addChild(badge);
        // The fields start at y 20, 70 and 120 and are 50 high, so the last ends at 170, inside
        // the 180 high panel.
        for (int i = 0; i < 3; ++i) {
            auto field = TextField::create(800, 50, {}, FONT);
            field->setPosition(200, 20.0f + static_cast<float>(i) * 50);
            _fields.push_back(field);
            addChild(field);
        }
        setRowSize(WIDTH, ROW_HEIGHT);
    }
    // Texts are rebuilt only when the data flag is set; other invalidations return at once. The
    // pointer form of any_cast gives null for an empty or non-int item, and the row then keeps its
    // texts. Item 301 reads "ACHIEVEMENT 301", "SCORE 30100 POINTS IN ONE GAME" and "1/300".
    void draw(unsigned flags) override {
        if ((flags & INVALIDATION_DATA) == 0) return;
        const auto* number = std::any_cast<int>(&data());
        if (number == nullptr) return;
        _fields[0]->setText("ACHIEVEMENT " + std::to_string(*number));
        _fields[1]->setText("SCORE " + std::to_string(*number * 100) + " POINTS IN ONE GAME");
        _fields[2]->setText(std::to_string(*number % 300) + "/300");
    }

    std::vector<std::shared_ptr<TextField>> _fields;
};

// The members initialise in declaration order, and each of the first three needs the one before
// it: surface, renderer, context. Keep that order.
struct ListScene {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, WIDTH, HEIGHT, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    std::shared_ptr<GpuContext> context = std::make_shared<GpuContext>(renderer);
    std::shared_ptr<Stage> stage = Stage::create(WIDTH, HEIGHT);
    std::unique_ptr<TextureAtlas> atlas;
    std::shared_ptr<ScrollList> list;

    explicit ListScene(int numRows) {
        atlas = std::make_unique<TextureAtlas>(Texture::fromBitmap(context, Bitmap(512, 512, 0xFFAA8844)));
        atlas->addRegion("badge", {0, 0, 150, 150});
        atlas->addRegion("metal-scrollbar-thumb", {200, 0, 9, 30});
        atlas->addRegion("metal-scrollbar-track", {220, 0, 9, 30});
        atlas->addRegion("metal-list-background", {240, 0, 48, 48});
        auto font = BitmapFont::create(atlas->texture(), FONT, 40);
        // Printable ASCII in a grid of 16 columns, with cells of 20 x 40 starting at y 200, below
        // the regions above. 'A' (65) is cell 33, so column 1 and row 2, at x 20, y 280. The last
        // character, 126, ends at y 438, still inside the 512 pixel sheet. The casts back to int
        // keep the remainder and the division whole.
        for (uint32_t c = 32; c < 127; ++c) {
            const auto cell = static_cast<float>(c - 32);
            font->addChar(c, {static_cast<float>(static_cast<int>(cell) % 16) * 20, 200 + static_cast<float>(static_cast<int>(cell) / 16) * 40, 18, 38}, 0, 0, 22);
        }
        TextField::registerBitmapFont(font);
        list = ScrollList::create(WIDTH, HEIGHT - 400, ScrollListSkin::fromAtlas(atlas.get(), 3.375f / 3));
        list->setPosition(0, 300);
        list->setGap(-ROW_HEIGHT / 25);
        // The factory captures this and reads the atlas through it, so the scene must stay where
        // it is and the atlas must outlive the list's use of the factory.
        list->setRowFactory([this] { return BenchRow::create(*atlas); });
        std::vector<std::any> items;
        // The items must be exactly int, the type the row's any_cast asks for.
        for (int i = 0; i < numRows; ++i) items.emplace_back(i);
        list->setDataProvider(std::move(items));
        stage->addChild(list);
    }
    // Releases users before what they use: stage and list, font, atlas, context, then the renderer
    // and the surface it draws on. Left to the implicit member destruction, the shared objects
    // would go only after this body had destroyed the renderer. Unregistering the font lets the
    // next scene register the same name.
    ~ListScene() {
        stage.reset();
        list.reset();
        TextField::unregisterBitmapFont(FONT);
        atlas.reset();
        context.reset();
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }

    // A quick swipe of 600 pixels in three frames, up the list or back down.
    void swipe(bool up) {
        // Both swipes stay inside the list, which spans y 300 to 1820: up runs from 1400 to 800,
        // down from 600 to 1200.
        const float from = up ? 1400.0f : 600.0f;
        const float dy = up ? -600.0f : 600.0f;
        stage->handlePointer({PointerPhase::Began, 500, from});
        for (int i = 1; i <= 3; ++i) {
            // A frame passes before each move of 200 pixels, so the swipe covers 600 pixels in
            // 0.05 s instead of jumping in no time.
            list->advanceTime(FRAME);
            stage->handlePointer({PointerPhase::Moved, 500, from + dy * static_cast<float>(i) / 3});
        }
        stage->handlePointer({PointerPhase::Ended, 500, from + dy});
    }
    // Advances first, so that the geometry is built from this frame's positions.
    void frame() {
        list->advanceTime(FRAME);
        stage->buildGeometry();
    }
};

void BM_ThrowList(benchmark::State& state) {
    ListScene scene(static_cast<int>(state.range(0)));
    // Grow the render buffers on a first throw.
    scene.swipe(true);
    while (scene.list->motion().isMoving()) scene.frame();
    long frames = 0;
    long allocated = 0;
    // The warm-up throw went up, so the first measured one goes down. Alternating from there
    // brings the list back instead of pushing it on towards one end.
    bool up = false;
    for (auto _ : state) {
        scene.swipe(up);
        up = !up;
        // Read after the swipe, so allocations made by the pointer handling are not counted,
        // although the swipe's time is part of the iteration.
        const long before = allocations.load();
        while (scene.list->motion().isMoving()) {
            scene.frame();
            ++frames;
        }
        allocated += allocations.load() - before;
    }
    state.counters["frames"] = static_cast<double>(frames);
    // Rate and invert together give elapsed time divided by frames: 300 frames in 0.6 s show as 2
    // ms.
    state.counters["frame_time"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["allocs_per_frame"] = static_cast<double>(allocated) / static_cast<double>(frames > 0 ? frames : 1);
    state.counters["rows_shown"] = static_cast<double>(scene.list->endShownRow() - scene.list->firstShownRow());
    // A single allocation turns the run into an error, even where the average per frame would
    // round to nothing.
    if (allocated != 0) state.SkipWithError("a frame allocated memory");
}
BENCHMARK(BM_ThrowList)->Arg(15)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
