/*
 * Repeats one template image across a quad batch. The element's record supplies the list of fill
 * positions and its first child element supplies the template, which createChild turns into a
 * fresh view for each fill; that view is moved into place and copied into the batch.
 */
#include "engine/gpu/utils/gpu_converter/importer/types/ImporterFillSimple.hpp"

#include "engine/gpu/utils/gpu_converter/ConfigDocumentReader.hpp"
#include "engine/gpu/utils/gpu_converter/consts/ExportTypes.hpp"
#include "errors/KelvornError.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/QuadBatch.hpp"

namespace quintavo {

ImporterFillSimple::ImporterFillSimple() : ImporterBase(ExportTypes::FILLSIMPLE) {}

void ImporterFillSimple::create(const pugi::xml_node& xml) {
    const ConfigChildVO record = ConfigDocumentReader::readChild(xml, false);
    auto batch = platform::QuadBatch::create();
    setGlobalPropsOnView(*batch, record);
    // Without fills no template is needed, and the view is an empty batch. With three fills the
    // template is built three times and gives up to three quads.
    if (!record.fills.empty()) {
        const auto children = ConfigDocumentReader::childElements(xml);
        if (children.empty()) {
            throw KelvornError(KelvornError::ARGUMENT_INCOMPATIBLE,
                               "The fill '" + record.name + "' has no template child");
        }
        // The template is built anew for every fill; the batch keeps copies, not the images.
        const pugi::xml_node& templateChild = children.front();
        for (const ConfigChildVO::FillVO& fill : record.fills) {
            const auto view = createChild(templateChild, false);
            if (!view) continue;
            // The position must be set before addQuad: the batch copies the image as it is then,
            // so a later move would not reach the quad.
            view->setPosition(static_cast<float>(fill.x), static_cast<float>(fill.y));
            if (const auto image = std::dynamic_pointer_cast<platform::Image>(view)) {
                batch->addQuad(*image);
            } else {
                logger().warning("The internal views must be images");
            }
        }
    }
    batch->setScaleX(static_cast<float>(record.scaleX));
    batch->setScaleY(static_cast<float>(record.scaleY));
    setView(std::move(batch));
}

}  // namespace quintavo
