#pragma once

#include <QListView>

class QAction;

namespace kalvoro {

// The list of rows: text lines of one fixed height, one row selected at a time. It answers the
// keys of a list box (Home and End go to the first and last row), and Ctrl+C and the
// right-click menu copy the current row as a person writes it ("5030 Gembloux").
class RowListView : public QListView {
    Q_OBJECT

public:
    explicit RowListView(QWidget* parent = nullptr);

    // The height of every row, in pixels.
    void setRowHeight(int height);
    int rowHeight() const { return rowHeight_; }

public slots:
    void copyCurrentRow();

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void focusInEvent(QFocusEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // On a dark desktop the selected row's colour is darkened where needed until its text
    // reads well on it; a light desktop's selection stays as it is.
    void keepSelectionReadable();

    // Tells a screen reader that the current row has the focus.
    void reportFocusedRow();

    QAction* copyAction_ = nullptr;
    int rowHeight_ = 0;
    bool adjustingPalette_ = false;
};

} // namespace kalvoro
