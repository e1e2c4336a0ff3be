#include "core/bigarray.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace kalvoro::bigmemory {

namespace {

#if defined(__linux__) && defined(MADV_HUGEPAGE)
constexpr std::size_t largePage = std::size_t{2} << 20;
constexpr std::size_t smallPage = 4096;
// From this size on, a block's pages are put in place with one call, not one fault each.
constexpr std::size_t populateFrom = std::size_t{64} << 10;
#endif

} // namespace

void populate(void* block, std::size_t bytes) {
#if defined(__linux__) && defined(MADV_HUGEPAGE) && defined(MADV_POPULATE_WRITE)
    const auto start = reinterpret_cast<std::uintptr_t>(block);
    const std::uintptr_t first = start / smallPage * smallPage;
    const std::uintptr_t end = (start + bytes + smallPage - 1) / smallPage * smallPage;
    ::madvise(reinterpret_cast<void*>(first), end - first, MADV_POPULATE_WRITE);
#else
    (void)block;
    (void)bytes;
#endif
}

void* allocate(std::size_t bytes) {
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    if (bytes >= populateFrom) {
        // From the ordinary heap, which hands memory freed before back without new faults.
        // A block of large pages and up starts on a large-page boundary, so that the whole
        // large pages inside it can be backed by large pages; its tail stays in small pages,
        // so the block takes no more memory than asked.
        const std::size_t alignment = bytes >= largePage ? largePage : smallPage;
        void* block = nullptr;
        if (::posix_memalign(&block, alignment, bytes) != 0) {
            throw std::bad_alloc();
        }
        // Only hints: without them the block works the same. The pages are put in place with
        // one call instead of one fault each: a fault traps to the hypervisor on a virtual
        // machine, and costs over ten microseconds there.
        if (bytes >= largePage) {
            ::madvise(block, bytes / largePage * largePage, MADV_HUGEPAGE);
        }
        populate(block, bytes);
        return block;
    }
#endif
    return ::operator new(bytes == 0 ? 1 : bytes);
}

void* allocateZeroed(std::size_t bytes) {
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    if (bytes >= populateFrom && bytes < largePage) {
        // calloc knows which memory is still 0 from the system and clears only the rest.
        void* block = std::calloc(bytes, 1);
        if (block == nullptr) {
            throw std::bad_alloc();
        }
        populate(block, bytes);
        return block;
    }
#endif
    void* block = allocate(bytes);
    std::memset(block, 0, bytes);
    return block;
}

void release(void* block, std::size_t bytes) noexcept {
    if (block == nullptr) {
        return;
    }
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    if (bytes >= populateFrom) {
        std::free(block);
        return;
    }
#endif
    (void)bytes;
    ::operator delete(block);
}

} // namespace kalvoro::bigmemory
