#include "mainwindow/rowlistmodel.h"

#include "mainwindow/codepage.h"

namespace kalvoro {

namespace {

// More than the widest screen shows of a row at any font size.
constexpr std::size_t shownCharacters = 8192;

} // namespace

RowListModel::RowListModel(DisplayedList& list, QObject* parent)
    : QAbstractListModel(parent), list_(list) {
    list_.setObserver(this);
}

RowListModel::~RowListModel() {
    list_.setObserver(nullptr);
}

int RowListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : list_.count();
}

QVariant RowListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= list_.count()) {
        return {};
    }
    // A row is drawn from its start; what lies beyond the widest screen is never seen, and a
    // row of megabytes would keep the text engine busy for nothing.
    switch (role) {
    case Qt::DisplayRole:
        return codepage::toScreen(list_.item(index.row()).substr(0, shownCharacters));
    case Qt::AccessibleTextRole:
        // As a person reads the row: "9000 Gent", not the blanks that line up the columns.
        return codepage::toScreen(list_.item(index.row()).substr(0, shownCharacters)).simplified();
    default:
        return {};
    }
}

QVariant RowListModel::headerData(int, Qt::Orientation, int) const {
    return {};
}

// A change of order keeps the number of rows: the view then only has to draw the rows it
// shows anew, where a reset would have it lay out every row again (some 70 ms for a million).
void RowListModel::itemsAboutToChange(int newCount) {
    resetting_ = newCount != list_.count();
    if (resetting_) {
        beginResetModel();
    }
}

void RowListModel::itemsChanged() {
    if (resetting_) {
        endResetModel();
    } else if (list_.count() > 0) {
        emit dataChanged(index(0), index(list_.count() - 1));
    }
    emit itemsReplaced();
}

void RowListModel::currentRowChanged(int row) {
    emit currentRowMoved(row);
}

void RowListModel::pick(const QModelIndex& current) {
    list_.setCurrentRow(current.isValid() ? current.row() : -1);
}

} // namespace kalvoro
