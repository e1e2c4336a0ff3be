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

    void setRowHeight(int height);
    int rowHeight() const;

public Q_SLOTS:
    void copyCurrentRow();

protected:
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void focusInEvent(QFocusEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // On a dark desktop the selected row's colour is darkened where needed until its text
    // reads well on it; a light desktop's selection stays as it is.
    void keepSelectionReadable();

    // Tells a screen reader that the current row's cell has the focus.
    void reportFocusedCell();

    QAction* copyAction_ = nullptr;
    bool adjustingPalette_ = false;
};

} // namespace kalvoro
