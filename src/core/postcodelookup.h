#pragma once

#include "core/displayedlist.h"
#include "core/rowlist.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string_view>

namespace kalvoro {

// The search walk, over any rows in the order shown.

// Where a search compares (rowlayout's columns): the postcode in postcode order, the name in
// name order. Whether the row's bytes from `column` on begin with the key (already normalized),
// each byte folded as normalize() folds it. A row too short for the key does not match.
bool rowMatches(std::string_view row, std::size_t column, std::string_view key);

// The first row after `start` that matches, wrapping round and leaving out `start` itself
// (with start = -1: every row from row 0 on); -1 when none does.
int nextMatch(const RowList& rows, int start, std::size_t column, std::string_view key);

// The postcode data and the search over it: the rows of the data file in file order (the
// full list), the displayed list with its two orders, and the step from a search text to the
// next matching row. It owns no window; the main window supplies the list's observer
// and the sort indicator, whose start may fail and so stops a change of order.
class PostcodeLookup {
public:
    using BeforeOrderChange = std::function<void()>;

    explicit PostcodeLookup(BeforeOrderChange beforeOrderChange = {});

    // Creates the full list, loads the file into it, fills the list in file order and makes
    // row 0 current. A failure to open leaves the full list empty and the list untouched.
    void load(const std::filesystem::path& file);

    // Frees the full list; the list keeps its own rows.
    void release() { fullList_.reset(); }

    const RowList* fullList() const { return fullList_.get(); }
    DisplayedList& list() { return list_; }
    const DisplayedList& list() const { return list_; }

    void sortOnPostcode();
    void sortOnName();

    // A numeric key asks for postcode order, any other for name order.
    void chooseSortOrder(std::string_view key);

    // Moves the current row to the next row, after the current one and wrapping round,
    // whose postcode (in postcode order) or name (in name order) begins with the text,
    // folded as normalize() folds. The text is Windows-1252. Returns whether a row matched.
    bool searchNext(std::string_view text);

    // Whether the current row begins with the text as searchNext compares, in the order the
    // list has now. searchNext never tests the row it starts from, so a search that stays on
    // its only match returns false; this tells that case from a miss.
    bool currentRowMatches(std::string_view text) const;

private:
    std::shared_ptr<RowList> fullList_;
    DisplayedList list_;
    BeforeOrderChange beforeOrderChange_;
};

} // namespace kalvoro
