#include "mainwindow/rowlistview.h"

#include <QAccessible>
#include <QFocusEvent>
#include <QHeaderView>
#include <QTimer>

namespace kalvoro {

RowListView::RowListView(QWidget* parent) : QTableView(parent) {
    horizontalHeader()->hide();
    horizontalHeader()->setStretchLastSection(true);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setMinimumSectionSize(1);
    setShowGrid(false);
    setWordWrap(false);
    setTextElideMode(Qt::ElideNone);
    setCornerButtonEnabled(false);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setTabKeyNavigation(false); // Tab leaves the list, as in any list box
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
}

void RowListView::setRowHeight(int height) {
    verticalHeader()->setDefaultSectionSize(height);
}

int RowListView::rowHeight() const {
    return verticalHeader()->defaultSectionSize();
}

void RowListView::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    if (!hasFocus()) {
        // The table view would report the new current cell as focused, and a screen reader
        // would then take the keyboard to be in the list while it is in the search box.
        QAbstractItemView::currentChanged(current, previous);
        return;
    }
    QTableView::currentChanged(current, previous);
}

void RowListView::focusInEvent(QFocusEvent* event) {
    QTableView::focusInEvent(event);
    // The view's own focus report comes after this handler; the cell's must come after that
    // one, or the reader stops at the table and never reads the row.
    QTimer::singleShot(0, this, [this] { reportFocusedCell(); });
}

void RowListView::reportFocusedCell() {
    const QModelIndex current = currentIndex();
    if (!current.isValid() || !hasFocus() || !QAccessible::isActive()) {
        return;
    }
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(this);
    QAccessibleTableInterface* cells = table ? table->tableInterface() : nullptr;
    if (!cells) {
        return;
    }
    QAccessibleInterface* cell = cells->cellAt(current.row(), current.column());
    if (!cell) {
        return;
    }
    QAccessibleEvent focus(this, QAccessible::Focus);
    focus.setChild(table->indexOfChild(cell));
    QAccessible::updateAccessibility(&focus);
}

} // namespace kalvoro
