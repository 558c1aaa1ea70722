/*
 * Draws a node into a single bitmap and registers it as one texture item. The item first carries a
 * name built from exportName(); writing the config record renames it from name(), so that record
 * and texture agree.
 */
#include "engine/gpu/utils/gpu_converter/exporter/types/ExporterImage.hpp"

#include "engine/gpu/utils/gpu_converter/consts/ExportTypes.hpp"
#include "engine/gpu/utils/gpu_converter/consts/TextureNames.hpp"

namespace quintavo {

ExporterImage::ExporterImage() : ExporterBase(ExportTypes::IMAGE, false) {}

void ExporterImage::exportSpecific(platform::ArtNode& node, double scaleX, double scaleY) {
    const SnapshotScaling scaling(node, scaleX, scaleY);
    takeCut(node);
    auto bitmap = ExporterHelpers::createBmpData(node, cut().rect, cut().matrix);
    // The size is read first because the bitmap is moved into the item below.
    const int width = bitmap->width();
    const int height = bitmap->height();
    addTextureItem(std::make_unique<TextureItem>(std::move(bitmap), TextureNames::imageTexture(exportName()), 0, 0,
                                                 width, height));
}

void ExporterImage::createSpecificPropsOnXml(ConfigChildVO& record, double /*scaleX*/, double /*scaleY*/) {
    record.textureName = TextureNames::imageTexture(name());
    for (TextureItem* item : textureItems()) item->setTextureName(record.textureName);
}

}  // namespace quintavo
