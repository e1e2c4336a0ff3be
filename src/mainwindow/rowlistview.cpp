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

#include <optional>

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
    fitRowsToFont();
}

namespace {

// The selected row's text against the row: with room for the light tint that some styles
// (Fusion) lay over the current row while the list has the keyboard focus.
constexpr double selectionContrast = 5.5;
// The selected row against the other rows, so that it is found at a glance.
constexpr double rowContrast = 3.0;

struct Selection {
    QColor highlight;
    QColor text;
};

QColor farthestFrom(const QColor& colour) {
    return colours::contrast(colour, Qt::black) > colours::contrast(colour, Qt::white)
               ? QColor(Qt::black)
               : QColor(Qt::white);
}

// The least step from the desktop's selection colour away from `text` at which the text reads
// on it and the row stands out from the others; none when no step does both.
std::optional<QColor> rowColourFor(const QColor& desktopHighlight, const QColor& text,
                                   const QColor& base) {
    const QColor away = farthestFrom(text);
    for (int step = 0; step <= 20; ++step) {
        const QColor colour = colours::mixed(desktopHighlight, away, step / 20.0);
        if (colours::contrast(colour, text) >= selectionContrast &&
            colours::contrast(colour, base) >= rowContrast) {
            return colour;
        }
    }
    return std::nullopt;
}

// The selection of a palette's Active group, as readable as it needs to be. The desktop's own
// colours where they do; else its selection colour moved the least toward black or white. When
// no such colour does both (white text on a dark list: a selection dark enough for the text
// sinks into the rows), the text takes the rows' side, black on a dark list and white on a
// light one, and the selection moves away from both.
Selection readableSelection(const QPalette& desktop) {
    const QColor highlight = desktop.color(QPalette::Active, QPalette::Highlight);
    const QColor text = desktop.color(QPalette::Active, QPalette::HighlightedText);
    const QColor base = desktop.color(QPalette::Active, QPalette::Base);
    if (const auto colour = rowColourFor(highlight, text, base)) {
        return {*colour, text};
    }
    const QColor rowsSide = farthestFrom(farthestFrom(base));
    if (const auto colour = rowColourFor(highlight, rowsSide, base)) {
        return {*colour, rowsSide};
    }
    // A list of a middle grey: the text at least stays readable.
    return {colours::readable(highlight, text, farthestFrom(text), selectionContrast), text};
}

} // namespace

void RowListView::keepSelectionReadable() {
    adjustingPalette_ = true;
    // Nothing of its own but the selection: everything else follows the desktop. The selection
    // looks the same whether the list has the focus or not: the row found from the search box,
    // which keeps the focus, must stand out as much as one picked in the list (Windows draws an
    // unfocused selection in a grey close to the list's white).
    const Selection selection = readableSelection(QApplication::palette(this));
    QPalette own;
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        own.setColor(group, QPalette::Highlight, selection.highlight);
        own.setColor(group, QPalette::HighlightedText, selection.text);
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
    if (event->type() == QEvent::FontChange) {
        fitRowsToFont();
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

void RowListView::keyboardSearch(const QString& search) {
    Q_EMIT textTyped(search);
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

void RowListView::fitRowsToFont() {
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 1);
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
        // would then take the keyboard to be in the list while it is in the search box (Orca
        // says "Postcodes, table with 3684 rows" and the row at every search without this).
        QAbstractItemView::currentChanged(current, previous);
        return;
    }
    QTableView::currentChanged(current, previous);
}

void RowListView::focusInEvent(QFocusEvent* event) {
    QTableView::focusInEvent(event);
    // The view's own focus report comes after this handler; the cell's must come after that
    // one, or the reader stops at the table and never reads the row (Orca says only "table
    // with 3684 rows" on Tab into the list without this).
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
