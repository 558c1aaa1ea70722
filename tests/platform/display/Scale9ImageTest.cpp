/*
 * Draws a nine-part image at sizes above and below that of its texture and checks which part lands
 * on which pixel. The fixture paints the corners, edges and centre in different colours, so a
 * wrongly placed cut shows up as a wrong colour.
 */
#include <gtest/gtest.h>

#include "platform/display/Scale9Image.hpp"
#include "platform/display/DisplayScene.hpp"

namespace quintavo::platform::test {
namespace {

// A 6 x 6 texture cut by the grid (2, 2, 2, 2): red corners on the left, yellow on the right,
// green edges, a blue centre.
class Scale9ImageTest : public ::testing::Test {
protected:
    std::shared_ptr<Scale9Image> makeImage() {
        Bitmap bitmap(6, 6, 0xFF00FF00);
        for (int y : {0, 4}) {
            bitmap.fillRect(0, y, 2, 2, 0xFFFF0000);
            bitmap.fillRect(4, y, 2, 2, 0xFFFFFF00);
        }
        bitmap.fillRect(2, 2, 2, 2, 0xFF0000FF);
        auto image = Scale9Image::create(Texture::fromBitmap(scene.context, bitmap), {2, 2, 2, 2});
        // Without this, stretched parts could blend with neighbouring texels at their borders and
        // the exact colour checks would fail.
        image->setSmoothing(TextureSmoothing::None);
        return image;
    }

    // Declared in the fixture because makeImage needs its context to create textures; each test
    // gets a fresh scene.
    DisplayScene scene{24, 16};
};

// The corners keep their 2 pixels, so the middle stretches to 20 - 4 = 16 across and 12 - 4 = 8
// down. The cuts fall at x 2 and 18 and at y 2 and 10, and the probes stand on both sides of them.
TEST_F(Scale9ImageTest, ResizingStretchesTheMiddleAndKeepsTheCorners) {
    auto image = makeImage();
    image->setWidth(20);
    image->setHeight(12);
    EXPECT_EQ(image->width(), 20);
    EXPECT_EQ(image->scaleX(), 1) << "resized, not scaled";
    scene.stage->addChild(image);
    scene.render();
    scene.saveScreenshot("scale9");
    struct Probe {
        int x, y;
        uint32_t color;
    };
    for (const Probe& p : {Probe{0, 0, 0xFF0000}, Probe{1, 1, 0xFF0000}, Probe{2, 0, 0x00FF00}, Probe{17, 1, 0x00FF00},
                           Probe{18, 0, 0xFFFF00}, Probe{19, 11, 0xFFFF00}, Probe{0, 9, 0x00FF00}, Probe{0, 10, 0xFF0000},
                           Probe{2, 2, 0x0000FF}, Probe{17, 9, 0x0000FF}, Probe{10, 11, 0x00FF00}, Probe{20, 5, 0x000000}}) {
        EXPECT_EQ(scene.rgb(p.x, p.y), p.color) << p.x << "," << p.y;
    }
}

TEST_F(Scale9ImageTest, SmallerThanItsCornersTheCornersShrinkAndTheMiddleGoes) {
    auto image = makeImage();
    // The height is still 6, so row 3 runs through the side edges. Both its pixels are green, with
    // no blue centre left between them.
    image->setWidth(2);  // corners of 2 + 2 shrink to 1 + 1
    scene.stage->addChild(image);
    scene.render();
    EXPECT_EQ(scene.rgb(0, 0), 0xFF0000u);
    EXPECT_EQ(scene.rgb(1, 0), 0xFFFF00u);
    EXPECT_EQ(scene.rgb(0, 3), 0x00FF00u);
    EXPECT_EQ(scene.rgb(1, 3), 0x00FF00u);
    EXPECT_EQ(scene.rgb(2, 0), 0x000000u);
}

// The first grid ends at 2 + 5 = 7 in a 6 pixel texture and the second starts before it. A missing
// texture is refused with the same exception.
TEST_F(Scale9ImageTest, GridMustLieInsideTheTexture) {
    auto texture = scene.solidTexture(6, 6, 0);
    EXPECT_THROW(Scale9Image::create(texture, {2, 2, 5, 2}), std::invalid_argument);
    EXPECT_THROW(Scale9Image::create(texture, {-1, 2, 2, 2}), std::invalid_argument);
    EXPECT_THROW(Scale9Image::create(nullptr, {0, 0, 1, 1}), std::invalid_argument);
    EXPECT_EQ(Scale9Image::create(texture, {1, 1, 4, 4})->grid(), (Rectangle{1, 1, 4, 4}));
}

}  // namespace
}  // namespace quintavo::platform::test
