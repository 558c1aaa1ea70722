#pragma once

#include <memory>

#include "game/menus/view/types/level1/missile/IMissileView.hpp"
#include "platform/geom/Point.hpp"

namespace quintavo {

namespace platform {
class DisplayObject;
}  // namespace platform

// One power-up slot of the HUD.
struct PowerupData {
    // The slot's display object, which takes the taps.
    std::shared_ptr<platform::DisplayObject> interactive;
    // Its pivot in screen coordinates, where the slot's marble sits.
    platform::Point globalPt;
    // The marble in the slot, if any.
    MissilePtr view;
    // Set once the marble has finished entering: only then can it be tapped, and only then is the
    // slot no longer free for an award.
    bool used = false;

    // Ascending x: 1 when the first one's x is greater than or equal to the second one's, else -1.
    static int sortOnX(const PowerupData& first, const PowerupData& second) {
        return first.globalPt.x >= second.globalPt.x ? 1 : -1;
    }
};

}  // namespace quintavo
