/*
 * Covers the texture item as a packing input and as an exported picture: its order by area, the
 * search for repeated names, the drawing of a bitmap into its frame, and the empty state after
 * destroy. All bitmaps come from solid(), so one colour tells copied pixels from frame padding.
 */
#include "engine/gpu/utils/gpu_converter/exporter/pack/TextureItem.hpp"

#include <gtest/gtest.h>

#include <memory>

namespace quintavo {
namespace {

// Alpha 1 makes the fill opaque: 0xFF0000 reads back as 0xFFFF0000, with alpha in the top byte.
std::unique_ptr<platform::ArtBitmap> solid(int w, int h, uint32_t rgb) {
    auto bitmap = std::make_unique<platform::ArtBitmap>(w, h);
    bitmap->fill(rgb, 1);
    return bitmap;
}

TEST(TextureItem, SortsLargestAreaFirst) {
    TextureItem big(solid(10, 10, 0), "big");
    TextureItem wide(solid(25, 4, 0), "wide");
    TextureItem small(solid(3, 3, 0), "small");
    EXPECT_EQ(TextureItem::sizeSort(big, small), -1);
    EXPECT_EQ(TextureItem::sizeSort(small, big), 1);
    EXPECT_EQ(TextureItem::sizeSort(big, wide), 0);  // 100 pixels each
}

// Names are compared by text across different items, and a third "a" adds no second entry.
TEST(TextureItem, ReportsEachRepeatedNameOnce) {
    TextureItem a(solid(1, 1, 0), "a"), b(solid(1, 1, 0), "b"), a2(solid(1, 1, 0), "a"), c(solid(1, 1, 0), "c"),
        a3(solid(1, 1, 0), "a"), c2(solid(1, 1, 0), "c");
    TextureItem* items[] = {&a, &b, &a2, &c, &a3, &c2};
    EXPECT_EQ(TextureItem::getDuplicateNames(items), (std::vector<std::string>{"a", "c"}));
    TextureItem* unique[] = {&a, &b, &c};
    EXPECT_TRUE(TextureItem::getDuplicateNames(unique).empty());
}

TEST(TextureItem, ExportGraphicPlacesTheBitmapInsideItsFrame) {
    TextureItem plain(solid(4, 3, 0xFF0000), "plain");
    auto copy = plain.exportGraphic();
    ASSERT_EQ(copy->width(), 4);
    EXPECT_EQ(copy->pixel(3, 2), 0xFFFF0000u);

    // Frame (-2, -1, 8, 6): the region sits 2 across and 1 down inside a transparent white frame.
    TextureItem framed(solid(4, 3, 0x00FF00), "framed", -2, -1, 8, 6);
    auto out = framed.exportGraphic();
    ASSERT_EQ(out->width(), 8);
    ASSERT_EQ(out->height(), 6);
    // The negated frame offset is the region's origin, so 4 x 3 pixels cover x 2 to 5 and y 1 to
    // 3. The probes hit its first and last pixel and the neighbours just left, right and below.
    EXPECT_EQ(out->pixel(1, 1), 0x00FFFFFFu);  // transparent white
    EXPECT_EQ(out->pixel(2, 1), 0xFF00FF00u);
    EXPECT_EQ(out->pixel(5, 3), 0xFF00FF00u);
    EXPECT_EQ(out->pixel(6, 3), 0x00FFFFFFu);
    EXPECT_EQ(out->pixel(2, 4), 0x00FFFFFFu);
}

TEST(TextureItem, DestroyReleasesTheBitmapAndClearsItsState) {
    TextureItem item(solid(5, 6, 0), "name", -1, -2, 7, 8);
    // Gives the placement a value first, so that its clearing can be seen.
    item.setPositioningRect({3, 4, 7, 8});
    EXPECT_EQ(item.rect(), (PackRect{0, 0, 5, 6}));
    EXPECT_EQ(item.frameRect(), (PackRect{-1, -2, 7, 8}));
    item.destroy();
    EXPECT_EQ(item.graphic(), nullptr);
    EXPECT_EQ(item.textureName(), "");
    EXPECT_EQ(item.rect(), (PackRect{}));
    EXPECT_EQ(item.frameRect(), (PackRect{}));
    EXPECT_EQ(item.positioningRect(), (PackRect{}));
    EXPECT_EQ(item.exportGraphic(), nullptr);
}

}  // namespace
}  // namespace quintavo
