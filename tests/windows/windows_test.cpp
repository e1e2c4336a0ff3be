// What only Windows does at start-up: the data file's place beside the program file, whatever
// the folder is called and wherever it lies, named with backslashes in the error box; the
// row height that the system's Arial, or the font it gives in its place, yields; and the
// command line's texts as a console and a pipe get them.
#include "app/textout.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdio>
#include <string>

#include <io.h>
#include <windows.h>

namespace {

const QByteArray twoRows = "1000    Brussel\r\n9000    Gent\r\n";

QString besideTest(const char* program) {
    return QCoreApplication::applicationDirPath() + QLatin1Char('/') + QLatin1String(program);
}

bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// What the start-up probe reports when it runs from a folder: the error box's texts, the rows.
struct Start {
    QStringList errors;
    int rows = -1;
    int rowHeight = -1;
    QString font;
};

// Copies the probe into the folder (a native path) and starts it from there.
Start startFrom(const QString& folder, const QString& platform = QStringLiteral("offscreen")) {
    Start start;
    const QString program = folder + QStringLiteral("\\program_folder_probe.exe");
    QFile::remove(program);
    if (!QFile::copy(besideTest("program_folder_probe.exe"), program)) {
        start.errors << QStringLiteral("cannot copy the probe to ") + program;
        return start;
    }
    QProcess probe;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    probe.setProcessEnvironment(env);
    probe.start(program, {});
    probe.waitForFinished(60000);
    const QStringList lines =
        QString::fromUtf8(probe.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    for (QString line : lines) {
        line = line.trimmed();
        if (line.startsWith(QLatin1String("error: "))) {
            start.errors << line.mid(7);
        } else if (line.startsWith(QLatin1String("rows: "))) {
            start.rows = line.mid(6).toInt();
        } else if (line.startsWith(QLatin1String("row height: "))) {
            start.rowHeight = line.mid(12).toInt();
        } else if (line.startsWith(QLatin1String("font: "))) {
            start.font = line.mid(6);
        }
    }
    QFile::remove(program);
    return start;
}

QString openError(const QString& file) {
    return QStringLiteral("Cannot open file ") + file + QLatin1Char('.');
}

// A drive letter for a folder, as `subst` gives one, for as long as this object lives.
class Drive {
public:
    explicit Drive(const QString& folder) {
        const DWORD used = GetLogicalDrives();
        for (wchar_t letter = L'Z'; letter >= L'K'; --letter) {
            if (!(used & (1u << (letter - L'A')))) {
                name_ = QString(QChar(letter)) + QLatin1Char(':');
                break;
            }
        }
        if (name_.isEmpty() || !DefineDosDeviceW(0, reinterpret_cast<LPCWSTR>(name_.utf16()),
                                                 reinterpret_cast<LPCWSTR>(folder.utf16()))) {
            name_.clear();
        }
    }
    ~Drive() {
        if (!name_.isEmpty()) {
            DefineDosDeviceW(DDD_REMOVE_DEFINITION, reinterpret_cast<LPCWSTR>(name_.utf16()),
                             nullptr);
        }
    }
    QString name() const { return name_; } // "K:", empty when none could be had

private:
    QString name_;
};

} // namespace

class WindowsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The program's folder as the system reports it, in UTF-16: names outside Windows-1252
    // and blanks in it, with and without the data file.
    void programFolder_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("plain") << QStringLiteral("Kalvoro");
        QTest::newRow("outside Windows-1252") << QStringLiteral("Łódź 東京 Ωμέγα € Šœ");
    }
    void programFolder() {
        QFETCH(QString, name);
        QTemporaryDir dir;
        const QString folder = QDir::toNativeSeparators(dir.path()) + QLatin1Char('\\') + name;
        QVERIFY(QDir().mkpath(folder));

        const Start missing = startFrom(folder);
        QCOMPARE(missing.errors, QStringList{openError(folder + QStringLiteral("\\postc.dat"))});
        QCOMPARE(missing.rows, 0);

        QVERIFY(writeFile(folder + QStringLiteral("\\postc.dat"), twoRows));
        const Start present = startFrom(folder);
        QCOMPARE(present.errors, QStringList());
        QCOMPARE(present.rows, 2);
    }

    // A program at a drive's root reads X:\postc.dat: one backslash, never two. The root is
    // that of a drive given to a temporary folder, or else the system drive's where it may be
    // written (as in a Wine prefix, which cannot give a folder a drive letter).
    void programAtDriveRoot() {
        QTemporaryDir dir;
        const Drive drive(QDir::toNativeSeparators(dir.path()));
        QString root = drive.name() + QLatin1Char('\\');
        if (drive.name().isEmpty() || !writeFile(root + QStringLiteral("kalvoro.tmp"), {})) {
            root = QDir::toNativeSeparators(QDir::rootPath());
            if (QFile::exists(root + QStringLiteral("postc.dat"))) {
                QSKIP("the system drive's root holds a postc.dat of its own");
            }
            if (!writeFile(root + QStringLiteral("kalvoro.tmp"), {})) {
                QSKIP("no drive's root can be written");
            }
        }
        QFile::remove(root + QStringLiteral("kalvoro.tmp"));
        const QString drivePath = root.chopped(1); // "K:", as the program's folder is given

        const Start missing = startFrom(drivePath);
        QCOMPARE(missing.errors, QStringList{openError(root + QStringLiteral("postc.dat"))});

        QVERIFY(writeFile(root + QStringLiteral("postc.dat"), twoRows));
        const Start present = startFrom(drivePath);
        QFile::remove(root + QStringLiteral("postc.dat"));
        QCOMPARE(present.errors, QStringList());
        QCOMPARE(present.rows, 2);
    }

    // With the system's own fonts (the windows platform), Arial at 12 pixels, or the font the
    // system gives for it, lays the list's rows out 15 pixels high.
    void rowHeightWithTheSystemsFonts() {
        if (qEnvironmentVariableIsEmpty("KALVORO_TEST_WINDOWS_PLATFORM")) {
            QSKIP("needs a desktop for the windows platform (KALVORO_TEST_WINDOWS_PLATFORM=1)");
        }
        QTemporaryDir dir;
        const QString folder = QDir::toNativeSeparators(dir.path());
        QVERIFY(writeFile(folder + QStringLiteral("\\postc.dat"), twoRows));
        const Start start = startFrom(folder, QStringLiteral("windows"));
        QCOMPARE(start.errors, QStringList());
        qInfo("Arial resolved to %s", qPrintable(start.font));
        QCOMPARE(start.rowHeight, 15);
    }

    // The help in French or German reads right in cmd.exe, which shows the OEM code page (850
    // in Belgium) where a program's narrow text is in the ANSI one (1252): a console gets the
    // text as characters, and a file or a pipe gets it as UTF-8.
    void textReadsRightInAConsoleAndAPipe() {
        const QString text = QStringLiteral("Usage\u00a0: fen\u00eatre, \u00d6ffnet, ENTR\u00c9E");

        HANDLE readEnd = nullptr;
        HANDLE writeEnd = nullptr;
        QVERIFY(CreatePipe(&readEnd, &writeEnd, nullptr, 0));
        std::FILE* pipe = _fdopen(_open_osfhandle(reinterpret_cast<intptr_t>(writeEnd), 0), "wb");
        QVERIFY(pipe);
        kalvoro::writeText(pipe, text);
        std::fclose(pipe);
        QByteArray piped(256, '\0');
        DWORD read = 0;
        ReadFile(readEnd, piped.data(), static_cast<DWORD>(piped.size()), &read, nullptr);
        CloseHandle(readEnd);
        QCOMPARE(piped.left(static_cast<int>(read)), text.toUtf8());

        // A console of the test's own, in the OEM code page, read back character by character.
        FreeConsole();
        QVERIFY(AllocConsole());
        SetConsoleOutputCP(850);
        const HANDLE screen =
            CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE,
                        FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
        QVERIFY(screen != INVALID_HANDLE_VALUE);
        CONSOLE_SCREEN_BUFFER_INFO before;
        QVERIFY(GetConsoleScreenBufferInfo(screen, &before));
        std::FILE* console = _fdopen(_open_osfhandle(reinterpret_cast<intptr_t>(screen), 0), "w");
        QVERIFY(console);
        kalvoro::writeText(console, text);
        std::fflush(console);
        std::wstring shown(static_cast<std::size_t>(text.size()), L' ');
        DWORD got = 0;
        ReadConsoleOutputCharacterW(screen, shown.data(), static_cast<DWORD>(shown.size()),
                                    before.dwCursorPosition, &got);
        std::fclose(console);
        FreeConsole();
        QCOMPARE(QString::fromStdWString(shown.substr(0, got)), text);
    }
};

QTEST_GUILESS_MAIN(WindowsTest)
#include "windows_test.moc"
