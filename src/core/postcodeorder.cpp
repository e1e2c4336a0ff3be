#include "core/postcodeorder.h"

#include "core/collation.h"
#include "core/keyorder.h"
#include "core/postcodegroups.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>

namespace kalvoro {

namespace {

using keyorder::inOrder;
using keyorder::weightPrefix;
using Size = PostcodeGroups::Size;
constexpr std::uint32_t codeCount = PostcodeGroups::codeCount;

// Rows packed end to end, as the ordered copy is built: row k is the bytes from offsets[k] to
// offsets[k + 1].
struct PackedRows {
    BigArray<char> bytes;
    BigArray<std::uint64_t> offsets;

    std::string_view operator[](std::size_t k) const {
        return std::string_view(bytes.data() + offsets[k],
                                static_cast<std::size_t>(offsets[k + 1] - offsets[k]));
    }
};

// Sorts row numbers by the collation with a plain comparison sort, keys first. The rows
// share the weights of their first `from` bytes, so the keys start there.
template <typename Rows>
void sortByComparison(const Rows& rows, std::uint32_t* first, std::uint32_t* last,
                      std::size_t from) {
    struct Entry {
        std::uint64_t head;
        std::uint64_t next;
        std::uint32_t row;
    };
    std::vector<Entry> entries;
    entries.reserve(static_cast<std::size_t>(last - first));
    for (const std::uint32_t* i = first; i != last; ++i) {
        entries.push_back({weightPrefix(rows[*i], from), weightPrefix(rows[*i], from + 8), *i});
    }
    std::sort(entries.begin(), entries.end(), [&rows](const Entry& a, const Entry& b) {
        if (a.head != b.head) {
            return a.head < b.head;
        }
        if (a.next != b.next) {
            return a.next < b.next;
        }
        const int c = collation::compare(rows[a.row], rows[b.row]);
        return c != 0 ? c < 0 : a.row < b.row;
    });
    for (const Entry& e : entries) {
        *first++ = e.row;
    }
}

// Puts the packed rows first to first + count - 1 in the sorted order.
void sortPackedGroup(PackedRows& rows, std::size_t first, std::size_t count) {
    std::vector<std::uint32_t> order(count);
    for (std::size_t k = 0; k < count; ++k) {
        order[k] = static_cast<std::uint32_t>(first + k);
    }
    sortByComparison(rows, order.data(), order.data() + count, 8);

    const std::uint64_t begin = rows.offsets[first];
    const std::uint64_t end = rows.offsets[first + count];
    const std::string saved(rows.bytes.data() + begin, static_cast<std::size_t>(end - begin));
    const std::vector<std::uint64_t> oldOffsets(rows.offsets.data() + first,
                                                rows.offsets.data() + first + count + 1);
    std::uint64_t at = begin;
    for (std::size_t k = 0; k < count; ++k) {
        const std::size_t row = order[k] - first;
        const std::uint64_t length = oldOffsets[row + 1] - oldOffsets[row];
        std::memcpy(rows.bytes.data() + at, saved.data() + (oldOffsets[row] - begin), length);
        at += length;
        rows.offsets[first + k + 1] = at;
    }
}

// Copies a row: the short rows that make up most of the list without a call, and never
// reading or writing a byte outside the row.
void copyRow(char* to, const char* from, std::size_t n) {
    if (n >= 16 && n <= 32) {
        std::memcpy(to, from, 16);
        std::memcpy(to + n - 16, from + n - 16, 16);
    } else if (n >= 8 && n < 16) {
        std::memcpy(to, from, 8);
        std::memcpy(to + n - 8, from + n - 8, 8);
    } else {
        std::memcpy(to, from, n);
    }
}

// The row numbers group by group, in list order within each group, then each group that is
// not in order already sorted by comparison.
BigArray<std::uint32_t> orderOf(const RowList& rows, const PostcodeGroups& groups) {
    std::vector<std::uint32_t> next(groups.sizes.size(), 0);
    std::uint32_t sum = 0;
    for (const std::uint32_t g : groups.order) {
        next[g] = sum;
        sum += static_cast<std::uint32_t>(groups.sizes[g].rows);
    }
    const std::size_t n = rows.size();
    BigArray<std::uint32_t> order(n);
    for (std::size_t i = 0; i < n; ++i) {
        order[next[groups.groupOf[i]]++] = static_cast<std::uint32_t>(i);
    }
    std::uint32_t begin = 0;
    for (const std::uint32_t g : groups.order) {
        const std::uint32_t end = next[g];
        for (std::uint32_t k = begin + 1; k < end; ++k) {
            if (!inOrder(rows[order[k - 1]], rows[order[k]])) {
                sortByComparison(rows, order.data() + begin, order.data() + end, 8);
                break;
            }
        }
        begin = end;
    }
    return order;
}

// Where the next row of a group goes in the ordered copy.
struct Place {
    std::uint64_t byte;
    std::uint64_t row;
};

// Copies a row to the next place of its group; `ends` is where each row's end offset goes.
inline void placeRow(std::string_view row, Place& place, char* into, std::uint64_t* ends) {
    copyRow(into + place.byte, row.data(), row.size());
    place.byte += row.size();
    ends[place.row++] = place.byte;
}

// Copies the rows of a part of the list that have a code to their places, in list order,
// each group's rows one after the other.
void placeRows(const RowList& rows, std::size_t begin, std::size_t end,
               const std::uint32_t* groupOf, Place* places, PackedRows& ordered) {
    char* const into = ordered.bytes.data();
    std::uint64_t* const ends = ordered.offsets.data() + 1;
    constexpr std::size_t prefetchDistance = 16;
    for (std::size_t i = begin; i < end; ++i) {
#if defined(__GNUC__)
        // The places written to lie scattered: ask for those of a few rows ahead.
        if (i + prefetchDistance < end) {
            const Place& ahead = places[groupOf[i + prefetchDistance]];
            __builtin_prefetch(into + ahead.byte, 1);
            __builtin_prefetch(ends + ahead.row, 1);
        }
#endif
        const std::uint32_t group = groupOf[i];
        if (group >= codeCount) {
            continue; // placed apart
        }
        placeRow(rows[i], places[group], into, ends);
    }
}

// The groups not known to be in order are checked, and sorted where need be, each in its
// place. In a list in name order, as the data file is, every code's group is in order.
void sortGroupsOutOfOrder(const PostcodeGroups& groups, PackedRows& ordered) {
    std::size_t begin = 0;
    for (const std::uint32_t g : groups.order) {
        const std::size_t end = begin + groups.sizes[g].rows;
        if (!groups.inOrder[g]) {
            for (std::size_t k = begin + 1; k < end; ++k) {
                if (!inOrder(ordered[k - 1], ordered[k])) {
                    sortPackedGroup(ordered, begin, end - begin);
                    break;
                }
            }
        }
        begin = end;
    }
}

} // namespace

std::vector<std::uint32_t> postcodeOrder(const RowList& rows) {
    const BigArray<std::uint32_t> order = orderOf(rows, groupsOf(rows));
    return std::vector<std::uint32_t>(order.data(), order.data() + order.size());
}

RowList inPostcodeOrder(const RowList& rows) {
    const PostcodeGroups groups = groupsOf(rows);
    const std::size_t n = rows.size();

    // Where the next row of each group goes, and for a list worked on in two halves where
    // the next row of each code from the second half goes.
    BigArray<Place> places = BigArray<Place>::zeroed(groups.sizes.size());
    BigArray<Place> secondPlaces;
    if (groups.firstPartSizes) {
        secondPlaces = BigArray<Place>::zeroed(groups.sizes.size());
    }
    std::uint64_t rowSum = 0;
    std::uint64_t byteSum = 0;
    for (const std::uint32_t g : groups.order) {
        places[g] = Place{byteSum, rowSum};
        if (secondPlaces && g < codeCount) {
            const Size& first = groups.firstPartSizes[g];
            secondPlaces[g] = Place{byteSum + first.bytes, rowSum + first.rows};
        }
        rowSum += groups.sizes[g].rows;
        byteSum += groups.sizes[g].bytes;
    }
    PackedRows ordered{BigArray<char>(byteSum), BigArray<std::uint64_t>(n + 1)};
    ordered.offsets[0] = 0;

    // The rows with a code go straight to their groups, read in list order, so that no row
    // is looked up at random; the parts of a long list side by side. Then the few others.
    const std::uint32_t* const groupOf = groups.groupOf.data();
    inParts(n, [&](int part, std::size_t begin, std::size_t end) {
        placeRows(rows, begin, end, groupOf, part == 0 ? places.data() : secondPlaces.data(),
                  ordered);
    });
    for (const std::uint32_t i : groups.others) {
        placeRow(rows[i], places[groupOf[i]], ordered.bytes.data(), ordered.offsets.data() + 1);
    }

    sortGroupsOutOfOrder(groups, ordered);
    return RowList::fromPacked(std::move(ordered.bytes), std::move(ordered.offsets));
}

} // namespace kalvoro
