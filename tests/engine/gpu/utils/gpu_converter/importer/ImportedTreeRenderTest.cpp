#include <gtest/gtest.h>

#include "ImportFixture.hpp"
#include "engine/gpu/utils/gpu_converter/importer/views/animation/ImporterAnimationView.hpp"

namespace quintavo {
namespace {

class ImportedTreeRenderTest : public test::ImportFixture {};

// The whole module drawn by the software renderer. Set QUINTAVO_SCREENSHOT_DIR to keep the
// pictures.
TEST_F(ImportedTreeRenderTest, TheImportedModuleDrawsWhereTheDocumentPlacesIt) {
    for (const char* name : {"hud", "dots", "stars"}) {
        const auto view = buildRoot(name);
        ASSERT_NE(view, nullptr) << name;
        scene.stage->addChild(view);
    }
    scene.render();
    scene.saveScreenshot("imported_module");
    struct Probe {
        int x, y;
        uint32_t rgb;
        const char* what;
    };
    const Probe frameZero[] = {
        // hud at (4, 2): "play" at (10, 20) about its pivot (4, 3), 8 x 6, unscaled.
        {10, 19, 0xFF0000, "play, top left"},
        {17, 24, 0xFF0000, "play, bottom right"},
        {18, 21, 0x000000, "right of play"},
        // "bubbles" at (30, 20) about (2, 2): frame 0, 4 x 4.
        {32, 20, 0x00FF00, "bubbles, frame 0"},
        // "score": "AB" in red, centred in 40 x 10 at (6, 32): the pen moves 9, so from x 21.5.
        {22, 32, 0xFF0000, "the A of the score"},
        {20, 32, 0x000000, "left of the score"},
        {22, 31, 0x000000, "above the score: aligned to the top"},
        // "dots" at (0, 50), scaled by 2: dots of 2 x 2 at (0, 0), (4, 0) and (8, 1).
        {1, 51, 0xFFFFFF, "first dot"},
        {5, 51, 0x000000, "between the dots"},
        {9, 51, 0xFFFFFF, "second dot"},
        {17, 53, 0xFFFFFF, "third dot, one lower"},
        {17, 51, 0x000000, "above the third dot"},
        // "stars" at (40, 40), frame 0: the star about its pivot (2, 2) at (0, 0), the moon at (10, 0).
        {38, 38, 0xFF00FF, "star"},
        {51, 41, 0x00FFFF, "moon"},
    };
    for (const Probe& p : frameZero)
        EXPECT_TRUE(platform::test::colorNear(scene.rgb(p.x, p.y), p.rgb)) << p.what;

    // Two frames on: the star is hidden by its record and the moon has moved to (20, 4).
    const auto stars = std::dynamic_pointer_cast<ImporterAnimationView>(scene.stage->getChildByName("stars"));
    ASSERT_NE(stars, nullptr);
    stars->advanceTime(0.05);
    stars->advanceTime(0.04);
    scene.render();
    scene.saveScreenshot("imported_module_frame2");
    const Probe frameTwo[] = {
        {38, 38, 0x000000, "hidden star"},
        {51, 41, 0x000000, "where the moon was"},
        {61, 45, 0x00FFFF, "moon"},
    };
    for (const Probe& p : frameTwo)
        EXPECT_TRUE(platform::test::colorNear(scene.rgb(p.x, p.y), p.rgb)) << p.what;
}

}  // namespace
}  // namespace quintavo
