/*
 * Builds small display trees on a scene's stage, renders them and judges the result by pixels read
 * back or by the number of draw calls that render returns. Pixels are read only after a render,
 * since changes to the tree show up there. The batching cases share one test body and differ in a
 * callback that fills the stage. The large drawings work the same way, but their callback also
 * returns a function telling which texel each stage pixel should show, and the whole picture is
 * compared with it.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <tuple>

#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Mesh.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/QuadBatch.hpp"
#include "platform/display/TextureAtlas.hpp"
#include "platform/display/DisplayScene.hpp"

namespace quintavo::platform::test {
namespace {

// Colours here are 0xRRGGBB with opacity set apart through setAlpha, while solidTexture and Bitmap
// take 0xAARRGGBB.
std::shared_ptr<Quad> quadAt(float x, float y, float w, float h, uint32_t color) {
    auto quad = Quad::create(w, h, color);
    quad->setPosition(x, y);
    return quad;
}

TEST(RenderTest, AlphaMultipliesDownTheTreeOverStraightAlphaTextures) {
    DisplayScene scene(16, 4);
    auto outer = DisplayObjectContainer::create();
    outer->setAlpha(0.5f);
    auto inner = quadAt(0, 0, 4, 4, 0xFFFFFF);
    inner->setAlpha(0.5f);
    outer->addChild(inner);
    scene.stage->addChild(outer);
    // A texture pixel of alpha 128 blends as straight alpha: half red over blue.
    scene.stage->addChild(quadAt(8, 0, 4, 4, 0x0000FF));
    auto halfRed = Image::create(scene.solidTexture(4, 4, 0x80FF0000));
    halfRed->setPosition(8, 0);
    scene.stage->addChild(halfRed);
    scene.render();
    // White at 0.5 x 0.5 = 0.25 over the black stage gives 255 / 4, about 0x40. In the second
    // sample red keeps 128 / 255 (0x80) and the blue below keeps the other 127 / 255 (0x7F).
    EXPECT_TRUE(colorNear(scene.rgb(1, 1), 0x404040));
    EXPECT_TRUE(colorNear(scene.rgb(9, 1), 0x80007F));
}

TEST(RenderTest, TintAndCornerColoursModulateWhatIsDrawn) {
    DisplayScene scene(24, 8);
    auto image = Image::create(scene.solidTexture(8, 8, 0xFF808080));
    image->setColor(0x00FF00);  // grey tinted green
    scene.stage->addChild(image);
    auto gradient = quadAt(12, 0, 8, 8, 0xFF0000);
    // Corners run top-left, top-right, bottom-left, bottom-right, so 1 and 3 turn the right edge
    // blue and 2 fades the bottom-left.
    gradient->setVertexColor(1, 0x0000FF);
    gradient->setVertexColor(3, 0x0000FF);
    gradient->setVertexAlpha(2, 0);
    scene.stage->addChild(gradient);
    scene.render();
    EXPECT_TRUE(colorNear(scene.rgb(4, 4), 0x008000));
    // The quad spans x 12 to 20, so these are its outermost columns. Colours are interpolated
    // between the corners, hence the loose thresholds, and row 1 keeps clear of the transparent
    // corner.
    const uint32_t left = scene.rgb(12, 1), right = scene.rgb(19, 1);
    EXPECT_GT((left >> 16) & 0xFF, 0xC0u) << "red on the left";
    EXPECT_GT(right & 0xFF, 0xC0u) << "blue on the right";
    EXPECT_LT((scene.rgb(12, 7) >> 16) & 0xFF, 0x40u) << "transparent bottom-left corner";
}

TEST(RenderTest, BlendModesCombineWithWhatLiesBelow) {
    DisplayScene scene(24, 4, GpuProfile::Baseline);
    // A green ground under everything lets each mode show by what it does with green: Add keeps it
    // and sums (red gives yellow, blue gives cyan), None replaces it.
    scene.stage->addChild(quadAt(0, 0, 24, 4, 0x00FF00));
    auto added = quadAt(0, 0, 8, 4, 0xFF0000);
    added->setBlendMode(BlendMode::Add);
    auto opaque = quadAt(8, 0, 8, 4, 0xFF0000);
    // Without blending this alpha has no effect; blended normally, the sample would be a mix of
    // red and green.
    opaque->setAlpha(0.5f);
    opaque->setBlendMode(BlendMode::None);
    // A child in Auto takes its container's mode.
    auto addingGroup = DisplayObjectContainer::create();
    addingGroup->setBlendMode(BlendMode::Add);
    addingGroup->addChild(quadAt(16, 0, 8, 4, 0x0000FF));
    scene.stage->addChild(added);
    scene.stage->addChild(opaque);
    scene.stage->addChild(addingGroup);
    scene.render();
    EXPECT_TRUE(colorNear(scene.rgb(2, 2), 0xFFFF00));
    EXPECT_TRUE(colorNear(scene.rgb(10, 2), 0xFF0000)) << "drawn without blending";
    EXPECT_TRUE(colorNear(scene.rgb(18, 2), 0x00FFFF));
}

TEST(RenderTest, HiddenTransparentAndFlattenedObjectsDrawNothing) {
    DisplayScene scene(8, 8);
    auto hidden = quadAt(0, 0, 8, 8, 0xFF0000);
    hidden->setVisible(false);
    auto clear = quadAt(0, 0, 8, 8, 0xFF0000);
    clear->setAlpha(0);
    auto flat = quadAt(0, 0, 8, 8, 0xFF0000);
    flat->setScaleY(0);
    for (const auto& q : {hidden, clear, flat}) scene.stage->addChild(q);
    // All three are on the stage together, so a count of 0 proves that each was skipped, not
    // merely drawn without visible effect.
    EXPECT_EQ(scene.render(), 0);
    EXPECT_EQ(scene.rgb(4, 4), 0x000000u);
}

TEST(RenderTest, ClipRectanglesCutContainersInTheirOwnSpaceAndNest) {
    DisplayScene scene(32, 32);
    auto outer = DisplayObjectContainer::create();
    outer->setPosition(4, 4);
    outer->setScale(2);
    outer->setClipRect(Rectangle{0, 0, 8, 8});  // stage 4..20
    auto inner = DisplayObjectContainer::create();
    inner->setClipRect(Rectangle{2, 2, 100, 100});  // stage 8.. on, cut by the outer clip
    // Larger than both clips, so the clips alone decide what shows: stage 8 to 20 on both axes.
    // The samples at 8 and 19 are the first and last pixels inside, those at 7 and 20 the nearest
    // outside.
    inner->addChild(quadAt(-10, -10, 100, 100, 0xFF0000));
    outer->addChild(inner);
    scene.stage->addChild(outer);
    scene.stage->addChild(quadAt(24, 24, 4, 4, 0x00FF00));  // after the clipped ones: unclipped
    scene.render();
    EXPECT_EQ(scene.rgb(8, 8), 0xFF0000u);
    EXPECT_EQ(scene.rgb(19, 19), 0xFF0000u);
    EXPECT_EQ(scene.rgb(7, 10), 0x000000u);
    EXPECT_EQ(scene.rgb(20, 10), 0x000000u);
    EXPECT_EQ(scene.rgb(10, 20), 0x000000u);
    EXPECT_EQ(scene.rgb(25, 25), 0x00FF00u);
    scene.saveScreenshot("clip");

    outer->setClipRect(Rectangle{50, 50, 4, 4});  // inner's clip falls wholly outside it
    scene.render();
    EXPECT_EQ(scene.rgb(10, 10), 0x000000u);
}

TEST(RenderTest, MeshDrawsPlainAndTexturedTriangles) {
    DisplayScene scene(16, 8);
    auto triangle = Mesh::create();
    // The values are x, y, u, v, colour and alpha.
    triangle->addVertex({0, 0, 0, 0, 0xFF0000, 1});
    triangle->addVertex({8, 0, 0, 0, 0xFF0000, 1});
    triangle->addVertex({0, 8, 0, 0, 0xFF0000, 1});
    triangle->addTriangle(0, 1, 2);
    // Indices must name vertices already added; with three of them, 3 is the first one refused.
    EXPECT_THROW(triangle->addTriangle(0, 1, 3), std::out_of_range);

    // u and v run across the given texture: here the right half of a two-colour bitmap.
    Bitmap bitmap(4, 2, 0xFF0000FF);
    bitmap.fillRect(2, 0, 2, 2, 0xFF00FF00);
    auto source = Texture::fromBitmap(scene.context, bitmap);
    // Texture coordinates are relative to this region, so u = 0 already lies in the green half.
    // Were they relative to the source, the square's left side would come out blue.
    auto green = Texture::fromTexture(source, {2, 0, 2, 2});
    auto square = Mesh::create(green);
    for (auto [x, y] : {std::pair{8.0f, 0.0f}, {16.0f, 0.0f}, {8.0f, 8.0f}, {16.0f, 8.0f}}) {
        square->addVertex({x, y, (x - 8) / 8, y / 8, 0xFFFFFF, 1});
    }
    // The two triangles share the diagonal from vertex 1 to vertex 2 and together fill the square;
    // the samples at (9, 1) and (15, 7) fall in one each.
    square->addTriangle(0, 1, 2);
    square->addTriangle(1, 3, 2);
    scene.stage->addChild(triangle);
    scene.stage->addChild(square);
    scene.render();
    EXPECT_EQ(scene.rgb(1, 1), 0xFF0000u);
    // This pixel is inside the triangle's bounding box but beyond its slanted edge x + y = 8.
    EXPECT_EQ(scene.rgb(7, 7), 0x000000u);
    EXPECT_EQ(scene.rgb(9, 1), 0x00FF00u);
    EXPECT_EQ(scene.rgb(15, 7), 0x00FF00u);
    EXPECT_EQ(triangle->getBounds(nullptr), (Rectangle{0, 0, 8, 8}));

    // An emptied mesh costs no draw call though it stays on the stage; the one counted is the
    // square's.
    triangle->clear();
    EXPECT_EQ(scene.render(), 1);
}

TEST(RenderTest, ImageOfATrimmedRegionShowsItInsideItsFrame) {
    DisplayScene scene(16, 16);
    Bitmap bitmap(4, 4, 0);
    bitmap.fillRect(0, 0, 2, 2, 0xFFFF0000);
    auto atlasTexture = Texture::fromBitmap(scene.context, bitmap);
    // A 2 x 2 region shown at (3, 1) of an 8 x 4 frame.
    auto trimmed = Texture::fromTexture(atlasTexture, {0, 0, 2, 2}, Rectangle{-3, -1, 8, 4});
    auto image = Image::create(trimmed);
    // The size reported is the frame's, not that of the 2 x 2 region.
    EXPECT_EQ(image->width(), 8);
    EXPECT_EQ(image->height(), 4);
    image->setScale(2);  // the frame scales with the image
    scene.stage->addChild(image);
    scene.render();
    // Doubled, the region covers x 6 to 10 and y 2 to 6. These two samples are its opposite
    // corners; the three after them lie just past its left, right and bottom edges.
    EXPECT_EQ(scene.rgb(6, 2), 0xFF0000u);
    EXPECT_EQ(scene.rgb(9, 5), 0xFF0000u);
    EXPECT_EQ(scene.rgb(5, 2), 0x000000u);
    EXPECT_EQ(scene.rgb(10, 2), 0x000000u);
    EXPECT_EQ(scene.rgb(6, 6), 0x000000u);
}

// A stage to build and the draw calls it should take. The name becomes part of the test's name, so
// it may hold only letters, digits and underscores and must be unique in the suite.
struct BatchCase {
    const char* name;
    std::function<void(DisplayScene&, const TextureAtlas& first, const TextureAtlas& second)> build;
    int drawCalls;
};

class BatchingTest : public ::testing::TestWithParam<BatchCase> {};

TEST_P(BatchingTest, OneDrawCallPerRunOfTextureBlendModeAndClip) {
    DisplayScene scene(32, 32);
    auto makeAtlas = [&] {
        // Both atlases are plain white but have textures of their own, because batching depends on
        // which texture is bound, not on how it looks. Regions "a" and "b" of one atlas share its
        // texture.
        auto atlas = std::make_unique<TextureAtlas>(scene.solidTexture(8, 8, 0xFFFFFFFF));
        atlas->addRegion("a", {0, 0, 4, 4});
        atlas->addRegion("b", {4, 4, 4, 4});
        return atlas;
    };
    auto first = makeAtlas();
    auto second = makeAtlas();
    GetParam().build(scene, *first, *second);
    EXPECT_EQ(scene.render(), GetParam().drawCalls);
}

// With the default Auto the image takes its parent's blend mode, so a case that leaves it out adds
// no change of mode.
void addImage(DisplayObjectContainer& into, const TextureAtlas& atlas, const char* region,
              BlendMode blend = BlendMode::Auto) {
    auto image = Image::create(atlas.getTexture(region));
    image->setBlendMode(blend);
    into.addChild(image);
}

INSTANTIATE_TEST_SUITE_P(
    Scenes, BatchingTest,
    ::testing::Values(
        BatchCase{"regionsOfOneAtlas",
                  [](DisplayScene& s, const TextureAtlas& a, const TextureAtlas&) {
                      addImage(*s.stage, a, "a");
                      addImage(*s.stage, a, "b");
                      // A container that sets neither clip nor blend mode does not end the run.
                      auto nested = DisplayObjectContainer::create();
                      addImage(*nested, a, "a");
                      s.stage->addChild(nested);
                  },
                  1},
        BatchCase{"alternatingAtlases",
                  [](DisplayScene& s, const TextureAtlas& a, const TextureAtlas& b) {
                      addImage(*s.stage, a, "a");
                      addImage(*s.stage, b, "a");
                      // This image cannot join the first one's call: objects are drawn in tree
                      // order, and the other atlas comes between them.
                      addImage(*s.stage, a, "b");
                  },
                  3},
        BatchCase{"plainQuadsBetweenImages",
                  [](DisplayScene& s, const TextureAtlas& a, const TextureAtlas&) {
                      addImage(*s.stage, a, "a");
                      // Two untextured quads in a row form one run, and the images around them add
                      // one each: 3.
                      s.stage->addChild(Quad::create(2, 2));
                      s.stage->addChild(Quad::create(2, 2));
                      addImage(*s.stage, a, "b");
                  },
                  3},
        BatchCase{"blendModeChange",
                  [](DisplayScene& s, const TextureAtlas& a, const TextureAtlas&) {
                      addImage(*s.stage, a, "a");
                      addImage(*s.stage, a, "b", BlendMode::Add);
                      addImage(*s.stage, a, "a", BlendMode::Add);
                  },
                  2},
        BatchCase{"clippedContainer",
                  [](DisplayScene& s, const TextureAtlas& a, const TextureAtlas&) {
                      addImage(*s.stage, a, "a");
                      auto clipped = DisplayObjectContainer::create();
                      // The texture is the same throughout; entering the clip and leaving it each
                      // end a run, so three images take three calls.
                      clipped->setClipRect(Rectangle{0, 0, 8, 8});
                      addImage(*clipped, a, "b");
                      s.stage->addChild(clipped);
                      addImage(*s.stage, a, "a");
                  },
                  3},
        BatchCase{"quadBatchOfManyCopies",
                  [](DisplayScene& s, const TextureAtlas& a, const TextureAtlas&) {
                      auto batch = QuadBatch::create();
                      auto image = Image::create(a.getTexture("a"));
                      // One image serves for all copies because addQuad records its state at the
                      // time of the call. Positions go in rows of 8: copy 49 sits at (1, 6).
                      for (int i = 0; i < 50; ++i) {
                          image->setPosition(static_cast<float>(i % 8), static_cast<float>(i / 8));
                          batch->addQuad(*image);
                      }
                      s.stage->addChild(batch);
                  },
                  1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RenderTest, QuadBatchCopiesImagesAsTheyShowedWhenAdded) {
    DisplayScene scene(16, 8);
    auto red = Image::create(scene.solidTexture(2, 2, 0xFFFF0000));
    auto batch = QuadBatch::create();
    batch->setPosition(0, 2);
    red->setPosition(1, 0);
    batch->addQuad(*red);
    red->setPosition(5, 0);
    red->setAlpha(0.5f);
    batch->addQuad(*red);
    // The matrix takes the place of the image's own position (5, 0) instead of adding to it. The 2
    // x 2 image becomes 4 x 4 at x 9 to 13, which with the batch's offset of 2 is y 2 to 6;
    // combined with its own position it would start at x 19, off the stage.
    const Matrix doubled = Matrix::fromProperties(9, 0, 0, 0, 2, 2, 0);
    batch->addQuad(*red, 2, &doubled);  // through a matrix; alpha 0.5 x 2
    red->setVisible(false);
    // A hidden image adds no quad, which is why the count below stays at 3.
    batch->addQuad(*red);
    red->setPosition(0, 0);  // later changes to the image do not move its copies
    scene.stage->addChild(batch);
    scene.render();
    EXPECT_EQ(batch->numQuads(), 3u);
    EXPECT_EQ(scene.rgb(1, 2), 0xFF0000u);
    EXPECT_TRUE(colorNear(scene.rgb(5, 3), 0x800000));
    EXPECT_EQ(scene.rgb(12, 5), 0xFF0000u);
    EXPECT_EQ(scene.rgb(0, 0), 0x000000u);
    // From the first copy's corner (1, 2) to the doubled one's far corner (13, 6).
    EXPECT_EQ(batch->getBounds(nullptr), (Rectangle{1, 2, 12, 4}));
    batch->reset();
    EXPECT_EQ(batch->numQuads(), 0u);
    EXPECT_EQ(scene.render(), 0);
}

// Large drawings at device sizes, where SDL's software rasterizer overflows on large textured
// triangles. Every texel of the pictures below carries its own coordinates in its colour, so each
// drawn pixel tells which texel it shows.
uint32_t texelColor(int x, int y) {
    // Red and green hold the low 8 bits of x and y; blue holds bits 8 to 11, x in its low half and
    // y in its high half. Texel (300, 1000), or 0x12C and 0x3E8, becomes 0xFF2CE831. Coordinates
    // up to 4095 fit; larger ones would run into other bits.
    return 0xFF000000u | static_cast<uint32_t>((x & 0xFF) << 16 | (y & 0xFF) << 8 | (x >> 8) | (y >> 8) << 4);
}
Point texelOf(uint32_t rgb) {
    // Undoes texelColor: 0x2CE831 gives x = 0x2C + 0x100 = 300 and y = 0xE8 + 0x300 = 1000. The
    // alpha byte has no part in it.
    return {static_cast<float>((rgb >> 16 & 0xFF) | (rgb & 0xF) << 8),
            static_cast<float>((rgb >> 8 & 0xFF) | (rgb >> 4 & 0xF) << 8)};
}
Bitmap texelCoded(int width, int height) {
    Bitmap bitmap(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) bitmap.setPixel(x, y, texelColor(x, y));
    }
    return bitmap;
}

struct DeviceSize {
    int width;
    int height;
};

// Which texel a stage pixel should show (none: the stage colour), and how many texels off a
// drawn one may be (nearest sampling rounds the corners to whole texels).
struct ExpectedPicture {
    std::function<std::optional<Point>(int x, int y)> texelAt;
    float tolerance;
};

// The callback both fills the stage and returns what should be seen, so that the placement and the
// expectation use the same numbers.
struct LargeDrawing {
    const char* name;
    std::function<ExpectedPicture(DisplayScene&, DeviceSize)> build;
};

// GoogleTest finds these overloads by argument lookup when it prints a parameter; without them it
// would dump the bytes of the structs.
void PrintTo(const LargeDrawing& drawing, std::ostream* out) { *out << drawing.name; }
void PrintTo(const DeviceSize& size, std::ostream* out) { *out << size.width << "x" << size.height; }

class LargeDrawingTest : public ::testing::TestWithParam<std::tuple<LargeDrawing, DeviceSize>> {};

TEST_P(LargeDrawingTest, ShowsEveryTexelWhereItBelongs) {
    const auto& [drawing, size] = GetParam();
    DisplayScene scene(size.width, size.height, GpuProfile::Extended);
    // Must come before render, because build is what puts the drawing on the stage.
    const ExpectedPicture expected = drawing.build(scene, size);
    scene.render();
    scene.saveScreenshot(std::string("large-") + drawing.name + "-" + std::to_string(size.width) + "x" +
                         std::to_string(size.height));
    // One snapshot serves all comparisons; the largest size has 1440 x 2560, about 3.7 million,
    // pixels.
    const Bitmap drawn = scene.snapshot();
    int wrong = 0;
    std::string first;
    for (int y = 0; y < size.height; ++y) {
        for (int x = 0; x < size.width; ++x) {
            const uint32_t rgb = drawn.getPixel(x, y) & 0xFFFFFF;
            const std::optional<Point> texel = expected.texelAt(x, y);
            const Point shown = texelOf(rgb);
            // Each axis is held to the tolerance separately. Where no texel is expected the pixel
            // must be exactly black, so a drawing that spills over its edge is caught as well.
            const bool right = texel ? std::abs(shown.x - texel->x) <= expected.tolerance &&
                                           std::abs(shown.y - texel->y) <= expected.tolerance
                                     : rgb == 0;
            if (right) continue;
            // Only the first mismatch is described; the rest are just counted, which keeps a
            // wholly wrong picture from producing millions of messages.
            if (wrong++ == 0) {
                first = "pixel " + std::to_string(x) + "," + std::to_string(y) + " shows texel " +
                        std::to_string(int(shown.x)) + "," + std::to_string(int(shown.y)) +
                        (texel ? " instead of " + std::to_string(int(texel->x)) + "," + std::to_string(int(texel->y))
                               : std::string(" instead of nothing"));
            }
        }
    }
    EXPECT_EQ(wrong, 0) << first;
}

INSTANTIATE_TEST_SUITE_P(
    DeviceSizes, LargeDrawingTest,
    ::testing::Combine(
        ::testing::Values(
            LargeDrawing{"fullScreenTexture",
                         [](DisplayScene& s, DeviceSize size) {
                             s.stage->addChild(
                                 Image::create(Texture::fromBitmap(s.context, texelCoded(size.width, size.height))));
                             return ExpectedPicture{[](int x, int y) { return Point{float(x), float(y)}; }, 1};
                         }},
            LargeDrawing{"stretchedTexture",
                         [](DisplayScene& s, DeviceSize size) {
                             // All the sizes are even, so half the size scaled by 2 covers the
                             // stage exactly. Pixel 101 stands for texel 50.5 while a drawn one is
                             // whole, which is why the tolerance is 1.5 here.
                             auto image = Image::create(
                                 Texture::fromBitmap(s.context, texelCoded(size.width / 2, size.height / 2)));
                             image->setScale(2);
                             s.stage->addChild(image);
                             return ExpectedPicture{
                                 [](int x, int y) { return Point{float(x) / 2, float(y) / 2}; }, 1.5f};
                         }},
            // The far corner of a baseline atlas, half the screen a side, shown 1:1 in the middle.
            LargeDrawing{"largeAtlasRegion",
                         [](DisplayScene& s, DeviceSize size) {
                             constexpr int ATLAS = GpuContext::BASELINE_TEXTURE_SIZE;
                             // At 768 x 1024 this is a 384 x 512 region placed at (192, 256),
                             // leaving a border of empty stage on all sides.
                             const int w = size.width / 2, h = size.height / 2, left = size.width / 4,
                                       top = size.height / 4;
                             auto atlas = Texture::fromBitmap(s.context, texelCoded(ATLAS, ATLAS));
                             auto image = Image::create(Texture::fromTexture(
                                 atlas, {float(ATLAS - w), float(ATLAS - h), float(w), float(h)}));
                             image->setPosition(float(left), float(top));
                             s.stage->addChild(image);
                             // Captured by value: the function is called after build has returned,
                             // when these locals are gone.
                             return ExpectedPicture{[=](int x, int y) -> std::optional<Point> {
                                                        // The right and bottom limits are exclusive: at 768
                                                        // wide, pixel 575 is the last column of the region
                                                        // and 576 must already be empty.
                                                        if (x < left || x >= left + w || y < top || y >= top + h)
                                                            return std::nullopt;
                                                        return Point{float(ATLAS - w + x - left),
                                                                     float(ATLAS - h + y - top)};
                                                    },
                                                    1};
                         }}),
        ::testing::Values(DeviceSize{768, 1024}, DeviceSize{1080, 1920}, DeviceSize{1440, 2560})),
    [](const auto& info) {
        // Gives names such as fullScreenTexture_768x1024. The separator is an underscore because
        // test names may not contain the dashes used for the screenshots.
        const DeviceSize size = std::get<1>(info.param);
        return std::string(std::get<0>(info.param).name) + "_" + std::to_string(size.width) + "x" +
               std::to_string(size.height);
    });

}  // namespace
}  // namespace quintavo::platform::test
