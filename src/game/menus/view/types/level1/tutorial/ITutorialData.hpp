#pragma once

#include <memory>
#include <string>

#include "platform/geom/Point.hpp"

namespace quintavo {

namespace platform {
class DisplayObject;
}  // namespace platform

// One step of the tutorial: where its arrow and panel go, its text, whether it dims the screen,
// whether it was used, and the display object of its touch area.
class ITutorialData {
public:
    virtual ~ITutorialData() = default;

    virtual const std::string& id() const = 0;
    virtual platform::Point arrowPos() const = 0;
    // Radians.
    virtual double arrowRotation() const = 0;
    virtual platform::Point panelPos() const = 0;
    virtual const std::string& panelText() const = 0;
    virtual bool hasOverlay() const = 0;
    virtual bool used() const = 0;
    virtual void setUsed(bool value) = 0;
    virtual const std::shared_ptr<platform::DisplayObject>& interactive() const = 0;
    virtual void setInteractive(std::shared_ptr<platform::DisplayObject> value) = 0;
};

}  // namespace quintavo
