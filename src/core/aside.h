#pragma once

#include <future>
#include <utility>

namespace kalvoro {

// Starts work on a thread of its own and returns its future. Should the system have no thread
// to spare, the work is not lost and nothing fails: it runs on the caller's thread when get()
// or wait() asks for its result.
template <typename Work> auto startAside(Work work) {
    return std::async(std::launch::async | std::launch::deferred, std::move(work));
}

} // namespace kalvoro
