/*
 * Converts between PNG data and Bitmap through libpng's simplified png_image interface, with 8-bit
 * RGBA pixels both ways. decode works in two steps, header then pixels, so that the size can be
 * checked in between. read and write put file access around decode and encode.
 */
#include "platform/image/PngCodec.hpp"

#include <png.h>

#include <algorithm>
#include <stdexcept>
#include <string_view>

#include "platform/files/FileIo.hpp"

namespace quintavo::platform {

namespace {

std::runtime_error pngError(const std::string& what, const png_image& image) {
    return std::runtime_error(what + ": " + image.message);
}

}  // namespace

Bitmap PngCodec::decode(std::span<const uint8_t> bytes, int maxSide) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
        throw pngError("Cannot read PNG", image);
    }
    // A negative maxSide becomes 0 and refuses every image, where a bare cast to unsigned would
    // make it a huge limit; 10000 becomes 4096.
    const auto limit = static_cast<png_uint_32>(std::clamp(maxSide, 0, MAX_SIDE));
    if (image.width > limit || image.height > limit) {
        // The successful header read left libpng state in image, which must be released on this
        // early exit.
        png_image_free(&image);
        throw std::runtime_error("PNG too large: " + std::to_string(image.width) + "x" + std::to_string(image.height) +
                                 " exceeds " + std::to_string(limit) + " a side");
    }
    image.format = PNG_FORMAT_RGBA;
    Bitmap bitmap(static_cast<int>(image.width), static_cast<int>(image.height));
    if (!png_image_finish_read(&image, nullptr, bitmap.data(), bitmap.pitch(), nullptr)) {
        // The message lives inside image, so the error takes its copy before the release.
        const std::runtime_error error = pngError("Cannot decode PNG", image);
        png_image_free(&image);
        throw error;
    }
    return bitmap;
}

Bitmap PngCodec::read(const std::string& path, int maxSide) {
    const std::optional<std::vector<uint8_t>> bytes = FileIo::readBytes(path);
    if (!bytes) throw std::runtime_error("Cannot read PNG file " + path);
    try {
        return decode(*bytes, maxSide);
    } catch (const std::runtime_error& e) {
        // Adds the path, which decode does not know; std::bad_alloc is no runtime_error and passes
        // through unchanged.
        throw std::runtime_error(std::string(e.what()) + " (" + path + ")");
    }
}

std::vector<uint8_t> PngCodec::encode(const Bitmap& bitmap) {
    if (bitmap.empty()) throw std::runtime_error("Cannot encode an empty bitmap as PNG");
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(bitmap.width());
    image.height = static_cast<png_uint_32>(bitmap.height());
    image.format = PNG_FORMAT_RGBA;
    image.flags = PNG_IMAGE_FLAG_FAST;
    // One pass into a buffer of the largest size the encoding can take: asking libpng for the
    // size first (a null buffer) runs the whole compression twice.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::vector<uint8_t> bytes(size);
    // size goes in as the buffer's capacity and comes out as the bytes written, to which the
    // vector is then cut.
    if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, bitmap.data(), bitmap.pitch(), nullptr)) {
        throw pngError("Cannot encode PNG", image);
    }
    bytes.resize(size);
    return bytes;
}

void PngCodec::write(const Bitmap& bitmap, const std::string& path) {
    const std::vector<uint8_t> bytes = encode(bitmap);
    // A view, not a copy: bytes must stay alive until the write is done.
    const std::string_view content(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (!FileIo::writeAtomically(path, content)) throw std::runtime_error("Cannot write PNG file " + path);
}

}  // namespace quintavo::platform
