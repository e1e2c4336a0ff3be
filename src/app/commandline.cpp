#include "app/commandline.h"

#include "app/version.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QStringList>

#include <cstdio>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#endif

namespace kalvoro {

namespace {

// Where the answer goes. A Windows GUI program has no console of its own: started from a
// console without redirection it gets no standard output, so it writes to the console it was
// started from. Output that is redirected (to a file or a pipe) stays where it goes. Lines end
// in LF, as on every other system.
void useCallersConsole() {
#ifdef _WIN32
    const HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE);
    const bool redirected =
        out != nullptr && out != INVALID_HANDLE_VALUE && GetFileType(out) != FILE_TYPE_UNKNOWN;
    if (!redirected && AttachConsole(ATTACH_PARENT_PROCESS)) {
        std::freopen("CONOUT$", "w", stdout);
    }
    _setmode(_fileno(stdout), _O_BINARY);
#endif
}

const char* const helpText = "Gebruik: kalvoro [optie]\n"
                             "Belgische postcodes en gemeenten opzoeken.\n"
                             "\n"
                             "  -h, --help     deze hulp tonen en stoppen\n"
                             "  -v, --version  de versie tonen en stoppen\n"
                             "\n"
                             "Zonder optie opent kalvoro het venster; het leest postc.dat uit\n"
                             "de map van het programma.\n";

} // namespace

std::optional<int> answerCommandLine(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments.append(QString::fromLocal8Bit(argv[i]));
    }

    QCommandLineParser parser;
    // Long options with one dash too: Qt's own "-reverse" must not read as -r -e -v ...
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    parser.addOption(help);
    parser.addOption(version);
    // Unknown options are not an error: Qt takes its own (-platform, -style) later.
    parser.parse(arguments);

    if (parser.isSet(help)) {
        useCallersConsole();
        std::fputs(helpText, stdout);
        return 0;
    }
    if (parser.isSet(version)) {
        useCallersConsole();
        std::fputs("kalvoro " KALVORO_VERSION "\n", stdout);
        return 0;
    }
    return std::nullopt;
}

} // namespace kalvoro
