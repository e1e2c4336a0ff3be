// A tool tip cut to a few lines: a text that fits comes back as it is, a longer one in at most
// the lines asked for, none wider than asked, broken at blanks or inside a word too long for a
// line, and ending in "…" exactly when something was left out.

#include "mainwindow/shorttooltip.h"

#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QStringList>
#include <QTest>

using namespace Qt::StringLiterals;

using kalvoro::shortToolTip;

namespace {

// Sets the size in pixels, so the measured widths do not hang on the screen's resolution. Font
// metrics need a running QGuiApplication, which main creates before the tests.
QFontMetrics tipMetrics() {
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(12);
    return QFontMetrics(font);
}

// Drops "…" and all white space, line breaks included, so that a tip and its source text can be
// compared whatever blanks were turned into breaks and wherever a long word was split.
QString withoutBlanks(QString text) {
    text.remove(QChar(0x2026));
    text.removeIf([](QChar c) { return c.isSpace(); });
    return text;
}

QString repeated(const QString& piece, int times) {
    QString text;
    for (int i = 0; i < times; ++i) {
        text += piece;
    }
    return text;
}

} // namespace

class ShortToolTipTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cutsToAFewLines_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("widthOf"); // the width asked for is this text's
        QTest::addColumn<int>("lines");
        QTest::addColumn<QString>("expected"); // empty: checked by the rules alone
        QTest::addColumn<bool>("cut");

        const QString wide = repeated(QStringLiteral("x"), 60);
        QTest::newRow("short text") << "Beveren-Kruibeke-Zwijndrecht, Oost-Vlaanderen" << wide << 4
                                    << "Beveren-Kruibeke-Zwijndrecht, Oost-Vlaanderen" << false;
        QTest::newRow("empty") << "" << wide << 4 << "" << false;
        // The width is exactly that of "one two three", so "four" has to go to the next line, and
        // the break takes the place of the blank before it.
        QTest::newRow("broken at blanks, all of it shown")
            << "one two three four five"
            << "one two three" << 3 << "one two three\nfour five" << false;
        QTest::newRow("lines of its own, as many as allowed")
            << "a\nb\nc\nd" << wide << 4 << "a\nb\nc\nd" << false;
        QTest::newRow("lines of its own, more than allowed")
            << "a\nb\nc\nd\ne\nf" << wide << 4 << "a\nb\nc\nd…" << true;
        QTest::newRow("a long pasted text")
            << u"Niet gevonden: "_s + repeated(QStringLiteral("Dit is een lange tekst "), 200)
            << wide << 4 << "" << true;
        QTest::newRow("one word without blanks")
            << repeated(QStringLiteral("gent"), 800) << wide << 3 << "" << true;
        QTest::newRow("a long word among short ones")
            << u"Niet gevonden: "_s + repeated(QStringLiteral("y"), 500) + u" gent"_s << wide << 4
            << "" << true;
        // Each of these characters takes two UTF-16 units, so a break or cut between the two would
        // leave half a character; the isValidUtf16 check below catches that.
        QTest::newRow("characters outside the basic plane")
            << repeated(QStringLiteral("\U0001F600"), 500) << wide << 2 << "" << true;
        // An empty widthOf gives a width of 0, where no character fits; the width check is skipped
        // for this row, the others still apply.
        QTest::newRow("narrower than a character") << "Niet gevonden: gent"
                                                   << "" << 2 << "" << true;
    }

    void cutsToAFewLines() {
        QFETCH(QString, text);
        QFETCH(QString, widthOf);
        QFETCH(int, lines);
        QFETCH(QString, expected);
        QFETCH(bool, cut);
        const QFontMetrics metrics = tipMetrics();
        const int width = metrics.horizontalAdvance(widthOf);

        const QString tip = shortToolTip(text, metrics, width, lines);
        // An empty expected text is compared only if the text itself is empty; in the other rows
        // it means that the exact result depends on the font.
        if (!expected.isEmpty() || text.isEmpty()) {
            QCOMPARE(tip, expected);
        }
        // Splitting an empty tip still gives one empty line, so the "empty" row counts as 1 of its
        // 4 lines.
        const QStringList shown = tip.split(QLatin1Char('\n'));
        QVERIFY2(shown.size() <= lines, qPrintable(tip));
        // Below the room for a wide letter and the "…", a line may have to be wider than asked.
        if (width > metrics.horizontalAdvance(QStringLiteral("W…"))) {
            for (const QString& line : shown) {
                QVERIFY2(metrics.horizontalAdvance(line) <= width, qPrintable(line));
            }
        }
        QCOMPARE(tip.endsWith(QChar(0x2026)), cut);
        // What is shown must be the beginning of the text, with nothing skipped, reordered or
        // added apart from blanks and "…".
        QVERIFY2(withoutBlanks(text).startsWith(withoutBlanks(tip)), qPrintable(tip));
        QVERIFY(QStringView(tip).isValidUtf16());
        if (cut) {
            // Cut where the room ends, not sooner.
            QCOMPARE(shown.size(), lines);
        }
    }
};

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    ShortToolTipTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "shorttooltip_test.moc"
