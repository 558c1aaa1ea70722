#pragma once

#include <cstdint>

namespace quintavo::platform {

// The memory the process has in use now: its resident set, in bytes (0 where the system does
// not tell).
class MemoryUsage final {
public:
    MemoryUsage() = delete;
    static uint64_t bytesInUse();
};

}  // namespace quintavo::platform
