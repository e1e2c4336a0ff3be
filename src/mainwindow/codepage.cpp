#include "mainwindow/codepage.h"

#include "core/windows1252.h"

namespace kalvoro::codepage {

QString toScreen(std::string_view bytes) {
    QString text(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char b : bytes) {
        *out++ = QChar(windows1252::toUnicode(static_cast<unsigned char>(b)));
    }
    return text;
}

std::string fromKeyboard(const QString& text) {
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(text.size()));
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            ++i; // one character outside the code page, not two
            bytes.push_back('\0');
            continue;
        }
        // NUL is a byte that no row holds (a NUL ends the data file's text).
        bytes.push_back(static_cast<char>(windows1252::fromUnicode(c.unicode()).value_or(0)));
    }
    return bytes;
}

} // namespace kalvoro::codepage
