#pragma once

namespace quintavo::platform {

// Something an animation clock moves forward: tweens, delayed calls, other clocks and the game's
// own animated objects. The time is the seconds passed since the previous advance.
class IAdvanceable {
public:
    virtual ~IAdvanceable() = default;
    virtual void advanceTime(double time) = 0;
};

}  // namespace quintavo::platform
