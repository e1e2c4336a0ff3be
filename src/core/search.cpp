#include "core/search.h"

#include "core/collation.h"
#include "core/normalize.h"
#include "core/rowlayout.h"

#include <algorithm>

namespace kalvoro {

std::string searchKeyFor(std::string_view typed) {
    return normalize(typed);
}

SortOrder orderFor(std::string_view key) {
    return isNumericKey(key) ? SortOrder::Postcode : SortOrder::Name;
}

bool rowMatches(std::string_view row, SortOrder shown, std::string_view key) {
    const std::size_t column =
        shown == SortOrder::Postcode ? rowlayout::codeColumn : rowlayout::nameColumn;
    if (row.size() < column || row.size() - column < key.size()) {
        return false;
    }
    for (std::size_t j = 0; j < key.size(); ++j) {
        if (foldForSearch(row[column + j]) != key[j]) {
            return false;
        }
    }
    return true;
}

namespace {

// The next place after `current` among the places first to last - 1, going round and leaving
// out `current` itself; -1 when there is none.
int nextPlaceIn(int first, int last, int current) {
    if (current >= first && current < last) {
        if (current + 1 < last) {
            return current + 1;
        }
        return first != current ? first : -1;
    }
    return first < last ? first : -1;
}

// In postcode order the rows that begin with a run of digits stand together: digits weigh only
// as themselves in the collation, so those rows sort after every row whose beginning weighs
// less and before every row whose beginning weighs more. Two binary searches find them, where
// a walk would read a million rows out of their file order.
int nextPostcodeMatch(const RowStore& rows, const RowOrder& order, int current,
                      std::string_view digits) {
    const auto beginningOf = [&](std::uint32_t row) { return rows[row].substr(0, digits.size()); };
    const auto first = std::partition_point(order.begin(), order.end(), [&](std::uint32_t row) {
        return collation::compareLetters(beginningOf(row), digits) < 0;
    });
    const auto last = std::partition_point(
        first, order.end(), [&](std::uint32_t row) { return beginningOf(row) == digits; });
    return nextPlaceIn(static_cast<int>(first - order.begin()),
                       static_cast<int>(last - order.begin()), current);
}

} // namespace

int nextMatch(const RowStore& rows, const RowOrder& order, SortOrder shown, int current,
              std::string_view key) {
    if (shown == SortOrder::Postcode && isNumericKey(key)) {
        return nextPostcodeMatch(rows, order, current, key);
    }
    const int count = static_cast<int>(order.size());
    const auto firstMatchIn = [&](int from, int to) {
        for (int place = from; place < to; ++place) {
            if (rowMatches(rows[order[static_cast<std::size_t>(place)]], shown, key)) {
                return place;
            }
        }
        return -1;
    };
    // Every row but the current one, once: from the one after it to the end, then from the top.
    if (current < 0 || current >= count) {
        return firstMatchIn(0, count);
    }
    const int found = firstMatchIn(current + 1, count);
    return found >= 0 ? found : firstMatchIn(0, current);
}

} // namespace kalvoro
