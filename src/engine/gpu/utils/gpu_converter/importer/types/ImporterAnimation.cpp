/*
 * Builds an animation view from one element: position first, then the children through the base's
 * createChild, then scale, and last the frames. The view is stored only once initialize has
 * succeeded, so a throw leaves no half-built animation behind.
 */
#include "engine/gpu/utils/gpu_converter/importer/types/ImporterAnimation.hpp"

#include <vector>

#include "engine/gpu/utils/gpu_converter/ConfigDocumentReader.hpp"
#include "engine/gpu/utils/gpu_converter/consts/ExportTypes.hpp"
#include "engine/gpu/utils/gpu_converter/importer/views/animation/ImporterAnimationView.hpp"
#include "helpers/NumberText.hpp"

namespace quintavo {

ImporterAnimation::ImporterAnimation() : ImporterBase(ExportTypes::ANIMATION) {}

void ImporterAnimation::create(const pugi::xml_node& xml) {
    const ConfigChildVO record = ConfigDocumentReader::readChild(xml, false);
    auto animation = ImporterAnimationView::create();
    setGlobalPropsOnView(*animation, record);
    std::vector<std::shared_ptr<platform::DisplayObject>> children;
    for (const pugi::xml_node& child : ConfigDocumentReader::childElements(xml)) {
        // A child that fails leaves no gap: if the second of three fails, the third is passed on
        // at index 1.
        if (auto view = createChild(child, false)) children.push_back(std::move(view));
    }
    // Scale is set here because setGlobalPropsOnView covers only position, pivot and name.
    animation->setScaleX(static_cast<float>(record.scaleX));
    animation->setScaleY(static_cast<float>(record.scaleY));
    // Throws without frames or for a frame rate of 0 or less.
    animation->initialize(children, record.frames, toInt32(record.fps));
    setView(std::move(animation));
}

}  // namespace quintavo
