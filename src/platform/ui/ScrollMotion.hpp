#pragma once

#include <array>
#include <cstddef>

namespace quintavo::platform {

// The vertical motion of a scrolled content: a position between 0 and a maximum that a finger
// drags (with elastic resistance past either end), that a release throws on with the finger's
// speed and slows down, and that springs back into range when it was left outside. Times are
// seconds on the owner's clock, lengths pixels; the position grows as the content moves up.
class ScrollMotion {
public:
    enum class State { Idle, Dragging, Throwing, Returning };

    // Share of a drag past an end that the content follows.
    static constexpr double ELASTICITY = 0.33;
    // A thrown content keeps this share of its speed per millisecond.
    static constexpr double DECELERATION_PER_MS = 0.998;
    // Only the finger's last moves within this time give the speed of a throw.
    static constexpr double VELOCITY_WINDOW = 0.1;
    // Slower throws, in pixels per second, stop.
    static constexpr double STOP_SPEED = 10;
    // Seconds that springing back into range takes.
    static constexpr double RETURN_DURATION = 0.25;

    double position() const { return _position; }
    double maximum() const { return _maximum; }
    double velocity() const { return _velocity; }
    State state() const { return _state; }
    bool isMoving() const { return _state != State::Idle; }

    // A negative maximum counts as 0. The position is brought into range at once, and any
    // throw or return stops.
    void setMaximum(double maximum);
    // Places the content without motion, within range.
    void scrollTo(double position);

    // The finger's speed comes from the moves that follow, each with its time.
    void beginDrag(double pointerY);
    void dragTo(double pointerY, double time);
    // Throws on with the finger's recent speed, springs back when outside the range, or stops.
    void endDrag(double time);
    // Ends any drag, throw or return where the content stands, brought into range.
    void stop();

    // Moves a throw or a return on by `seconds`.
    void advance(double seconds);

private:
    struct Sample {
        double time;
        double pointerY;
    };
    static constexpr size_t NUM_SAMPLES = 8;

    double clampToRange(double position) const;
    double recentPointerVelocity(double now) const;
    void startReturn();
    void advanceThrow(double seconds);
    void advanceReturn(double seconds);

    double _position = 0;
    double _maximum = 0;
    double _velocity = 0;
    State _state = State::Idle;
    // The drag: where it began and the content's position then.
    double _dragStartPointerY = 0;
    double _dragStartPosition = 0;
    std::array<Sample, NUM_SAMPLES> _samples{};
    size_t _numSamples = 0;
    size_t _nextSample = 0;
    // The return: from where, to where, for how long so far.
    double _returnFrom = 0;
    double _returnTo = 0;
    double _returnElapsed = 0;
};

}  // namespace quintavo::platform
