// Makes the program's data file and its details file from bpost's postcode list:
//
//     make_postc_dat zipcodes_num_nl_2025.xls postc.dat
//
// The list is the spreadsheet as bpost publishes it (see postcodesheet.h); its edition is the
// year in its name. Beside it lie three reviewed lists: written-names.tsv, how names that the
// spreadsheet gives in capitals or cuts off are written; former-municipalities.tsv, the
// municipalities merged away and the postcodes they had; and other-names.tsv, names in the
// other national languages, with the languages that use them. --written-names,
// --former-municipalities and --other-names name other files. Each row of the data file is the
// four-digit code, four blanks and the name, in Windows-1252, ending in CR LF, and the rows stand
// in name order, the rows of one name with the municipality that bears it first. postc-details.dat,
// beside the data file, gives each row its main municipality in Dutch, French and German and its
// province (see core/placedetails.h). Both files are written aside and put in place only when
// whole, so a failure leaves them as they were.

#include "postcodesheet.h"
#include "postcodetable.h"

#include "core/collation.h"
#include "core/placedetails.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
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

// The edition of the list: the last year in its name, as bpost names it (..._2025.xls).
std::string editionOf(const QString& spreadsheet) {
    static const QRegularExpression year(QStringLiteral("(?<![0-9])[0-9]{4}(?![0-9])"));
    QString edition;
    for (const QRegularExpressionMatch& match :
         year.globalMatch(QFileInfo(spreadsheet).completeBaseName())) {
        edition = match.captured();
    }
    if (edition.isEmpty()) {
        throw InputError(spreadsheet.toStdString() +
                         ": no edition in the name (bpost names it zipcodes_num_nl_YYYY.xls)");
    }
    return edition.toStdString();
}

// Whether the row names its own municipality, in one of its languages: 9300 Aalst does, 3800
// Aalst (a place of Sint-Truiden) does not.
bool bearsMunicipalityName(const TableRow& row) {
    return std::any_of(row.names.begin(), row.names.end(), [&](const std::string& name) {
        return kalvoro::collation::compareLetters(row.name, name) == 0;
    });
}

// Name order: by the name, and among rows of the same name the rows of the municipality that
// bears it first, so that a search by the name finds the town before a village of that name
// elsewhere (9300 Aalst before 3800 Aalst); else in the order of their codes.
bool nameOrderBefore(const std::string& rowA, const TableRow& a, const std::string& rowB,
                     const TableRow& b) {
    if (kalvoro::collation::compareLetters(a.name, b.name) == 0) {
        const bool bearsA = bearsMunicipalityName(a);
        if (bearsA != bearsMunicipalityName(b)) {
            return bearsA;
        }
    }
    return kalvoro::compareNameOrder(rowA, rowB) < 0;
}

