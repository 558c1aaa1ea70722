/*
 * Builds the image of one image element from the texture that the bound holder has under the
 * record's texture name. The order is lookup, creation, common properties, then setView, so a
 * missing texture throws before there is a view to store.
 */
#include "engine/gpu/utils/gpu_converter/importer/types/ImporterImage.hpp"

#include "engine/gpu/utils/gpu_converter/ConfigDocumentReader.hpp"
#include "engine/gpu/utils/gpu_converter/consts/ExportTypes.hpp"
#include "errors/KelvornError.hpp"
#include "platform/display/Image.hpp"

namespace quintavo {

ImporterImage::ImporterImage() : ImporterBase(ExportTypes::IMAGE) {}

void ImporterImage::create(const pugi::xml_node& xml) {
    const ConfigChildVO record = ConfigDocumentReader::readChild(xml, false);
    auto texture = holder().getTexture(record.textureName);
    // Checked before the pointer is moved into the image, and reported with the name that was
    // looked up.
    if (!texture) {
        throw KelvornError(KelvornError::ARGUMENT_INCOMPATIBLE,
                           "No texture named '" + record.textureName + "'");
    }
    auto image = platform::Image::create(std::move(texture));
    setGlobalPropsOnView(*image, record);
    setView(std::move(image));
}

}  // namespace quintavo
