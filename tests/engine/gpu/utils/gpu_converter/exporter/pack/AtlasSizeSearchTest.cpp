/*
 * Runs the atlas size search on blank bitmaps and checks what it leaves behind: the returned
 * count, the packer's final size and the rectangle written into each placed item. Items owns the
 * bitmaps and lends raw pointers, so it must outlive the search and the checks that read places
 * back. Each search gets the same padding as its packer.
 */
#include "engine/gpu/utils/gpu_converter/exporter/pack/AtlasSizeSearch.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace quintavo {
namespace {

// Items of the given sizes; the list owns them, `pointers` is what the search takes.
struct Items {
    // Every item has its own heap allocation, so the raw pointers stay valid while `owned`
    // reallocates. Index i means the same item in `sizes`, `owned` and `pointers`.
    explicit Items(const std::vector<std::pair<int, int>>& sizes) {
        for (auto [w, h] : sizes) {
            owned.push_back(std::make_unique<TextureItem>(std::make_unique<platform::ArtBitmap>(w, h),
                                                          "t" + std::to_string(owned.size())));
            pointers.push_back(owned.back().get());
        }
    }
    std::vector<std::unique_ptr<TextureItem>> owned;
    std::vector<TextureItem*> pointers;
};

// expectedPlaces follows the order of `sizes` and must not be longer, because its index is used on
// the item pointers.
struct SearchCase {
    const char* what;
    std::vector<std::pair<int, int>> sizes;
    int padding;
    int maxTextureSize;
    int expectedCount;
    int expectedWidth;
    int expectedHeight;
    std::vector<PackRect> expectedPlaces;  // checked when not empty
};

// Padding after the last item may cross the edge: two 62-wide items start at 2 and 66, and 66 + 62
// = 128 just fits, while 2 + 127 = 129 forces a width of 256.
TEST(AtlasSizeSearch, FindsTheSmallestPowerOfTwoAtlasAndPlacesEveryItem) {
    const SearchCase cases[] = {
        {"empty list", {}, 2, 2048, 0, 128, 64, {}},
        {"one item with padding", {{100, 40}}, 2, 2048, 1, 128, 64, {{2, 2, 102, 42}}},
        {"too wide for 128 with padding", {{127, 10}}, 2, 2048, 1, 256, 128, {{2, 2, 129, 12}}},
        {"two side by side, the second touching the right edge",
         {{62, 62}, {62, 62}}, 2, 2048, 2, 128, 64, {{2, 2, 64, 64}, {66, 2, 64, 64}}},
        {"taller than 64 goes to 64 x 128 before 128 x 128", {{30, 100}}, 2, 2048, 1, 64, 128, {{2, 2, 32, 102}}},
        {"needs both sides grown", {{100, 100}}, 2, 2048, 1, 128, 128, {}},
        {"wider than the maximum less the padding", {{2047, 10}}, 2, 2048, 0, 2048, 2048, {}},
        {"the larger maximum goes on to 4096 x 2048", {{3000, 10}}, 2, 4096, 1, 4096, 2048, {}},
        {"then to 4096 x 4096", {{3000, 3000}}, 2, 4096, 1, 4096, 4096, {}},
        {"a maximum below 2048 still searches up to 2048", {{1500, 10}}, 0, 1024, 1, 2048, 1024, {}},
    };
    for (const SearchCase& c : cases) {
        Items items(c.sizes);
        RectanglePacker packer(64, 64, c.padding);
        const int count = AtlasSizeSearch::tryToPack(packer, items.pointers, c.padding, c.maxTextureSize);
        EXPECT_EQ(count, c.expectedCount) << c.what;
        EXPECT_EQ(packer.width(), c.expectedWidth) << c.what;
        EXPECT_EQ(packer.height(), c.expectedHeight) << c.what;
        for (size_t i = 0; i < c.expectedPlaces.size(); ++i) {
            EXPECT_EQ(items.pointers[i]->positioningRect(), c.expectedPlaces[i]) << c.what << " item " << i;
        }
    }
}

// Counting stops at the first item that does not fit: two 1500-wide squares cannot share 2048 x
// 2048, and the 10 x 10 item behind them is not counted although it would fit beside the first.
TEST(AtlasSizeSearch, CountsTheFrontItemsThatFitTheLargestAtlasWhenNoSizeHoldsAll) {
    Items items({{1500, 1500}, {1500, 1500}, {10, 10}});
    RectanglePacker packer(64, 64, 2);
    EXPECT_EQ(AtlasSizeSearch::tryToPack(packer, items.pointers, 2), 1);
    EXPECT_EQ(packer.width(), 2048);
    EXPECT_EQ(packer.height(), 2048);
}

TEST(AtlasSizeSearch, ItemsLieApartByThePaddingInsideTheAtlas) {
    std::vector<std::pair<int, int>> sizes;
    for (int i = 0; i < 60; ++i) sizes.push_back({5 + (i * 7) % 23, 4 + (i * 11) % 19});
    Items items(sizes);
    const int p = 3;
    RectanglePacker packer(64, 64, p);
    ASSERT_EQ(AtlasSizeSearch::tryToPack(packer, items.pointers, p), 60);
    for (size_t i = 0; i < sizes.size(); ++i) {
        const PackRect& a = items.pointers[i]->positioningRect();
        // The stored rectangle includes padding on its right and bottom, so rectangles that do not
        // overlap leave at least p pixels between bitmaps.
        EXPECT_EQ(a.width, sizes[i].first + p);
        EXPECT_EQ(a.height, sizes[i].second + p);
        EXPECT_GE(a.x, p);
        EXPECT_GE(a.y, p);
        EXPECT_LE(a.x + sizes[i].first, packer.width());
        EXPECT_LE(a.y + sizes[i].second, packer.height());
        for (size_t j = 0; j < i; ++j) {
            const PackRect& b = items.pointers[j]->positioningRect();
            const bool apart = a.right() <= b.x || b.right() <= a.x || a.bottom() <= b.y || b.bottom() <= a.y;
            EXPECT_TRUE(apart) << "items " << j << " and " << i << " overlap";
        }
    }
}

// Exact powers keep their exponent and one pixel more moves up: 1024 gives 10, 1025 gives 11.
TEST(AtlasSizeSearch, PowerOfTwoExponentStartsAtTen) {
    const std::pair<int, int> cases[] = {{0, 10}, {1024, 10}, {1025, 11}, {2048, 11}, {4096, 12}, {4097, 13}};
    for (auto [size, exponent] : cases) EXPECT_EQ(AtlasSizeSearch::getPowerOfTwo(size), exponent) << size;
}

}  // namespace
}  // namespace quintavo
