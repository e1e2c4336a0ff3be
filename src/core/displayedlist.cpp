#include "core/displayedlist.h"

#include "core/apperror.h"
#include "core/postcodeorder.h"

#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

namespace kalvoro {

DisplayedList::~DisplayedList() {
    if (observer_) {
        std::fputs("A list was destroyed while a view still followed it.\n", stderr);
        std::abort();
    }
}

void DisplayedList::replaceItems(std::shared_ptr<const RowList> rows) {
    // Rows are numbered with int, as list controls number them; a file of more than two
    // thousand million lines (gigabytes of bare line breaks) cannot be listed.
    if (rows && rows->size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        throw AppError("Unable to insert a line");
    }
    if (observer_) {
        observer_->itemsAboutToChange(rows ? static_cast<int>(rows->size()) : 0);
    }
    rows_ = std::move(rows);
    const bool hadCurrentRow = current_ != -1;
    current_ = -1;
    if (sorted_) {
        putInPostcodeOrder();
    }
    if (observer_) {
        observer_->itemsChanged();
        if (hadCurrentRow) {
            observer_->currentRowChanged(-1);
        }
    }
}

void DisplayedList::setSorted(bool sorted) {
    if (sorted == sorted_) {
        return;
    }
    if (observer_) {
        observer_->itemsAboutToChange(count());
    }
    sorted_ = sorted;
    if (sorted_) {
        putInPostcodeOrder();
    }
    if (observer_) {
        observer_->itemsChanged();
    }
}

void DisplayedList::putInPostcodeOrder() {
    if (!rows_ || rows_->empty() || rows_ == sortedCopy_) {
        return;
    }
    if (sortedSource_.lock() != rows_) {
        // Let the old copy go before the new one is made, and forget it for good should
        // making the new one fail.
        sortedSource_.reset();
        sortedCopy_.reset();
        sortedCopy_ = std::make_shared<const RowList>(inPostcodeOrder(*rows_));
        sortedSource_ = rows_;
    }
    rows_ = sortedCopy_;
}

std::string_view DisplayedList::item(int i) const {
    if (i < 0 || i >= count()) {
        throw AppError("List index out of bounds (" + std::to_string(i) + ")");
    }
    return rows()[static_cast<std::size_t>(i)];
}

void DisplayedList::setCurrentRow(int row) {
    const int next = (row >= 0 && row < count()) ? row : -1;
    if (next == current_) {
        return;
    }
    current_ = next;
    if (observer_) {
        observer_->currentRowChanged(current_);
    }
}

} // namespace kalvoro
