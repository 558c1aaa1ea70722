#include "platform/art/ArtBitmap.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

#include "platform/image/PngCodec.hpp"

namespace quintavo::platform {
namespace {

TEST(ArtBitmap, KeepsTheColourOfTransparentFills) {
    ArtBitmap bitmap(3, 2);
    EXPECT_EQ(bitmap.pixel(0, 0), 0x00000000u);
    // Multiplying white by an alpha of 0 leaves nothing of it, so the fill colour has to survive
    // in some other way for the pixel to read 0x00FFFFFF.
    bitmap.fill(0xFFFFFF, 0);
    EXPECT_EQ(bitmap.pixel(2, 1), 0x00FFFFFFu);
    const Bitmap straight = bitmap.toBitmap();
    ASSERT_EQ(straight.width(), 3);
    ASSERT_EQ(straight.height(), 2);
    EXPECT_EQ(straight, Bitmap(3, 2, 0x00FFFFFF));
}

// A new bitmap is clear, and its clear pixels read back in the colour it was made with, as after
// fill(colour, 0): a texture cut from it shows that colour at its transparent edges.
TEST(ArtBitmap, ANewBitmapReadsClearInTheColourItIsMadeWith) {
    const struct {
        const char* what;
        uint32_t colour;
        uint32_t straight;
    } cases[] = {
        {"black", 0x000000, 0x00000000},
        {"white", 0xFFFFFF, 0x00FFFFFF},
        {"a colour", 0x3366CC, 0x003366CC},
        {"a colour with a top byte, which is no alpha", 0xFF3366CC, 0x003366CC},
    };
    for (const auto& c : cases) {
        ArtBitmap bitmap(3, 2, c.colour);
        EXPECT_EQ(bitmap.transparentColor(), c.straight) << c.what;
        EXPECT_EQ(bitmap.pixel(2, 1), c.straight) << c.what;
        EXPECT_EQ(bitmap.toBitmap(), Bitmap(3, 2, c.straight)) << c.what;
        EXPECT_EQ(bitmap.clone()->pixel(0, 0), c.straight) << c.what;
    }
}

// A picture of 4 MiB and more lives in memory mapped for it alone; it behaves as a small one.
TEST(ArtBitmap, ALargeBitmapStartsClearAndDrawsAsASmallOne) {
    ArtBitmap large(1100, 1000, 0xFFFFFF);
    EXPECT_FALSE(large.isOpaque());
    EXPECT_EQ(large.pixelPremultiplied(1099, 999), 0u);
    EXPECT_EQ(large.pixel(550, 500), 0x00FFFFFFu);
    large.fill(0x336699, 1);
    EXPECT_TRUE(large.isOpaque());
    const std::unique_ptr<ArtBitmap> copy = large.clone();
    EXPECT_EQ(copy->pixel(1099, 999), 0xFF336699u);
    EXPECT_EQ(copy->toBitmap(), large.toBitmap());
}

TEST(ArtBitmap, ConvertsHalfTransparentPixelsToStraightColour) {
    ArtBitmap bitmap(1, 1);
    bitmap.fill(0x3366CC, 0.5);
    const Bitmap straight = bitmap.toBitmap();
    const uint8_t* rgba = straight.data();
    // Half alpha is 127.5 of 255 and has to be rounded, and dividing the colour back out rounds
    // again, hence the tolerance of one.
    EXPECT_NEAR(rgba[0], 0x33, 1);
    EXPECT_NEAR(rgba[1], 0x66, 1);
    EXPECT_NEAR(rgba[2], 0xCC, 1);
    EXPECT_NEAR(rgba[3], 128, 1);
}

TEST(ArtBitmap, APngFileHoldsTheSamePictureAsTheStraightBitmap) {
    ArtBitmap bitmap(4, 2);
    bitmap.fill(0xFFFFFF, 0);
    ArtBitmap red(2, 2);
    red.fill(0xFF0000, 0.5);
    // The red square covers columns 1 and 2, so the file has to keep both half-transparent red and
    // fully transparent white.
    bitmap.copyPixels(red, 0, 0, 2, 2, 1, 0);
    const std::string path = (std::filesystem::temp_directory_path() / "art-bitmap-test.png").string();
    ASSERT_TRUE(bitmap.writePng(path));
    EXPECT_EQ(PngCodec::read(path), bitmap.toBitmap());
    std::filesystem::remove(path);
    EXPECT_FALSE(bitmap.writePng("/nonexistent-folder/x.png"));
}

TEST(ArtBitmap, CopyPixelsReplacesAndClipsAtBothBitmaps) {
    ArtBitmap source(4, 4);
    source.fill(0xFF0000, 1);
    ArtBitmap target(6, 6);
    target.fill(0x00FF00, 1);
    // From source column and row 1 a size of 10 shrinks to 3. Columns 4..6 are then cut to 4..5
    // and rows -1..1 to 0..1.
    target.copyPixels(source, 1, 1, 10, 10, 4, -1);  // runs past the source and past two target edges
    EXPECT_EQ(target.pixel(4, 0), 0xFFFF0000u);
    EXPECT_EQ(target.pixel(5, 1), 0xFFFF0000u);
    EXPECT_EQ(target.pixel(4, 2), 0xFF00FF00u);  // source rows 1..3 land at -1..1
    EXPECT_EQ(target.pixel(3, 0), 0xFF00FF00u);

    ArtBitmap clear(2, 2);
    target.copyPixels(clear, 0, 0, 2, 2, 0, 0);  // a copy, not a blend
    EXPECT_EQ(target.pixelPremultiplied(0, 0), 0u);
    EXPECT_EQ(target.pixel(1, 1), 0x00000000u);
}

// How an atlas is filled: each picture converted straight into its place, clipped at the edges.
TEST(ArtBitmap, ConvertsIntoItsPlaceInALargerBitmapAndClipsAtItsEdges) {
    ArtBitmap picture(3, 2);
    picture.fill(0x3366CC, 0.5);
    const uint32_t converted = picture.pixel(0, 0);
    Bitmap atlas(4, 3, 0xFF00FF00);
    picture.copyStraightInto(atlas, 2, 2);  // only the top-left 2 x 1 pixels land inside
    EXPECT_EQ(atlas.getPixel(2, 2), converted);
    EXPECT_EQ(atlas.getPixel(3, 2), converted);
    EXPECT_EQ(atlas.getPixel(1, 2), 0xFF00FF00u);
    EXPECT_EQ(atlas.getPixel(3, 1), 0xFF00FF00u);

    picture.copyStraightInto(atlas, -2, -1);  // the bottom-right pixel lands at the corner
    EXPECT_EQ(atlas.getPixel(0, 0), converted);
    EXPECT_EQ(atlas.getPixel(1, 0), 0xFF00FF00u);
    picture.copyStraightInto(atlas, 4, 0);  // wholly outside: nothing changes
    EXPECT_EQ(atlas.getPixel(3, 0), 0xFF00FF00u);
}

TEST(ArtBitmap, RefusesSidesBeyondTheLargestTexture) {
    // Too large a side throws, while zero and negative sides are raised to 1.
    EXPECT_THROW(ArtBitmap(ArtBitmap::MAX_SIDE + 1, 1), std::invalid_argument);
    ArtBitmap tiny(0, -3);
    EXPECT_EQ(tiny.width(), 1);
    EXPECT_EQ(tiny.height(), 1);
}

}  // namespace
}  // namespace quintavo::platform
