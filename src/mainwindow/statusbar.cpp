#include "mainwindow/statusbar.h"

#include "mainwindow/shorttooltip.h"

#include <QHelpEvent>
#include <QPainter>
#include <QSizeGrip>
#include <QStyleOption>
#include <QToolTip>

namespace kalvoro {

QRect StatusBar::messageRect() const {
    int left = 6;
    int right = width() - 12;
    if (const auto* grip = findChild<QSizeGrip*>(); grip && grip->isVisible()) {
        if (layoutDirection() == Qt::RightToLeft) {
            left = grip->x() + grip->width();
        } else {
            right = grip->x();
        }
    }
    return QRect(left, 0, right - left, height());
}

QString StatusBar::visibleMessage() const {
    return fontMetrics().elidedText(currentMessage(), Qt::ElideRight, messageRect().width());
}

bool StatusBar::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        const QString message = currentMessage();
        if (visibleMessage() != message) {
            // A few lines at most: a long pasted search text would fill the screen.
            const QFontMetrics metrics(QToolTip::font());
            QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(),
                               shortToolTip(message, metrics, metrics.averageCharWidth() * 60, 4),
                               this);
        } else {
            QToolTip::hideText();
        }
        return true;
    }
    return QStatusBar::event(event);
}

void StatusBar::paintEvent(QPaintEvent*) {
    // What QStatusBar paints when it holds no widgets, with the message cut to fit.
    QPainter painter(this);
    QStyleOption option;
    option.initFrom(this);
    style()->drawPrimitive(QStyle::PE_PanelStatusBar, &option, &painter, this);
    if (!currentMessage().isEmpty()) {
        painter.setPen(palette().windowText().color());
        painter.drawText(messageRect(), Qt::AlignLeading | Qt::AlignVCenter | Qt::TextSingleLine,
                         visibleMessage());
    }
}

} // namespace kalvoro
