/*
 * Checks what RasterizeMovieFilesCommand asks of the rasterizer for several screen sizes and GPU
 * profiles. The preparation fixture wires the real services, then a recording rasterizer takes the
 * place of the mapped one, so LOAD_MOVIE_FILES runs the chain up to the request and no further.
 * The recorded call is compared field by field with the expected container, scales and texture
 * limit.
 */
#include "core/commands/RasterizeMovieFilesCommand.hpp"

#include <gtest/gtest.h>

#include "core/service/rasterizer/PreparationFixture.hpp"

namespace quintavo::test {
namespace {

// Keeps what it is asked to rasterize.
struct RecordingRasterizer final : IRasterizer {
    void rasterize(Containers list, std::vector<std::string> names, double scaleX, double scaleY,
                   int maxTextureSize) override {
        calls.push_back({std::move(list), std::move(names), scaleX, scaleY, maxTextureSize});
    }
    void destroy() override {}

    struct Call {
        // An entry may be null: when no symbol fits the layout, the request is still made with one
        // empty entry in the list.
        Containers list;
        std::vector<std::string> names;
        double scaleX, scaleY;
        int maxTextureSize;
    };
    std::vector<Call> calls;
};

TEST(RasterizeMovieFilesCommandTest,
     MakesTheModuleSymbolOfTheLayoutAndAsksForTheDevicesScalesAndTextureSize) {
    struct Case {
        int width, height;
        platform::GpuProfile profile;
        const char* lastChild;  // of the container made, or none when no symbol fits
        double scaleX, scaleY;
        int maxTextureSize;
    };
    // The scales are the screen size over the layout size, worked out per axis. For 640x960 on a
    // 320x480 layout both are 2. For 480x800 on a 320x534 layout they are 480 / 320 = 1.5 and 800
    // / 534, about 1.498, so the two may differ. The texture limit follows the profile, 2048 for
    // Baseline and 4096 for Extended.
    const std::vector<Case> cases = {
        {320, 480, platform::GpuProfile::Baseline, "_export_panel", 1, 1, 2048},
        {640, 960, platform::GpuProfile::Extended, "_export_panel", 2, 2, 4096},
        {320, 427, platform::GpuProfile::Baseline, "_export_thing_sprite", 1, 1, 2048},
        {480, 800, platform::GpuProfile::Baseline, nullptr, 1.5, 800.0 / 534, 2048},  // no menus320x534
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        Preparation run(c.width, c.height);
        run.putMovieFile("raster/applet.svg");
        run.wire(c.profile);
        const auto rasterizer = std::make_shared<RecordingRasterizer>();
        // The wired rasterizer is unmapped before the recording one is mapped, and both happen
        // before the dispatch so that the command picks up the replacement.
        run.injector.unmap<IRasterizer>();
        run.injector.mapValue<IRasterizer>(rasterizer);

        run.bus->dispatchEvent(GlobalEvent::createEventWith(GlobalEvent::LOAD_MOVIE_FILES));
        // The recorder is read after the fixture has finished its pending work, not right after
        // the dispatch.
        run.finish();

        ASSERT_EQ(rasterizer->calls.size(), 1u);
        const auto& call = rasterizer->calls[0];
        EXPECT_EQ(call.names, std::vector<std::string>{"menus"});
        ASSERT_EQ(call.list.size(), 1u);
        if (c.lastChild) {
            ASSERT_TRUE(call.list[0]);
            // The last child tells which module symbol was made, since the layouts in the table
            // end in differently named children.
            EXPECT_EQ(call.list[0]->getChildAt(call.list[0]->numChildren() - 1)->name(), c.lastChild);
        } else {
            EXPECT_FALSE(call.list[0]);
        }
        EXPECT_DOUBLE_EQ(call.scaleX, c.scaleX);
        EXPECT_DOUBLE_EQ(call.scaleY, c.scaleY);
        EXPECT_EQ(call.maxTextureSize, c.maxTextureSize);
    }
}

}  // namespace
}  // namespace quintavo::test
