#pragma once

#include <memory>

#include "engine/gpu/utils/gpu_converter/ConfigChildVO.hpp"
#include "platform/display/DisplayObject.hpp"

namespace quintavo {

// One tracked child's state in one frame of an ImporterAnimationView, and the view it drives.
// Used by the animation view only.
class ChildDataVO {
public:
    ChildDataVO(const ConfigChildVO::FrameChildVO& record, std::shared_ptr<platform::DisplayObject> view);

    // Sets x, y, scaleX, scaleY, rotation (radians), alpha and visible on the view, in that order.
    void setPropsOnView() const;

    const std::shared_ptr<platform::DisplayObject>& view() const { return _view; }

private:
    std::shared_ptr<platform::DisplayObject> _view;
    float _x;
    float _y;
    float _scaleX;
    float _scaleY;
    float _rotation;
    float _alpha;
    bool _visible;
};

}  // namespace quintavo
