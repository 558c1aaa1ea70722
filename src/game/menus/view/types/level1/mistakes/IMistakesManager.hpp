#pragma once

#include <memory>

#include <pugixml.hpp>

#include "game/menus/view/types/level1/mistakes/IMistakesClipView.hpp"
#include "interfaces/IDestroyable.hpp"

namespace quintavo {

// The mistakes counter: it fills up with each mistake and tells the wave when the penalty is due.
// advanceTime stands for the animation clock's advance.
class IMistakesManager : public IDestroyable {
public:
    // The layout file's `mistakes` element: maxMistakes and the clip's animations.
    virtual void init(std::shared_ptr<IMistakesClipView> clip, const pugi::xml_node& mistakes) = 0;
    // Counts one mistake; the seconds of the clip animation it started, or 0.
    virtual double add() = 0;
    // Empties the counter; the seconds of its clip animation.
    virtual double playResetAnim() = 0;
    virtual bool maxMistakesReached() const = 0;
    virtual void advanceTime(double time) = 0;
};

}  // namespace quintavo
