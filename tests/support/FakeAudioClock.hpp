#pragma once

#include <algorithm>

#include "support/FakeAudio.hpp"

namespace quintavo::test {

// Runs the fake audio as the main loop does: the clock moves in frames and the end notices are
// delivered after each frame, so a pass started from an end notice starts at that frame.
inline void stepAudio(FakeAudio& audio, double ms, double frameMs = 10) {
    while (ms > 0) {
        const double frame = std::min(frameMs, ms);
        audio.advance(frame);
        audio.pump();
        ms -= frame;
    }
}

}  // namespace quintavo::test
