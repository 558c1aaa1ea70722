#pragma once

#include "game/menus/view/types/level1/missile/IMissileView.hpp"

namespace quintavo {

// Placeholder for the danger-zone judge's effects until the display tree and the animation clock
// land: the warning frame around the play field and the marbles' glow, all run on the judge's
// own clock, which advance() moves on.
class IOutCheckerView {
public:
    virtual ~IOutCheckerView() = default;

    virtual void advance(double time) = 0;
    // Stops everything on the judge's clock.
    virtual void stopAll() = 0;

    // Visible at alpha 0.2, then to alpha 1 in 0.5 s and back, endlessly.
    virtual void blinkWarning() = 0;
    // Blink stopped, shown at alpha 1.
    virtual void showWarning() = 0;
    // Blink stopped, hidden at alpha 0.
    virtual void hideWarning() = 0;

    // Alpha from 1 to 0.5 in 0.9 s and back, endlessly, started again from 1.
    virtual void glow(IMissileView& missile) = 0;
    // Alpha back to 1, the marble's tweens on the judge's clock gone.
    virtual void stopGlow(IMissileView& missile) = 0;
    // The game-lost look: alpha to 0.5 in 0.33 s.
    virtual void fade(IMissileView& missile) = 0;
    // The game-lost look of a marble on the margin: scale to 1.25 in 0.33 s and back, endlessly.
    virtual void pulse(IMissileView& missile) = 0;
};

}  // namespace quintavo
