#pragma once

#include <memory>

#include "platform/display/DisplayObject.hpp"
#include "platform/input/PointerEvent.hpp"

namespace quintavo::platform {

// The pointer as a touch: where it is on the stage, where it was, and the object it concerns
// (fixed from "began" until "ended"; for a hover, the object under it).
struct Touch {
    PointerPhase phase = PointerPhase::Hover;
    float globalX = 0;
    float globalY = 0;
    float previousGlobalX = 0;
    float previousGlobalY = 0;
    std::shared_ptr<DisplayObject> target;

    Point getLocation(const DisplayObject& space) const { return space.globalToLocal({globalX, globalY}); }
    // Whether the touch concerns `object`: its target is the object or lies inside it.
    bool isTouching(const DisplayObject& object) const { return target && object.isAncestorOf(*target); }
};

}  // namespace quintavo::platform
