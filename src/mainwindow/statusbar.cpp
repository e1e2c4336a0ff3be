#include "mainwindow/statusbar.h"

#include <QLabel>

namespace kalvoro {

namespace {

// A label that asks for no width of its own: a long word (a file's path, a pasted text) must
// not widen the window; the label's rich text breaks it where it has to instead.
class NoteLabel : public QLabel {
public:
    using QLabel::QLabel;

    QSize minimumSizeHint() const override { return {0, QLabel::minimumSizeHint().height()}; }
    QSize sizeHint() const override { return {0, QLabel::sizeHint().height()}; }
};

} // namespace

StatusBar::StatusBar(QWidget* parent) : QStatusBar(parent) {
    auto* label = new NoteLabel(this);
    label->setObjectName(QStringLiteral("statusNote"));
    label->setWordWrap(true);
    // Rich text, because a rich text label breaks a word too long for a line anywhere, where a
    // plain one lets it run off the bar; what the note says is shown as written, "<b>" and all.
    label->setTextFormat(Qt::RichText);
    label->setAlignment(Qt::AlignLeading | Qt::AlignVCenter);
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    addWidget(label, 1);
    noteLabel_ = label;
}

void StatusBar::setNote(const QString& note) {
    clearMessage();
    note_ = note;
    noteLabel_->setText(note.isEmpty() ? QString()
                                       : QStringLiteral("<span style=\"white-space:pre-wrap\">") +
                                             note.toHtmlEscaped() + QStringLiteral("</span>"));
    Q_EMIT noteChanged();
}

QString StatusBar::note() const {
    return note_;
}

QString StatusBar::shownText() const {
    const QString message = currentMessage();
    return message.isEmpty() ? note() : message;
}

} // namespace kalvoro
