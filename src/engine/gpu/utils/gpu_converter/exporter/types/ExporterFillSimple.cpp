/*
 * Reduces a container of repeated children to a list of scaled positions plus one remaining child.
 * The positions are collected before any child is removed, as removal would lose them, and are
 * copied into the config record later.
 */
#include "engine/gpu/utils/gpu_converter/exporter/types/ExporterFillSimple.hpp"

#include "engine/gpu/utils/gpu_converter/consts/ExportTypes.hpp"
#include "platform/art/ArtContainer.hpp"

namespace quintavo {

ExporterFillSimple::ExporterFillSimple() : ExporterBase(ExportTypes::FILLSIMPLE, true) {}

void ExporterFillSimple::exportSpecific(platform::ArtNode& node, double scaleX, double scaleY) {
    auto* container = dynamic_cast<platform::ArtContainer*>(&node);
    // A node that is no container is left untouched and yields an empty fill list.
    if (container == nullptr) return;
    for (int index = 0; index < container->numChildren(); ++index) {
        const auto child = container->getChildAt(index);
        _fills.push_back({child->x() * scaleX, child->y() * scaleY});
    }
    while (container->numChildren() > 1) container->removeChildAt(0);
}

void ExporterFillSimple::createSpecificPropsOnXml(ConfigChildVO& record, double /*scaleX*/, double /*scaleY*/) {
    record.fills = _fills;
}

}  // namespace quintavo
