#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/gpu/utils/gpu_converter/ConfigChildVO.hpp"
#include "engine/gpu/utils/gpu_converter/importer/views/animation/ChildDataVO.hpp"
#include "loggers/ILogger.hpp"

namespace quintavo {

// The records of one frame of an ImporterAnimationView, each matched to the child view it
// drives. Used by the animation view only.
class FrameDataVO {
public:
    // Matches each record to the first view of that name; a record that names no view is logged
    // at ERROR under the logger "FrameDataVO" + the frame's id and dropped.
    FrameDataVO(const ConfigChildVO::FrameVO& frame,
                const std::vector<std::shared_ptr<platform::DisplayObject>>& views);

    const std::string& id() const { return _id; }
    const std::vector<ChildDataVO>& children() const { return _children; }
    // Applies the records in document order.
    void setPropsOnChildren() const;

private:
    std::string _id;
    std::shared_ptr<ILogger> _logger;
    std::vector<ChildDataVO> _children;
};

}  // namespace quintavo
