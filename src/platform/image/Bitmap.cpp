/*
 * Converts between 0xAARRGGBB colours and R, G, B, A bytes, and keeps drawing inside the bitmap's
 * edges. The constructor, setPixel and fill go through fillRect, which does the clipping and the
 * byte order for them. copyPixels moves raw bytes from one bitmap to another, so it clips but
 * converts nothing.
 */
#include "platform/image/Bitmap.hpp"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <string>

namespace quintavo::platform {

Bitmap::Bitmap(int width, int height, uint32_t argb) {
    if (width < 0 || height < 0) {
        throw std::invalid_argument("Bitmap size must not be negative: " + std::to_string(width) + "x" +
                                    std::to_string(height));
    }
    _width = width;
    _height = height;
    // Widened before multiplying, since 30000 x 30000 x 4 is 3,600,000,000 and would overflow an
    // int.
    _pixels.resize(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    if (argb != 0) fill(argb);  // new pixels are 0 already
}

uint32_t Bitmap::getPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= _width || y >= _height) return 0;
    const uint8_t* p = &_pixels[(static_cast<size_t>(y) * _width + x) * 4];
    // Bytes FF 00 00 80 come back as 0x80FF0000.
    return (uint32_t{p[3]} << 24) | (uint32_t{p[0]} << 16) | (uint32_t{p[1]} << 8) | uint32_t{p[2]};
}

void Bitmap::setPixel(int x, int y, uint32_t argb) { fillRect(x, y, 1, 1, argb); }

void Bitmap::fill(uint32_t argb) { fillRect(0, 0, _width, _height, argb); }

void Bitmap::fillRect(int x, int y, int width, int height, uint32_t argb) {
    const int left = std::max(x, 0);
    const int top = std::max(y, 0);
    // The right edge comes from the unclipped x, so a part cut off on the left shortens the fill:
    // x = -2 with width = 5 covers columns 0 to 2.
    const int right = std::min(x + width, _width);
    const int bottom = std::min(y + height, _height);
    const uint8_t rgba[4] = {static_cast<uint8_t>(argb >> 16), static_cast<uint8_t>(argb >> 8),
                             static_cast<uint8_t>(argb), static_cast<uint8_t>(argb >> 24)};
    for (int row = top; row < bottom; ++row) {
        uint8_t* p = &_pixels[(static_cast<size_t>(row) * _width + left) * 4];
        for (int col = left; col < right; ++col, p += 4) std::memcpy(p, rgba, 4);
    }
}

void Bitmap::copyPixels(const Bitmap& source, int sourceX, int sourceY, int width, int height, int destX,
                        int destY) {
    // Clip against the source, then against this bitmap, moving both corners together.
    auto clip = [&](int& from, int& to, int& length, int fromSize, int toSize) {
        // For example from = -2, to = 0, length = 5 become from = 0, to = 2, length = 3.
        if (from < 0) { to -= from; length += from; from = 0; }
        if (to < 0) { from -= to; length += to; to = 0; }
        length = std::min({length, fromSize - from, toSize - to});
    };
    clip(sourceX, destX, width, source._width, _width);
    clip(sourceY, destY, height, source._height, _height);
    // Clipping can leave a length negative, which would turn huge when cast to size_t below.
    if (width <= 0 || height <= 0) return;
    for (int row = 0; row < height; ++row) {
        const uint8_t* from = &source._pixels[(static_cast<size_t>(sourceY + row) * source._width + sourceX) * 4];
        uint8_t* to = &_pixels[(static_cast<size_t>(destY + row) * _width + destX) * 4];
        std::memmove(to, from, static_cast<size_t>(width) * 4);
    }
}

}  // namespace quintavo::platform
