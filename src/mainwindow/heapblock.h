#pragma once

#include <cstddef>

namespace kalvoro {

// Puts a heap block of up to `bytes` bytes in memory before it is asked for, so that whoever
// allocates it next finds its pages in place: on a virtual machine every page of new memory
// costs a fault of over ten microseconds when it is first written, where one call puts them
// all in place at once. Does nothing for blocks under a megabyte, where the C library gives
// no control over its heap (only glibc does), or for blocks it would map apart anyway.
void prepareHeapBlock(std::size_t bytes);

} // namespace kalvoro
