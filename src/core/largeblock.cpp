#include "core/largeblock.h"

#if defined(__linux__)
#include <sys/mman.h>

#include <cstdint>
#endif

namespace kalvoro::largeblock {

namespace {

#if defined(__linux__) && defined(MADV_HUGEPAGE)
// A block from this size on is mapped on its own, in whole large pages from a large page's
// boundary, so that all of it can be backed by large pages: at most one large page more than
// asked, which the system puts in place with one fault where small pages take 512 (each
// costs some ten microseconds on a virtual machine). Mapped fresh, not taken from the heap:
// memory the heap hands out again is backed by small pages already, and writing all over a
// block of those, as the sort does, misses the address cache on almost every row.
constexpr std::size_t largePage = std::size_t{2} << 20;

std::size_t mappedSize(std::size_t bytes) {
    return (bytes + largePage - 1) / largePage * largePage;
}
#endif

} // namespace

void* allocate(std::size_t bytes) {
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    if (bytes >= largePage) {
        // Room to start on a boundary; what lies before and after the block is unmapped.
        const std::size_t size = mappedSize(bytes);
        void* const mapped = ::mmap(nullptr, size + largePage, PROT_READ | PROT_WRITE,
                                    MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (mapped == MAP_FAILED) {
            throw std::bad_alloc();
        }
        const auto start = reinterpret_cast<std::uintptr_t>(mapped);
        const std::uintptr_t aligned = (start + largePage - 1) / largePage * largePage;
        if (aligned != start) {
            ::munmap(mapped, aligned - start);
        }
        if (const std::size_t after = start + largePage - aligned; after != 0) {
            ::munmap(reinterpret_cast<void*>(aligned + size), after);
        }
        void* const block = reinterpret_cast<void*>(aligned);
        // Only a hint: without large pages the block works the same.
        ::madvise(block, size, MADV_HUGEPAGE);
        return block;
    }
#endif
    return ::operator new(bytes);
}

void release(void* block, std::size_t bytes) noexcept {
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    if (bytes >= largePage) {
        ::munmap(block, mappedSize(bytes));
        return;
    }
#endif
    (void)bytes;
    ::operator delete(block);
}

} // namespace kalvoro::largeblock
