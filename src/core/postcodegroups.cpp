#include "core/postcodegroups.h"

#include "core/keyorder.h"

#include <algorithm>
#include <cstring>
#include <string_view>
#include <utility>

namespace kalvoro {

namespace {

using keyorder::afterCode;
using keyorder::AfterCode;
using keyorder::follows;
using keyorder::weightPrefix;
using Size = PostcodeGroups::Size;
constexpr std::uint32_t codeCount = PostcodeGroups::codeCount;
constexpr std::uint16_t notACode = codeCount;

// The code of a row that begins with four digits and four blanks, else notACode.
std::uint16_t codeOf(std::string_view row) {
    if (row.size() < 8 || std::memcmp(row.data() + 4, "    ", 4) != 0) {
        return notACode;
    }
    unsigned code = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        const unsigned digit = static_cast<unsigned char>(row[i]) - unsigned{'0'};
        if (digit > 9) {
            return notACode;
        }
        code = code * 10 + digit;
    }
    return static_cast<std::uint16_t>(code);
}

// The weight key of the rows that carry a code.
std::uint64_t keyOfCode(unsigned code) {
    char row[8] = {'0', '0', '0', '0', ' ', ' ', ' ', ' '};
    for (int i = 3; i >= 0; --i) {
        row[i] = static_cast<char>('0' + code % 10);
        code /= 10;
    }
    return weightPrefix(std::string_view(row, 8), 0);
}

// What one pass over a part of the list learns of the rows of each code; 32 bytes, as one
// is looked up for every row, and all 0 before the first.
struct CodeRows {
    Size size;
    std::uint64_t lastWord; // the last row's AfterCode
    std::uint32_t lastRow;  // its number
    bool lastRead;
    bool lastWhole;
    bool outOfOrder; // some row may not follow the one before it of the code

