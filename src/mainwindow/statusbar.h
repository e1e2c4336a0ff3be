#pragma once

#include <QStatusBar>

namespace kalvoro {

// The window's status bar, which holds messages only. A message too long for the room it has
// ends in "…" ("Beveren-Kruibeke-Zwijndrecht, Oost-Vla…" at the window's first width), and the
// tool tip over the bar then gives it whole; it is cut nowhere else.
class StatusBar : public QStatusBar {
    Q_OBJECT

public:
    using QStatusBar::QStatusBar;

    // The message as the bar shows it, "…" and all.
    QString visibleMessage() const;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // Where the message stands: as QStatusBar lays it out, 6 pixels in from the left and up to
    // the size grip (or 12 pixels before the right edge without one).
    QRect messageRect() const;
};

} // namespace kalvoro
