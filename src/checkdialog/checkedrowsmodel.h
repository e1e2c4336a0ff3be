#pragma once

#include "check/listcheck.h"

#include <QAbstractTableModel>

namespace kalvoro {

// The checked rows of a list as a table: the line, the postcode and the place as the list has
// them, the status in words and the suggestion. Rows come in as they are checked. A screen
// reader hears each row's status and suggestion as the description of its cells.
class CheckedRowsModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { Line, Postcode, Place, Status, Suggestion, ColumnCount };
    enum Role {
        NeedsLookRole = Qt::UserRole, // bool: a wrong or unknown pair
        ShowRole,                     // the place to show in the main list: "8500 Kortrijk"
    };

    // The list and the checker must outlive the model.
    CheckedRowsModel(const check::CheckedList& list, const check::PlaceChecker& checker,
                     QObject* parent = nullptr);

    // The list has been checked up to this row: the rows before it show.
    void showCheckedRows();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    QString suggestionAt(int row) const;
    QString descriptionAt(int row) const;

    const check::CheckedList& list_;
    const check::PlaceChecker& checker_;
    int shown_ = 0;
};

} // namespace kalvoro
