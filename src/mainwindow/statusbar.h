#pragma once

#include <QStatusBar>

class QLabel;

namespace kalvoro {

// The window's status bar. It holds a note, what the last search did, as its one widget, and
// shows the status tip of the control under the pointer as QStatusBar shows a temporary
// message: over the note, which comes back when the pointer leaves the control. A text too
// long for the room it has ends in "…" ("Beveren-Kruibeke-Zwijndrecht, Oost-Vla…" at the
// window's first width), and the tool tip over the bar then gives it whole, in a few lines.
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
    // The same as it fits the bar, "…" and all.
    QString visibleText() const;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // Where a message stands: as QStatusBar lays it out, 6 pixels in from the left and up to
    // the size grip (or 12 pixels before the right edge without one).
    QRect messageRect() const;

    QLabel* note_ = nullptr;
};

} // namespace kalvoro
