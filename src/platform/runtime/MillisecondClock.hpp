#pragma once

#include <cstdint>

namespace quintavo::platform {

// Milliseconds since the app started. For log lines and timings only: play and animation code
// read time from their clocks.
class MillisecondClock final {
public:
    MillisecondClock() = delete;
    static uint64_t now();
};

}  // namespace quintavo::platform
