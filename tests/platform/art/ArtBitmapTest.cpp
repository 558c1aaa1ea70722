#include "platform/art/ArtBitmap.hpp"

#include <gtest/gtest.h>

#include <stdexcept>

namespace quintavo::platform {
namespace {

TEST(ArtBitmap, KeepsTheColourOfTransparentFills) {
    ArtBitmap bitmap(3, 2);
    EXPECT_EQ(bitmap.pixel(0, 0), 0x00000000u);
    bitmap.fill(0xFFFFFF, 0);
    EXPECT_EQ(bitmap.pixel(2, 1), 0x00FFFFFFu);
    const std::vector<uint8_t> rgba = bitmap.toStraightRGBA();
    ASSERT_EQ(rgba.size(), 24u);
    EXPECT_EQ((std::vector<uint8_t>(rgba.begin(), rgba.begin() + 4)), (std::vector<uint8_t>{255, 255, 255, 0}));
}

TEST(ArtBitmap, ConvertsHalfTransparentPixelsToStraightColour) {
    ArtBitmap bitmap(1, 1);
    bitmap.fill(0x3366CC, 0.5);
    const std::vector<uint8_t> rgba = bitmap.toStraightRGBA();
    EXPECT_NEAR(rgba[0], 0x33, 1);
    EXPECT_NEAR(rgba[1], 0x66, 1);
    EXPECT_NEAR(rgba[2], 0xCC, 1);
    EXPECT_NEAR(rgba[3], 128, 1);
}

TEST(ArtBitmap, CopyPixelsReplacesAndClipsAtBothBitmaps) {
    ArtBitmap source(4, 4);
    source.fill(0xFF0000, 1);
    ArtBitmap target(6, 6);
    target.fill(0x00FF00, 1);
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

TEST(ArtBitmap, RefusesSidesBeyondTheLargestTexture) {
    EXPECT_THROW(ArtBitmap(ArtBitmap::MAX_SIDE + 1, 1), std::invalid_argument);
    ArtBitmap tiny(0, -3);
    EXPECT_EQ(tiny.width(), 1);
    EXPECT_EQ(tiny.height(), 1);
}

}  // namespace
}  // namespace quintavo::platform
