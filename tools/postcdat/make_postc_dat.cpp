// Makes the program's data file from bpost's postcode list:
//
//     make_postc_dat zipcodes_num_nl_2025.xls postc.dat
//
// The list is the spreadsheet as bpost publishes it (see postcodesheet.h). Beside it lie two
// reviewed lists: written-names.tsv, how names that the spreadsheet gives in capitals or cuts
// off are written, and other-names.tsv, names in the other national languages; --written-names
// and --other-names name other files. Each row of the data file is the four-digit code, four
// blanks and the name, in Windows-1252, ending in CR LF, and the rows stand in name order.
// The file is written aside and put in place only when whole, so a failure leaves it as it was.

#include "postcodesheet.h"
#include "postcodetable.h"

#include "core/collation.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <cstdio>

using namespace kalvoro::postcdat;

namespace {

// A list named on the command line, else the file of that name beside the spreadsheet if there
// is one.
std::string listFile(const QCommandLineParser& parser, const QCommandLineOption& option,
                     const QString& spreadsheet, const QString& name) {
    if (parser.isSet(option)) {
        return parser.value(option).toStdString();
    }
    const QString beside = QFileInfo(spreadsheet).dir().filePath(name);
    return QFileInfo::exists(beside) ? beside.toStdString() : std::string();
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Makes postc.dat from bpost's postcode list (zipcodes_num_nl_YYYY.xls)."));
    parser.addHelpOption();
    const QCommandLineOption writtenOption(QStringLiteral("written-names"),
                                           QStringLiteral("How names are written (default: "
                                                          "written-names.tsv beside the list)."),
                                           QStringLiteral("file"));
    const QCommandLineOption otherOption(QStringLiteral("other-names"),
                                         QStringLiteral("Names in the other languages (default: "
                                                        "other-names.tsv beside the list)."),
                                         QStringLiteral("file"));
    parser.addOption(writtenOption);
    parser.addOption(otherOption);
    parser.addPositionalArgument(QStringLiteral("list"), QStringLiteral("The postcode list, .xls"));
    parser.addPositionalArgument(QStringLiteral("output"), QStringLiteral("The data file to make"));
    parser.process(app);
    const QStringList arguments = parser.positionalArguments();
    if (arguments.size() != 2) {
        parser.showHelp(2);
    }

    try {
        const std::vector<SheetRow> sheet = readPostcodeSheet(arguments[0].toStdString());
        const std::string writtenFile =
            listFile(parser, writtenOption, arguments[0], QStringLiteral("written-names.tsv"));
        const std::string otherFile =
            listFile(parser, otherOption, arguments[0], QStringLiteral("other-names.tsv"));
        const WrittenNames written =
            writtenFile.empty() ? WrittenNames() : readWrittenNames(writtenFile);
        const std::vector<OtherName> others =
            otherFile.empty() ? std::vector<OtherName>() : readOtherNames(otherFile);
        const std::vector<TableRow> table =
            makeTable(sheet, written, others,
                      writtenFile.empty() ? "written-names.tsv" : writtenFile, otherFile);

        std::vector<std::string> rows;
        int counts[4] = {};
        for (const TableRow& row : table) {
            rows.push_back(row.postcode + "    " + row.name);
            ++counts[static_cast<int>(row.kind)];
        }
        std::sort(rows.begin(), rows.end(), [](const std::string& a, const std::string& b) {
            return kalvoro::compareNameOrder(a, b) < 0;
        });

        QSaveFile output(arguments[1]);
        if (!output.open(QIODevice::WriteOnly)) {
            throw InputError(arguments[1].toStdString() + ": cannot write the file");
        }
        for (const std::string& row : rows) {
            output.write(row.data(), static_cast<qint64>(row.size()));
            output.write("\r\n", 2);
        }
        if (!output.commit()) {
            throw InputError(arguments[1].toStdString() + ": cannot write the file");
        }
        std::printf("%s: %d places, %d organisations, %d rows of main municipalities, "
                    "%zu other names in %d rows: %zu rows\n",
                    qPrintable(arguments[1]), counts[0], counts[1], counts[2], others.size(),
                    counts[3], rows.size());
    } catch (const InputError& error) {
        std::fprintf(stderr, "make_postc_dat: %s\n", error.what());
        return 1;
    }
    return 0;
}