    AfterCode last() const { return {lastWord, lastRead, lastWhole}; }
};

struct FirstRow {
    AfterCode after;
    std::uint32_t row;
};

struct PartScan {
    BigArray<CodeRows> codes = BigArray<CodeRows>::zeroed(codeCount);
    BigArray<FirstRow> first; // for each code, where the part must be joined to the one before
    std::vector<std::uint32_t> others; // the rows without a code, in list order
};

// One pass over rows begin to end - 1 in list order: each row's code into groupOf, and each
// row checked against the row before it of the same code. That row was read long before, so
// what the check needs of it is kept: the bytes after the code, which nearly always decide
// (the names of one code mostly differ in the first letters).
void scanPart(const RowList& rows, std::size_t begin, std::size_t end, std::uint32_t* groupOf,
              PartScan& scan) {
    const char* const readable = rows.bufferEnd();
    for (std::size_t i = begin; i < end; ++i) {
        const std::string_view row = rows[i];
        const std::uint16_t code = codeOf(row);
        groupOf[i] = code;
        if (code == notACode) {
            scan.others.push_back(static_cast<std::uint32_t>(i));
            continue;
        }
        CodeRows& group = scan.codes[code];
        const AfterCode after = afterCode(row, readable);
        if (group.size.rows == 0) {
            if (scan.first) {
                scan.first[code] = FirstRow{after, static_cast<std::uint32_t>(i)};
            }
        } else if (!group.outOfOrder) {
            group.outOfOrder = !follows(rows, group.lastRow, group.last(), row, after);
        }
        ++group.size.rows;
        group.size.bytes += row.size();
        group.lastWord = after.word;
        group.lastRow = static_cast<std::uint32_t>(i);
        group.lastRead = after.read;
        group.lastWhole = after.whole;
    }
}

// The rows without a code by the weight key of their first 8 bytes, and those keys once
// each, ascending: one group for each.
struct KeyedRows {
    std::vector<std::pair<std::uint64_t, std::uint32_t>> rows; // key and row number
    std::vector<std::uint64_t> keys;
};

KeyedRows keyedRows(const RowList& rows, const std::vector<std::uint32_t>& others) {
    KeyedRows keyed;
    keyed.rows.resize(others.size());
    for (std::size_t j = 0; j < others.size(); ++j) {
        keyed.rows[j] = {weightPrefix(rows[others[j]], 0), others[j]};
    }
    std::sort(keyed.rows.begin(), keyed.rows.end());
    for (const auto& entry : keyed.rows) {
        if (keyed.keys.empty() || keyed.keys.back() != entry.first) {
            keyed.keys.push_back(entry.first);
        }
    }
    return keyed;
}

// The codes' groups, whole. A group made of two parts is in order where each part is and
// the first row of the second part may follow the last of the first.
void addCodeGroups(const RowList& rows, const std::vector<PartScan>& scans,
                   PostcodeGroups& groups) {
    const bool split = scans.size() == 2;
    if (split) {
        groups.firstPartSizes = BigArray<Size>(codeCount);
    }
    for (std::uint32_t code = 0; code < codeCount; ++code) {
        const CodeRows& a = scans[0].codes[code];
        groups.sizes[code] = a.size;
        groups.inOrder[code] = !a.outOfOrder;
        if (split) {
            const CodeRows& b = scans[1].codes[code];
            const FirstRow& bFirst = scans[1].first[code];
            const bool joined = a.size.rows == 0 || b.size.rows == 0 ||
                                follows(rows, a.lastRow, a.last(), rows[bFirst.row], bFirst.after);
            groups.sizes[code] = {a.size.rows + b.size.rows, a.size.bytes + b.size.bytes};
            groups.inOrder[code] = !a.outOfOrder && !b.outOfOrder && joined;
            groups.firstPartSizes[code] = a.size;
        }
    }
}

// The other rows' groups, numbered from codeCount on by key.
void addOtherGroups(const RowList& rows, const KeyedRows& keyed, PostcodeGroups& groups) {
    std::size_t rank = 0;
    for (const auto& [key, row] : keyed.rows) {
        rank += keyed.keys[rank] != key ? 1 : 0;
        Size& size = groups.sizes[codeCount + rank];
        groups.groupOf[row] = static_cast<std::uint32_t>(codeCount + rank);
        ++size.rows;
        size.bytes += rows[row].size();
    }
}

// The groups in postcode order: each code's group after the other rows' groups of lower key.
// No other row has a code's key: its first 8 bytes would give it the code.
void orderGroups(const std::vector<std::uint64_t>& otherKeys, PostcodeGroups& groups) {
    std::size_t other = 0;
    const auto addOthersBelow = [&](std::uint64_t key) {
        for (; other < otherKeys.size() && otherKeys[other] < key; ++other) {
            groups.order.push_back(static_cast<std::uint32_t>(codeCount + other));
        }
    };
    for (std::uint32_t code = 0; code < codeCount; ++code) {
        if (groups.sizes[code].rows != 0) {
            addOthersBelow(keyOfCode(code));
            groups.order.push_back(code);
        }
    }
    for (; other < otherKeys.size(); ++other) {
        groups.order.push_back(static_cast<std::uint32_t>(codeCount + other));
    }
}

} // namespace

PostcodeGroups groupsOf(const RowList& rows) {
    const std::size_t n = rows.size();
    PostcodeGroups groups;
    groups.groupOf = BigArray<std::uint32_t>(n);
    const bool split = secondPartOf(n) < n;
    std::vector<PartScan> scans(split ? 2 : 1);
    if (split) {
        scans[1].first = BigArray<FirstRow>::zeroed(codeCount);
    }
    inParts(n, [&](int part, std::size_t begin, std::size_t end) {
        scanPart(rows, begin, end, groups.groupOf.data(), scans[static_cast<std::size_t>(part)]);
    });
    groups.others = std::move(scans[0].others);
    if (split) {
        groups.others.insert(groups.others.end(), scans[1].others.begin(), scans[1].others.end());
    }

    const KeyedRows keyed = keyedRows(rows, groups.others);
    groups.sizes = BigArray<Size>::zeroed(codeCount + keyed.keys.size());
    groups.inOrder.assign(codeCount + keyed.keys.size(), false);
    addCodeGroups(rows, scans, groups);
    addOtherGroups(rows, keyed, groups);
    orderGroups(keyed.keys, groups);
    return groups;
}

} // namespace kalvoro
