#pragma once

#include <algorithm>

#include "game/menus/view/types/level1/cannon/ICannonManager.hpp"
#include "game/menus/view/types/level1/interaction/InteractionManager.hpp"
#include "game/menus/view/types/level1/missile/IMissileView.hpp"
#include "platform/geom/Point.hpp"
#include "platform/input/PointerEvent.hpp"

namespace quintavo::test {

// What a player sees of a wave in play and the one finger it plays with: the cannon, the queue and
// its slots, the cluster's marbles, and the pointer. The wave rig and the real game screen in the
// headless app each offer one, so the same bot plays both.
class PlayTable {
public:
    virtual ~PlayTable() = default;

    // Whether the player may fire now.
    virtual bool readyToFire() const = 0;
    virtual const ICannonManager& cannon() const = 0;
    virtual const InteractionManager& queue() const = 0;
    // The cluster's marbles, its centre first.
    virtual const MissileList& clusterMarbles() const = 0;
    virtual platform::Point center() const = 0;
    virtual double width() const = 0;
    virtual double height() const = 0;
    // Answers a hint of the tutorial that waits for a tap on its area; true when it tapped.
    virtual bool answerHint() { return false; }
    // The pointer at that point of the screen, in that phase.
    virtual void touch(platform::PointerPhase phase, platform::Point at) = 0;

    // Aims the cannon at a point of the screen and fires, as a finger would.
    void fireAt(platform::Point target) {
        const platform::Point finger = fingerFor(cannon(), target);
        touch(platform::PointerPhase::Began, finger);
        touch(platform::PointerPhase::Ended, finger);
    }
    // Where a finger aims the cannon at the point: where the line from the cannon's pivot to the
    // point crosses just below the finger line.
    static platform::Point fingerFor(const ICannonManager& cannon, platform::Point target) {
        const platform::Point d = cannon.missileDownGlobalPosition();
        const double below = cannon.fingerMinPositionY() + 5 - d.y;
        const double dy = std::max(target.y - d.y, 1e-6);
        return {d.x + (target.x - d.x) * below / dy, d.y + below};
    }
    // Taps a power-up slot by its position on the screen.
    void tapSlot(const PowerupData& slot) {
        touch(platform::PointerPhase::Began, slot.globalPt);
        touch(platform::PointerPhase::Ended, slot.globalPt);
    }
};

}  // namespace quintavo::test
