#pragma once

#include <cstddef>
#include <cstdlib>
#include <new>
#include <utility>

namespace quintavo::platform {

// Hands out memory from calloc and leaves value-initialised elements as calloc made them (zero),
// so a large new buffer costs no pass over its bytes: the system supplies zeroed pages when they
// are first touched, and pages never written (an atlas's gaps) are never taken at all.
// Only for a vector that is sized once, from empty: elements a shrink leaves behind would not be
// zeroed again by a later growth.
template <class T>
struct ZeroedAllocator {
    using value_type = T;

    ZeroedAllocator() = default;
    template <class U>
    ZeroedAllocator(const ZeroedAllocator<U>&) noexcept {}

    T* allocate(std::size_t count) {
        void* memory = std::calloc(count, sizeof(T));
        if (memory == nullptr) throw std::bad_alloc();
        return static_cast<T*>(memory);
    }
    void deallocate(T* memory, std::size_t) noexcept { std::free(memory); }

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
