#include "mainwindow/shorttooltip.h"

#include <QFontMetrics>
#include <QStringList>

#include <algorithm>

namespace kalvoro {

namespace {

constexpr QChar ellipsis(0x2026);

// The characters from `from` on that make one line: as many as fit in `width`, up to the last
// blank among them when there is one (a word longer than the line is broken where the line
// ends), and one character (or surrogate pair) at least.
qsizetype lineLength(const QString& text, qsizetype from, const QFontMetrics& metrics, int width) {
    const qsizetype left = text.size() - from;
    const auto step = [&](qsizetype at) {
        return at + 1 < left && text.at(from + at).isHighSurrogate() ? 2 : 1;
    };
    qsizetype fits = 0;
    while (fits < left) {
        const qsizetype next = fits + step(fits);
        if (metrics.horizontalAdvance(text.mid(from, next)) > width) {
            break;
        }
        fits = next;
    }
    if (fits == left || text.at(from + fits).isSpace()) {
        return std::max(fits, qsizetype(1));
    }
    for (qsizetype i = fits; i > 0; --i) {
        if (text.at(from + i - 1).isSpace()) {
            return i;
        }
    }
    return fits > 0 ? fits : step(0);
}

QString withoutTrailingBlanks(QString line) {
    while (!line.isEmpty() && line.back().isSpace()) {
        line.chop(1);
    }
    return line;
}

} // namespace

QString shortToolTip(const QString& text, const QFontMetrics& metrics, int width, int lines) {
    lines = std::max(lines, 1);
    const QStringList paragraphs = text.split(QLatin1Char('\n'));
    QStringList shown;
    bool cut = false;
    for (const QString& paragraph : paragraphs) {
        qsizetype from = 0;
        do {
            if (shown.size() == lines) {
                cut = true;
                break;
            }
            const qsizetype length = lineLength(paragraph, from, metrics, width);
            shown.append(withoutTrailingBlanks(paragraph.mid(from, length)));
            from += length;
            while (from < paragraph.size() && paragraph.at(from).isSpace()) {
                ++from;
            }
        } while (from < paragraph.size());
        if (cut) {
            break;
        }
    }
    if (!cut) {
        // Each paragraph on one line: nothing was broken, and the text stays as it was.
        return shown.size() == paragraphs.size() ? text : shown.join(QLatin1Char('\n'));
    }
    // Room for the "…" on the last line.
    QString last = shown.last();
    while (!last.isEmpty() && metrics.horizontalAdvance(last + ellipsis) > width) {
        last.chop(last.size() > 1 && last.back().isLowSurrogate() ? 2 : 1);
        last = withoutTrailingBlanks(last);
    }
    shown.last() = last + ellipsis;
    return shown.join(QLatin1Char('\n'));
}

} // namespace kalvoro
