#include "core/postcodeorder.h"

#include "core/collation.h"
#include "core/rowlayout.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

// How postcode order is made fast without changing it.
//
// Almost every row is a four-digit code and four blanks, then the name. Such rows go into one
// bucket per code, in list order, in one pass over the list. Rows of one code share their first
// 8 bytes, so the collation orders them by their names; the data file keeps its rows in name
// order, which orders the names of one code the same way, so each bucket is mostly in order as
// it stands. The pass checks each row against the one before it of its code (read a moment
// ago, so still at hand), and only a bucket found out of order is sorted afterwards.
//
// The few other rows are sorted by comparison. Each stands before or after a whole bucket:
// their first 8 bytes differ in the collation from a code and four blanks (digits and blanks
// weigh only as themselves), so comparing with those 8 bytes alone places them.

namespace kalvoro {

namespace {

constexpr int codeCount = 10000;
constexpr std::uint16_t noCode = codeCount;

bool before(std::string_view a, std::string_view b) {
    return collation::compare(a, b) < 0;
}

// For rows of one code: whether row a comes before row b.
bool nameBefore(std::string_view a, std::string_view b) {
    return before(rowlayout::nameOf(a), rowlayout::nameOf(b));
}

// Where the rows go in postcode order.
struct Buckets {
    std::vector<std::uint16_t> codeOf;       // each row's code, or noCode
    std::vector<std::uint32_t> rows;         // each code's number of rows
    std::vector<std::uint64_t> bytes;        // and their bytes together
    std::vector<char> unordered;             // some row comes before the one before it
    std::vector<std::uint32_t> others;       // the rows without a code, in postcode order
    std::vector<std::uint32_t> othersBefore; // for each code, how many of them come first
};

Buckets bucketsOf(const RowList& rows) {
    const std::size_t n = rows.size();
    Buckets b;
    b.codeOf.resize(n);
    b.rows.assign(codeCount, 0);
    b.bytes.assign(codeCount, 0);
    b.unordered.assign(codeCount, 0);
    std::vector<std::uint32_t> last(codeCount);
    for (std::size_t i = 0; i < n; ++i) {
        const std::string_view row = rows[i];
        const int code = rowlayout::postcodeOf(row);
        if (code < 0) {
            b.codeOf[i] = noCode;
            b.others.push_back(static_cast<std::uint32_t>(i));
            continue;
        }
        b.codeOf[i] = static_cast<std::uint16_t>(code);
        if (b.rows[code] != 0 && !b.unordered[code]) {
            b.unordered[code] = nameBefore(row, rows[last[code]]);
        }
        last[code] = static_cast<std::uint32_t>(i);
        ++b.rows[code];
        b.bytes[code] += row.size();
    }

    std::stable_sort(b.others.begin(), b.others.end(), [&rows](std::uint32_t x, std::uint32_t y) {
        return before(rows[x], rows[y]);
    });
    b.othersBefore.resize(codeCount);
    std::size_t other = 0;
    char head[] = "0000    ";
    for (int code = 0; code < codeCount; ++code) {
        for (int at = 3, rest = code; at >= 0; --at, rest /= 10) {
            head[at] = static_cast<char>('0' + rest % 10);
        }
        const std::string_view codeHead(head, rowlayout::nameColumn);
        while (other < b.others.size() && before(rows[b.others[other]], codeHead)) {
            ++other;
        }
        b.othersBefore[code] = static_cast<std::uint32_t>(other);
    }
    return b;
}

// Walks the list in postcode order as placed: put(row, k) for each row, k being its place,
// in list order within each code. Returns each code's first place, and the end.
template <typename Put> std::vector<std::uint32_t> place(const Buckets& b, Put put) {
    // Each code's first place: after the codes before it and the other rows before it.
    std::vector<std::uint32_t> first(codeCount + 1);
    std::uint32_t codeRows = 0;
    for (int code = 0; code < codeCount; ++code) {
        first[code] = codeRows + b.othersBefore[code];
        codeRows += b.rows[code];
    }
    first[codeCount] = codeRows + static_cast<std::uint32_t>(b.others.size());
    std::vector<std::uint32_t> next(first.begin(), first.end() - 1);
    for (std::size_t i = 0; i < b.codeOf.size(); ++i) {
        if (b.codeOf[i] != noCode) {
            put(static_cast<std::uint32_t>(i), next[b.codeOf[i]]++);
        }
    }
    // Each other row after the codes' rows before it and the other rows before it.
    std::uint32_t code = 0;
    std::uint32_t rowsBefore = 0;
    for (std::uint32_t j = 0; j < b.others.size(); ++j) {
        for (; code < codeCount && b.othersBefore[code] <= j; ++code) {
            rowsBefore += b.rows[code];
        }
        put(b.others[j], rowsBefore + j);
    }
    return first;
}

// Rows packed end to end, as the ordered copy is built: row k is the bytes from offsets[k] to
// offsets[k + 1].
struct Packed {
    std::unique_ptr<char[]> bytes;
    std::vector<std::uint64_t> offsets;

