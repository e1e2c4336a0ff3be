#pragma once

#include <QTableView>

namespace kalvoro {

// The list of rows: one column of text lines of one fixed height, no headers, no grid, one
// row selected at a time. A table view underneath, because its rows cost nothing until they
// are drawn: a list view lays out every row again on each change, some 70 ms for a million.
class RowListView : public QTableView {
    Q_OBJECT

public:
    explicit RowListView(QWidget* parent = nullptr);

    void setRowHeight(int height);
    int rowHeight() const;

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    // Tells a screen reader that the current row's cell has the focus.
    void reportFocusedCell();
};

} // namespace kalvoro
