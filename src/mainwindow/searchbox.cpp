#include "mainwindow/searchbox.h"

#include <QFontMetrics>
#include <QRegularExpression>

namespace kalvoro {

namespace {

// The box as designed is 25 pixels high for the 14-pixel line of Arial at 12 pixels: its frame
// and margins take 11.
constexpr int frameAndMargins = 11;

} // namespace

SearchBox::SearchBox(QWidget* parent) : QLineEdit(parent) {
    connect(this, &QLineEdit::textEdited, this, &SearchBox::keepFirstLine);
}

QSize SearchBox::sizeHint() const {
    return {QLineEdit::sizeHint().width(), fontMetrics().height() + frameAndMargins};
}

QSize SearchBox::minimumSizeHint() const {
    return {QLineEdit::minimumSizeHint().width(), sizeHint().height()};
}

QString SearchBox::firstLineOf(const QString& text) {
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|[\r\n\u2028\u2029]"));
    static const QRegularExpression tabs(QStringLiteral("\t+"));
    for (const QString& line : text.split(lineBreak)) {
        QString kept = line;
        kept.replace(tabs, QStringLiteral(" "));
        kept = kept.trimmed();
        if (!kept.isEmpty()) {
            return kept;
        }
    }
    return {};
}

void SearchBox::keepFirstLine() {
    // Neither can be typed here: Tab moves the focus.
    static const QRegularExpression pastedOnly(QStringLiteral("[\t\r\n\u2028\u2029]"));
    if (text().contains(pastedOnly)) {
        setText(firstLineOf(text()));
    }
}

} // namespace kalvoro
