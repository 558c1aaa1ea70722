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
    // How an image is compressed: a zlib level and strategy, and the PNG row filters libpng may
    // choose from (PNG_FILTER_NONE, PNG_FILTER_SUB, ... or PNG_ALL_FILTERS).
    struct Compression {
        int level;
        int strategy;
        int filters;
    };
    // What encode uses: the quickest to write of the settings measured on the game's atlases
    // (bench_png), whose files stay about as small as libpng's fast setting makes them.
    static const Compression ATLAS_COMPRESSION;

    static std::vector<uint8_t> encode(const Bitmap& bitmap, const Compression& compression = ATLAS_COMPRESSION);
    // Written atomically (FileIo), so a failed write never leaves a truncated image.
    static void write(const Bitmap& bitmap, const std::string& path);
};

}  // namespace quintavo::platform
