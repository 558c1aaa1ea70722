#pragma once

#include <memory>

#include "game/menus/view/types/level1/missile/IMissileView.hpp"
#include "interfaces/IDestroyable.hpp"
#include "platform/animation/IAdvanceable.hpp"
#include "platform/display/DisplayObject.hpp"
#include "platform/geom/Rectangle.hpp"

namespace quintavo {

// The danger-zone judge: cluster marbles near the edge of the safe zone glow, a warning frame
// blinks around the play field, and a marble beyond the safe zone and outside the play field
// loses the game. Advanced by the wave's clock.
class IOutChecker : public IDestroyable, public platform::IAdvanceable {
public:
    // The centre and radius of the safe zone, the play field and the warning frame around it.
    virtual void init(platform::Point centerPt, double safeRadius, const platform::Rectangle& playField,
                      std::shared_ptr<platform::DisplayObject> warning) = 0;
    // The cluster's marbles, centre first.
    virtual void feed(const MissileList& missiles) = 0;
    virtual void playWrongAnim() = 0;
    virtual bool missileHitMargins() const = 0;
    virtual const MissileList& missilesOnMargin() const = 0;
};

}  // namespace quintavo
