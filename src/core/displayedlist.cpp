#include "core/displayedlist.h"

#include "core/apperror.h"
#include "core/collation.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace kalvoro {

namespace {

// The collation weights of up to 8 bytes of a row from byte `from` on, first byte highest,
// 0 past the end. Ordering by these keys first spares most full comparisons in a sort.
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

std::vector<std::uint32_t> postcodeOrder(const RowList& rows) {
    struct Entry {
        std::uint64_t head;
        std::uint64_t next;
        std::uint32_t row;
    };
    std::vector<Entry> entries(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        entries[i] = {weightPrefix(rows[i], 0), weightPrefix(rows[i], 8),
                      static_cast<std::uint32_t>(i)};
    }
    std::sort(entries.begin(), entries.end(), [&rows](const Entry& a, const Entry& b) {
        if (a.head != b.head) {
            return a.head < b.head;
        }
        if (a.next != b.next) {
            return a.next < b.next;
        }
        return collation::compare(rows[a.row], rows[b.row]) < 0;
    });
    std::vector<std::uint32_t> order(entries.size());
    std::transform(entries.begin(), entries.end(), order.begin(),
                   [](const Entry& e) { return e.row; });
    return order;
}

} // namespace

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
    current_ = -1;
    if (sorted_) {
        putInPostcodeOrder();
    }
    if (observer_) {
        observer_->itemsChanged();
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
        sortedCopy_ =
            std::make_shared<const RowList>(RowList::gather(*rows_, postcodeOrder(*rows_)));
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
