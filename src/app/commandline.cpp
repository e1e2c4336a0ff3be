#include "app/commandline.h"

#include "app/checkcommand.h"
#include "app/textout.h"
#include "app/version.h"
#include "language/translations.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>
#include <QTranslator>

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
        std::freopen("CONOUT$", "w", stderr);
    }
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
#endif
}

const char* const context = "kalvoro::CommandLine";

const char* const helpText = QT_TRANSLATE_NOOP(
    "kalvoro::CommandLine", "Gebruik: kalvoro [optie] [tekst]\n"
                            "Belgische postcodes en gemeenten opzoeken.\n"
                            "\n"
                            "  -h, --help     deze hulp tonen en stoppen\n"
                            "  -v, --version  de versie tonen en stoppen\n"
                            "\n"
                            "  --check LIJST.csv [-o UIT.csv] [--postcode-column X]\n"
                            "                  [--place-column Y]\n"
                            "                 elke postcode en gemeente van een lijst nakijken:\n"
                            "                 de lijst met twee kolommen erbij (ok, place,\n"
                            "                 postcode, unknown of empty, en een voorstel) naar\n"
                            "                 de uitvoer of naar UIT.csv, een overzicht naar\n"
                            "                 stderr. Eindigt met 0 als elke rij juist is, 1 als\n"
                            "                 een rij nagekeken moet worden, 2 als de lijst niet\n"
                            "                 te lezen is. X en Y: nummer of kop van de kolom.\n"
                            "\n"
                            "Zonder optie opent kalvoro het venster; het leest postc.dat uit\n"
                            "de map van het programma. Een tekst staat dan in het zoekvak en\n"
                            "is al gezocht, alsof hij getypt werd en ENTER ingedrukt:\n"
                            "kalvoro 9000, kalvoro gent.\n");

//: %1 is the option as it was typed, such as --versoin.
const char* const unknownOptionText =
    QT_TRANSLATE_NOOP("kalvoro::CommandLine", "kalvoro: onbekende optie %1\n");

//: %1 is an option of the check, such as -o, given without --check.
const char* const withoutCheckText =
    QT_TRANSLATE_NOOP("kalvoro::CommandLine", "kalvoro: %1 hoort bij --check LIJST.csv\n");

const char* const checkWithoutListText = QT_TRANSLATE_NOOP(
    "kalvoro::CommandLine", "kalvoro: --check heeft een lijst nodig: kalvoro --check LIJST.csv\n");

// Qt's own options, which the application object takes later: the ones that take a value,
// then the ones that stand alone.
const char* const qtOptionsWithValue[] = {
    "style",   "stylesheet",      "platform",    "platformpluginpath", "platformtheme",
    "plugin",  "qwindowgeometry", "qwindowicon", "qwindowtitle",       "session",
    "display", "geometry",        "dialogs",     "fontengine",         "qmljsdebugger",
};
// The check of a list: the list, and the columns to read.
const char* const checkOptions[] = {"check", "postcode-column", "place-column"};

const char* const qtFlags[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};

// The texts in the desktop's language. No application object exists yet (it would need a
// display), so the catalogue is asked directly.
class Texts {
public:
    Texts() { language::loadProgramCatalogue(translator_, language::ofDesktop()); }

    QString operator()(const char* source, const QString& argument = {}) const {
        QString text = translator_.translate(context, source);
        if (text.isEmpty()) {
            text = QString::fromUtf8(source);
        }
        if (!argument.isNull()) {
            text = text.arg(argument);
        }
        return text;
    }

private:
    QTranslator translator_;
};

// Our options and Qt's, so that the words left over are the text to search for.
void addOptions(QCommandLineParser& parser) {
    // Long options with one dash too: Qt's own "-reverse" must not read as -r -e -v ...
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOption(QCommandLineOption(QStringList{QStringLiteral("h"), QStringLiteral("help")}));
    parser.addOption(
        QCommandLineOption(QStringList{QStringLiteral("v"), QStringLiteral("version")}));
    for (const char* name : checkOptions) {
        parser.addOption(
            QCommandLineOption(QLatin1String(name), QString(), QStringLiteral("value")));
    }
    parser.addOption(QCommandLineOption(QStringList{QStringLiteral("o"), QStringLiteral("output")},
                                        QString(), QStringLiteral("file")));
    for (const char* name : qtOptionsWithValue) {
        parser.addOption(
            QCommandLineOption(QLatin1String(name), QString(), QStringLiteral("value")));
    }
    for (const char* name : qtFlags) {
        parser.addOption(QCommandLineOption(QLatin1String(name)));
    }
}

} // namespace

QString searchTextOf(const QStringList& arguments) {
    QCommandLineParser parser;
    addOptions(parser);
    parser.parse(arguments);
    // "kalvoro sint niklaas" as "kalvoro 'sint niklaas'".
    return parser.positionalArguments().join(u' ');
}

std::optional<int> answerCommandLine(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments.append(QString::fromLocal8Bit(argv[i]));
    }

    QCommandLineParser parser;
    addOptions(parser);
    // A Qt option without its value is Qt's to judge; only unknown options are ours.
    parser.parse(arguments);

    const Texts texts;
    if (const QStringList unknown = parser.unknownOptionNames(); !unknown.isEmpty()) {
        // The option as typed, with its dashes.
        QString typed = unknown.first();
        for (const QString& argument : arguments.mid(1)) {
            const QString name = argument.section(u'=', 0, 0);
            if (name.startsWith(u'-') &&
                QStringView(name).mid(name.startsWith(u"--") ? 2 : 1) == typed) {
                typed = name;
                break;
            }
        }
        useCallersConsole();
        writeText(stderr, texts(unknownOptionText, typed) + texts(helpText));
        return 2;
    }
    if (parser.isSet(QStringLiteral("help"))) {
        useCallersConsole();
        writeText(stdout, texts(helpText));
        return 0;
    }
    const bool check = parser.isSet(QStringLiteral("check"));
    for (const QString& option : {QStringLiteral("output"), QStringLiteral("postcode-column"),
                                  QStringLiteral("place-column")}) {
        if (!check && parser.isSet(option)) {
            useCallersConsole();
            const QString typed = option == QLatin1String("output") ? QStringLiteral("-o")
                                                                    : QStringLiteral("--") + option;
            writeText(stderr, texts(withoutCheckText, typed) + texts(helpText));
            return 2;
        }
    }
    if (check && parser.value(QStringLiteral("check")).isEmpty()) {
        useCallersConsole();
        writeText(stderr, texts(checkWithoutListText) + texts(helpText));
        return 2;
    }
    if (check) {
        useCallersConsole();
        return runCheckCommand(argc, argv,
                               {parser.value(QStringLiteral("check")),
                                parser.value(QStringLiteral("output")),
                                parser.value(QStringLiteral("postcode-column")),
                                parser.value(QStringLiteral("place-column"))});
    }
    if (parser.isSet(QStringLiteral("version"))) {
        useCallersConsole();
        std::fputs("kalvoro " KALVORO_VERSION "\n", stdout);
        return 0;
    }
    return std::nullopt;
}

} // namespace kalvoro
