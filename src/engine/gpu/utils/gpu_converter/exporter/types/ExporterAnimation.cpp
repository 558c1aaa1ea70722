/*
 * Records how the named children of a clip move from frame to frame and writes those records into
 * the config. exportSpecific() steps through the frames and stores values in art units.
 * createSpecificPropsOnXml() converts them later, so it has frames to write only once the export
 * has run.
 */
#include "engine/gpu/utils/gpu_converter/exporter/types/ExporterAnimation.hpp"

#include <numbers>

#include "engine/gpu/utils/gpu_converter/consts/ExportTypes.hpp"
#include "platform/art/ArtContainer.hpp"

namespace quintavo {

ExporterAnimation::ExporterAnimation(int frameRate) : ExporterBase(ExportTypes::ANIMATION, true), _frameRate(frameRate) {}

void ExporterAnimation::exportSpecific(platform::ArtNode& node, double /*scaleX*/, double /*scaleY*/) {
    const auto* container = dynamic_cast<const platform::ArtContainer*>(&node);
    ExporterHelpers::goToFrame(node, 1);
    // Tracked: the named children of the first frame. A child that shows up later is not.
    std::vector<std::string> tracked;
    // A node that is no container leaves the list empty, so the frame loop below never touches the
    // null pointer and stores empty frames.
    for (int index = 0; container != nullptr && index < container->numChildren(); ++index) {
        const std::string& childName = container->getChildAt(index)->name();
        if (!childName.empty()) tracked.push_back(childName);
    }
    const int frames = ExporterHelpers::frameCount(node);
    for (int frame = 1; frame <= frames; ++frame) {
        ExporterHelpers::goToFrame(node, frame);
        AnimFrameVO record;
        for (const std::string& childName : tracked) {
            const auto child = container->getChildByName(childName);
            // An absent child is skipped, not padded, so records can differ in length and are
            // matched by name, not by index.
            if (!child) continue;
            const auto props = ExporterHelpers::createExportPropsData(child.get());
            if (!props) continue;
            record.children.push_back({props->name, child->x(), child->y(), child->scaleX(), child->scaleY(),
                                       child->rotation(), child->alpha(), child->visible()});
        }
        _frames.push_back(std::move(record));
    }
    ExporterHelpers::goToFrame(node, 1);
}

void ExporterAnimation::createSpecificPropsOnXml(ConfigChildVO& record, double scaleX, double scaleY) {
    record.fps = _frameRate;
    for (const AnimFrameVO& frame : _frames) {
        ConfigChildVO::FrameVO written;
        for (const ChildData& child : frame.children) {
            // Positions go to device scale and degrees to radians (90 becomes about 1.571), while
            // the child's own scale is copied unchanged.
            written.children.push_back({child.name, child.x * scaleX, child.y * scaleY,
                                        child.rotation / 180 * std::numbers::pi, child.scaleX, child.scaleY,
                                        child.alpha, child.visible});
        }
        record.frames.push_back(std::move(written));
    }
}

}  // namespace quintavo
