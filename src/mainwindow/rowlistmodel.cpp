#include "mainwindow/rowlistmodel.h"

#include "mainwindow/codepage.h"

#include <utility>

namespace kalvoro {

namespace {

// More than the widest screen shows of a row at any font size.
constexpr std::size_t shownCharacters = 8192;

} // namespace

RowListModel::RowListModel(QObject* parent) : QAbstractListModel(parent) {}

void RowListModel::setRows(PostcodeList rows) {
    beginResetModel();
    list_ = std::move(rows);
    order_ = SortOrder::Name;
    endResetModel();
}

void RowListModel::setOrder(SortOrder order) {
    if (order == order_) {
        return;
    }
    beginResetModel();
    order_ = order;
    list_.order(order_); // made here, the first time, rather than in the view's first look
    endResetModel();
}

std::string_view RowListModel::rowAt(int place) const {
    return list_.rows()[shownOrder()[static_cast<std::size_t>(place)]];
}

int RowListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(list_.size());
}

QVariant RowListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.model() != this || index.row() >= rowCount()) {
        return {};
    }
    // A row is drawn from its start; what lies beyond the widest screen is never seen, and a
    // row of megabytes would keep the text engine busy for nothing.
    switch (role) {
    case Qt::DisplayRole:
        return codepage::toScreen(rowAt(index.row()).substr(0, shownCharacters));
    case Qt::AccessibleTextRole:
        // As a person reads the row: "9000 Gent", not the blanks that line up the columns.
        return codepage::toScreen(rowAt(index.row()).substr(0, shownCharacters)).simplified();
    default:
        return {};
    }
}

QVariant RowListModel::headerData(int, Qt::Orientation, int) const {
    return {};
}

} // namespace kalvoro
