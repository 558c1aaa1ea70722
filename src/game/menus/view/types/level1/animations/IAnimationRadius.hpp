#pragma once

#include <memory>
#include <vector>

#include <pugixml.hpp>

#include "interfaces/IDestroyable.hpp"
#include "platform/animation/IAdvanceable.hpp"
#include "platform/geom/Point.hpp"

namespace quintavo {

namespace platform {
class DisplayObjectContainer;
}  // namespace platform

// The radius power-up's effect. Advanced by the wave's clock.
class IAnimationRadius : public IDestroyable, public platform::IAdvanceable {
public:
    // Once per game: the container to draw into (the game screen), scaleXY and the layout's
    // `radius` element.
    virtual void init(std::shared_ptr<platform::DisplayObjectContainer> container, double scaleXY,
                      const pugi::xml_node& radius) = 0;
    // From the radius marble's image position towards the physics positions of the other marbles it
    // removed, in the match graph's order (possibly none). The effect plays its own sound, and the
    // wave relies on that.
    virtual void start(platform::Point from, const std::vector<platform::Point>& targets) = 0;
};

}  // namespace quintavo
