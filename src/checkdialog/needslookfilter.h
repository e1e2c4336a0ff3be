#pragma once

#include <QSortFilterProxyModel>

namespace kalvoro {

// The checked rows, all of them or only those that need a look (a wrong or unknown pair).
class NeedsLookFilter : public QSortFilterProxyModel {
    Q_OBJECT

public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

    void setOnlyNeedsLook(bool only);
    bool onlyNeedsLook() const { return only_; }

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    bool only_ = false;
};

} // namespace kalvoro
