#pragma once

#include <cstddef>
#include <new>
#include <utility>
#include <vector>

namespace kalvoro {

// Memory for the blocks that grow with the data file: its bytes and its row offsets, and those
// of the copy in postcode order, some 26 megabytes each for a million rows. On Linux a block
// of 2 MB and more is mapped on its own, on large pages where the system offers them. Such
// blocks are written from start to end right after they are allocated, and on a virtual
// machine each first write to a small page traps to the hypervisor: a million rows took
// 100 ms to load at start-up on 4 KB pages and 50 ms on large ones. The sort writes all over
// its copy, which on small pages misses the address cache for almost every row. Elsewhere
// the blocks come from the usual heap.
namespace largeblock {
void* allocate(std::size_t bytes);
void release(void* block, std::size_t bytes) noexcept;
} // namespace largeblock

// An allocator over largeblock. Elements it makes without a value are left uninitialised,
// as `new T[n]` leaves them: a buffer sized for a file is written first by the read.
template <typename T> class LargeBlockAllocator {
public:
    using value_type = T;

    LargeBlockAllocator() = default;
    template <typename U> LargeBlockAllocator(const LargeBlockAllocator<U>&) noexcept {}

    T* allocate(std::size_t n) {
        if (n > static_cast<std::size_t>(-1) / sizeof(T)) {
            throw std::bad_array_new_length();
        }
        return static_cast<T*>(largeblock::allocate(n * sizeof(T)));
    }
    void deallocate(T* block, std::size_t n) noexcept { largeblock::release(block, n * sizeof(T)); }

    template <typename U> void construct(U* at) noexcept { ::new (static_cast<void*>(at)) U; }
    template <typename U, typename... Args> void construct(U* at, Args&&... args) {
        ::new (static_cast<void*>(at)) U(std::forward<Args>(args)...);
    }

    template <typename U> bool operator==(const LargeBlockAllocator<U>&) const noexcept {
        return true;
    }
};

template <typename T> using LargeArray = std::vector<T, LargeBlockAllocator<T>>;

} // namespace kalvoro
