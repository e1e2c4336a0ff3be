#pragma once

#include <QLineEdit>

namespace kalvoro {

// The search box: a line edit one line of its text high with the room around it of the box as
// designed, so that it grows with its font. A line break or a tab cannot be typed in it; a text
// that holds one was pasted or dropped, rows from a spreadsheet most often, and the box keeps
// its first line that holds text, its tabs as blanks ("1000<TAB>Bruxelles<LF>1030<TAB>Schaerbeek"
// becomes "1000 Bruxelles").
class SearchBox : public QLineEdit {
    Q_OBJECT

public:
    explicit SearchBox(QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // The line of a pasted text that the box keeps.
    static QString firstLineOf(const QString& text);

private:
    void keepFirstLine();
};

} // namespace kalvoro
