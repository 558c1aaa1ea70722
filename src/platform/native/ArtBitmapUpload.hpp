#pragma once

#include <memory>

#include "platform/image/Bitmap.hpp"

namespace quintavo::platform {

class ArtBitmap;
class GpuContext;
class Texture;
class TextureSource;

// Brings pictures drawn by the art runtime to the GPU: the straight-alpha copy a texture keeps,
// and the upload itself.
class ArtBitmapUpload final {
public:
    ArtBitmapUpload() = delete;

    static Bitmap toBitmap(const ArtBitmap& picture);
    // A new texture of the picture.
    static std::shared_ptr<Texture> upload(const ArtBitmap& picture, const std::shared_ptr<GpuContext>& context);
    // Draws the picture into an existing texture source again (a new size makes a new GPU texture).
    static void reupload(const ArtBitmap& picture, TextureSource& source);
    // Draws a part of the picture into the texture source at (x, y).
    static void reuploadRegion(const ArtBitmap& part, TextureSource& source, int x, int y);
};

}  // namespace quintavo::platform
