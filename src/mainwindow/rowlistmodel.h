#pragma once

#include "core/displayedlist.h"

#include <QAbstractListModel>

namespace kalvoro {

// Shows a DisplayedList to a Qt view: one item a row, the row's bytes decoded for the screen
// only when the view asks for them, so a million rows cost nothing until they are seen. It
// follows the list from its construction to its destruction, so it must not outlive it.
class RowListModel : public QAbstractListModel, private DisplayedList::Observer {
    Q_OBJECT

public:
    explicit RowListModel(DisplayedList& list, QObject* parent = nullptr);
    ~RowListModel() override;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    // The view shows no headers; a screen reader would still read their numbers.
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

public slots:
    // A row the user picked in a view (invalid: none) becomes the list's current row.
    void pick(const QModelIndex& current);

signals:
    // The list's current row changed (-1: none); views follow.
    void currentRowMoved(int row);
    // The items were replaced or reordered; views show the current row again.
    void itemsReplaced();

private:
    void itemsAboutToChange(int newCount) override;
    void itemsChanged() override;
    void currentRowChanged(int row) override;

    DisplayedList& list_;
    bool resetting_ = false; // the change alters the number of rows
};

} // namespace kalvoro
