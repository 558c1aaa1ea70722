#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>

#include "platform/image/Bitmap.hpp"

namespace quintavo::platform::test {
namespace {

// Copies a 2 x 2 block of distinct pixels to a cleared 4 x 4 bitmap and lists what arrived.
std::string copied(int sourceX, int sourceY, int width, int height, int destX, int destY) {
    Bitmap source(2, 2);
    source.setPixel(0, 0, 0xFF000001);
    source.setPixel(1, 0, 0xFF000002);
    source.setPixel(0, 1, 0xFF000003);
    source.setPixel(1, 1, 0xFF000004);
    Bitmap dest(4, 4, 0);
    dest.copyPixels(source, sourceX, sourceY, width, height, destX, destY);
    std::string rows;
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) rows += static_cast<char>('0' + (dest.getPixel(x, y) & 0xF));
        rows += y < 3 ? "|" : "";
    }
    return rows;
}

// Small images come from the heap and large ones (from 4 MiB) are mapped by themselves: both
// start clear, and copies and moves keep their pixels.
TEST(BitmapTest, NewImagesOfEverySizeStartClearAndCopyWhole) {
    for (const auto& [width, height] : {std::pair{1, 1}, {64, 64}, {1023, 1025}, {1024, 1024}, {2048, 2048}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        Bitmap image(width, height);
        const size_t bytes = static_cast<size_t>(image.pitch()) * static_cast<size_t>(height);
        EXPECT_TRUE(std::all_of(image.data(), image.data() + bytes, [](uint8_t byte) { return byte == 0; }));
        image.setPixel(width - 1, height - 1, 0x80112233);
        Bitmap copy = image;
        EXPECT_EQ(copy, image);
        const Bitmap moved = std::move(copy);
        EXPECT_EQ(moved.getPixel(width - 1, height - 1), 0x80112233u);
        EXPECT_EQ(Bitmap(width, height, 0xFF00FF00).getPixel(width / 2, height / 2), 0xFF00FF00u);
    }
}

TEST(BitmapTest, CopyPixelsClipsAgainstBothBitmaps) {
    EXPECT_EQ(copied(0, 0, 2, 2, 1, 1), "0000|0120|0340|0000");
    EXPECT_EQ(copied(0, 0, 2, 2, 3, 3), "0000|0000|0000|0001");   // off the far corner
    EXPECT_EQ(copied(0, 0, 2, 2, -1, -1), "4000|0000|0000|0000");  // off the near corner
    EXPECT_EQ(copied(-1, 0, 3, 1, 0, 0), "0120|0000|0000|0000");   // from before the source
    EXPECT_EQ(copied(1, 1, 5, 5, 0, 0), "4000|0000|0000|0000");    // beyond the source
    EXPECT_EQ(copied(0, 0, 0, 2, 0, 0), "0000|0000|0000|0000");
}

TEST(BitmapTest, PixelsOutsideReadAsZeroAndIgnoreWrites) {
    Bitmap bitmap(2, 2, 0xFF112233);
    bitmap.setPixel(5, 0, 0xFFFFFFFF);
    bitmap.fillRect(-3, -3, 4, 4, 0x80445566);
    EXPECT_EQ(bitmap.getPixel(0, 0), 0x80445566u);
    EXPECT_EQ(bitmap.getPixel(1, 0), 0xFF112233u);
    EXPECT_EQ(bitmap.getPixel(2, 0), 0u);
    EXPECT_EQ(bitmap.getPixel(-1, 1), 0u);
    EXPECT_THROW(Bitmap(-1, 2), std::invalid_argument);
}

}  // namespace
}  // namespace quintavo::platform::test
