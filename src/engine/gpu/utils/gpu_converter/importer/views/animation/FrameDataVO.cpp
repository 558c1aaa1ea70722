/*
 * Resolves a frame's records to views by name once, at construction, so that showing the frame
 * later is a plain loop without lookups.
 */
#include "engine/gpu/utils/gpu_converter/importer/views/animation/FrameDataVO.hpp"

#include <algorithm>

#include "loggers/LoggerFactory.hpp"

namespace quintavo {

FrameDataVO::FrameDataVO(const ConfigChildVO::FrameVO& frame,
                         const std::vector<std::shared_ptr<platform::DisplayObject>>& views)
    : _id(frame.id), _logger(LoggerFactory::getLogger("FrameDataVO" + frame.id)) {
    for (const ConfigChildVO::FrameChildVO& record : frame.children) {
        const auto named = [&](const auto& candidate) {
            // Null entries in the list are passed over rather than dereferenced.
            return candidate && candidate->name() == record.name;
        };
        const auto view = std::find_if(views.begin(), views.end(), named);
        if (view == views.end()) {
            _logger->error("Child with name '" + record.name + "' not found!!!");
            continue;
        }
        // Two records with the same name both get the first matching view; as they are applied in
        // order, the later one's values win.
        _children.emplace_back(record, *view);
    }
}

void FrameDataVO::setPropsOnChildren() const {
    for (const ChildDataVO& child : _children) child.setPropsOnView();
}

}  // namespace quintavo
