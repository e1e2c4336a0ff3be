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

bool before(std::string_view a, std::string_view b) {
    return collation::compare(a, b) < 0;
}

// For rows of one code: whether row a comes before row b.
bool nameBefore(std::string_view a, std::string_view b) {
    return before(rowlayout::nameOf(a), rowlayout::nameOf(b));
}

// The collation weights of the first 8 bytes of a name, the first in the highest byte and 0
// (the weight of nothing) past its end: names compare as their heads do, unless the heads are
// equal. Kept beside the counts of a code, so that checking the next row of the code against
// the one before seldom needs to read that row again.
std::uint64_t nameHead(std::string_view name) {
    const std::size_t length = std::min<std::size_t>(name.size(), 8);
    std::uint64_t head = 0;
    for (std::size_t i = 0; i < length; ++i) {
        head |= std::uint64_t{collation::weight[static_cast<unsigned char>(name[i])]}
                << (56 - 8 * i);
    }
    return head;
}

// Where a row goes in postcode order: its place, and the byte where it begins when the rows
// are packed end to end in that order.
struct Place {
    std::uint32_t place = 0;
    std::uint64_t byte = 0;
};

// What is known of each code: first what the pass over the list learns, then where its rows
// go. One record a code, looked up for every row.
struct CodeRows {
    std::uint32_t rows = 0;
    std::uint32_t lastRow = 0;
    std::uint64_t lastHead = 0; // the name head of the last row
    std::uint64_t bytes = 0;
    std::uint32_t first = 0; // the place of its first row
    bool unordered = false;  // some row comes before the one before it
    // Where its next row goes: its first row's place at first, moved on past each row as it is
    // placed. Kept here rather than in a table of its own, so that the copy looks up one record
    // a row, as the pass over the list does.
    Place next;
};

// Where the rows go in postcode order.
struct Buckets {
    std::vector<CodeRows> codes;       // for each code
    std::vector<std::uint32_t> others; // the rows without a code, in postcode order
    std::vector<Place> otherPlaces;    // theirs
    std::uint64_t bytes = 0;           // of all rows
};

Buckets bucketsOf(const RowList& rows) {
    const std::size_t n = rows.size();
    Buckets b;
    b.codes.resize(codeCount);
    for (std::size_t i = 0; i < n; ++i) {
        const std::string_view row = rows[i];
        const int code = rowlayout::postcodeOf(row);
        if (code < 0) {
            b.others.push_back(static_cast<std::uint32_t>(i));
            continue;
        }
        CodeRows& c = b.codes[static_cast<std::size_t>(code)];
        const std::uint64_t head = nameHead(rowlayout::nameOf(row));
        // The earlier row is read again only where the heads tie.
        if (c.rows != 0 && !c.unordered && head <= c.lastHead) {
            c.unordered = head < c.lastHead || nameBefore(row, rows[c.lastRow]);
        }
        c.lastRow = static_cast<std::uint32_t>(i);
        c.lastHead = head;
        ++c.rows;
        c.bytes += row.size();
    }

    std::stable_sort(b.others.begin(), b.others.end(), [&rows](std::uint32_t x, std::uint32_t y) {
        return before(rows[x], rows[y]);
    });
    // Each code's first place, after the rows of the codes before it, and each other row's
    // place: such a row comes before every code whose first 8 bytes it sorts before.
    b.otherPlaces.resize(b.others.size());
    Place placed;
    std::size_t other = 0;
    const auto placeOther = [&] {
        b.otherPlaces[other] = placed;
        ++placed.place;
        placed.byte += rows[b.others[other++]].size();
    };
    char head[] = "0000    ";
    for (int code = 0; code < codeCount; ++code) {
        if (other < b.others.size()) {
            for (int at = 3, rest = code; at >= 0; --at, rest /= 10) {
                head[at] = static_cast<char>('0' + rest % 10);
            }
            const std::string_view codeHead(head, rowlayout::nameColumn);
            while (other < b.others.size() && before(rows[b.others[other]], codeHead)) {
                placeOther();
            }
        }
        CodeRows& c = b.codes[code];
        c.first = placed.place;
        c.next = placed;
        placed.place += c.rows;
        placed.byte += c.bytes;
    }
    while (other < b.others.size()) {
        placeOther();
    }
    b.bytes = placed.byte;
    return b;
}

