/*
 * Holds a picture as a cairo ARGB32 surface, whose pixels are premultiplied by alpha, and converts
 * it to straight RGBA when it is read out or written as PNG. Filling goes through cairo, while
 * copying and reading touch the pixel memory directly, between a flush and, after writes, a dirty
 * mark. Premultiplying loses the colour of fully transparent pixels, so one colour is remembered
 * for the whole picture and given back for them.
 */
#include "platform/art/ArtBitmap.hpp"

#include <cairo.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <memory>
#include <stdexcept>

#include "platform/image/PngCodec.hpp"
#include "platform/image/ZeroedAllocator.hpp"

namespace quintavo::platform {

namespace {

// Sides of zero or less become 1, so a surface has at least one pixel; too large a side throws
// before memory is requested.
int clampSide(int side) {
    if (side > ArtBitmap::MAX_SIDE) throw std::invalid_argument("ArtBitmap: side too large");
    return std::max(side, 1);
}

// Every straight channel value by alpha and premultiplied value, worked out once: converting a
// picture then takes no division per pixel.
class UnpremultiplyTable {
public:
    UnpremultiplyTable() {
        for (uint32_t alpha = 1; alpha < 256; ++alpha) {
            for (uint32_t channel = 0; channel < 256; ++channel) {
                // Adding alpha / 2 rounds to nearest: channel 64 at alpha 128 gives (16320 + 64) /
                // 128 = 128. The cap covers a channel above its alpha, which valid premultiplied
                // data does not contain: 200 at alpha 100 would give 510.
                _values[alpha][channel] = static_cast<uint8_t>(std::min<uint32_t>(255, (channel * 255 + alpha / 2) / alpha));
            }
        }
    }
    uint32_t operator()(uint32_t channel, uint32_t alpha) const { return _values[alpha][channel]; }

private:
    uint8_t _values[256][256] = {};
};

const UnpremultiplyTable unpremultiply;

// Takes and returns 0xAARRGGBB. At alpha 0 the colour cannot be recovered, so the remembered one
// is used; at 255 both forms are equal and the lookup is skipped.
uint32_t straight(uint32_t p, uint32_t transparentColor) {
    const uint32_t a = p >> 24;
    if (a == 0) return transparentColor;
    if (a == 255) return p;
    return (a << 24) | (unpremultiply((p >> 16) & 0xFF, a) << 16) | (unpremultiply((p >> 8) & 0xFF, a) << 8) |
           unpremultiply(p & 0xFF, a);
}

// 0xAARRGGBB as the word whose bytes in memory are R, G, B, A.
uint32_t toRgbaBytes(uint32_t argb) {
    // On a little-endian machine 0xFF112233 becomes 0xFF332211, which lies in memory as 11 22 33
    // FF.
    const uint32_t r = (argb >> 16) & 0xFF, g = (argb >> 8) & 0xFF, b = argb & 0xFF, a = argb >> 24;
    if constexpr (std::endian::native == std::endian::little) return r | (g << 8) | (b << 16) | (a << 24);
    return (r << 24) | (g << 16) | (b << 8) | a;
}

struct SurfaceMemory {
    void* pixels;
    size_t bytes;
};

// Cairo identifies user data by the address of its key, so the content of this object does not
// matter.
const cairo_user_data_key_t SURFACE_MEMORY{};

void releaseSurfaceMemory(void* data) {
    auto* memory = static_cast<SurfaceMemory*>(data);
    releaseZeroed(memory->pixels, memory->bytes);
    delete memory;
}

// An image surface over memory the system zeroed (see allocateZeroed): a large picture costs no
// clearing pass and few page faults. The memory goes with the surface's last reference.
cairo_surface_t* createClearSurface(int width, int height) {
    // Cairo returns -1 for a width it cannot represent, which is turned into an exception before
    // the size is computed.
    const int stride = cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, width);
    if (stride <= 0) throw std::bad_alloc();
    auto memory = std::make_unique<SurfaceMemory>();
    // Both factors are widened first, so the product is not computed in int.
    memory->bytes = static_cast<size_t>(stride) * static_cast<size_t>(height);
    memory->pixels = allocateZeroed(memory->bytes);
    cairo_surface_t* surface = cairo_image_surface_create_for_data(static_cast<unsigned char*>(memory->pixels),
                                                                   CAIRO_FORMAT_ARGB32, width, height, stride);
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS ||
        cairo_surface_set_user_data(surface, &SURFACE_MEMORY, memory.get(), releaseSurfaceMemory) !=
            CAIRO_STATUS_SUCCESS) {
        // The release callback is not attached on this path, so destroying the surface leaves the
        // pixels alone and they are freed here by hand, after the surface that points at them.
        cairo_surface_destroy(surface);
        releaseZeroed(memory->pixels, memory->bytes);
        throw std::bad_alloc();
    }
    memory.release();  // the surface owns it now
    return surface;
}

}  // namespace

// The mask keeps the top byte of the transparent colour at zero, so straight can return it
// directly as a pixel of alpha 0.
ArtBitmap::ArtBitmap(int width, int height, uint32_t transparentColor)
    : _width(clampSide(width)),
      _height(clampSide(height)),
      _surface(createClearSurface(_width, _height)),
      _transparentColor(transparentColor & 0xFFFFFF) {}

ArtBitmap::~ArtBitmap() { cairo_surface_destroy(_surface); }

std::unique_ptr<ArtBitmap> ArtBitmap::clone() const {
    // The new bitmap starts with the default transparent colour, and copyPixels moves pixel words
    // only, so the colour is carried over separately.
    auto copy = std::make_unique<ArtBitmap>(_width, _height);
    copy->copyPixels(*this, 0, 0, _width, _height, 0, 0);
    copy->_transparentColor = _transparentColor;
    return copy;
}

