#pragma once

#include "core/rowlist.h"

#include <memory>
#include <string_view>

namespace kalvoro {

// The list as the user sees it: the rows in name order (the file's order) or in postcode
// order, with a current row. It behaves as the program's list control: it keeps its own
// copy of the rows (shared, as rows never change once loaded), its sorted mode is the only
// record of the order shown, and reading an item outside the list fails.
class DisplayedList {
public:
    // Told before and after the items change, and when the current row changes, so that a
    // view can follow.
    class Observer {
    public:
        virtual ~Observer() = default;
        // The items are about to change; afterwards there will be `newCount` of them.
        virtual void itemsAboutToChange(int /*newCount*/) {}
        virtual void itemsChanged() {}
        virtual void currentRowChanged(int /*row*/) {}
    };

    DisplayedList() = default;
    DisplayedList(const DisplayedList&) = delete;
    DisplayedList& operator=(const DisplayedList&) = delete;
    // A list that goes while a view still follows it ends the program: the view would write
    // into it afterwards. Whoever shows a list must be gone, or have stopped following,
    // before the list goes.
    ~DisplayedList();

    // The one view that follows the list, or none.
    void setObserver(Observer* observer) { observer_ = observer; }

    // Drops all items and adds the given rows: in their own order when not sorted, each at
    // its place in postcode order when sorted. Leaves no current row, and tells so.
    void replaceItems(std::shared_ptr<const RowList> rows);

    // Sorted on: the items are put in postcode order. Sorted off: they keep the order they
    // have. The current row keeps its number either way (the number of rows does not change).
    void setSorted(bool sorted);
    bool sorted() const { return sorted_; }

    int count() const { return static_cast<int>(rows().size()); }

    // Item i; fails with "List index out of bounds (i)" outside 0 to count - 1.
    std::string_view item(int i) const;

    const RowList& rows() const { return rows_ ? *rows_ : empty_; }

    // The current row, -1 when none: the only record of it. A view shows it, and a row the
    // user picks in a view is set here.
    int currentRow() const { return current_; }

    // Same value: nothing happens. Outside the list: no row is current, and no error.
    void setCurrentRow(int row);

private:
    void putInPostcodeOrder();

    std::shared_ptr<const RowList> rows_;
    // The postcode-ordered copy last made and the rows it was made from. Rows never change
    // once loaded, so every later switch to postcode order of the same rows reuses the copy
    // instead of sorting a million rows again. The source is only watched, not kept alive.
    std::weak_ptr<const RowList> sortedSource_;
    std::shared_ptr<const RowList> sortedCopy_;
    bool sorted_ = false;
    int current_ = -1;
    Observer* observer_ = nullptr;
    static inline const RowList empty_{};
};

} // namespace kalvoro
