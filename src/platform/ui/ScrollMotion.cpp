/*
 * Keeps one scroll position and a state that decides what may change it. A drag follows the
 * finger, endDrag chooses between a throw, a return and rest, and advance carries a throw or
 * return on until it is idle. dragTo and endDrag do nothing outside a drag, so a caller can
 * forward touches without checking the state.
 */
#include "platform/ui/ScrollMotion.hpp"

#include <algorithm>
#include <cmath>

namespace quintavo::platform {

void ScrollMotion::setMaximum(double maximum) {
    // A maximum that is not finite also becomes 0, so clampToRange always has a valid range.
    _maximum = std::isfinite(maximum) ? std::max(0.0, maximum) : 0.0;
    // A running drag keeps its state and position; the next dragTo applies the new maximum.
    if (_state != State::Dragging) {
        _state = State::Idle;
        _velocity = 0;
    }
    if (_state == State::Idle) _position = clampToRange(_position);
}

void ScrollMotion::scrollTo(double position) {
    _state = State::Idle;
    _velocity = 0;
    _position = clampToRange(position);
}

void ScrollMotion::beginDrag(double pointerY) {
    _state = State::Dragging;
    _velocity = 0;
    _dragStartPointerY = pointerY;
    _dragStartPosition = _position;
    _numSamples = 0;
    _nextSample = 0;
}

void ScrollMotion::dragTo(double pointerY, double time) {
    if (_state != State::Dragging) return;
    const double wanted = _dragStartPosition - (pointerY - _dragStartPointerY);
    const double inRange = clampToRange(wanted);
    // Only the part past an end is damped. Starting at position 10, a finger moving down by 40
    // wants -30; the range holds 0, so the content stands at -9.9.
    _position = inRange + (wanted - inRange) * ELASTICITY;
    _samples[_nextSample] = {time, pointerY};
    _nextSample = (_nextSample + 1) % NUM_SAMPLES;
    _numSamples = std::min(_numSamples + 1, NUM_SAMPLES);
}

void ScrollMotion::endDrag(double time) {
    if (_state != State::Dragging) return;
    // Past an end the release speed is ignored and the content only springs back.
    if (clampToRange(_position) != _position) {
        startReturn();
        return;
    }
    // The content moves against the finger: a finger going down scrolls back towards 0.
    _velocity = -recentPointerVelocity(time);
    _state = std::abs(_velocity) > STOP_SPEED ? State::Throwing : State::Idle;
    if (_state == State::Idle) _velocity = 0;
}

void ScrollMotion::stop() {
    _state = State::Idle;
    _velocity = 0;
    _position = clampToRange(_position);
}

void ScrollMotion::advance(double seconds) {
    if (!(seconds > 0)) return;
    if (_state == State::Throwing) advanceThrow(seconds);
    else if (_state == State::Returning) advanceReturn(seconds);
}

double ScrollMotion::clampToRange(double position) const { return std::clamp(position, 0.0, _maximum); }

double ScrollMotion::recentPointerVelocity(double now) const {
    if (_numSamples < 2) return 0;
    // _nextSample is the slot written next, so the newest sample lies one behind it; adding
    // NUM_SAMPLES first keeps the unsigned index from wrapping below zero.
    const Sample& newest = _samples[(_nextSample + NUM_SAMPLES - 1) % NUM_SAMPLES];
    // The oldest sample still inside the window, walking back from the newest.
    const Sample* oldest = &newest;
    for (size_t back = 2; back <= _numSamples; ++back) {
        const Sample& sample = _samples[(_nextSample + NUM_SAMPLES - back) % NUM_SAMPLES];
        if (now - sample.time > VELOCITY_WINDOW) break;
        oldest = &sample;
    }
    // A finger that rested before lifting throws nothing.
    if (now - newest.time > VELOCITY_WINDOW) return 0;
    const double span = newest.time - oldest->time;
    // From 500 to 440 within 0.05 seconds is -1200 pixels per second, which endDrag turns into a
    // throw of +1200. Samples taken at the same time have no span and give 0.
    return span > 0 ? (newest.pointerY - oldest->pointerY) / span : 0;
}

void ScrollMotion::startReturn() {
    _state = State::Returning;
    _velocity = 0;
    _returnFrom = _position;
    _returnTo = clampToRange(_position);
    _returnElapsed = 0;
}

void ScrollMotion::advanceThrow(double seconds) {
    _position += _velocity * seconds;
    // The power makes the remaining speed depend on elapsed time, not on the number of steps: 1000
    // falls to about 367 after half a second.
    _velocity *= std::pow(DECELERATION_PER_MS, seconds * 1000);
    if (clampToRange(_position) != _position) {
        // A throw that reaches an end stops there.
        _position = clampToRange(_position);
        _velocity = 0;
        _state = State::Idle;
    } else if (std::abs(_velocity) < STOP_SPEED) {
        _velocity = 0;
        _state = State::Idle;
    }
}

void ScrollMotion::advanceReturn(double seconds) {
    _returnElapsed += seconds;
    const double progress = std::min(1.0, _returnElapsed / RETURN_DURATION);
    // Halfway through the time, three quarters of the way is done: a return from -40 to 0 then
    // stands at -10.
    const double eased = 1 - (1 - progress) * (1 - progress);  // ease out
    _position = _returnFrom + (_returnTo - _returnFrom) * eased;
    if (progress >= 1) {
        _position = _returnTo;
        _state = State::Idle;
    }
}

}  // namespace quintavo::platform
