#include "mainwindow/statusbar.h"

#include "mainwindow/shorttooltip.h"

#include <QHelpEvent>
#include <QLabel>
#include <QPainter>
#include <QSizeGrip>
#include <QStyleOption>
#include <QTextDocument>
#include <QToolTip>

namespace kalvoro {

namespace {

// QLabel cuts a text too long for it at its edge, in the middle of a letter; the note ends in
// "…" instead. It asks for no width, so a long note never widens the window.
class NoteLabel : public QLabel {
public:
    using QLabel::QLabel;

    QString visibleText() const {
        return fontMetrics().elidedText(text(), Qt::ElideRight, contentsRect().width());
    }
    QSize minimumSizeHint() const override { return {0, QLabel::minimumSizeHint().height()}; }
    QSize sizeHint() const override { return minimumSizeHint(); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setPen(palette().color(foregroundRole()));
        painter.drawText(contentsRect(), Qt::AlignLeading | Qt::AlignVCenter | Qt::TextSingleLine,
                         visibleText());
    }
};

} // namespace

StatusBar::StatusBar(QWidget* parent) : QStatusBar(parent) {
    auto* note = new NoteLabel(this);
    note->setObjectName(QStringLiteral("statusNote"));
    addWidget(note, 1);
    note_ = note;
}

void StatusBar::setNote(const QString& note) {
    clearMessage();
    note_->setText(note);
}

QString StatusBar::note() const {
    return note_->text();
}

QString StatusBar::shownText() const {
    const QString message = currentMessage();
    return message.isEmpty() ? note() : message;
}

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

QString StatusBar::visibleText() const {
    if (currentMessage().isEmpty()) {
        return static_cast<const NoteLabel*>(note_)->visibleText();
    }
    return fontMetrics().elidedText(currentMessage(), Qt::ElideRight, messageRect().width());
}

bool StatusBar::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        const QString text = shownText();
        if (visibleText() != text) {
            // A few lines at most: a long pasted search text would fill the screen.
            const QFontMetrics metrics(QToolTip::font());
            QString tip = shortToolTip(text, metrics, metrics.averageCharWidth() * 60, 4);
            if (Qt::mightBeRichText(tip)) {
                // What the user typed shows as typed, "<b>" and all.
                tip = QStringLiteral("<p style=\"white-space:pre-wrap\">") + tip.toHtmlEscaped() +
                      QStringLiteral("</p>");
            }
            QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), tip, this);
        } else {
            QToolTip::hideText();
        }
        return true;
    }
    return QStatusBar::event(event);
}

void StatusBar::paintEvent(QPaintEvent*) {
    // What QStatusBar paints, with the message cut to fit, and without the frame some styles
    // (Windows') draw round each widget: the note stands on the bar as a message does.
    QPainter painter(this);
    QStyleOption option;
    option.initFrom(this);
    style()->drawPrimitive(QStyle::PE_PanelStatusBar, &option, &painter, this);
    if (!currentMessage().isEmpty()) {
        painter.setPen(palette().windowText().color());
        painter.drawText(messageRect(), Qt::AlignLeading | Qt::AlignVCenter | Qt::TextSingleLine,
                         visibleText());
    }
}

} // namespace kalvoro
