// The program's command line, run as a user would run it. The program gets no display at all:
// an option that is answered must be answered before the application object needs one.

#include "app/commandline.h"
#include "app/version.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QtTest>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

using namespace Qt::StringLiterals;

namespace {

struct Run {
    QProcess::ExitStatus status;
    int exitCode;
    QString out;
    QString err;
};

// Runs the program on a desktop in the given languages (as LANGUAGE lists them).
Run runProgram(const QStringList& arguments, const QString& languages = QStringLiteral("nl")) {
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LANGUAGE"), languages);
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    // A platform that needs a display: opening a window here fails at once.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(KALVORO_PROGRAM), arguments);
    if (!program.waitForFinished(30000)) {
        program.kill();
        program.waitForFinished();
    }
    return {program.exitStatus(), program.exitCode(),
            QString::fromLocal8Bit(program.readAllStandardOutput()),
            QString::fromLocal8Bit(program.readAllStandardError())};
}

#ifdef Q_OS_WIN
// Whether the running program shows a window of its own (its main window, or its error box
// when it finds no data) before it ends, waiting for one at most 30 seconds.
bool showsAWindow(QProcess& program) {
    struct Search {
        DWORD process;
        bool found;
    } search{static_cast<DWORD>(program.processId()), false};
    const auto visit = [](HWND window, LPARAM data) -> BOOL {
        auto* search = reinterpret_cast<Search*>(data);
        DWORD process = 0;
        GetWindowThreadProcessId(window, &process);
        search->found = process == search->process && IsWindowVisible(window);
        return !search->found;
    };
    const QDeadlineTimer deadline(30000);
    while (program.state() == QProcess::Running && !deadline.hasExpired()) {
        EnumWindows(visit, reinterpret_cast<LPARAM>(&search));
        if (search.found) {
            return true;
        }
        program.waitForFinished(100);
    }
    return false;
}
#endif

const QString versionLine = QStringLiteral("kalvoro " KALVORO_VERSION "\n");

} // namespace

class CommandLineTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void answersWithoutAWindow_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("expected");
        const QString help = QStringLiteral("help");
        QTest::newRow("--version") << QStringList{QStringLiteral("--version")} << versionLine;
        QTest::newRow("-v") << QStringList{QStringLiteral("-v")} << versionLine;
        QTest::newRow("--help") << QStringList{QStringLiteral("--help")} << help;
        QTest::newRow("-h") << QStringList{QStringLiteral("-h")} << help;
        QTest::newRow("Qt's own option before it")
            << QStringList{QStringLiteral("-platform"), QStringLiteral("offscreen"),
                           QStringLiteral("--version")}
            << versionLine;
        QTest::newRow("Qt's style with its value")
            << QStringList{QStringLiteral("-style=fusion"), QStringLiteral("-reverse"),
                           QStringLiteral("--version")}
            << versionLine;
        QTest::newRow("help wins over version")
            << QStringList{QStringLiteral("--version"), QStringLiteral("--help")} << help;
    }
    void answersWithoutAWindow() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, expected);
        const Run run = runProgram(arguments);
        QCOMPARE(run.status, QProcess::NormalExit);
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.err, QString());
        if (expected == QLatin1String("help")) {
            QVERIFY2(run.out.startsWith(QStringLiteral("Gebruik: kalvoro")), qPrintable(run.out));
            QVERIFY(run.out.contains(QStringLiteral("--help")));
            QVERIFY(run.out.contains(QStringLiteral("--version")));
            // It says what a text on the command line does.
            QVERIFY(run.out.contains(QStringLiteral("kalvoro 9000, kalvoro gent.")));
            QVERIFY(run.out.endsWith(u'\n'));
        } else {
            QCOMPARE(run.out, expected);
        }
    }

    // A mistyped option says so, with the usage, on stderr, and opens no window, whatever
    // else the command line holds.
    void unknownOptionIsAnError_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("typed");
        QTest::newRow("--versoin") << QStringList{QStringLiteral("--versoin")} << "--versoin";
        QTest::newRow("-x") << QStringList{QStringLiteral("-x")} << "-x";
        QTest::newRow("with a value") << QStringList{QStringLiteral("--colour=red")} << "--colour";
        QTest::newRow("beside --version")
            << QStringList{QStringLiteral("--no-such-option"), QStringLiteral("--version")}
            << "--no-such-option";
        QTest::newRow("after Qt's own")
            << QStringList{QStringLiteral("-style"), QStringLiteral("fusion"),
                           QStringLiteral("--hepl")}
            << "--hepl";
    }
    void unknownOptionIsAnError() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, typed);
        const Run run = runProgram(arguments);
        QCOMPARE(run.status, QProcess::NormalExit);
        QCOMPARE(run.exitCode, 2);
        QCOMPARE(run.out, QString());
        QVERIFY2(run.err.startsWith(QStringLiteral("kalvoro: onbekende optie ") + typed +
                                    QStringLiteral("\nGebruik: kalvoro")),
                 qPrintable(run.err));
    }

    // The help and the error speak the desktop's language: the first of Dutch, French and
    // German that it lists, else Dutch.
    void speaksTheDesktopsLanguage_data() {
        QTest::addColumn<QString>("languages");
        QTest::addColumn<QString>("help");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QString>("example"); // a place its readers know
        QTest::newRow("fr") << "fr_BE:nl"
                            << "Usage\u00a0: kalvoro [option] [texte]\n"
                            << "kalvoro\u00a0: option inconnue --versoin\n"
                            << "kalvoro 9000, kalvoro liège.\n";
        QTest::newRow("de") << "en_GB:de_BE"
                            << "Aufruf: kalvoro [Option] [Text]\n"
                            << "kalvoro: unbekannte Option --versoin\n"
                            << "kalvoro 9000, kalvoro eupen.\n";
        QTest::newRow("wa") << "wa_BE"
                            << "Usage\u00a0: kalvoro [option] [texte]\n"
                            << "kalvoro\u00a0: option inconnue --versoin\n"
                            << "kalvoro 9000, kalvoro liège.\n";
        QTest::newRow("en") << "en_US"
                            << "Gebruik: kalvoro [optie] [tekst]\n"
                            << "kalvoro: onbekende optie --versoin\n"
                            << "kalvoro 9000, kalvoro gent.\n";
    }
    void speaksTheDesktopsLanguage() {
#ifdef Q_OS_WIN
        QSKIP("Windows takes the language from the user's settings, which a test cannot set "
              "for one program");
#endif
        QFETCH(QString, languages);
        QFETCH(QString, help);
        QFETCH(QString, error);
        QFETCH(QString, example);
        const Run helpRun = runProgram({QStringLiteral("--help")}, languages);
        QVERIFY2(helpRun.out.startsWith(help), qPrintable(helpRun.out));
        QVERIFY2(helpRun.out.endsWith(example), qPrintable(helpRun.out));
        QVERIFY(helpRun.out.contains(QStringLiteral("--version")));
        const Run errorRun = runProgram({QStringLiteral("--versoin")}, languages);
        QCOMPARE(errorRun.exitCode, 2);
        QVERIFY2(errorRun.err.startsWith(error + help), qPrintable(errorRun.err));
    }

    // What is left of the command line once the options and their values are taken out is
    // searched for when the window opens.
    void searchTextIsWhatIsNoOption_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("text");
        QTest::newRow("nothing") << QStringList{} << QString();
        QTest::newRow("a postcode") << QStringList{u"9000"_s} << "9000";
        QTest::newRow("a name with an accent") << QStringList{u"Liège"_s} << "Liège";
        QTest::newRow("words apart") << QStringList{u"sint"_s, u"niklaas"_s} << "sint niklaas";
        QTest::newRow("one quoted argument")
            << QStringList{u"'s Gravenwezel"_s} << "'s Gravenwezel";
        QTest::newRow("after Qt's option and its value")
            << QStringList{u"-style"_s, u"fusion"_s, u"gent"_s} << "gent";
        QTest::newRow("among Qt's options")
            << QStringList{u"-style=fusion"_s, u"9000"_s, u"-reverse"_s} << "9000";
        QTest::newRow("after --, what looks like an option")
            << QStringList{u"--"_s, u"-5"_s} << "-5";
    }
    void searchTextIsWhatIsNoOption() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, text);
        arguments.prepend(QStringLiteral("kalvoro"));
        QCOMPARE(kalvoro::searchTextOf(arguments), text);
    }

    // The version is the one the Info panel shows ("Versie 2.0"): a plain dotted number.
    void versionIsANumber() {
        QVERIFY(QRegularExpression(QStringLiteral("^\\d+\\.\\d+(\\.\\d+)?$"))
                    .match(QStringLiteral(KALVORO_VERSION))
                    .hasMatch());
    }

    // Words of Qt's own options must not be read as bundled short options: "-reverse" holds a v.
    void otherArgumentsStartTheProgram_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("none") << QStringList{};
        QTest::newRow("-reverse") << QStringList{QStringLiteral("-reverse")};
        QTest::newRow("-style fusion")
            << QStringList{QStringLiteral("-style"), QStringLiteral("fusion")};
        QTest::newRow("a file name") << QStringList{QStringLiteral("version")};
    }
    void otherArgumentsStartTheProgram() {
        QFETCH(QStringList, arguments);
#ifdef Q_OS_WIN
        // Windows always has a desktop, and a platform that fails there shows a message box:
        // here the program opens a window, and is ended.
        QProcess program;
        program.start(QStringLiteral(KALVORO_PROGRAM), arguments);
        QVERIFY(showsAWindow(program));
        program.kill();
        program.waitForFinished();
        const QString out = QString::fromLocal8Bit(program.readAllStandardOutput());
        QVERIFY2(!out.contains(QStringLiteral("kalvoro ")), qPrintable(out));
        QVERIFY2(!out.contains(QStringLiteral("Gebruik")), qPrintable(out));
        return;
#endif
        const Run run = runProgram(arguments);
        // Without a display, starting the program fails: so it did try to open its window.
        QVERIFY2(run.status == QProcess::CrashExit || run.exitCode != 0, qPrintable(run.out));
        QVERIFY2(!run.out.contains(versionLine), qPrintable(run.out));
        QVERIFY2(!run.out.contains(QStringLiteral("Gebruik")), qPrintable(run.out));
    }
};

QTEST_GUILESS_MAIN(CommandLineTest)
#include "commandline_test.moc"
