/*
 * Passes every row through, or only those for which column 0 of the source model answers
 * NeedsLookRole with true.
 */
#include "checkdialog/needslookfilter.h"

#include "checkdialog/checkedrowsmodel.h"

namespace kalvoro {

void NeedsLookFilter::setOnlyNeedsLook(bool only) {
    if (only == only_) {
        return;
    }
    only_ = only;
    // The proxy keeps its earlier row choices until told to refilter.
    invalidateRowsFilter();
}

bool NeedsLookFilter::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const {
    return !only_ || sourceModel()
                         ->index(sourceRow, 0, sourceParent)
                         .data(CheckedRowsModel::NeedsLookRole)
                         .toBool();
}

} // namespace kalvoro
