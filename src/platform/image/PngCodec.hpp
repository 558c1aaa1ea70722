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

    // Any PNG colour type and depth comes out as straight-alpha RGBA8.
    static Bitmap decode(std::span<const uint8_t> bytes);
    static Bitmap read(const std::string& path);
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
