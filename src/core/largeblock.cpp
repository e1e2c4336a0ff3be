#include "core/largeblock.h"

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace kalvoro::largeblock {

namespace {

#if defined(__linux__) && defined(MADV_HUGEPAGE)
// A block from this size on starts on a large page's boundary, so that its whole large pages
// can be backed as such; the tail stays on small pages.
constexpr std::size_t largePage = std::size_t{2} << 20;
#endif

} // namespace

void* allocate(std::size_t bytes) {
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    if (bytes >= largePage) {
        void* block = ::operator new (bytes, std::align_val_t{largePage});
        // Only a hint: without large pages the block works the same.
        ::madvise(block, bytes / largePage * largePage, MADV_HUGEPAGE);
        return block;
    }
#endif
    return ::operator new(bytes);
}

void release(void* block, std::size_t bytes) noexcept {
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    if (bytes >= largePage) {
        ::operator delete (block, std::align_val_t{largePage});
        return;
    }
#endif
    (void)bytes;
    ::operator delete(block);
}

} // namespace kalvoro::largeblock
