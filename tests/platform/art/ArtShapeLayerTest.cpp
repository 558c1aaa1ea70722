#include "platform/art/ArtShapeLayer.hpp"

#include <gtest/gtest.h>

#include "ArtFixtures.hpp"

namespace quintavo::platform::test {
namespace {

TEST(ArtShapeLayer, EraseCutsAHoleIntoTheLayerOnly) {
    ArtBitmap picture(40, 40);
    picture.fill(0x0000FF, 1);  // what the bitmap held before: the erase must not reach it
    ArtShapeLayer layer;
    layer.drawRect(0, 0, 40, 30, 0x000000, 0.5);
    layer.drawCircle(20, 15, 8, 0xFFFFFF, 1, ArtShapeLayer::Blend::Erase);
    layer.drawRect(30, 30, 10, 10, 0xFF0000, 1);  // drawn after the erase: untouched by it
    layer.drawInto(picture);
    keepPicture(picture, "shape-layer");
    EXPECT_EQ(picture.pixel(20, 15), 0xFF0000FFu);  // the hole shows the blue beneath
    EXPECT_EQ(picture.pixel(35, 35), 0xFFFF0000u);
    const uint32_t overlay = picture.pixel(2, 2);  // half black over blue
    EXPECT_EQ(alphaOf(overlay), 255u);
    EXPECT_NEAR(overlay & 0xFF, 128, 1);
    EXPECT_EQ(picture.pixel(2, 35), 0xFF0000FFu);
}

TEST(ArtShapeLayer, AnEmptyOrTransparentLayerChangesNothing) {
    ArtBitmap picture(10, 10);
    picture.fill(0xFFFFFF, 0);
    ArtShapeLayer layer;
    layer.drawInto(picture);
    layer.drawCircle(5, 5, 3, 0xFFFFFF, 1, ArtShapeLayer::Blend::Erase);
    layer.drawInto(picture);
    EXPECT_EQ(picture.pixel(5, 5), 0x00FFFFFFu);
}

}  // namespace
}  // namespace quintavo::platform::test
