#include "core/postcodeorder.h"

#include "core/collation.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <string_view>
#include <utility>

namespace kalvoro {

// How this order is made fast without changing it.
//
// Take two rows whose first 8 bytes have the same collation weights (a row shorter than 8
// bytes padded with weight 0). Their collation comparison is decided by the letters of the
// rest, then by the raw bytes. Name order (the file's order) compares the same letters of the
// name (column 9 on) first, then the codes' raw bytes (the codes tie in letters already), then
// the rows' raw bytes; where the letters tie the rows are equally long and the first raw byte
// that differs decides both, so the two orders agree on such rows. Hence: distribute the rows
// stably by the weights of their first 8 bytes, and where the rows stand in name order already
// (as the data file keeps them) the order within each group is finished. Each group is still
// checked, neighbour against neighbour (cheap: in a group they mostly differ in the first
// letter of the name), and a group out of order is sorted by comparison.
//
// Almost every row is a four-digit code and four blanks. Those go into one of 10,000 groups by
// their code in a single counting pass; all other rows are sorted by their 8-byte weight key
// and merged in.

namespace {

constexpr std::uint16_t codeCount = 10000;
constexpr std::uint16_t notACode = codeCount;

// The collation weights of up to 8 bytes of a row from byte `from` on, first byte highest,
// 0 past the end.
std::uint64_t weightPrefix(std::string_view row, std::size_t from) {
    std::uint64_t key = 0;
    for (std::size_t i = from; i < from + 8; ++i) {
        key <<= 8;
        if (i < row.size()) {
            key |= collation::weight[static_cast<unsigned char>(row[i])];
        }
    }
    return key;
}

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

// Whether row b may follow row a, two rows whose first 8 bytes weigh the same: what
// collation::compare(a, b) <= 0 says, but quick where the names differ in a letter, the usual
// case. Equal bytes are skipped eight at a time.
bool inOrder(std::string_view a, std::string_view b) {
    constexpr std::size_t from = 8;
    if (a.size() > from && b.size() > from) {
        const char* const restA = a.data() + from;
        const char* const restB = b.data() + from;
        const std::size_t common = std::min(a.size(), b.size()) - from;
        std::size_t i = 0;
        for (; i + 8 <= common; i += 8) {
            std::uint64_t wordA;
            std::uint64_t wordB;
            std::memcpy(&wordA, restA + i, 8);
            std::memcpy(&wordB, restB + i, 8);
            if (wordA != wordB) {
                if constexpr (std::endian::native == std::endian::little) {
                    i += static_cast<std::size_t>(std::countr_zero(wordA ^ wordB)) / 8;
                }
                break;
            }
        }
        // Up to here the bytes, and so the weights, are equal.
        for (; i < common; ++i) {
            const int wa = collation::weight[static_cast<unsigned char>(restA[i])];
            const int wb = collation::weight[static_cast<unsigned char>(restB[i])];
            if (wa != wb) {
                return wa < wb;
            }
        }
        if (a.size() != b.size()) {
            return a.size() < b.size(); // equal letters so far: the shorter first
        }
    }
    return collation::compare(a, b) <= 0;
}

// Sorts row numbers by the collation with a plain comparison sort, keys first. The rows
// share the weights of their first `from` bytes, so the keys start there.
void sortByComparison(const RowList& rows, std::uint32_t* first, std::uint32_t* last,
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

} // namespace

namespace {

// The groups that postcode order puts the rows in, in that order: one for each code that
// occurs, and one for each row without a code, merged in by weight key.
struct Groups {
    BigArray<std::uint32_t> groupOf; // for each row
    std::uint32_t count = 0;
    std::vector<RowList::GroupSize> sizes; // rows and bytes of each group
};

Groups groupsOf(const RowList& rows) {
    const std::size_t n = rows.size();
    Groups groups;
    groups.groupOf = BigArray<std::uint32_t>(n);

    // One pass in list order: each row's code, and each code's rows and bytes.
    std::vector<RowList::GroupSize> codeSizes(codeCount, RowList::GroupSize{0, 0});
    std::vector<std::uint32_t> others;
    for (std::size_t i = 0; i < n; ++i) {
        const std::string_view row = rows[i];
        const std::uint16_t code = codeOf(row);
        groups.groupOf[i] = code;
        if (code == notACode) {
            others.push_back(static_cast<std::uint32_t>(i));
        } else {
            ++codeSizes[code].rows;
            codeSizes[code].bytes += row.size();
        }
    }

    // The rows without a code by weight key; the order within one key does not matter here,
    // as those rows are put in order with the others of their group later where need be.
    std::vector<std::pair<std::uint64_t, std::uint32_t>> keyed(others.size());
    for (std::size_t j = 0; j < others.size(); ++j) {
        keyed[j] = {weightPrefix(rows[others[j]], 0), others[j]};
    }
    std::sort(keyed.begin(), keyed.end());

    // Number the groups: each code's group follows the rows without a code whose key is
    // lower. No such row has a code's key: those 8 bytes would give it the code. Rows without
    // a code that share a key share a group.
    std::vector<std::uint32_t> groupOfCode(codeCount, 0);
    std::vector<std::uint32_t> groupOfOther(keyed.size(), 0);
    std::uint32_t next = 0;
    std::size_t other = 0;
    const auto numberOthersBelow = [&](std::uint64_t key, bool all) {
        for (; other < keyed.size() && (all || keyed[other].first < key); ++other) {
            const bool sameKey = other > 0 && keyed[other - 1].first == keyed[other].first;
            if (!sameKey) {
                groups.sizes.push_back({0, 0});
                ++next;
            }
            groupOfOther[other] = next - 1;
            ++groups.sizes.back().rows;
            groups.sizes.back().bytes += rows[keyed[other].second].size();
        }
    };
    for (unsigned code = 0; code < codeCount; ++code) {
        if (codeSizes[code].rows != 0) {
            numberOthersBelow(keyOfCode(code), false);
            groups.sizes.push_back(codeSizes[code]);
            groupOfCode[code] = next++;
        }
    }
    numberOthersBelow(0, true);
    groups.count = next;

    for (std::size_t i = 0; i < n; ++i) {
        const std::uint32_t code = groups.groupOf[i];
        if (code != notACode) {
            groups.groupOf[i] = groupOfCode[code];
        }
    }
    for (std::size_t j = 0; j < keyed.size(); ++j) {
        groups.groupOf[keyed[j].second] = groupOfOther[j];
    }
    return groups;
}

// The row numbers group by group, in list order within each group, then each group that is
// not in order already sorted by comparison.
BigArray<std::uint32_t> orderOf(const RowList& rows, const Groups& groups) {
    const std::size_t n = rows.size();
    std::vector<std::uint32_t> ends(groups.count, 0);
    std::uint32_t sum = 0;
    for (std::uint32_t g = 0; g < groups.count; ++g) {
        ends[g] = sum; // the group's start for now
        sum += static_cast<std::uint32_t>(groups.sizes[g].rows);
    }
    BigArray<std::uint32_t> order(n);
    for (std::size_t i = 0; i < n; ++i) {
        order[ends[groups.groupOf[i]]++] = static_cast<std::uint32_t>(i);
    }
    std::uint32_t begin = 0;
    for (const std::uint32_t end : ends) {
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

} // namespace

std::vector<std::uint32_t> postcodeOrder(const RowList& rows) {
    const BigArray<std::uint32_t> order = orderOf(rows, groupsOf(rows));
    return std::vector<std::uint32_t>(order.data(), order.data() + order.size());
}

RowList inPostcodeOrder(const RowList& rows) {
    // The rows go straight to their groups, read in list order, so that no row is looked up
    // at random. In a list in name order, as the data file is, every group is in order then.
    const Groups groups = groupsOf(rows);
    RowList ordered = RowList::distribute(rows, groups.groupOf.data(), groups.sizes);

    // Otherwise the groups out of order are sorted, each in its place.
    std::size_t begin = 0;
    std::vector<std::uint32_t> group;
    for (const RowList::GroupSize& size : groups.sizes) {
        const std::size_t end = begin + size.rows;
        std::string_view previous = begin < end ? ordered[begin] : std::string_view();
        for (std::size_t k = begin + 1; k < end; ++k) {
            const std::string_view row = ordered[k];
            if (!inOrder(previous, row)) {
                group.resize(end - begin);
                for (std::size_t j = 0; j < group.size(); ++j) {
                    group[j] = static_cast<std::uint32_t>(begin + j);
                }
                sortByComparison(ordered, group.data(), group.data() + group.size(), 8);
                ordered.reorder(begin, group.data(), group.size());
                break;
            }
            previous = row;
        }
        begin = end;
    }
    return ordered;
}

} // namespace kalvoro
