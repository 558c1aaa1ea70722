#include "platform/image/PngCodec.hpp"

#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <csetjmp>

#include <stdexcept>
#include <string_view>

#include "platform/files/FileIo.hpp"

namespace quintavo::platform {

// Measured with bench_png on a 2048 x 2048 atlas of the menus: a quarter quicker than libpng's fast
// setting (level 3, no filters) for files 5 % larger, which read back as quickly.
const PngCodec::Compression PngCodec::ATLAS_COMPRESSION{1, Z_DEFAULT_STRATEGY, PNG_FILTER_NONE};

namespace {

[[noreturn]] void onError(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void onWarning(png_structp, png_const_charp) {}

void appendBytes(png_structp png, png_bytep data, png_size_t length) {
    auto* bytes = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
    bytes->insert(bytes->end(), data, data + length);
}

// libpng reports errors by longjmp, so nothing here has a destructor: the caller owns the buffers.
bool writePng(int width, const std::vector<png_const_bytep>& rows, const PngCodec::Compression& compression,
              std::vector<uint8_t>& bytes) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, onError, onWarning);
    if (png == nullptr) return false;
    png_infop info = png_create_info_struct(png);
    if (info == nullptr || setjmp(png_jmpbuf(png)) != 0) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, &bytes, appendBytes, nullptr);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(rows.size()), 8,
                 PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_compression_level(png, compression.level);
    png_set_compression_strategy(png, compression.strategy);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, compression.filters);
    png_write_info(png, info);
    png_write_rows(png, const_cast<png_bytepp>(rows.data()), static_cast<png_uint_32>(rows.size()));
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return true;
}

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
    const auto limit = static_cast<png_uint_32>(std::clamp(maxSide, 0, MAX_SIDE));
    if (image.width > limit || image.height > limit) {
        png_image_free(&image);
        throw std::runtime_error("PNG too large: " + std::to_string(image.width) + "x" + std::to_string(image.height) +
                                 " exceeds " + std::to_string(limit) + " a side");
    }
    image.format = PNG_FORMAT_RGBA;
    Bitmap bitmap(static_cast<int>(image.width), static_cast<int>(image.height));
    if (!png_image_finish_read(&image, nullptr, bitmap.data(), bitmap.pitch(), nullptr)) {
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
        throw std::runtime_error(std::string(e.what()) + " (" + path + ")");
    }
}

std::vector<uint8_t> PngCodec::encode(const Bitmap& bitmap, const Compression& compression) {
    if (bitmap.empty()) throw std::runtime_error("Cannot encode an empty bitmap as PNG");
    std::vector<png_const_bytep> rows(static_cast<size_t>(bitmap.height()));
    for (int y = 0; y < bitmap.height(); ++y) rows[static_cast<size_t>(y)] = bitmap.data() + y * bitmap.pitch();
    std::vector<uint8_t> bytes;
    bytes.reserve(static_cast<size_t>(bitmap.pitch()) * static_cast<size_t>(bitmap.height()) / 4);
    if (!writePng(bitmap.width(), rows, compression, bytes)) throw std::runtime_error("Cannot encode PNG");
    return bytes;
}

void PngCodec::write(const Bitmap& bitmap, const std::string& path) {
    const std::vector<uint8_t> bytes = encode(bitmap);
    const std::string_view content(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (!FileIo::writeAtomically(path, content)) throw std::runtime_error("Cannot write PNG file " + path);
}

}  // namespace quintavo::platform
