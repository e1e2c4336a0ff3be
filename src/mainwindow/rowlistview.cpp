#include "mainwindow/rowlistview.h"

#include "about/readablecolours.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QHeaderView>
#include <QMenu>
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

    // Ctrl+C while the list has the focus; the right-click menu shows the same command.
    copyAction_ = new QAction(tr("Kopiëren"), this);
    copyAction_->setObjectName(QStringLiteral("copyAction"));
    copyAction_->setShortcut(QKeySequence::Copy);
    copyAction_->setShortcutContext(Qt::WidgetShortcut);
    connect(copyAction_, &QAction::triggered, this, &RowListView::copyCurrentRow);
    addAction(copyAction_);

    keepSelectionReadable();
}

namespace {

constexpr double selectionContrast = 5.5;

} // namespace

void RowListView::keepSelectionReadable() {
    adjustingPalette_ = true;
    const QPalette desktop = QApplication::palette(this);
    QPalette own; // nothing of its own: everything follows the desktop...
    if (colours::isDark(desktop)) {
        // ...but the selection, on a dark desktop.
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
            const QColor text = desktop.color(group, QPalette::HighlightedText);
            const QColor away =
                colours::contrast(text, Qt::black) > colours::contrast(text, Qt::white)
                    ? QColor(Qt::black)
                    : QColor(Qt::white);
            // With room for the light tint that some styles (Fusion) lay over the current
            // row while the list has the keyboard focus.
            own.setColor(group, QPalette::Highlight,
                         colours::readable(desktop.color(group, QPalette::Highlight), text, away,
                                           selectionContrast));
        }
    }
    setPalette(own);
    adjustingPalette_ = false;
}

void RowListView::changeEvent(QEvent* event) {
    // The desktop may turn dark or light while the program runs.
    if ((event->type() == QEvent::ApplicationPaletteChange ||
         event->type() == QEvent::PaletteChange) &&
        !adjustingPalette_) {
        keepSelectionReadable();
    }
    QTableView::changeEvent(event);
}

void RowListView::copyCurrentRow() {
    const QModelIndex current = currentIndex();
    if (!current.isValid()) {
        return;
    }
    // The row as it is read out, without the blanks that line up the columns.
    QGuiApplication::clipboard()->setText(current.data(Qt::AccessibleTextRole).toString());
}

QModelIndex RowListView::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) {
    // In a table Home and End go to the first and last cell of the row, which in one column
    // is where the cursor already is; a list box goes to the first and last row.
    const int rows = model() ? model()->rowCount(rootIndex()) : 0;
    if ((cursorAction == MoveHome || cursorAction == MoveEnd) && rows > 0) {
        return model()->index(cursorAction == MoveHome ? 0 : rows - 1, 0, rootIndex());
    }
    return QTableView::moveCursor(cursorAction, modifiers);
}

void RowListView::contextMenuEvent(QContextMenuEvent* event) {
    // A right click has made the row under the pointer current; from the keyboard the menu
    // opens at the current row.
    const QModelIndex current = currentIndex();
    QPoint at = event->globalPos();
    if (event->reason() != QContextMenuEvent::Mouse && current.isValid()) {
        at = viewport()->mapToGlobal(visualRect(current).bottomLeft());
    }
    copyAction_->setEnabled(current.isValid());
    QMenu menu(this);
    menu.addAction(copyAction_);
    if (!menuActions_.isEmpty()) {
        menu.addSeparator();
        menu.addActions(menuActions_);
    }
    menu.exec(at);
    copyAction_->setEnabled(true);
    event->accept();
}

void RowListView::setRowHeight(int height) {
    verticalHeader()->setDefaultSectionSize(height);
}

int RowListView::rowHeight() const {
    return verticalHeader()->defaultSectionSize();
}

void RowListView::setMenuActions(const QList<QAction*>& actions) {
    menuActions_ = actions;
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
