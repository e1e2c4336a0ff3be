#pragma once

// Shared by the core's tests: rows to compare, data files to write.

#include "core/enterstep.h"
#include "core/postcodelist.h"
#include "core/rowstore.h"
#include "core/search.h"
#include "tempdir.h"

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace kalvoro::test {

inline std::vector<std::string> rowsOf(const RowStore& rows) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        out.emplace_back(rows[i]);
    }
    return out;
}

// The rows joined with CR LF, as the data file holds them.
inline std::string fileText(const std::vector<std::string>& rows) {
    std::string text;
    for (const std::string& row : rows) {
        text += row;
        text += "\r\n";
    }
    return text;
}

// Enter in the search box, as the window does it: the order the key asks for (a change of
// order makes the first row current), then the walk from the current row.
class Session {
public:
    explicit Session(const std::vector<std::string>& rows)
        : list(RowStore::fromText(test::fileText(rows))), current(rows.empty() ? -1 : 0) {}

    void show(SortOrder order) {
        if (order != shown) {
            shown = order;
            current = list.size() == 0 ? -1 : 0;
        }
    }

    // Whether the search went to a row other than the one it started from (after a change of
    // order, the first). A text of blanks alone looks for nothing, as an empty search box. A
    // miss that names a nearest name goes there when the same text is entered again.
    bool enter(std::string_view typed) {
        const bool offered = offeredFor && *offeredFor == typed;
        outcome = enterStep(list, shown, current, typed, offered);
        if (!outcome.searched) {
            return false;
        }
        show(outcome.order);
        const int start = current;
        current = outcome.current;
        const bool named = outcome.foundBy == FoundBy::NearestName ||
                           (outcome.foundBy == FoundBy::Nothing && outcome.nearest.row >= 0);
        offeredFor = named ? std::optional<std::string>(typed) : std::nullopt;
        return outcome.foundBy != FoundBy::Nothing && current != start;
    }

    std::string currentRow() const {
        return std::string(list.rows()[list.order(shown)[static_cast<std::size_t>(current)]]);
    }

    // The rows that repeated searches for the text visit, from no current row on, until the
    // search comes back round or finds nothing. A first search puts the list in the order the
    // text asks for.
    std::vector<std::string> rowsVisited(std::string_view typed) {
        enter(typed);
        current = -1;
        std::vector<std::string> visited;
        std::set<int> seen;
        while (enter(typed) && seen.insert(current).second) {
            visited.push_back(currentRow());
        }
        return visited;
    }

    PostcodeList list;
    SortOrder shown = SortOrder::Name;
    int current;
    EnterOutcome outcome;                  // what the last Enter did
    std::optional<std::string> offeredFor; // the text whose miss named a nearest name
};

} // namespace kalvoro::test
