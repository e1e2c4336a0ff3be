#include "mainwindow/heapblock.h"

#include <cstdint>
#include <cstdlib>

#if defined(__GLIBC__) && defined(__linux__)
#include <malloc.h>
#include <sys/mman.h>
#endif

namespace kalvoro {

void prepareHeapBlock(std::size_t bytes) {
#if defined(__GLIBC__) && defined(__linux__) && defined(MADV_POPULATE_WRITE)
    // glibc gives blocks from its threshold on a mapping of their own, new each time; the
    // threshold can be raised to 32 MB at most.
    constexpr std::size_t largestOnHeap = std::size_t{32} << 20;
    // Below a megabyte the faults cost little, and the threshold must not drop below its
    // default of 128 KB.
    constexpr std::size_t smallest = std::size_t{1} << 20;
    if (bytes < smallest || bytes > largestOnHeap / 2) {
        return;
    }
    // From now on blocks this large, and somewhat larger, come from the heap, and the heap
    // keeps what is freed.
    ::mallopt(M_MMAP_THRESHOLD, static_cast<int>(2 * bytes));
    ::mallopt(M_TRIM_THRESHOLD, static_cast<int>(4 * bytes));
    void* block = std::malloc(bytes);
    if (block == nullptr) {
        return;
    }
    // The block's pages put in place with one call (only a hint); those it shares with the
    // memory around it are heap too.
    constexpr std::uintptr_t page = 4096;
    const auto start = reinterpret_cast<std::uintptr_t>(block) / page * page;
    const auto end = (reinterpret_cast<std::uintptr_t>(block) + bytes + page - 1) / page * page;
    ::madvise(reinterpret_cast<void*>(start), end - start, MADV_POPULATE_WRITE);
    std::free(block); // back to the top of the heap, in memory
#else
    (void)bytes;
#endif
}

} // namespace kalvoro
