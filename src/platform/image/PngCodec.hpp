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
    // Encodes with fast compression: speed matters more than size for generated atlases.
    static std::vector<uint8_t> encode(const Bitmap& bitmap);
    // Written atomically (FileIo), so a failed write never leaves a truncated image.
    static void write(const Bitmap& bitmap, const std::string& path);
};

}  // namespace quintavo::platform
