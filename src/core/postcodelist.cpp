#include "core/postcodelist.h"

#include "core/collation.h"
#include "core/rowlayout.h"
#include "core/searchfold.h"

#include <algorithm>
#include <array>
#include <climits>
#include <numeric>
#include <string_view>
#include <utility>

// Postcode order without comparing every row with every other.
//
// Almost every row is a four-digit code and four blanks, then the name. Such rows are counted
// by code and then placed into one run a code, in file order (a counting sort). The file keeps
// its rows in name order, which orders the names of one code as postcode order does, so a run
// is sorted only where it is found out of order. Ranks, where given, then reorder a run by a
// stable sort, so that names stay in order within a rank.
//
// The few rows without such a code are sorted by comparison. Each goes before or after a whole
// run: its first 8 bytes differ in the collation from every code and four blanks (digits and
// blanks weigh only as themselves), so comparing it with those 8 bytes places it.

namespace kalvoro {

namespace {

constexpr std::size_t codeCount = 10000;

bool before(std::string_view a, std::string_view b) {
    return collation::compare(a, b) < 0;
}

// The first 8 bytes of every row of a code: "1000    ".
std::array<char, rowlayout::nameColumn> headOf(std::size_t code) {
    std::array<char, rowlayout::nameColumn> head;
    head.fill(' ');
    for (std::size_t at = rowlayout::codeLength; at-- > 0; code /= 10) {
        head[at] = static_cast<char>('0' + code % 10);
    }
    return head;
}

// Whether the rows stand in name order, as the data file keeps them, so that the rows of each
// code stand in name order: by the letters of their names, and rows with the same letters
// either of different codes, in any order (the generator puts the municipality that bears a
// name first), or in the order of compareNameOrder.
bool inNameOrder(const RowStore& rows) {
    for (std::size_t i = 1; i < rows.size(); ++i) {
        const int letters =
            collation::compareLetters(rowlayout::nameOf(rows[i - 1]), rowlayout::nameOf(rows[i]));
        if (letters > 0 ||
            (letters == 0 && rowlayout::codeOf(rows[i - 1]) == rowlayout::codeOf(rows[i]) &&
             compareNameOrder(rows[i - 1], rows[i]) > 0)) {
            return false;
        }
    }
    return true;
}

} // namespace

RowOrder fileOrder(const RowStore& rows) {
    RowOrder order(rows.size());
    std::iota(order.begin(), order.end(), std::uint32_t{0});
    return order;
}

RowOrder postcodeOrder(const RowStore& rows, const PostcodeRanks& ranks) {
    const auto rowAt = [&rows](std::uint32_t i) { return rows[i]; };

    std::vector<std::uint32_t> rowsOfCode(codeCount, 0);
    std::vector<std::uint32_t> others; // the rows without a code
    for (std::uint32_t i = 0; i < rows.size(); ++i) {
        const int code = rowlayout::postcodeOf(rows[i]);
        if (code < 0) {
            others.push_back(i);
        } else {
            ++rowsOfCode[static_cast<std::size_t>(code)];
        }
    }
    std::stable_sort(others.begin(), others.end(),
                     [&](std::uint32_t a, std::uint32_t b) { return before(rowAt(a), rowAt(b)); });

    // Where each code's run begins, with the other rows put in between as they sort.
    RowOrder order(rows.size());
    std::vector<std::uint32_t> runStart(codeCount);
    std::uint32_t place = 0;
    auto other = others.begin();
    for (std::size_t code = 0; code < codeCount; ++code) {
        const auto head = headOf(code);
        const std::string_view codeHead(head.data(), head.size());
        for (; other != others.end() && before(rowAt(*other), codeHead); ++other) {
            order[place++] = *other;
        }
        runStart[code] = place;
        place += rowsOfCode[code];
    }
    std::copy(other, others.end(), order.begin() + place);

    // Each coded row into its run, in file order.
    std::vector<std::uint32_t> next = runStart;
    for (std::uint32_t i = 0; i < rows.size(); ++i) {
        if (const int code = rowlayout::postcodeOf(rows[i]); code >= 0) {
            order[next[static_cast<std::size_t>(code)]++] = i;
        }
    }
    // A file in name order has the rows of each code in name order already; otherwise each run
    // is put in order. Then the ranks.
    const bool named = inNameOrder(rows);
    if (!named || !ranks.empty()) {
        const auto nameBefore = [&](std::uint32_t a, std::uint32_t b) {
            return before(rowlayout::nameOf(rowAt(a)), rowlayout::nameOf(rowAt(b)));
        };
        const auto rankOf = [&](std::uint32_t i) {
            return i < ranks.size() ? ranks[i] : UINT8_MAX;
        };
        const auto rankBefore = [&](std::uint32_t a, std::uint32_t b) {
            return rankOf(a) < rankOf(b);
        };
        for (std::size_t code = 0; code < codeCount; ++code) {
            const auto run = order.begin() + runStart[code];
            const auto runEnd = run + rowsOfCode[code];
            if (!named && !std::is_sorted(run, runEnd, nameBefore)) {
                std::stable_sort(run, runEnd, nameBefore);
            }
            if (!ranks.empty() && !std::is_sorted(run, runEnd, rankBefore)) {
                std::stable_sort(run, runEnd, rankBefore);
            }
        }
    }
    return order;
}

PostcodeList::PostcodeList(RowStore rows) : rows_(std::move(rows)) {}

const RowOrder& PostcodeList::order(SortOrder order) const {
    if (order == SortOrder::Name) {
        if (!fileOrder_) {
            fileOrder_ = fileOrder(rows_);
        }
        return *fileOrder_;
    }
    if (!postcodeOrder_) {
        postcodeOrder_ = postcodeOrder(rows_, postcodeRanks_);
    }
    return *postcodeOrder_;
}

void PostcodeList::setPostcodeRanks(PostcodeRanks ranks) {
    postcodeRanks_ = std::move(ranks);
    postcodeOrder_.reset();
}

const std::vector<WordStart>& PostcodeList::laterWords() const {
    if (!laterWords_) {
        laterWords_.emplace();
        for (std::uint32_t row = 0; row < rows_.size(); ++row) {
            const std::string_view name = rowlayout::nameOf(rows_[row]);
            for (const std::size_t at : searchfold::laterWordStarts(name)) {
                // (A word further into its row than four gigabytes is not kept.)
                if (rowlayout::nameColumn + at <= UINT32_MAX) {
                    laterWords_->push_back({row,
                                            static_cast<std::uint32_t>(rowlayout::nameColumn + at),
                                            searchfold::firstFolded(name[at])});
                }
            }
        }
    }
    return *laterWords_;
}

const std::vector<char>& PostcodeList::firstLetters() const {
    if (!firstLetters_) {
        firstLetters_.emplace();
        firstLetters_->reserve(rows_.size());
        for (std::uint32_t row = 0; row < rows_.size(); ++row) {
            firstLetters_->push_back(searchfold::firstOfFolded(rowlayout::nameOf(rows_[row])));
        }
    }
    return *firstLetters_;
}

} // namespace kalvoro