void save(const QString& path, const std::string& bytes, QSaveFile& file) {
    file.setFileName(path);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(bytes.data(), static_cast<qint64>(bytes.size())) !=
            static_cast<qint64>(bytes.size())) {
        throw InputError(path.toStdString() + ": cannot write the file");
    }
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Makes postc.dat and postc-details.dat from bpost's postcode list "
                       "(zipcodes_num_nl_YYYY.xls)."));
    parser.addHelpOption();
    const QCommandLineOption writtenOption(QStringLiteral("written-names"),
                                           QStringLiteral("How names are written (default: "
                                                          "written-names.tsv beside the list)."),
                                           QStringLiteral("file"));
    const QCommandLineOption formerOption(
        QStringLiteral("former-municipalities"),
        QStringLiteral("Municipalities merged away (default: former-municipalities.tsv beside "
                       "the list)."),
        QStringLiteral("file"));
    const QCommandLineOption otherOption(QStringLiteral("other-names"),
                                         QStringLiteral("Names in the other languages (default: "
                                                        "other-names.tsv beside the list)."),
                                         QStringLiteral("file"));
    parser.addOption(writtenOption);
    parser.addOption(formerOption);
    parser.addOption(otherOption);
    parser.addPositionalArgument(QStringLiteral("list"), QStringLiteral("The postcode list, .xls"));
    parser.addPositionalArgument(
        QStringLiteral("output"),
        QStringLiteral("The data file to make; postc-details.dat goes beside it"));
    parser.process(app);
    const QStringList arguments = parser.positionalArguments();
    if (arguments.size() != 2) {
        parser.showHelp(2);
    }

    try {
        const std::vector<SheetRow> sheet = readPostcodeSheet(arguments[0].toStdString());
        const std::string edition = editionOf(arguments[0]);
        const std::string writtenFile =
            listFile(parser, writtenOption, arguments[0], QStringLiteral("written-names.tsv"));
        const std::string formerFile = listFile(parser, formerOption, arguments[0],
                                                QStringLiteral("former-municipalities.tsv"));
        const std::string otherFile =
            listFile(parser, otherOption, arguments[0], QStringLiteral("other-names.tsv"));
        const WrittenNames written =
            writtenFile.empty() ? WrittenNames() : readWrittenNames(writtenFile);
        const std::vector<FormerMunicipality> formers = formerFile.empty()
                                                            ? std::vector<FormerMunicipality>()
                                                            : readFormerMunicipalities(formerFile);
        const std::vector<OtherName> others =
            otherFile.empty() ? std::vector<OtherName>() : readOtherNames(otherFile);
        const std::vector<TableRow> table = makeTable(
            sheet, written, formers, others,
            writtenFile.empty() ? "written-names.tsv" : writtenFile, formerFile, otherFile);

        // Each row with what its details line says of it.
        std::vector<std::pair<std::string, const TableRow*>> rows;
        int counts[5] = {};
        for (const TableRow& row : table) {
            rows.emplace_back(row.postcode + "    " + row.name, &row);
            ++counts[static_cast<int>(row.kind)];
        }
        std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
            return nameOrderBefore(a.first, *a.second, b.first, *b.second);
        });
        for (std::size_t i = 1; i < rows.size(); ++i) {
            if (rows[i].first == rows[i - 1].first) {
                throw InputError("the row " + rows[i].first + " would stand twice");
            }
        }

        std::string data;
        std::string details = "kalvoro-details 2\tbpost\t" + edition + "\r\n";
        for (const auto& [row, from] : rows) {
            data += row + "\r\n";
            details += row;
            for (const std::string& name : from->names) {
                details += '\t';
                details += name;
            }
            details += '\t';
            details += kalvoro::provinceKey(from->province);
            details += "\r\n";
        }
        // Every row has its details, as the program will read them: its municipality in each
        // language and its province.
        const kalvoro::DetailsTable check = kalvoro::DetailsTable::parse(details);
        for (const auto& [row, from] : rows) {
            const kalvoro::PlaceDetails* found = check.find(row);
            if (!found || found->municipality != from->names || found->province != from->province) {
                throw InputError("the row " + row +
                                 " has no details that read back: its municipality without its "
                                 "names in each language, or no province");
            }
        }

        const QString detailsFile =
            QFileInfo(arguments[1]).dir().filePath(QStringLiteral("postc-details.dat"));
        QSaveFile dataOutput, detailsOutput;
        save(arguments[1], data, dataOutput);
        save(detailsFile, details, detailsOutput);
        if (!detailsOutput.commit() || !dataOutput.commit()) {
            throw InputError(arguments[1].toStdString() + ": cannot write the files");
        }
        std::printf("%s: %d places, %d organisations, %d rows of main municipalities, "
                    "%zu former municipalities in %d rows, %zu other names in %d rows: "
                    "%zu rows\n%s: %zu rows, bpost %s, %zu bytes\n",
                    qPrintable(arguments[1]), counts[0], counts[1], counts[2], formers.size(),
                    counts[3], others.size(), counts[4], rows.size(), qPrintable(detailsFile),
                    rows.size(), edition.c_str(), details.size());
    } catch (const InputError& error) {
        std::fprintf(stderr, "make_postc_dat: %s\n", error.what());
        return 1;
    }
    return 0;
}
