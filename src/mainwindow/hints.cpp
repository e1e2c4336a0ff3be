/*
 * Splits hint texts into their two parts, stores them in Qt's own tip and accessibility
 * properties, and drives a status bar from them. An event filter on the application only schedules
 * refresh(), which reads the pointer's position, finds the hint with longHintAt() and writes it if
 * it differs from last_. Notes overwrite the bar's message but leave last_ alone, so dropNote()
 * can put the hint back.
 */
#include "mainwindow/hints.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>
#include <QWidget>

namespace kalvoro {

namespace {

QString shortPart(const QString& hint) {
    const qsizetype bar = hint.indexOf(u'|');
    return bar < 0 ? hint : hint.left(bar);
}

// Splits at the first bar only: "a|b|c" gives "b|c", and "a|" gives an empty long part.
QString longPart(const QString& hint) {
    const qsizetype bar = hint.indexOf(u'|');
    return bar < 0 ? hint : hint.mid(bar + 1);
}

} // namespace

void hints::set(QWidget* control, const QString& hint) {
    const QString shortHint = shortPart(hint);
    const QString longHint = longPart(hint);
    control->setToolTip(shortHint);
    control->setToolTipDuration(toolTipDuration);
    control->setStatusTip(longHint);
    control->setAccessibleName(shortHint);
    control->setAccessibleDescription(longHint);
}

void hints::set(QAction* action, const QString& hint) {
    action->setToolTip(shortPart(hint));
    action->setStatusTip(longPart(hint));
}

void hints::followAction(QToolButton* button) {
    const QAction* action = button->defaultAction();
    button->setToolTipDuration(toolTipDuration);
    // The texts are copied once, so a later change to the action needs another call.
    button->setAccessibleName(action ? action->toolTip() : QString());
    button->setAccessibleDescription(action ? action->statusTip() : QString());
}

QString hints::longHintAt(const QWidget* control) {
    // The climb ends at the window, so a dialog without a hint does not show one from the window
    // that owns it.
    for (const QWidget* w = control; w; w = w->isWindow() ? nullptr : w->parentWidget()) {
        if (!w->statusTip().isEmpty()) {
            return w->statusTip();
        }
    }
    return {};
}

int HintStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                         QStyleHintReturn* returnData) const {
    if (hint == SH_ToolTip_WakeUpDelay) {
        return hints::toolTipDelay;
    }
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

StatusHints::StatusHints(QStatusBar* statusBar) : QObject(statusBar), statusBar_(statusBar) {
    qApp->installEventFilter(this);
}

bool StatusHints::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::Enter:
    case QEvent::Leave:
    case QEvent::MouseMove:
    case QEvent::HoverMove:
    case QEvent::WindowDeactivate:
        // One refresh serves a whole burst of events: ten mouse moves handled in one go queue a
        // single timer.
        if (!pending_) {
            pending_ = true;
            // Once the pending input has been worked off.
            QTimer::singleShot(0, this, &StatusHints::refresh);
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void StatusHints::showNote(const QString& note) {
    if (statusBar_) {
        noteShown_ = true;
        statusBar_->showMessage(note);
    }
}

void StatusHints::dropNote() {
    if (statusBar_ && noteShown_) {
        noteShown_ = false;
        statusBar_->showMessage(last_);
    }
}

void StatusHints::refresh() {
    // Cleared first, so that an event arriving from here on queues a new refresh.
    pending_ = false;
    if (!statusBar_) {
        return;
    }
    // A pointer that stays over the same hint leaves a note where it is.
    const QString text = hints::longHintAt(QApplication::widgetAt(QCursor::pos()));
    if (text != last_) {
        last_ = text;
        noteShown_ = false;
        statusBar_->showMessage(text);
    }
}

} // namespace kalvoro
