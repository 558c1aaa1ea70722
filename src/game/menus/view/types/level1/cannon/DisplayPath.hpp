#pragma once

#include <memory>
#include <string>

#include "platform/geom/Point.hpp"

namespace quintavo {

namespace platform {
class DisplayObject;
class DisplayObjectContainer;
}  // namespace platform

// Placeholder for the two display helpers of the screens that the cannon and the queue use
// (Helpers::getChildByName and Helpers::getInternalMousePositionIn), until those helpers come with
// the screens; the lookups behave as those will, logging through the "Helpers" logger.
class DisplayPath final {
public:
    DisplayPath();  // refuses: static functions only

    // A name, or names joined by ".", each looked up among the children of the object before it.
    // Nothing when the last name is missing; nothing and an ERROR line when the walk stops earlier.
    static std::shared_ptr<platform::DisplayObject> getChildByName(const platform::DisplayObjectContainer& container,
                                                                   const std::string& path);
    // The stage's latest pointer position in the object's own space (the stage's origin when the
    // object is on no stage).
    static platform::Point getInternalMousePositionIn(platform::DisplayObject& object);
};

}  // namespace quintavo
