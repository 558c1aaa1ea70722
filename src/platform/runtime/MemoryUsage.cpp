#include "platform/runtime/MemoryUsage.hpp"

#include <unistd.h>

#include <cstdio>

namespace quintavo::platform {

uint64_t MemoryUsage::bytesInUse() {
    // Linux: the second field of /proc/self/statm is the resident set in pages.
    FILE* statm = std::fopen("/proc/self/statm", "r");
    if (!statm) return 0;
    unsigned long long size = 0, resident = 0;
    const int read = std::fscanf(statm, "%llu %llu", &size, &resident);
    std::fclose(statm);
    const long page = sysconf(_SC_PAGESIZE);
    return read == 2 && page > 0 ? resident * static_cast<uint64_t>(page) : 0;
}

}  // namespace quintavo::platform
