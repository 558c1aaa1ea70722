#pragma once

#include <cstdint>

namespace quintavo::platform {

// Where a run of passes of one sound stands after some playing time: the first pass starts at
// startMs, every later one at 0. Values are made safe at construction (a start outside the sound is
// clamped to it, fewer than one pass is one pass).
class PassTiming {
public:
    PassTiming(double lengthMs, double startMs, int32_t passes);

    double lengthMs() const { return _lengthMs; }
    double startMs() const { return _startMs; }
    int32_t passes() const { return _passes; }
    // Playing time of the whole run.
    double totalMs() const;
    // Position in the sound, in milliseconds, after elapsedMs of playing; the end of the sound once
    // the run is over.
    double positionAt(double elapsedMs) const;

    // A volume the mixers can use: 0 to 1, silent for a value that is not a number.
    static double clampVolume(double volume);

private:
    double _lengthMs;
    double _startMs;
    int32_t _passes;
};

}  // namespace quintavo::platform
