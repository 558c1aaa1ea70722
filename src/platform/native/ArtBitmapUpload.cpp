/*
 * Each way to the GPU converts through toBitmap first, so new textures, refreshed ones and redrawn
 * regions receive the same kind of pixels.
 */
#include "platform/native/ArtBitmapUpload.hpp"

#include "platform/art/ArtBitmap.hpp"
#include "platform/display/Texture.hpp"
#include "platform/display/TextureSource.hpp"

namespace quintavo::platform {

Bitmap ArtBitmapUpload::toBitmap(const ArtBitmap& picture) { return picture.toBitmap(); }

std::shared_ptr<Texture> ArtBitmapUpload::upload(const ArtBitmap& picture, const std::shared_ptr<GpuContext>& context) {
    return Texture::fromBitmap(context, toBitmap(picture));
}

void ArtBitmapUpload::reupload(const ArtBitmap& picture, TextureSource& source) { source.update(toBitmap(picture)); }

// The part's own size sets how much is replaced; x and y place its top left corner.
void ArtBitmapUpload::reuploadRegion(const ArtBitmap& part, TextureSource& source, int x, int y) {
    source.updateRegion(toBitmap(part), x, y);
}

}  // namespace quintavo::platform
