#pragma once

// Replaces the global operator new and delete to count allocations, so a benchmark can show that a
// frame allocates nothing. It defines the replaced operators: include it in one source file of a
// benchmark program only.

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<long> allocations{0};

}  // namespace

// Kept out of line so that the compiler does not pair malloc and free across the replaced operators.
[[gnu::noinline]] void* countedAllocate(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
[[gnu::noinline]] void countedRelease(void* p) noexcept { std::free(p); }

void* operator new(std::size_t size) { return countedAllocate(size); }
void operator delete(void* p) noexcept { countedRelease(p); }
void operator delete(void* p, std::size_t) noexcept { countedRelease(p); }
