#include "rowlistmodel.h"

#include "codepage.h"

#include <QSize>

namespace kalvoro {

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
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return CodePage::toScreen(list_.item(index.row()));
    case Qt::SizeHintRole:
        return QSize(-1, rowHeight_);
    default:
        return {};
    }
}

void RowListModel::itemsAboutToChange() {
    beginResetModel();
}

void RowListModel::itemsChanged() {
    endResetModel();
    emit itemsReplaced();
}

void RowListModel::currentRowChanged(int row) {
    emit currentRowMoved(row);
}

} // namespace kalvoro
