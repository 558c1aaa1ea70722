#pragma once

#include <functional>
#include <string>

#include <pugixml.hpp>

#include "interfaces/IDestroyable.hpp"
#include "platform/animation/IAdvanceable.hpp"

namespace quintavo {

namespace platform {
class DisplayObjectContainer;
}

// Plays the named animations of a screen's `animations` element (the layout file's animation
// language) on its own clock. Each injection makes a new handler, so each screen has its own.
//
//   _animations->initialize(*this, logicChild("animations"));  // after the children are built
//   _animations->prepare("intro");                             // snap to the start values
//   _animations->start("intro", [this] { onIntroComplete(); }); // at start()
//   _clock->add(_animations);                                  // the screen's clock drives it
class IAnimationHandler : public IDestroyable, public platform::IAdvanceable {
public:
    using OnComplete = std::function<void()>;

    // The container whose children the tweens' targets name, and its `animations` element. The
    // targets and every value expression are resolved here, once. The container must outlive the
    // handler's use (the screen owns both).
    virtual void initialize(platform::DisplayObjectContainer& container, const pugi::xml_node& animations) = 0;
    // Sets every animated property to its start value; an unknown id is logged at WARNING.
    virtual void prepare(const std::string& id) = 0;
    // Tweens every property to its end value and calls onComplete once the animation's duration has
    // passed on the handler's clock; an unknown id only calls onComplete at the next advance.
    virtual void start(const std::string& id, OnComplete onComplete = {}) = 0;
    // Whether the `animations` element holds an animation of that id.
    virtual bool has(const std::string& id) const = 0;
};

}  // namespace quintavo
