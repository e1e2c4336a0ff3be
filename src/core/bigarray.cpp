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
constexpr std::size_t smallPage = 4096;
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
        // Only hints: without large pages the block works the same. The pages are then
        // put in place with one call instead of one fault each, which matters most for the
        // tail in small pages (a fault traps to the hypervisor on a virtual machine).
        ::madvise(block, bytes / largePage * largePage, MADV_HUGEPAGE);
#ifdef MADV_POPULATE_WRITE
        ::madvise(block, (bytes + smallPage - 1) / smallPage * smallPage, MADV_POPULATE_WRITE);
#endif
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
