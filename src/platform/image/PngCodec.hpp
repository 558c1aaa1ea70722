#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/image/Bitmap.hpp"

namespace quintavo::platform {

// PNG reading and writing over libpng. Failures throw std::runtime_error with libpng's reason.
class PngCodec final {
public:
    PngCodec() = delete;

    // No device takes a texture larger than this a side, so no image is read larger; it keeps a
    // decoded image within 64 MiB.
    static constexpr int MAX_SIDE = 4096;

    // Any PNG colour type and depth comes out as straight-alpha RGBA8. An image wider or higher
    // than `maxSide` (at most MAX_SIDE; the device's texture size) is refused from its header,
    // before any memory is taken for its pixels.
    static Bitmap decode(std::span<const uint8_t> bytes, int maxSide = MAX_SIDE);
    static Bitmap read(const std::string& path, int maxSide = MAX_SIDE);
    // Encodes with fast compression: speed matters more than size for generated atlases.
    static std::vector<uint8_t> encode(const Bitmap& bitmap);
    // Written atomically (FileIo), so a failed write never leaves a truncated image.
    static void write(const Bitmap& bitmap, const std::string& path);
};

}  // namespace quintavo::platform
