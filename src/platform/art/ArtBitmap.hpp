#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/image/Bitmap.hpp"

typedef struct _cairo_surface cairo_surface_t;

namespace quintavo::platform {

// A 32-bit picture with alpha that the art runtime draws into: a cairo image surface in
// premultiplied ARGB32. Pixels with alpha 0 cannot keep a colour in that form, so the bitmap
// remembers the colour its last fill gave them (white for "transparent white", black otherwise)
// and hands it out again when it converts to straight RGBA.
class ArtBitmap final {
public:
    // A bitmap of width x height pixels, all transparent, which read back in the colour given
    // (0xRRGGBB), as after fill(colour, 0) but without a pass over the pixels. Sizes below 1
    // become 1; sizes over the largest texture the game makes (8192) are refused with
    // std::invalid_argument.
    ArtBitmap(int width, int height, uint32_t transparentColor = 0x000000);
    ~ArtBitmap();
    ArtBitmap(const ArtBitmap&) = delete;
    ArtBitmap& operator=(const ArtBitmap&) = delete;

    static constexpr int MAX_SIDE = 8192;

    int width() const { return _width; }
    int height() const { return _height; }
    cairo_surface_t* surface() const { return _surface; }

    std::unique_ptr<ArtBitmap> clone() const;

    // Every pixel becomes rgb (0xRRGGBB) at alpha (0..1).
    void fill(uint32_t rgb, double alpha);
    uint32_t transparentColor() const { return _transparentColor; }

    // Copies a rectangle of src's pixels to (destX, destY), replacing what was there (no blending).
    // Parts of the rectangle outside either bitmap are left out.
    void copyPixels(const ArtBitmap& src, int srcX, int srcY, int width, int height, int destX, int destY);

    // True when every pixel has full alpha.
    bool isOpaque() const;
    // Premultiplied 0xAARRGGBB of one pixel (0 outside the bitmap).
    uint32_t pixelPremultiplied(int x, int y) const;
    // Straight 0xAARRGGBB of one pixel; a pixel with alpha 0 takes the remembered transparent colour.
    uint32_t pixel(int x, int y) const;

    // The picture in the straight-alpha form that textures, atlases and PNG files take; a pixel
    // with alpha 0 takes the remembered transparent colour.
    Bitmap toBitmap() const;
    // The same, written into the target with this bitmap's top-left corner at (destX, destY);
    // what falls outside the target is left out.
    void copyStraightInto(Bitmap& target, int destX, int destY) const;

    // Writes toBitmap() as a PNG file (developer and test use); false when writing fails.
    bool writePng(const std::string& path) const;

private:
    int _width;
    int _height;
    cairo_surface_t* _surface;
    uint32_t _transparentColor = 0x000000;
};

}  // namespace quintavo::platform
