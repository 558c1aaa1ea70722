#pragma once

#include <cstdint>

namespace quintavo {

// Placeholder for the HUD's mistakes frame clip and the manager's animation clock until the
// display tree and the clock land.
class IMistakesClipView {
public:
    virtual ~IMistakesClipView() = default;

    virtual double frameRate() const = 0;
    virtual void setTouchable(bool touchable) = 0;
    virtual void advance(double time) = 0;
    // Stops everything on the manager's clock.
    virtual void stopAll() = 0;
    virtual void showFrame(int32_t frame) = 0;
    // Jumps to startFrame and moves the current frame linearly to endFrame in `duration` seconds,
    // each frame shown until the tween passes the next index.
    virtual void playFrames(int32_t startFrame, int32_t endFrame, double duration) = 0;
};

}  // namespace quintavo
