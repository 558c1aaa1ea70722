/*
 * Builds a container and fills it by handing each child element to createChild, which borrows an
 * importer for that child's own type, so complex elements can nest. Children are added in document
 * order, and the container becomes the view only when it is filled.
 */
#include "engine/gpu/utils/gpu_converter/importer/types/ImporterComplex.hpp"

#include "engine/gpu/utils/gpu_converter/ConfigDocumentReader.hpp"
#include "engine/gpu/utils/gpu_converter/consts/ExportTypes.hpp"
#include "platform/display/DisplayObjectContainer.hpp"

namespace quintavo {

ImporterComplex::ImporterComplex() : ImporterBase(ExportTypes::COMPLEX) {}

void ImporterComplex::create(const pugi::xml_node& xml) {
    const ConfigChildVO record = ConfigDocumentReader::readChild(xml, false);
    auto container = platform::DisplayObjectContainer::create();
    setGlobalPropsOnView(*container, record);
    for (const pugi::xml_node& child : ConfigDocumentReader::childElements(xml)) {
        // A null result skips this child only; its siblings are still built and keep their
        // relative order.
        if (auto view = createChild(child, true)) container->addChild(view);
    }
    container->setScaleX(static_cast<float>(record.scaleX));
    container->setScaleY(static_cast<float>(record.scaleY));
    setView(std::move(container));
}

}  // namespace quintavo
