/*
 * Works out the position within a run of passes from the time elapsed.
 */
#include "platform/audio/PassTiming.hpp"

#include <algorithm>
#include <cmath>

namespace quintavo::platform {

namespace {

double finiteOrZero(double value) { return std::isfinite(value) ? value : 0; }

}  // namespace

// The start is clamped to the cleaned length, so _lengthMs must be initialised before _startMs.
PassTiming::PassTiming(double lengthMs, double startMs, int32_t passes)
    : _lengthMs(std::max(0.0, finiteOrZero(lengthMs))),
      _startMs(std::clamp(finiteOrZero(startMs), 0.0, _lengthMs)),
      _passes(std::max<int32_t>(1, passes)) {}

double PassTiming::totalMs() const { return (_lengthMs - _startMs) + (_passes - 1) * _lengthMs; }

double PassTiming::positionAt(double elapsedMs) const {
    const double elapsed = std::max(0.0, finiteOrZero(elapsedMs));
    const double firstPass = _lengthMs - _startMs;
    if (elapsed < firstPass) return _startMs + elapsed;
    if (elapsed >= totalMs() || _lengthMs <= 0) return _lengthMs;
    // For three passes of 1000 from 400, the first takes 600, so 1700 elapsed gives 1100 mod 1000
    // = 100.
    return std::fmod(elapsed - firstPass, _lengthMs);
}

double PassTiming::clampVolume(double volume) {
    // Tested first because clamp would return NaN unchanged.
    if (std::isnan(volume)) return 0;
    return std::clamp(volume, 0.0, 1.0);
}

}  // namespace quintavo::platform
