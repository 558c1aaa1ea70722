#include "platform/image/ZeroedAllocator.hpp"

#include <cstdlib>
#include <new>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace quintavo::platform {

namespace {

#if defined(__linux__)
// Images of a few megabytes and more (atlases, screen-sized pictures) are mapped by themselves
// and ask for huge pages: a new 2048 x 2048 atlas is then taken in eight faults instead of four
// thousand, which is most of what filling it costs.
constexpr std::size_t MAPPED_FROM = std::size_t{4} << 20;
#endif

}  // namespace

void* allocateZeroed(std::size_t bytes) {
#if defined(__linux__)
    if (bytes >= MAPPED_FROM) {
        void* memory = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (memory == MAP_FAILED) throw std::bad_alloc();
#if defined(MADV_HUGEPAGE)
        madvise(memory, bytes, MADV_HUGEPAGE);  // a hint: without huge pages the mapping still works
#endif
        return memory;
    }
#endif
    void* memory = std::calloc(bytes == 0 ? 1 : bytes, 1);
    if (memory == nullptr) throw std::bad_alloc();
    return memory;
}

void releaseZeroed(void* memory, std::size_t bytes) noexcept {
    if (memory == nullptr) return;
#if defined(__linux__)
    if (bytes >= MAPPED_FROM) {
        munmap(memory, bytes);
        return;
    }
#endif
    std::free(memory);
}

}  // namespace quintavo::platform
