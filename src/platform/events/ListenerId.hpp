#pragma once

#include <cstdint>

namespace quintavo::platform {

// A handle returned when a function is registered; std::function values cannot be compared, so
// removal goes by handle. 0 is never handed out.
using ListenerId = uint64_t;

inline ListenerId nextListenerId() {
    static ListenerId last = 0;
    return ++last;
}

}  // namespace quintavo::platform
