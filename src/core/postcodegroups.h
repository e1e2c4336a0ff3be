#pragma once

#include "core/aside.h"
#include "core/bigarray.h"
#include "core/rowlist.h"

#include <cstddef>
#include <cstdint>
#include <future>
#include <vector>

namespace kalvoro {

// How postcode order is made fast without changing it.
//
// Take two rows whose first 8 bytes have the same collation weights (a row shorter than 8
// bytes padded with weight 0). Their collation comparison is decided by the letters of the
// rest, then by the raw bytes. Name order (the file's order) compares the same letters of the
// name (column 9 on) first, then the codes' raw bytes (the codes tie in letters already), then
// the rows' raw bytes; where the letters tie the rows are equally long and the first raw byte
// that differs decides both, so the two orders agree on such rows. Hence: distribute the rows
// stably by the weights of their first 8 bytes, and where the rows stand in name order already
// (as the data file keeps them) the order within each group is finished. Each group is still
// checked, neighbour against neighbour, and a group out of order is sorted by comparison.
//
// Almost every row is a four-digit code and four blanks. Those go into one of 10,000 groups by
// their code in a single counting pass, which checks each row against the one before it of
// its code on the way (mostly from the 8 bytes after the code alone: the names of one code
// mostly differ in the first letters). All other rows are sorted by their 8-byte weight key
// and merged in. A long list is grouped and copied in two halves side by side.

// The groups that postcode order puts the rows in: one for each code that occurs
// (numbered by the code), and one for each weight key of the rows without a code.
struct PostcodeGroups {
    static constexpr std::uint32_t codeCount = 10000;

    struct Size {
        std::uint64_t rows;
        std::uint64_t bytes; // all rows' bytes together
    };

    // For each row its group: its code, or codeCount + the rank of its key among those of
    // the rows without a code.
    BigArray<std::uint32_t> groupOf;
    BigArray<Size> sizes;             // for each group, empty ones included
    std::vector<std::uint32_t> order; // the groups that hold rows, in postcode order
    // Whether each group is known to be in order as it stands: the codes' groups are
    // checked while grouping, the other rows' groups are not.
    std::vector<char> inOrder;
    // For a list worked on in two halves, the sizes of each code's rows in the first.
    BigArray<Size> firstPartSizes;
    std::vector<std::uint32_t> others; // the rows without a code, in list order
};

// The groups of the rows, each code's group checked on the way.
PostcodeGroups groupsOf(const RowList& rows);

// Lists this long are worked on in two halves side by side; below this, a thread would cost
// more than it saves.
constexpr std::size_t parallelFrom = std::size_t{1} << 16;

// Where the second half of a list of n rows begins, or n for a list worked on whole.
inline std::size_t secondPartOf(std::size_t n) {
    return n >= parallelFrom ? n / 2 : n;
}

// Runs work(0, 0, n) for a list worked on whole; else work(0, 0, half) on a thread of its
// own beside work(1, half, n).
template <typename Work> void inParts(std::size_t n, Work work) {
    const std::size_t half = secondPartOf(n);
    if (half == n) {
        work(0, 0, n);
        return;
    }
    std::future<void> first = startAside([&] { work(0, 0, half); });
    work(1, half, n);
    first.get();
}

} // namespace kalvoro