void ArtBitmap::fill(uint32_t rgb, double alpha) {
    alpha = std::clamp(alpha, 0.0, 1.0);
    cairo_t* cr = cairo_create(_surface);
    // SOURCE replaces the pixels, alpha included. With the default OVER operator a fill at alpha 0
    // would change nothing instead of clearing.
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_rgba(cr, ((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0, alpha);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_flush(_surface);
    // The surface stores only zeros after such a fill, so the colour is kept here for later reads.
    if (alpha == 0) _transparentColor = rgb & 0xFFFFFF;
}

// Copies premultiplied words as they are, without blending, and leaves the destination's
// transparent colour unchanged. A rectangle reaching outside either bitmap is trimmed, and each
// cut moves the other side's origin too: srcX -3, width 10 and destX 5 become srcX 0, width 7 and
// destX 8.
void ArtBitmap::copyPixels(const ArtBitmap& src, int srcX, int srcY, int width, int height, int destX, int destY) {
    // Clip the rectangle against the source, then against the destination.
    if (srcX < 0) { width += srcX; destX -= srcX; srcX = 0; }
    if (srcY < 0) { height += srcY; destY -= srcY; srcY = 0; }
    if (destX < 0) { width += destX; srcX -= destX; destX = 0; }
    if (destY < 0) { height += destY; srcY -= destY; destY = 0; }
    // The far edges are trimmed last, once both origins are non-negative. A rectangle wholly
    // outside ends with a size of zero or less.
    width = std::min({width, src._width - srcX, _width - destX});
    height = std::min({height, src._height - srcY, _height - destY});
    if (width <= 0 || height <= 0) return;

    // Cairo may hold pending drawing, so both surfaces are flushed before their memory is touched.
    cairo_surface_flush(src._surface);
    cairo_surface_flush(_surface);
    const int srcStride = cairo_image_surface_get_stride(src._surface);
    const int dstStride = cairo_image_surface_get_stride(_surface);
    const unsigned char* from = cairo_image_surface_get_data(src._surface) + srcY * srcStride + srcX * 4;
    unsigned char* to = cairo_image_surface_get_data(_surface) + destY * dstStride + destX * 4;
    for (int row = 0; row < height; ++row) {
        std::memmove(to + row * dstStride, from + row * srcStride, static_cast<size_t>(width) * 4);
    }
    // Tells cairo that the memory changed behind its back, so that it drops anything it cached
    // from the old pixels.
    cairo_surface_mark_dirty(_surface);
}

uint32_t ArtBitmap::pixelPremultiplied(int x, int y) const {
    // Outside positions read as fully transparent, so pixel returns the transparent colour for
    // them.
    if (x < 0 || y < 0 || x >= _width || y >= _height) return 0;
    cairo_surface_flush(_surface);
    const unsigned char* row = cairo_image_surface_get_data(_surface) + y * cairo_image_surface_get_stride(_surface);
    uint32_t value;
    std::memcpy(&value, row + x * 4, 4);
    return value;
}

// Stops at the first pixel whose alpha is below 255, so the full scan is paid only by opaque
// pictures or ones with a late transparent pixel.
bool ArtBitmap::isOpaque() const {
    cairo_surface_flush(_surface);
    const unsigned char* data = cairo_image_surface_get_data(_surface);
    const int stride = cairo_image_surface_get_stride(_surface);
    for (int y = 0; y < _height; ++y) {
        const unsigned char* row = data + y * stride;
        for (int x = 0; x < _width; ++x) {
            uint32_t p;
            std::memcpy(&p, row + x * 4, 4);
            if ((p >> 24) != 0xFF) return false;
        }
    }
    return true;
}

uint32_t ArtBitmap::pixel(int x, int y) const { return straight(pixelPremultiplied(x, y), _transparentColor); }

Bitmap ArtBitmap::toBitmap() const {
    Bitmap out(_width, _height);
    copyStraightInto(out, 0, 0);
    return out;
}

void ArtBitmap::copyStraightInto(Bitmap& target, int destX, int destY) const {
    // The bounds are in this bitmap's coordinates. With a width of 10, a target 8 wide and destX
    // -5, left is 5 and right is 10, so columns 5 to 9 land in target columns 0 to 4.
    const int left = std::max(0, -destX), top = std::max(0, -destY);
    const int right = std::min(_width, target.width() - destX), bottom = std::min(_height, target.height() - destY);
    if (left >= right || top >= bottom) return;
    cairo_surface_flush(_surface);
    const unsigned char* data = cairo_image_surface_get_data(_surface);
    const int stride = cairo_image_surface_get_stride(_surface);
    for (int y = top; y < bottom; ++y) {
        const unsigned char* from = data + y * stride;
        // Rows are addressed through the target's own pitch, which need not match the surface's
        // stride.
        uint8_t* to = target.data() + (destY + y) * target.pitch() + (destX + left) * 4;
        for (int x = left; x < right; ++x, to += 4) {
            uint32_t p;
            std::memcpy(&p, from + x * 4, 4);
            const uint32_t rgba = toRgbaBytes(straight(p, _transparentColor));
            std::memcpy(to, &rgba, 4);
        }
    }
}

bool ArtBitmap::writePng(const std::string& path) const {
    try {
        // The conversion is inside the try block too, so running out of memory there also ends as
        // false.
        PngCodec::write(toBitmap(), path);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace quintavo::platform
