#pragma once

#include <QStatusBar>

class QLabel;

namespace kalvoro {

// The window's status bar. It holds a note, what the last search did, as its one widget: a
// word-wrapped label, so that a note longer than the bar goes on over as many lines as it
// needs and the bar grows by them (the window's layout asks the bar for its height at its
// width). The hint of the control under the pointer is a temporary message, shown and drawn
// by QStatusBar itself over the note, which comes back when the pointer leaves the control.
class StatusBar : public QStatusBar {
    Q_OBJECT

public:
    explicit StatusBar(QWidget* parent = nullptr);

    // A new note shows at once, also over a hint: the pointer often rests on the search box
    // while the user types there.
    void setNote(const QString& note);
    QString note() const;

    // What the bar shows: the temporary message, or else the note.
    QString shownText() const;

Q_SIGNALS:
    // The note, and with it the room the bar needs, changed.
    void noteChanged();

private:
    QLabel* noteLabel_ = nullptr;
    QString note_;
};

} // namespace kalvoro
