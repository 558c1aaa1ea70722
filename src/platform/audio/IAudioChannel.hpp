#pragma once

#include <functional>

namespace quintavo::platform {

// One playing pass of a sound on a mixer channel. Dropping the object stops the pass without an
// end notice.
class IAudioChannel {
public:
    using EndListener = std::function<void()>;

    virtual ~IAudioChannel() = default;

    // Called once, from IAudio::pump, when the pass has played to its end; an empty listener stops
    // listening. A pass that was stopped never sends its notice.
    virtual void setEndListener(EndListener listener) = 0;
    // Ends the pass at once, without an end notice.
    virtual void stop() = 0;
    // 0 (silent) to 1 (full); other values are clamped, a value that is not a number is silent.
    virtual void setVolume(double volume) = 0;
    // Milliseconds from the start of the sound.
    virtual double position() const = 0;
    // The output levels, 0 to 1, at the current position and volume.
    virtual double leftPeak() const = 0;
    virtual double rightPeak() const = 0;
};

}  // namespace quintavo::platform
