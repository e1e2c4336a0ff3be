#pragma once

#include "core/postcodelist.h"

#include <QAbstractListModel>

#include <climits>
#include <string_view>

namespace kalvoro {

// The rows of the data file as a list, in name order or in postcode order. Each row's bytes
// are decoded for the screen only when a view asks for them, so a million rows cost nothing
// until they are seen.
class RowListModel : public QAbstractListModel {
    Q_OBJECT

public:
    // Rows are numbered with int, as Qt's views number them.
    static constexpr std::size_t maxRows = INT_MAX;

    explicit RowListModel(QObject* parent = nullptr);

    // Shows these rows (at most maxRows), in name order.
    void setRows(PostcodeList rows);

    // Shows the rows in the given order. A change of order resets the model: views forget
    // their current row and selection.
    void setOrder(SortOrder order);
    SortOrder order() const { return order_; }

    const PostcodeList& list() const { return list_; }
    const RowStore& rows() const { return list_.rows(); }
    // The row numbers in the order shown.
    const RowOrder& shownOrder() const { return list_.order(order_); }
    // The bytes of the row at a place of the list (0 to rowCount() - 1).
    std::string_view rowAt(int place) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    // The list shows no headers; a screen reader would still read their numbers.
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    PostcodeList list_;
    SortOrder order_ = SortOrder::Name;
};

} // namespace kalvoro
