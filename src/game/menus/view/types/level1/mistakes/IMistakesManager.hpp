#pragma once

#include <memory>

#include <pugixml.hpp>

#include "interfaces/IDestroyable.hpp"
#include "platform/animation/IAdvanceable.hpp"
#include "platform/display/MovieClip.hpp"

namespace quintavo {

// The mistakes counter: it fills up with each mistake and tells the wave when the penalty is due.
// Advanced by the wave's clock.
class IMistakesManager : public IDestroyable, public platform::IAdvanceable {
public:
    // The HUD's frame clip and the layout file's `mistakes` element: maxMistakes and the clip's animations.
    virtual void init(std::shared_ptr<platform::MovieClip> clip, const pugi::xml_node& mistakes) = 0;
    // Counts one mistake; the seconds of the clip animation it started, or 0.
    virtual double add() = 0;
    // Empties the counter; the seconds of its clip animation.
    virtual double playResetAnim() = 0;
    virtual bool maxMistakesReached() const = 0;
};

}  // namespace quintavo
