#pragma once

// Counts heap allocations made through operator new while counting is on. It replaces the
// global operator new and delete, so include it in exactly one source file of a binary. Under
// AddressSanitizer, which owns operator new, nothing is replaced and counting is unavailable.

#include <atomic>
#include <cstdlib>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define SUPPORT_ALLOCATIONS_UNCOUNTED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SUPPORT_ALLOCATIONS_UNCOUNTED 1
#endif
#endif

namespace support {

#ifdef SUPPORT_ALLOCATIONS_UNCOUNTED
inline constexpr bool allocationCountingAvailable = false;
#else
inline constexpr bool allocationCountingAvailable = true;
#endif

inline std::atomic<bool> countingAllocations{false};
inline std::atomic<long> allocationCount{0};

// Counts the allocations of one scope.
class AllocationScope {
  public:
    AllocationScope() {
        allocationCount = 0;
        countingAllocations = true;
    }
    ~AllocationScope() { countingAllocations = false; }
    long count() const { return allocationCount.load(); }
};

}  // namespace support

#ifndef SUPPORT_ALLOCATIONS_UNCOUNTED
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpragmas"
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t n) {
    if (support::countingAllocations.load(std::memory_order_relaxed))
        ++support::allocationCount;
    if (void* p = std::malloc(n ? n : 1))
        return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
#pragma GCC diagnostic pop
#endif
