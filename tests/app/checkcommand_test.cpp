// kalvoro --check, run as a shell runs it, without a display.

#include "slippedlist.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// What one finished run left behind. The output stays raw bytes because the checked copy is
// compared byte for byte, and its header can hold bytes such as \xF4 that a decoding step could
// change. The messages are compared as text.
struct Run {
    int exitCode;
    QByteArray out;
    QString err;
};

// Blocks until the program has ended, so a test can look at the files right after it. The default
// language overrides the one of the machine running the test, which keeps the Dutch texts expected
// below valid on any Linux desktop.
Run runProgram(const QStringList& arguments, const QString& languages = u"nl"_s) {
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u"LANGUAGE"_s, languages);
    env.remove(u"DISPLAY"_s);
    env.remove(u"WAYLAND_DISPLAY"_s);
    // A platform that needs a display: opening a window here fails at once.
    env.insert(u"QT_QPA_PLATFORM"_s, u"xcb"_s);
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(KALVORO_PROGRAM), arguments);
    // The second wait lets the killed process really end, so that its exit status and its output
    // are final when they are read below.
    if (!program.waitForFinished(60000)) {
        program.kill();
        program.waitForFinished();
    }
    // A crash or a kill becomes -1, which no test expects, so it cannot pass for the program's own
    // 0, 1 or 2.
    return {program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1,
            program.readAllStandardOutput(),
            QString::fromLocal8Bit(program.readAllStandardError())};
}

// A file that cannot be opened gives a marker instead of empty bytes, so a failed comparison tells
// a missing file from an empty one.
QByteArray contentsOf(const QString& file) {
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
}

// Opening for writing empties an existing file, so a test can reuse a path. Without the Text flag,
// "\r\n" and "\n" reach the disk as given. The function must return void, since QVERIFY leaves it
// with a bare return; the calling test then still goes on.
void writeFile(const QString& file, const QByteArray& bytes) {
    QFile f(file);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

using testlists::slippedCopy;
using testlists::slippedList;
// The four counts add up to the rows: 2 + 1 + 1 + 1 = 5.
const QString slippedSummary =
    u"5 rijen: 2 juist, 1 verkeerde postcode, 1 verkeerde gemeente, 1 onbekend\n"_s;

} // namespace

class CheckCommandTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this before each test function, and again for each data row.
    void init() { QVERIFY(dir_.isValid()); }

    // The copy on standard output, the summary on standard error; 1 when a row needs a look,
    // 0 when every row is right.
    void checksToStandardOutput() {
        const QString list = dir_.filePath(u"klanten.csv"_s);
        writeFile(list, slippedList);
        const Run run = runProgram({u"--check"_s, list});
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.out, slippedCopy);
        QCOMPARE(run.err, slippedSummary);

        // Replaces the first list at the same path. The short form St-Niklaas counts as right too.
        writeFile(list, "Postcode;Gemeente\n9000;Gent\n9100;St-Niklaas\n");
        const Run right = runProgram({u"--check"_s, list});
        QCOMPARE(right.exitCode, 0);
        // A right row still gets both new columns, the last one empty: "9000;Gent" becomes
        // "9000;Gent;ok;".
        QCOMPARE(right.out, QByteArray("Postcode;Gemeente;Controle;Voorstel\n9000;Gent;ok;\n"
                                       "9100;St-Niklaas;ok;\n"));
        QCOMPARE(right.err,
                 u"2 rijen: 2 juist, 0 verkeerde postcode, 0 verkeerde gemeente, 0 onbekend\n"_s);
    }

    // -o writes the file whole and nothing on standard output; never over the list itself.
    void checksToAFile() {
        const QString list = dir_.filePath(u"klanten.csv"_s);
        const QString out = dir_.filePath(u"nagekeken.csv"_s);
        writeFile(list, slippedList);
        // Old contents show that -o replaces an existing file.
        writeFile(out, "old");
        const Run run = runProgram({u"--check"_s, list, u"-o"_s, out});
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.out, QByteArray());
        QCOMPARE(contentsOf(out), slippedCopy);
        QCOMPARE(contentsOf(list), slippedList);
        // Counts the list and the output. The directory is shared by all tests, so this holds only
        // while the tests that add lijst.csv and uit.csv run later, in the order they are
        // declared.
        QCOMPARE(QDir(dir_.path()).entryList(QDir::Files).size(), 2); // no temporary left

        // The second path reaches the same file through "/./", so comparing the two paths as plain
        // strings would miss it.
        for (const QString& same : QStringList{list, dir_.path() + u"/./klanten.csv"_s}) {
            const Run over = runProgram({u"--check"_s, list, u"-o"_s, same});
            QCOMPARE(over.exitCode, 2);
            QCOMPARE(over.out, QByteArray());
            QVERIFY2(over.err.contains(u"is de lijst zelf"_s), qPrintable(over.err));
            QCOMPARE(contentsOf(list), slippedList);
        }
    }

    // A list that cannot be checked: a message naming the file and the line, exit code 2,
    // nothing written, an earlier output left as it was.
    void badListsEndWithTwo_data() {
        // The %1 in a message stands for the list's path, which the test fills in.
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty") << QByteArray() << u"%1 is leeg."_s;
        // The size is given because the bytes hold zeros, at which a plain C string would end: 2
        // letters, 2 escapes and 4 zeros make 8.
        QTest::newRow("not text") << QByteArray("PK\x03\x04\0\0\0\0", 8)
                                  << u"%1 is geen lijst in tekst. Bewaar de lijst als CSV."_s;
        QTest::newRow("unbalanced quote")
            << QByteArray("Postcode;Gemeente\n9000;Gent\n9000;\"Gent\n")
            << u"%1, regel 3: een aanhalingsteken (\") wordt niet gesloten."_s;
        QTest::newRow("no postcodes") << QByteArray("Naam;Straat\nJan;Kerkstraat\n")
                                      << u"%1: geen kolom met postcodes gevonden."_s;
        // A marker, not contents: the test writes no file for this row.
        QTest::newRow("missing") << QByteArray("(none)") << u"%1 kan niet gelezen worden."_s;
    }
    void badListsEndWithTwo() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        const QString list = dir_.filePath(u"lijst.csv"_s);
        const QString out = dir_.filePath(u"uit.csv"_s);
        // The rows share one directory, so the list of the row before must go, or "missing" would
        // find it.
        QFile::remove(list);
        if (bytes != "(none)") {
            writeFile(list, bytes);
        }
        writeFile(out, "earlier");
        const Run toStdout = runProgram({u"--check"_s, list});
        QCOMPARE(toStdout.exitCode, 2);
        QCOMPARE(toStdout.out, QByteArray());
        // Compared whole: after the message and its line break no usage text may follow.
        QCOMPARE(toStdout.err, u"kalvoro: "_s + message.arg(list) + u'\n');
        const Run toFile = runProgram({u"--check"_s, list, u"-o"_s, out});
        QCOMPARE(toFile.exitCode, 2);
        QCOMPARE(contentsOf(out), QByteArray("earlier"));
    }

    // The columns named by number or header.
    void columnsAsked() {
        const QString list = dir_.filePath(u"lijst.csv"_s);
        writeFile(list, "Wie,Waar,Nummer\nJan,Gent,9000\nAn,Kortijk,8500\n");
        // One column is named by header, the other by number. Numbers count from 1: 2 is Waar,
        // while counting from 0 would give Nummer.
        const Run run = runProgram(
            {u"--check"_s, list, u"--postcode-column"_s, u"Nummer"_s, u"--place-column"_s, u"2"_s});
        QCOMPARE(run.exitCode, 1);
        // The delimiter stays the list's own comma, and the suggestion puts the postcode first
        // although the place comes first in this list.
        QCOMPARE(run.out, QByteArray("Wie,Waar,Nummer,Controle,Voorstel\nJan,Gent,9000,ok,\n"
                                     "An,Kortijk,8500,place,8500 Kortrijk\n"));
        const Run missing = runProgram({u"--check"_s, list, u"--place-column"_s, u"Stad"_s});
        QCOMPARE(missing.exitCode, 2);
        QCOMPARE(missing.err, u"kalvoro: %1: er is geen kolom Stad.\n"_s.arg(list));
    }

    // The check's options without a list, or without --check: an error and the help, no window.
    void optionsWithoutAList_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");
        QTest::newRow("--check alone")
            << QStringList{u"--check"_s}
            << u"kalvoro: --check heeft een lijst nodig: kalvoro --check LIJST.csv\n"_s;
        // An empty value after "=" must end the same way as no value at all.
        QTest::newRow("--check empty")
            << QStringList{u"--check="_s}
            << u"kalvoro: --check heeft een lijst nodig: kalvoro --check LIJST.csv\n"_s;
        QTest::newRow("-o alone") << QStringList{u"-o"_s, u"uit.csv"_s}
                                  << u"kalvoro: -o hoort bij --check LIJST.csv\n"_s;
        QTest::newRow("a column alone")
            << QStringList{u"--place-column"_s, u"2"_s}
            << u"kalvoro: --place-column hoort bij --check LIJST.csv\n"_s;
    }
    void optionsWithoutAList() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        const Run run = runProgram(arguments);
        QCOMPARE(run.exitCode, 2);
        QCOMPARE(run.out, QByteArray());
        // Each message ends with a line break, so the usage must start on the very next line.
        QVERIFY2(run.err.startsWith(message + u"Gebruik: kalvoro"_s), qPrintable(run.err));
    }

    // The summary and the header in the desktop's language, its numbers as written there.
    void speaksTheDesktopsLanguage_data() {
        // The summaries need a count above a thousand to show each language's grouping: U+202F in
        // French, a dot in German and Dutch.
        QTest::addColumn<QString>("languages");
        QTest::addColumn<QByteArray>("header");
        QTest::addColumn<QString>("summary");
        QTest::newRow("fr")
            << u"fr_BE"_s << QByteArray("Contr\xF4le;Suggestion")
            << u"1\u202F200 lignes\u00A0: 1\u202F199 correcte(s), 0 avec code postal erron\u00E9, "
               u"1 avec commune erron\u00E9e, 0 inconnue(s)\n"_s;
        // The header literal is split because a hex escape takes in every hex digit after it, and
        // the f of "fung" is one.
        QTest::newRow("de") << u"de_BE"_s
                            << QByteArray("Pr\xFC"
                                          "fung;Vorschlag")
                            << u"1.200 Zeilen: 1.199 richtig, 0 mit falscher Postleitzahl, "
                               u"1 mit falscher Gemeinde, 0 unbekannt\n"_s;
        QTest::newRow("nl") << u"nl_BE"_s << QByteArray("Controle;Voorstel")
                            << u"1.200 rijen: 1.199 juist, 0 verkeerde postcode, "
                               u"1 verkeerde gemeente, 0 onbekend\n"_s;
    }
    void speaksTheDesktopsLanguage() {
#ifdef Q_OS_WIN
        QSKIP("Windows takes the language from the user's settings, which a test cannot set "
              "for one program");
#endif
        QFETCH(QString, languages);
        QFETCH(QByteArray, header);
        QFETCH(QString, summary);
        const QString list = dir_.filePath(u"lijst.csv"_s);
        // One misspelt place plus 1199 right rows gives the 1200 rows of the summaries, and the
        // exit code 1.
        QByteArray bytes = "Postcode;Gemeente\r\n8500;Kortijk\r\n";
        for (int i = 0; i < 1199; ++i) {
            bytes += "9000;Gent\r\n";
        }
        writeFile(list, bytes);
        const Run run = runProgram({u"--check"_s, list}, languages);
        QCOMPARE(run.exitCode, 1);
        const QByteArray firstLine = "Postcode;Gemeente;" + header + "\r\n";
        // Only the header depends on the language, so the rows are not compared; a failure prints
        // the first 80 bytes.
        QVERIFY2(run.out.startsWith(firstLine), run.out.left(80).constData());
        QCOMPARE(run.err, summary);
    }

private:
    // Lives as long as the test object, so files stay from one test to the next, and is removed
    // with it.
    QTemporaryDir dir_;
};

// Without a GUI application the test itself needs no display.
QTEST_GUILESS_MAIN(CheckCommandTest)
#include "checkcommand_test.moc"
