#include "mainwindow/codepage.h"

#include <QHash>
#include <QStringDecoder>

#include <array>

namespace kalvoro::codepage {

namespace {

struct Tables {
    std::array<char16_t, 256> toUnicode{};
    QHash<char16_t, char> toByte;

    Tables() {
        QStringDecoder decoder("Windows-1252", QStringConverter::Flag::Stateless);
        for (int b = 0; b < 256; ++b) {
            const char byte = static_cast<char>(b);
            const QString text = decoder.isValid() ? decoder.decode(QByteArrayView(&byte, 1))
                                                   : QString(QChar::fromLatin1(byte));
            toUnicode[b] = text.size() == 1 ? text.at(0).unicode() : char16_t(0xFFFD);
        }
        for (int b = 1; b < 256; ++b) {
            toByte.insert(toUnicode[b], static_cast<char>(b));
        }
    }
};

const Tables& tables() {
    static const Tables instance;
    return instance;
}

} // namespace

QString toScreen(std::string_view bytes) {
    const auto& table = tables().toUnicode;
    QString text(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char b : bytes) {
        *out++ = QChar(table[static_cast<unsigned char>(b)]);
    }
    return text;
}

std::string fromKeyboard(const QString& text) {
    const auto& toByte = tables().toByte;
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(text.size()));
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            ++i; // one character outside the code page, not two
            bytes.push_back('\0');
            continue;
        }
        bytes.push_back(toByte.value(c.unicode(), '\0'));
    }
    return bytes;
}

} // namespace kalvoro::codepage