    std::string_view operator[](std::size_t k) const {
        return std::string_view(bytes.get() + offsets[k],
                                static_cast<std::size_t>(offsets[k + 1] - offsets[k]));
    }
};

// Puts the packed rows first to last - 1, all of one code, in order.
void sortPacked(Packed& packed, std::size_t first, std::size_t last) {
    const std::uint64_t begin = packed.offsets[first];
    const std::string saved(packed.bytes.get() + begin,
                            static_cast<std::size_t>(packed.offsets[last] - begin));
    std::vector<std::string_view> sorted;
    for (std::size_t k = first; k < last; ++k) {
        sorted.push_back(std::string_view(saved).substr(
            static_cast<std::size_t>(packed.offsets[k] - begin), packed[k].size()));
    }
    std::stable_sort(sorted.begin(), sorted.end(), nameBefore);
    std::uint64_t at = begin;
    for (std::size_t k = first; k < last; ++k) {
        std::memcpy(packed.bytes.get() + at, sorted[k - first].data(), sorted[k - first].size());
        at += sorted[k - first].size();
        packed.offsets[k + 1] = at;
    }
}

} // namespace

std::vector<std::uint32_t> postcodeOrder(const RowList& rows) {
    const Buckets buckets = bucketsOf(rows);
    std::vector<std::uint32_t> order(rows.size());
    const std::vector<std::uint32_t> first =
        place(buckets, [&order](std::uint32_t row, std::uint32_t k) { order[k] = row; });
    for (int code = 0; code < codeCount; ++code) {
        if (buckets.unordered[code]) {
            std::stable_sort(
                order.begin() + first[code], order.begin() + first[code] + buckets.rows[code],
                [&rows](std::uint32_t a, std::uint32_t b) { return nameBefore(rows[a], rows[b]); });
        }
    }
    return order;
}

RowList inPostcodeOrder(const RowList& rows) {
    const Buckets buckets = bucketsOf(rows);
    const std::size_t n = rows.size();

    // Each row's place in bytes: the rows before it in postcode order, which are the rows of
    // the codes and of the other rows before it, then those of its code before it.
    std::vector<std::uint64_t> byteOfCode(codeCount);
    std::vector<std::uint64_t> byteOfOther(buckets.others.size());
    std::uint64_t at = 0;
    std::size_t other = 0;
    for (int code = 0; code < codeCount; ++code) {
        for (; other < buckets.othersBefore[code]; ++other) {
            byteOfOther[other] = at;
            at += rows[buckets.others[other]].size();
        }
        byteOfCode[code] = at;
        at += buckets.bytes[code];
    }
    for (; other < buckets.others.size(); ++other) {
        byteOfOther[other] = at;
        at += rows[buckets.others[other]].size();
    }

    // The rows copied to their places in list order, so that the list is read straight
    // through; each row's end goes to the offset after its place.
    Packed packed{std::unique_ptr<char[]>(new char[at == 0 ? 1 : at]),
                  std::vector<std::uint64_t>(n == 0 ? 0 : n + 1)};
    std::uint32_t nextOther = 0;
    const std::vector<std::uint32_t> first = place(buckets, [&](std::uint32_t i, std::uint32_t k) {
        const std::string_view row = rows[i];
        const std::uint16_t code = buckets.codeOf[i];
        std::uint64_t& byte = code != noCode ? byteOfCode[code] : byteOfOther[nextOther++];
        std::memcpy(packed.bytes.get() + byte, row.data(), row.size());
        byte += row.size();
        packed.offsets[k + 1] = byte;
    });
    for (int code = 0; code < codeCount; ++code) {
        if (buckets.unordered[code]) {
            sortPacked(packed, first[code], first[code] + buckets.rows[code]);
        }
    }
    return RowList::fromPacked(std::move(packed.bytes), at, std::move(packed.offsets));
}

} // namespace kalvoro
