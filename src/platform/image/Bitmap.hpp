#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/image/ZeroedAllocator.hpp"

namespace quintavo::platform {

// An RGBA image in memory: 8 bits per channel, straight (not premultiplied) alpha, rows top
// down without padding. Colours in the interface are 0xAARRGGBB.
class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int width, int height, uint32_t argb = 0);

    int width() const { return _width; }
    int height() const { return _height; }
    bool empty() const { return _width == 0 || _height == 0; }
    // Bytes R, G, B, A per pixel.
    uint8_t* data() { return _pixels.data(); }
    const uint8_t* data() const { return _pixels.data(); }
    int pitch() const { return _width * 4; }

    // Reading outside the bitmap gives 0; writing outside it does nothing.
    uint32_t getPixel(int x, int y) const;
    void setPixel(int x, int y, uint32_t argb);
    void fill(uint32_t argb);
    void fillRect(int x, int y, int width, int height, uint32_t argb);
    // Copies a rectangle of `source` to (destX, destY), pixel for pixel (no blending); the parts
    // that fall outside either bitmap are left out.
    void copyPixels(const Bitmap& source, int sourceX, int sourceY, int width, int height, int destX, int destY);

    friend bool operator==(const Bitmap&, const Bitmap&) = default;

private:
    int _width = 0;
    int _height = 0;
    std::vector<uint8_t, ZeroedAllocator<uint8_t>> _pixels;  // sized once, by the constructor
};

}  // namespace quintavo::platform
