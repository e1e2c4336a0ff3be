// Makes the program's data file from the Belgian postcode list:
//
//     make_postc_dat belgian-postcodes.tsv postc.dat
//
// The list is UTF-8, tab-separated, with a header line "postcode<TAB>name". Each place
// becomes one row: the four-digit code, four blanks, the name, in Windows-1252, ending in
// CR LF, and the rows stand in name order. Names are kept as the list spells them, but two
// blemishes of the source are left out, each with a word on stderr: a name that begins
// with a hyphen is a fragment cut off a hyphenated name (the list has "-de-Pesche" beside
// "Brûly-de-Pesche"), and a name with a stray closing quote is a second copy of a place that
// the same postcode already has without it ("'s Gravenwezel'" beside "'s Gravenwezel").

#include "core/collation.h"

#include <QFile>
#include <QSet>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTextStream>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

int fail(const QString& message) {
    std::fprintf(stderr, "make_postc_dat: %s\n", qPrintable(message));
    return 1;
}

bool isPostcode(const QString& code) {
    return code.size() == 4 &&
           std::all_of(code.begin(), code.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        return fail(QStringLiteral("usage: make_postc_dat INPUT.tsv OUTPUT.dat"));
    }
    QFile input(QString::fromLocal8Bit(argv[1]));
    if (!input.open(QIODevice::ReadOnly)) {
        return fail(QStringLiteral("cannot read %1").arg(input.fileName()));
    }
    QStringDecoder fromUtf8(QStringDecoder::Utf8);
    const QString text = fromUtf8(input.readAll());
    if (fromUtf8.hasError()) {
        return fail(QStringLiteral("%1 is not UTF-8").arg(input.fileName()));
    }

    QStringEncoder toWindows1252("Windows-1252");
    if (!toWindows1252.isValid()) {
        return fail(QStringLiteral("this Qt has no Windows-1252 codec"));
    }

    QStringList lines = text.split(u'\n');
    for (qsizetype n = 1; n < lines.size(); ++n) { // line 0 is the header
        QString& line = lines[n];
        if (line.endsWith(u'\r')) {
            line.chop(1);
        }
        if (line.isEmpty()) {
            continue;
        }
        const QStringList fields = line.split(u'\t');
        if (fields.size() != 2 || !isPostcode(fields[0]) || fields[1].trimmed().isEmpty()) {
            return fail(
                QStringLiteral("line %1 is not a postcode and a name: %2").arg(n + 1).arg(line));
        }
    }
    // Every place as "code<TAB>name", to see whether a quoted name is a copy of another.
    const QSet<QString> places(lines.begin() + 1, lines.end());

    std::vector<std::string> rows;
    for (qsizetype n = 1; n < lines.size(); ++n) {
        const QString& line = lines[n];
        if (line.isEmpty()) {
            continue;
        }
        const QStringList fields = line.split(u'\t');
        const char* blemish = nullptr;
        if (fields[1].startsWith(u'-')) {
            blemish = "a fragment";
        } else if (fields[1].endsWith(u'\'') && places.contains(line.chopped(1))) {
            blemish = "a copy with a stray quote";
        }
        if (blemish) {
            std::fprintf(stderr, "make_postc_dat: line %lld left out, %s: %s\n",
                         static_cast<long long>(n + 1), blemish, qPrintable(line));
            continue;
        }
        const QByteArray row = toWindows1252(fields[0] + QStringLiteral("    ") + fields[1]);
        if (toWindows1252.hasError()) {
            return fail(QStringLiteral("line %1 does not fit in Windows-1252").arg(n + 1));
        }
        rows.emplace_back(row.constData(), static_cast<std::size_t>(row.size()));
    }

    std::sort(rows.begin(), rows.end(), [](const std::string& a, const std::string& b) {
        return kalvoro::compareNameOrder(a, b) < 0;
    });

    QFile output(QString::fromLocal8Bit(argv[2]));
    if (!output.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        return fail(QStringLiteral("cannot write %1").arg(output.fileName()));
    }
    for (const std::string& row : rows) {
        output.write(row.data(), static_cast<qint64>(row.size()));
        output.write("\r\n", 2);
    }
    if (!output.flush()) {
        return fail(QStringLiteral("cannot write %1").arg(output.fileName()));
    }
    return 0;
}
