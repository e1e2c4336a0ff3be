#pragma once

#include <QTableView>

class QAction;

namespace kalvoro {

// The list of rows: one column of text lines of one fixed height, no headers, no grid, one row
// selected at a time. It answers the keys of a list box: Home and End go to the first and last
// row, Ctrl+C and the right-click menu copy the current row as a person writes it ("5030
// Gembloux"). A table view rather than a list view: Orca counts a list's items one by one each
// time it takes the focus (4.3 s for 3,672 rows here), and reads a table by its row count at once.
class RowListView : public QTableView {
    Q_OBJECT

public:
    explicit RowListView(QWidget* parent = nullptr);

    // The height of every row: that a list box gives its font, the font's character cell and
    // one pixel between rows (15 for Arial at 12 pixels). It follows the font.
    int rowHeight() const;

    // Commands of the window that the right-click menu offers below its own.
    void setMenuActions(const QList<QAction*>& actions);

public Q_SLOTS:
    void copyCurrentRow();

Q_SIGNALS:
    // Letters or digits typed while the list has the focus, which belong in the search box.
    void textTyped(const QString& text);

protected:
    // Every row begins with its code, so Qt's own search by the typed beginning of a row only
    // ever finds codes; what is typed goes to the search box instead.
    void keyboardSearch(const QString& search) override;
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void focusInEvent(QFocusEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // The selected row in the desktop's colours as far as they read well, its text on it and
    // the row among the others; the same with the focus in the list or elsewhere.
    void keepSelectionReadable();
    void fitRowsToFont();

    // Tells a screen reader that the current row's cell has the focus.
    void reportFocusedCell();

    QAction* copyAction_ = nullptr;
    QList<QAction*> menuActions_;
    bool adjustingPalette_ = false;
};

} // namespace kalvoro
