#include "mainwindow/rowlistview.h"

#include "about/readablecolours.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QStyledItemDelegate>
#include <QTimer>

namespace kalvoro {

namespace {

constexpr double selectionContrast = 5.5;

// Draws the rows as the style does, at the list's row height.
class RowDelegate : public QStyledItemDelegate {
public:
    explicit RowDelegate(RowListView* list) : QStyledItemDelegate(list), list_(list) {}

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        return {QStyledItemDelegate::sizeHint(option, index).width(), list_->rowHeight()};
    }

private:
    const RowListView* list_;
};

} // namespace

RowListView::RowListView(QWidget* parent) : QListView(parent) {
    // Every row is as high as the first: the view lays out a million rows without asking each.
    setUniformItemSizes(true);
    setItemDelegate(new RowDelegate(this));
    setWordWrap(false);
    setTextElideMode(Qt::ElideNone);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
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

void RowListView::setRowHeight(int height) {
    rowHeight_ = height;
    doItemsLayout();
}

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
    QListView::changeEvent(event);
}

void RowListView::copyCurrentRow() {
    const QModelIndex current = currentIndex();
    if (!current.isValid()) {
        return;
    }
    // The row as it is read out, without the blanks that line up the columns.
    QGuiApplication::clipboard()->setText(current.data(Qt::AccessibleTextRole).toString());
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
    menu.exec(at);
    copyAction_->setEnabled(true);
    event->accept();
}

void RowListView::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    if (!hasFocus()) {
        // The list view would report the new current row as focused, and a screen reader would
        // then take the keyboard to be in the list while it is in the search box.
        QAbstractItemView::currentChanged(current, previous);
        return;
    }
    QListView::currentChanged(current, previous);
}

void RowListView::focusInEvent(QFocusEvent* event) {
    QListView::focusInEvent(event);
    // The view reports itself as focused, not its current row, and the reader would stop at the
    // list without reading the row. The row's report must come after the view's own, which
    // follows this handler.
    QTimer::singleShot(0, this, [this] { reportFocusedRow(); });
}

void RowListView::reportFocusedRow() {
    const QModelIndex current = currentIndex();
    if (!current.isValid() || !hasFocus() || !QAccessible::isActive()) {
        return;
    }
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(this);
    QAccessibleTableInterface* rows = list ? list->tableInterface() : nullptr;
    QAccessibleInterface* row = rows ? rows->cellAt(current.row(), 0) : nullptr;
    if (!row) {
        return;
    }
    QAccessibleEvent focus(this, QAccessible::Focus);
    focus.setChild(list->indexOfChild(row));
    QAccessible::updateAccessibility(&focus);
}

} // namespace kalvoro
