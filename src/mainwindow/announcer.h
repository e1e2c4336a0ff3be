#pragma once

#include <QObject>
#include <QPointer>
#include <QStatusBar>
#include <QString>

namespace kalvoro {

// Speaks a short text to a screen reader without moving its focus: the row a search or a
// movement key in the search box made current, or a miss. Qt has no announcement event before
// 6.8, and its AT-SPI bridge passes on no alert or active-descendant events; what reaches the
// reader is a notification object that shows itself again for each text. It draws nothing and
// belongs to no layout. It reports the status bar as its parent, so the reader speaks the text
// alone, as a status message, instead of "notification" and the text.
class Announcer : public QObject {
    Q_OBJECT

public:
    explicit Announcer(QStatusBar* statusBar);

    // The text is spoken first; a description (where a found place lies) follows it.
    void announce(const QString& text, const QString& description = {});

    QString text() const { return text_; }
    QString description() const { return description_; }
    QStatusBar* statusBar() const { return statusBar_; }

private:
    QPointer<QStatusBar> statusBar_;
    QString text_;
    QString description_;
};

} // namespace kalvoro
