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

// The first bytes of a name, kept beside the counts of its code, so that checking the next
// row of the code against it seldom needs to read the earlier row again.
struct NameHead {
    static constexpr std::size_t size = 8;
    char bytes[size];
    unsigned char length; // up to size: a name of that many bytes or more

    explicit NameHead(std::string_view name = {})
        : bytes{}, length(static_cast<unsigned char>(std::min(name.size(), size))) {
        std::copy_n(name.data(), length, bytes);
    }
    std::string_view view() const { return std::string_view(bytes, length); }
};

// For rows of one code: whether row a comes before row b, told from the heads of their names
// where these decide it. The letters first differ inside both heads, or a head that is a whole
// name ends first; else the whole rows are compared.
bool nameBefore(std::string_view a, const NameHead& headA, std::string_view b,
                const NameHead& headB) {
    const int c = collation::compareLetters(headA.view(), headB.view());
    return c != 0 ? c < 0 : nameBefore(a, b);
}

// What the pass over the list learns of each code.
struct CodeRows {
    std::uint32_t rows = 0;
    std::uint32_t lastRow = 0;
    std::uint64_t bytes = 0;
    NameHead lastHead;
    bool unordered = false; // some row comes before the one before it
};

// Where the rows go in postcode order.
struct Buckets {
    std::vector<std::uint16_t> codeOf;       // each row's code, or noCode
    std::vector<CodeRows> codes;             // for each code
    std::vector<std::uint32_t> others;       // the rows without a code, in postcode order
    std::vector<std::uint32_t> othersBefore; // for each code, how many of them come first
};

Buckets bucketsOf(const RowList& rows) {
    const std::size_t n = rows.size();
    Buckets b;
    b.codeOf.resize(n);
    b.codes.resize(codeCount);
    for (std::size_t i = 0; i < n; ++i) {
        const std::string_view row = rows[i];
        const int code = rowlayout::postcodeOf(row);
        if (code < 0) {
            b.codeOf[i] = noCode;
            b.others.push_back(static_cast<std::uint32_t>(i));
            continue;
        }
        b.codeOf[i] = static_cast<std::uint16_t>(code);
        CodeRows& c = b.codes[static_cast<std::size_t>(code)];
        const NameHead head(rowlayout::nameOf(row));
        if (c.rows != 0 && !c.unordered) {
            c.unordered = nameBefore(row, head, rows[c.lastRow], c.lastHead);
        }
        c.lastRow = static_cast<std::uint32_t>(i);
        c.lastHead = head;
        ++c.rows;
        c.bytes += row.size();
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
        codeRows += b.codes[code].rows;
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
            rowsBefore += b.codes[code].rows;
        }
        put(b.others[j], rowsBefore + j);
    }
    return first;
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
    const Buckets buckets = bucketsOf(rows);
    std::vector<std::uint32_t> order(rows.size());
    const std::vector<std::uint32_t> first =
        place(buckets, [&order](std::uint32_t row, std::uint32_t k) { order[k] = row; });
    for (int code = 0; code < codeCount; ++code) {
        if (buckets.codes[code].unordered) {
            std::stable_sort(
                order.begin() + first[code], order.begin() + first[code] + buckets.codes[code].rows,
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
        at += buckets.codes[code].bytes;
    }
    for (; other < buckets.others.size(); ++other) {
        byteOfOther[other] = at;
        at += rows[buckets.others[other]].size();
    }

    // The rows copied to their places in list order, so that the list is read straight
    // through; each row's end goes to the offset after its place. (Both are left
    // uninitialised, as each place is written once; the bytes take at least one, so that even
    // rows that are all empty are copied to a real address.)
    Packed packed{LargeArray<char>(at == 0 ? 1 : at),
                  LargeArray<std::uint64_t>(n == 0 ? 0 : n + 1)};
    if (n != 0) {
        packed.offsets[0] = 0;
    }
    std::uint32_t nextOther = 0;
    const std::vector<std::uint32_t> first = place(buckets, [&](std::uint32_t i, std::uint32_t k) {
        const std::string_view row = rows[i];
        const std::uint16_t code = buckets.codeOf[i];
        std::uint64_t& byte = code != noCode ? byteOfCode[code] : byteOfOther[nextOther++];
        copyRow(packed.bytes.data() + byte, row);
        byte += row.size();
        packed.offsets[k + 1] = byte;
    });
    for (int code = 0; code < codeCount; ++code) {
        if (buckets.codes[code].unordered) {
            sortPacked(packed, first[code], first[code] + buckets.codes[code].rows);
        }
    }
    return RowList::fromPacked(std::move(packed.bytes), std::move(packed.offsets));
}

} // namespace kalvoro