// Walks the list in postcode order as placed: put(i, row, at) for each row i, `at` being where
// it goes, in list order within each code. It moves each code's next place on past its rows,
// so a list is walked once.
template <typename Put> void place(const RowList& rows, Buckets& b, Put put) {
    // (Each row's code is read again, rather than kept from the first pass: the row is at
    // hand, and a table of them is one more block for the system to hand over the first time,
    // which in a fresh process costs more than it saves.)
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::string_view row = rows[i];
        if (const int code = rowlayout::postcodeOf(row); code >= 0) {
            Place& next = b.codes[static_cast<std::size_t>(code)].next;
            put(static_cast<std::uint32_t>(i), row, next);
            ++next.place;
            next.byte += row.size();
        }
    }
    for (std::size_t j = 0; j < b.others.size(); ++j) {
        put(b.others[j], rows[b.others[j]], b.otherPlaces[j]);
    }
}

// Copies a row: the short rows that make up most of the list without a call to memcpy, and
// never a byte outside the row.
void copyRow(char* to, std::string_view row) {
    const char* const from = row.data();
    const std::size_t n = row.size();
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

// Rows packed end to end, as the ordered copy is built: row k is the bytes from offsets[k] to
// offsets[k + 1].
struct Packed {
    LargeArray<char> bytes;
    LargeArray<std::uint64_t> offsets;

    std::string_view operator[](std::size_t k) const {
        return std::string_view(bytes.data() + offsets[k],
                                static_cast<std::size_t>(offsets[k + 1] - offsets[k]));
    }
};

// Puts the packed rows first to last - 1, all of one code, in order.
void sortPacked(Packed& packed, std::size_t first, std::size_t last) {
    const std::uint64_t begin = packed.offsets[first];
    const std::string saved(packed.bytes.data() + begin,
                            static_cast<std::size_t>(packed.offsets[last] - begin));
    std::vector<std::string_view> sorted;
    for (std::size_t k = first; k < last; ++k) {
        sorted.push_back(std::string_view(saved).substr(
            static_cast<std::size_t>(packed.offsets[k] - begin), packed[k].size()));
    }
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](std::string_view a, std::string_view b) { return nameBefore(a, b); });
    std::uint64_t at = begin;
    for (std::size_t k = first; k < last; ++k) {
        std::memcpy(packed.bytes.data() + at, sorted[k - first].data(), sorted[k - first].size());
        at += sorted[k - first].size();
        packed.offsets[k + 1] = at;
    }
}

} // namespace

std::vector<std::uint32_t> postcodeOrder(const RowList& rows) {
    Buckets buckets = bucketsOf(rows);
    std::vector<std::uint32_t> order(rows.size());
    place(rows, buckets,
          [&order](std::uint32_t i, std::string_view, const Place& at) { order[at.place] = i; });
    for (const CodeRows& c : buckets.codes) {
        if (c.unordered) {
            std::stable_sort(
                order.begin() + c.first, order.begin() + (c.first + c.rows),
                [&rows](std::uint32_t a, std::uint32_t b) { return nameBefore(rows[a], rows[b]); });
        }
    }
    return order;
}

RowList inPostcodeOrder(const RowList& rows) {
    Buckets buckets = bucketsOf(rows);
    const std::size_t n = rows.size();
    const std::uint64_t bytes = buckets.bytes;

    // The rows are copied to their places in list order, so that the list is read straight
    // through, and each row's end goes to the offset after its place. (Both are left
    // uninitialised, as each is written before it is read; the bytes take at least one, so
    // that even rows that are all empty are copied to a real address.)
    Packed packed{LargeArray<char>(bytes == 0 ? 1 : bytes),
                  LargeArray<std::uint64_t>(n == 0 ? 0 : n + 1)};
    if (n != 0) {
        packed.offsets[0] = 0;
    }
    char* const out = packed.bytes.data();
    std::uint64_t* const offsets = packed.offsets.data(); // null for no rows
    place(rows, buckets, [out, offsets](std::uint32_t, std::string_view row, const Place& at) {
        copyRow(out + at.byte, row);
        offsets[at.place + 1] = at.byte + row.size();
    });
    for (const CodeRows& c : buckets.codes) {
        if (c.unordered) {
            sortPacked(packed, c.first, c.first + c.rows);
        }
    }
    return RowList::fromPacked(std::move(packed.bytes), std::move(packed.offsets));
}

} // namespace kalvoro
