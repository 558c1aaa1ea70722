#pragma once

#include <functional>
#include <memory>

#include <pugixml.hpp>

#include "interfaces/IDestroyable.hpp"
#include "platform/animation/IAdvanceable.hpp"

namespace quintavo {

namespace platform {
class DisplayObject;
}  // namespace platform

// The wave-cleared banners. Advanced by the game screen's clock, added at each wave end; each game
// screen has its own.
class IAnimationLevelClear : public IDestroyable, public platform::IAdvanceable {
public:
    static constexpr double DEFAULT_DELAY = 1;

    // The upper and the lower banner, which leave the display tree until they play; the game
    // screen passes no element.
    virtual void init(std::shared_ptr<platform::DisplayObject> upper, std::shared_ptr<platform::DisplayObject> lower,
                      const pugi::xml_node& element = {}) = 0;
    // Calls onComplete exactly once, delay + 2.2 seconds later on the clock that advances the effect.
    virtual void start(std::function<void()> onComplete, double delay = DEFAULT_DELAY) = 0;
};

}  // namespace quintavo
