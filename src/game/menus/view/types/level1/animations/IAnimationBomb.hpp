#pragma once

#include <memory>
#include <vector>

#include <pugixml.hpp>

#include "interfaces/IDestroyable.hpp"
#include "platform/animation/IAdvanceable.hpp"

namespace quintavo {

namespace platform {
class DisplayObject;
class MovieClip;
}  // namespace platform

// The bomb power-up's effect: the explosion and the shaking hills. Advanced by the wave's clock.
class IAnimationBomb : public IDestroyable, public platform::IAdvanceable {
public:
    // Once per game: the three background hills, the explosion clip, scaleXY and the layout's
    // `bomb` element.
    virtual void init(const std::vector<std::shared_ptr<platform::DisplayObject>>& hills,
                      std::shared_ptr<platform::MovieClip> explosion, double scaleXY, const pugi::xml_node& bomb) = 0;
    // Where the bomb marble's image stood when it hit. The effect plays its own sound.
    virtual void start(double x, double y) = 0;
};

}  // namespace quintavo
