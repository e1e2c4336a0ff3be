#include "core/bigarray.h"

#include <cstdint>
#include <cstdlib>
#include <new>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace kalvoro::bigmemory {

namespace {

#if defined(__linux__) && defined(MADV_HUGEPAGE)
constexpr std::size_t largePage = std::size_t{2} << 20;
#endif

} // namespace

void* allocate(std::size_t bytes) {
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    if (bytes >= largePage) {
        // From the ordinary heap, which hands memory freed before back without new faults,
        // but starting on a large-page boundary so that the whole large pages inside the block
        // can be backed by large pages. The tail stays in small pages: the block takes no
        // more memory than asked.
        void* block = nullptr;
        if (::posix_memalign(&block, largePage, bytes) != 0) {
            throw std::bad_alloc();
        }
        // Only a hint: without large pages the block works the same.
        ::madvise(block, bytes / largePage * largePage, MADV_HUGEPAGE);
        return block;
    }
#endif
    return ::operator new(bytes == 0 ? 1 : bytes);
}

void release(void* block, std::size_t bytes) noexcept {
    if (block == nullptr) {
        return;
    }
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    if (bytes >= largePage) {
        std::free(block);
        return;
    }
#endif
    (void)bytes;
    ::operator delete(block);
}

} // namespace kalvoro::bigmemory
