#pragma once

#include <cstddef>
#include <new>
#include <utility>

namespace quintavo::platform {

// Zeroed memory of that many bytes (throws std::bad_alloc), and its release with the same count.
void* allocateZeroed(std::size_t bytes);
void releaseZeroed(void* memory, std::size_t bytes) noexcept;

// Hands out memory that the system has zeroed and leaves value-initialised elements as they came
// (zero), so a large new buffer costs no pass over its bytes: the system supplies zeroed pages
// when they are first touched, and pages never written (an atlas's gaps) are never taken at all.
// Only for a vector that is sized once, from empty: elements a shrink leaves behind would not be
// zeroed again by a later growth.
template <class T>
struct ZeroedAllocator {
    using value_type = T;

    ZeroedAllocator() = default;
    template <class U>
    ZeroedAllocator(const ZeroedAllocator<U>&) noexcept {}

    T* allocate(std::size_t count) { return static_cast<T*>(allocateZeroed(count * sizeof(T))); }
    void deallocate(T* memory, std::size_t count) noexcept { releaseZeroed(memory, count * sizeof(T)); }

    template <class U>
    void construct(U*) noexcept {}
    template <class U, class... Args>
    void construct(U* place, Args&&... args) {
        ::new (static_cast<void*>(place)) U(std::forward<Args>(args)...);
    }

    template <class U>
    bool operator==(const ZeroedAllocator<U>&) const noexcept { return true; }
};

}  // namespace quintavo::platform
