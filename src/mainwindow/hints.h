#pragma once

#include <QObject>
#include <QPointer>
#include <QProxyStyle>
#include <QString>

class QAction;
class QStatusBar;
class QToolButton;
class QWidget;

namespace kalvoro {

// Hints: a text "short|long" whose short part is a control's tool tip and whose long part
// goes to the status bar while the pointer is over the control. A hint without "|" serves as
// both. Screen readers get the two parts as the control's accessible name and description.
// Our own rules because Qt's status tips neither fall back to an enclosing control's hint nor
// wait for the pending input to be worked off.
namespace hints {

inline constexpr int toolTipDelay = 500;     // milliseconds the pointer rests before a tip
inline constexpr int toolTipDuration = 2500; // milliseconds a tip stays

void set(QWidget* control, const QString& hint);

// An action's tool tip and long hint, which the tool buttons that show it take over.
void set(QAction* action, const QString& hint);

// What a tool button does not take over from the action it shows: the tip's duration and the
// screen readers' texts.
void followAction(QToolButton* button);

// The long hint of the control or of its nearest enclosing control that has one; empty when
// none has.
QString longHintAt(const QWidget* control);

} // namespace hints

// The application's tool tip timing: tips wake after 500 ms and show at once while another
// tip showed a moment before.
class HintStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override;
};

// Keeps a status bar showing the long hint of the control under the pointer: whenever the
// pointer may have moved onto another control, once the pending input has been worked off, it
// looks which control is under the pointer and sets the text when it differs from the last.
// Over a control without a hint, or outside the program's windows, the text becomes empty.
// A note (what the last search did) stands in the hint's place until the pointer meets
// another hint or the note is dropped.
class StatusHints : public QObject {
    Q_OBJECT

public:
    explicit StatusHints(QStatusBar* statusBar);

    void showNote(const QString& note);
    // Back to the hint under the pointer; nothing changes when no note shows.
    void dropNote();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void refresh();

    QPointer<QStatusBar> statusBar_;
    QString last_;
    bool pending_ = false;
    bool noteShown_ = false;
};

} // namespace kalvoro
