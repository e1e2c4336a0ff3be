// The generator of the data file and the data file it made, checked against bpost's list:
// the committed postc.dat and postc-details.dat are what the committed files make, every
// official place is in it and nothing else but main municipalities, the listed former
// municipalities and other names, every place and main municipality is reached as people type
// it, every row has its municipality and province, and a file that is not the list is refused
// without touching either file.

#include "postcodesheet.h"
#include "postcodetable.h"

#include "core/collation.h"
#include "core/datafile.h"
#include "core/placedetails.h"
#include "core/postcodelist.h"
#include "core/rowlayout.h"
#include "core/search.h"
#include "core/searchfold.h"
#include "core/windows1252.h"

#include <QCryptographicHash>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <map>
#include <set>
#include <tuple>

using namespace kalvoro;
using namespace kalvoro::postcdat;

namespace {

const QString listFile = QStringLiteral(KALVORO_POSTCODE_LIST);
const QString dataFolder = QStringLiteral(KALVORO_DATA_FOLDER);

struct Made {
    int exitCode = -1;
    QString out;
    QString err;
};

Made runGenerator(const QStringList& arguments) {
    QProcess generator;
    generator.start(QStringLiteral(KALVORO_MAKE_POSTC_DAT), arguments);
    Made made;
    if (!generator.waitForFinished(60000) || generator.exitStatus() != QProcess::NormalExit) {
        return made;
    }
    made.exitCode = generator.exitCode();
    made.out = QString::fromLocal8Bit(generator.readAllStandardOutput());
    made.err = QString::fromLocal8Bit(generator.readAllStandardError());
    return made;
}

QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

using Pair = std::pair<std::string, std::string>; // postcode, name

// Windows-1252 bytes of a UTF-8 text.
QByteArray bytesOf(const QString& text) {
    QByteArray bytes;
    for (const QChar c : text) {
        const auto byte = windows1252::fromUnicode(c.unicode());
        bytes += byte ? static_cast<char>(*byte) : '?';
    }
    return bytes;
}

// A name as people type it in small letters without accents: "Écaussinnes" as "ecaussinnes",
// "Montrœul-sur-Haine" as "montroeul-sur-haine"; blanks, hyphens and apostrophes stay.
std::string typedPlain(std::string_view name) {
    QString text;
    for (const char c : name) {
        text += QChar(windows1252::toUnicode(static_cast<unsigned char>(c)));
    }
    QString plain;
    for (const QChar c : text.normalized(QString::NormalizationForm_D)) {
        if (c.category() != QChar::Mark_NonSpacing) {
            plain += c;
        }
    }
    plain.replace(u'\u0153', QLatin1String("oe"))
        .replace(u'\u0152', QLatin1String("oe"))
        .replace(u'\u00e6', QLatin1String("ae"))
        .replace(u'\u00c6', QLatin1String("ae"))
        .replace(u'\u00df', QLatin1String("ss"));
    return bytesOf(plain.toLower()).toStdString();
}

// What the committed files say, and the committed data file.
struct RealData {
    std::vector<SheetRow> sheet = readPostcodeSheet(listFile.toStdString());
    WrittenNames written = readWrittenNames(dataFolder.toStdString() + "/written-names.tsv");
    std::vector<FormerMunicipality> formers =
        readFormerMunicipalities(dataFolder.toStdString() + "/former-municipalities.tsv");
    std::vector<OtherName> others = readOtherNames(dataFolder.toStdString() + "/other-names.tsv");
    RowStore rows = loadDataFile(dataFilePath(dataFolder.toStdString())).value_or(RowStore());

    std::set<Pair> pairs() const {
        std::set<Pair> all;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            all.emplace(std::string(rowlayout::codeOf(rows[i])),
                        std::string(rowlayout::nameOf(rows[i])));
        }
        return all;
    }
    std::string asWritten(const std::string& name) const {
        const auto found = written.find(name);
        return found == written.end() ? name : found->second;
    }
    std::vector<TableRow> table() const {
        return makeTable(sheet, written, formers, others, "written", "formers", "others");
    }
};

} // namespace

class MakePostcDatTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The committed data and details files are what the committed list and name lists make,
    // and the data README gives the list's SHA-256.
    void committedFileIsRemadeByteForByte() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString output = dir.filePath(QStringLiteral("postc.dat"));
        const Made made = runGenerator({listFile, output});
        QVERIFY2(made.exitCode == 0, qPrintable(made.err));
        QVERIFY2(contents(output) == contents(dataFolder + QStringLiteral("/postc.dat")),
                 "data/postc.dat differs from what the generator makes; run the postc-dat "
                 "target");
        QVERIFY2(contents(dir.filePath(QStringLiteral("postc-details.dat"))) ==
                     contents(dataFolder + QStringLiteral("/postc-details.dat")),
                 "data/postc-details.dat differs from what the generator makes; run the "
                 "postc-dat target");
        const QByteArray sha256 =
            QCryptographicHash::hash(contents(listFile), QCryptographicHash::Sha256).toHex();
        QVERIFY2(contents(dataFolder + QStringLiteral("/README.md")).contains(sha256),
                 "data/README.md does not give the SHA-256 of the postcode list");
    }

    // Each file that is not the postcode list is refused with a message that names it, and the
    // data file that was there stays as it was.
    void refusesWhatIsNotTheList_data() {
        QTest::addColumn<QByteArray>("bytes"); // of the list; empty: no such file
        QTest::addColumn<QString>("message");
        const QByteArray list = contents(listFile);
        QByteArray noMunicipalities = list;
        // The list's header cell "Hoofdgemeente", renamed in the shared strings.
        noMunicipalities.replace("Hoofdgemeente", "Hoofdstraatje");
        QTest::newRow("no such file") << QByteArray() << QStringLiteral("cannot read");
        QTest::newRow("a text table") << QByteArray("Postcode\tPlaatsnaam\n1000\tBrussel\n")
                                      << QStringLiteral("not an Excel 97-2003 spreadsheet");
        QTest::newRow("the list cut in half")
            << list.left(list.size() / 2) << QStringLiteral("not an Excel 97-2003 spreadsheet");
        QTest::newRow("no column Hoofdgemeente")
            << noMunicipalities << QStringLiteral("no column \"Hoofdgemeente\"");
    }
    void refusesWhatIsNotTheList() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString input = dir.filePath(QStringLiteral("zipcodes_num_nl_2025.xls"));
        if (!bytes.isEmpty()) {
            QVERIFY(writeFile(input, bytes));
        }
        const QString output = dir.filePath(QStringLiteral("postc.dat"));
        const QString details = dir.filePath(QStringLiteral("postc-details.dat"));
        const QByteArray detailsBefore = "kalvoro-details 1\tbpost\t2024\r\n";
        QVERIFY(writeFile(output, "1000    Brussel\r\n"));
        QVERIFY(writeFile(details, detailsBefore));

        const Made made = runGenerator({input, output});
        QCOMPARE(made.exitCode, 1);
        QVERIFY2(made.err.contains(input) && made.err.contains(message), qPrintable(made.err));
        QCOMPARE(contents(output), QByteArray("1000    Brussel\r\n"));
        QCOMPARE(contents(details), detailsBefore);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), bytes.isEmpty() ? 2 : 3);
    }

    // The edition is taken from the list's name, as bpost names it; a list named otherwise
    // is refused rather than given an edition of no year.
    void refusesAListWithoutItsEdition() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString input = dir.filePath(QStringLiteral("postcodes.xls"));
        QVERIFY(QFile::copy(listFile, input));
        const QString output = dir.filePath(QStringLiteral("postc.dat"));
        const Made made = runGenerator({input, output});
        QCOMPARE(made.exitCode, 1);
        QVERIFY2(made.err.contains(input) && made.err.contains(QStringLiteral("no edition")),
                 qPrintable(made.err));
        QVERIFY(!QFile::exists(output));
    }

    // A faulty line of the other names is refused with the file and the line.
    void refusesFaultyOtherNames_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("message");
        QTest::newRow("unknown official name") << QStringLiteral("fr\tBruxelles\tBrusel")
                                               << QStringLiteral("no place or municipality");
        QTest::newRow("two municipalities")
            << QStringLiteral("fr\tForest\tVorst") << QStringLiteral("more than one municipality");
        // Only a municipality's own name may be spelt otherwise ("Brüssel"): a place's would
        // stand beside it.
        QTest::newRow("same letters as the official name of a place")
            << QStringLiteral("de\tL\u00e4ken\tLaken") << QStringLiteral("the same letters");
        // The search reads œ as "oe": the two would find the same rows.
        QTest::newRow("same letters as the search reads them")
            << QStringLiteral("fr\tMontroeul-sur-Haine\tMontr\u0153ul-sur-Haine")
            << QStringLiteral("the same letters");
        QTest::newRow("same letters as another name under its code")
            << QStringLiteral("fr\tLaken\tBrussel") << QStringLiteral("the same letters as Laken");
        QTest::newRow("no official name")
            << QStringLiteral("fr\tBruxelles") << QStringLiteral("not its languages");
        QTest::newRow("no language")
            << QStringLiteral("Bruxelles\tBrussel") << QStringLiteral("not its languages");
        QTest::newRow("not one of ours")
            << QStringLiteral("en\tBrussels\tBrussel") << QStringLiteral("not its languages");
        QTest::newRow("a language twice")
            << QStringLiteral("fr fr\tBruxelles\tBrussel") << QStringLiteral("not its languages");
    }
    void refusesFaultyOtherNames() {
        QFETCH(QString, line);
        QFETCH(QString, message);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString others = dir.filePath(QStringLiteral("other-names.tsv"));
        QVERIFY(writeFile(others, "# a comment\nfr\tAnvers\tAntwerpen\n" + line.toUtf8() + "\n"));
        const QString output = dir.filePath(QStringLiteral("postc.dat"));
        const Made made = runGenerator({QStringLiteral("--other-names"), others, listFile, output});
        QCOMPARE(made.exitCode, 1);
        QVERIFY2(made.err.contains(others + QStringLiteral(" line 3")) &&
                     made.err.contains(message),
                 qPrintable(made.err));
        QVERIFY(!QFile::exists(output));
    }

    // Brussels is bilingual: a municipality of it without its French name is refused, the six
    // whose name is the same in both languages as well, and neither file is written.
    void refusesAMunicipalityOfBrusselsWithoutItsNames_data() {
        QTest::addColumn<QString>("line"); // of the committed other names, left out
        QTest::addColumn<QString>("municipality");
        QTest::newRow("a French name of its own") << "fr de\tIxelles\tElsene"
                                                  << "Elsene";
        QTest::newRow("the same name in both languages") << "fr de\tJette\tJette"
                                                         << "Jette";
        QTest::newRow("a name in German only") << "fr\tBruxelles\tBrussel"
                                               << "Brussel";
    }
    void refusesAMunicipalityOfBrusselsWithoutItsNames() {
        QFETCH(QString, line);
        QFETCH(QString, municipality);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QByteArray names = contents(dataFolder + QStringLiteral("/other-names.tsv"));
        const QByteArray committed = "\n" + line.toUtf8() + "\n";
        QVERIFY(names.contains(committed));
        names.replace(committed, "\n");
        const QString others = dir.filePath(QStringLiteral("other-names.tsv"));
        QVERIFY(writeFile(others, names));
        const QString output = dir.filePath(QStringLiteral("postc.dat"));
        const Made made = runGenerator({QStringLiteral("--other-names"), others, listFile, output});
        QCOMPARE(made.exitCode, 1);
        QVERIFY2(
            made.err.contains(municipality + u", a municipality of Brussels, has no French name"),
            qPrintable(made.err));
        QVERIFY(!QFile::exists(output));
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("postc-details.dat"))));
    }

    // A faulty line of the former municipalities is refused with the file and the line.
    void refusesFaultyFormerMunicipalities_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("message");
        QTest::newRow("a current place elsewhere")
            << QStringLiteral("Beveren\t2025\tBeveren-Kruibeke-Zwijndrecht\t9120 9130")
            << QStringLiteral("the name of a current place or municipality: 8791 Beveren");
        QTest::newRow("a current place as the search reads it")
            << QStringLiteral("BULLINGEN\t2025\tB\u00fcllingen\t4760")
            << QStringLiteral("the name of a current place or municipality: 4760 B\u00fcllingen");
        QTest::newRow("a current main municipality")
            << QStringLiteral("Tessenderlo Ham\t2025\tTessenderlo-Ham\t3945")
            << QStringLiteral("the name of a current place or municipality");
        QTest::newRow("the same letters as another former one")
            << QStringLiteral("Meeuwen Gruitrode\t2019\tOudsbergen\t3670")
            << QStringLiteral("the same letters as Meeuwen-Gruitrode under 3670");
        QTest::newRow("no such municipality") << QStringLiteral("Ham\t2025\tTessenderlo\t3945")
                                              << QStringLiteral("no main municipality Tessenderlo");
        QTest::newRow("a code of another municipality")
            << QStringLiteral("Ham\t2025\tTessenderlo-Ham\t3945 3940")
            << QStringLiteral("Tessenderlo-Ham has no place under 3940");
        QTest::newRow("no year") << QStringLiteral("Ham\t\tTessenderlo-Ham\t3945")
                                 << QStringLiteral("not a name, a tab, the year");
        QTest::newRow("no codes") << QStringLiteral("Ham\t2025\tTessenderlo-Ham\t ")
                                  << QStringLiteral("not a name, a tab, the year");
    }
    void refusesFaultyFormerMunicipalities() {
        QFETCH(QString, line);
        QFETCH(QString, message);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString formers = dir.filePath(QStringLiteral("former-municipalities.tsv"));
        QVERIFY(writeFile(formers, "# a comment\nMeeuwen-Gruitrode\t2019\tOudsbergen\t3670\n" +
                                       line.toUtf8() + "\n"));
        const QString output = dir.filePath(QStringLiteral("postc.dat"));
        const Made made =
            runGenerator({QStringLiteral("--former-municipalities"), formers, listFile, output});
        QCOMPARE(made.exitCode, 1);
        QVERIFY2(made.err.contains(formers + QStringLiteral(" line 3")) &&
                     made.err.contains(message),
                 qPrintable(made.err));
        QVERIFY(!QFile::exists(output));
    }

    // Rows that the old table lacked or had wrong, and the list's own flaws mended.
    void holdsTheRowsUsersLookFor_data() {
        QTest::addColumn<QString>("row");
        for (const char* row :
             {"0612    Sinterklaas",
              "4020    Liège",
              "9130    Kallo",
              "2040    Antwerpen",
              "3381    Kapellen",
              "4160    Anthisnes",
              "4607    Dalhem",
              "7061    Casteau",
              "7050    Masnuy-Saint-Jean",
              "7090    Petit-Rœulx-lez-Braine",
              "7911    Montrœul-au-Bois",
              "1540    Pajottegem",
              "1541    Pajottegem",
              "1570    Pajottegem",
              "1755    Pajottegem",
              "1020    Brussel",
              "1120    Brussel",
              "1130    Brussel",
              "3900    Pelt",
              "9810    Nazareth-De Pinte",
              "1340    Ottignies-Louvain-la-Neuve",
              "7750    Mont-de-l'Enclus",
              "5080    La Bruyère",
              "7190    Écaussinnes",
              "6140    Fontaine-l'Évêque",
              "1000    Bruxelles",
              "1020    Bruxelles",
              "4000    Luik",
              "4020    Lüttich",
              "3670    Meeuwen-Gruitrode",
              "3945    Ham",
              "3970    Bourg-Léopold",
              "3971    Bourg-Léopold",
              "1702    Grand-Bigard",
              "3080    Tervueren",
              "8420    Le Coq",
              "3791    Rémersdael",
              "1932    Woluwe-Saint-Étienne",
              "7890    Elzele",
              "7830    Opzullik",
              "4780    St. Vith",
              "3000    Löwen",
              "3001    Löwen",
              "2800    Mecheln",
              "6700    Arel",
              "4784    St. Vith",
              "1005    Verenigde Vergadering van de Gemeenschappelijke Gemeenschapscommissie",
              "0612    Saint-Nicolas",
              "1047    Parlement européen",
              "1047    Europäisches Parlament",
              "1049    Commission européenne",
              "1012    Parlement van de Franse Gemeenschap",
              "1110    OTAN"}) {
            QTest::newRow(row) << QString::fromUtf8(row);
        }
    }
    void holdsTheRowsUsersLookFor() {
        QFETCH(QString, row);
        const QByteArray file = "\n" + contents(dataFolder + QStringLiteral("/postc.dat"));
        QVERIFY(file.contains(QByteArray("\n" + bytesOf(row) + "\r\n")));
    }

    // Names that only say how a window names a municipality: the search reads them like the
    // official name, which finds their places already.
    void namesThatAddNoRow_data() {
        QTest::addColumn<QString>("row");
        for (const char* row : {"4750    Bütgenbach", "4780    Sankt Vith", "4784    Sankt Vith",
                                "1000    Brüssel"}) {
            QTest::newRow(row) << QString::fromUtf8(row);
        }
    }
    void namesThatAddNoRow() {
        QFETCH(QString, row);
        const QByteArray file = "\n" + contents(dataFolder + QStringLiteral("/postc.dat"));
        QVERIFY(!file.contains(QByteArray("\n" + bytesOf(row) + "\r\n")));
    }

    // Every place and organisation of the list is there with its code and name.
    void everyOfficialPairIsThere() {
        const RealData data;
        const std::set<Pair> pairs = data.pairs();
        for (const SheetRow& row : data.sheet) {
            QVERIFY2(pairs.count({row.postcode, data.asWritten(row.place)}),
                     (row.postcode + " " + row.place).c_str());
        }
    }

    // Every row is an official place or organisation, a main municipality under a code of its
    // places, a former municipality under a code it had, or a listed other name under a code of
    // the official name it stands for.
    void everyRowIsOfficialAMunicipalityOrAnOtherName() {
        const RealData data;
        std::set<Pair> official;
        std::set<std::pair<std::string, std::string>> municipalities; // code, letters
        for (const SheetRow& row : data.sheet) {
            official.emplace(row.postcode, data.asWritten(row.place));
            if (!row.organisation) {
                municipalities.emplace(row.postcode, collation::lettersOf(row.municipality));
            }
        }
        std::map<std::string, std::set<std::string>> otherNames; // name -> official names
        for (const OtherName& other : data.others) {
            otherNames[other.name].insert(other.official);
        }
        std::set<Pair> formers;
        for (const FormerMunicipality& former : data.formers) {
            for (const std::string& code : former.postcodes) {
                formers.emplace(code, former.name);
            }
        }
        const std::set<Pair> pairs = data.pairs();
        int others = 0;
        for (const auto& [code, name] : pairs) {
            if (official.count({code, name}) ||
                municipalities.count({code, collation::lettersOf(name)}) ||
                formers.count({code, name})) {
                continue;
            }
            const auto stands = otherNames.find(name);
            bool listed = false;
            for (const std::string& of :
                 stands == otherNames.end() ? std::set<std::string>() : stands->second) {
                listed = listed || pairs.count({code, of});
            }
            QVERIFY2(listed, (code + " " + name).c_str());
            ++others;
        }
        QCOMPARE(pairs.size(), data.rows.size()); // no row twice
        QVERIFY(others > 0);
        QVERIFY(otherNames.size() <= 200);
    }

    // Typing a main municipality's name as written and pressing Enter comes, sooner or later,
    // to its row under each of its codes.
    void everyMainMunicipalityIsFoundUnderEachOfItsCodes() {
        const RealData data;
        std::map<std::pair<std::string, std::string>, std::string> names; // code, letters
        for (std::size_t i = 0; i < data.rows.size(); ++i) {
            const std::string_view row = data.rows[i];
            names.emplace(std::pair(std::string(rowlayout::codeOf(row)),
                                    collation::lettersOf(rowlayout::nameOf(row))),
                          std::string(rowlayout::nameOf(row)));
        }
        const PostcodeList list(data.rows);
        const RowOrder& byName = list.order(SortOrder::Name);
        std::set<Pair> tried;
        for (const SheetRow& row : data.sheet) {
            if (row.organisation || !tried.emplace(row.postcode, row.municipality).second) {
                continue;
            }
            const auto name = names.find({row.postcode, collation::lettersOf(row.municipality)});
            QVERIFY2(name != names.end(), (row.postcode + " " + row.municipality).c_str());
            const std::string wanted = row.postcode + "    " + name->second;
            const std::string key = searchKeyFor(name->second);
            bool found = false;
            for (int current = 0, press = 0; !found && press < static_cast<int>(list.size());
                 ++press) {
                current = nextMatch(list, SortOrder::Name, current, key);
                if (current < 0) {
                    break;
                }
                found = list.rows()[byName[static_cast<std::size_t>(current)]] == wanted;
            }
            QVERIFY2(found, wanted.c_str());
        }
        QVERIFY(tried.size() >= 1146);
    }

    // Every official place and main municipality is reached under its code by its name as
    // written and as typed in small letters without accents: some row of that code begins,
    // as the search reads it, with what was typed ("ecaussinnes" reaches 7190 Écaussinnes,
    // "montroeul-sur-haine" 7350 Montrœul-sur-Haine, "nazareth-de pinte" 9810).
    void everyPlaceAndMunicipalityIsReachedAsTyped() {
        const RealData data;
        std::map<std::string, std::vector<std::string>> namesAt; // code -> names of its rows
        for (const auto& [code, name] : data.pairs()) {
            namesAt[code].push_back(name);
        }
        std::set<Pair> wanted;
        for (const TableRow& row : data.table()) {
            if (row.kind == TableRow::Kind::Place) {
                wanted.emplace(row.postcode, row.name);
                wanted.emplace(row.postcode, row.municipality);
            }
        }
        for (const auto& [code, name] : wanted) {
            for (const std::string& typed : {name, typedPlain(name)}) {
                const std::string key = searchfold::keyFor(typed);
                const auto& names = namesAt[code];
                QVERIFY2(std::any_of(
                             names.begin(), names.end(),
                             [&](const std::string& n) { return searchfold::beginsWith(n, key); }),
                         qPrintable(QString::fromStdString(code + " \"" + typed + "\"")));
            }
        }
        QVERIFY(wanted.size() > 2720);
    }

    // The committed details file gives every row of postc.dat, in its order, the main
    // municipality and province of its place as bpost's list has them; the edition is the
    // list's.
    void everyRowHasTheDetailsOfItsPlace() {
        const RealData data;
        const DetailsTable details = loadDetailsFile(detailsFilePath(dataFolder.toStdString()));
        QCOMPARE(details.source(), std::string("bpost"));
        QVERIFY(listFile.endsWith(QString::fromStdString("_" + details.edition() + ".xls")));
        const QList<QByteArray> lines =
            contents(dataFolder + QStringLiteral("/postc-details.dat")).split('\n');
        QCOMPARE(std::size_t(lines.size()), data.rows.size() + 2); // the first, the rows, ""

        // What the list says: of each place, its municipality and province; of each code, its
        // municipalities. Municipalities by their letters (the list has them in capitals), an
        // organisation's as the list gives it.
        using Details = std::pair<std::string, Province>;
        const auto keyOf = [](const std::string& municipality, Province province) {
            return Details(province == Province::Organisation ? municipality
                                                              : collation::lettersOf(municipality),
                           province);
        };
        std::map<Pair, Details> places;
        std::set<std::pair<std::string, Details>> municipalities;
        std::set<std::tuple<std::string, std::string, Language>> inLanguage; // name, official
        for (const OtherName& other : data.others) {
            for (const Language language : other.languages) {
                inLanguage.emplace(other.name, other.official, language);
            }
        }
        for (const SheetRow& row : data.sheet) {
            const Details of = keyOf(data.asWritten(row.municipality), row.province);
            places.emplace(Pair(row.postcode, data.asWritten(row.place)), of);
            municipalities.emplace(row.postcode, of);
        }
        for (std::size_t i = 0; i < data.rows.size(); ++i) {
            const std::string row(data.rows[i]);
            QVERIFY2(lines[qsizetype(i) + 1].startsWith(QByteArray::fromStdString(row + "\t")),
                     row.c_str());
            const PlaceDetails* found = details.find(row);
            QVERIFY2(found, row.c_str());
            const Details of = keyOf(found->officialMunicipality(), found->province);
            const Pair pair(rowlayout::codeOf(row), rowlayout::nameOf(row));
            const auto place = places.find(pair);
            QVERIFY2(place == places.end() ? municipalities.count({pair.first, of}) != 0
                                           : place->second == of,
                     row.c_str());
            // In French and German, the official name or a name listed for it in that language.
            for (const Language language : {Language::French, Language::German}) {
                const std::string& name = found->municipalityIn(language);
                QVERIFY2(name == found->officialMunicipality() ||
                             inLanguage.count({name, found->officialMunicipality(), language}),
                         (row + ": " + name).c_str());
            }
        }
    }

    // What users asked for: "Kallo: Beveren-Kruibeke-Zwijndrecht, Oost-Vlaanderen", the
    // rows that are no place of the list, and the municipality in French and German where
    // those speakers name it otherwise.
    void detailsOfRowsUsersLookFor_data() {
        QTest::addColumn<QString>("row");
        QTest::addColumn<QStringList>("municipality"); // in Dutch, French, German
        QTest::addColumn<QString>("province");
        using namespace Qt::StringLiterals;
        const auto same = [](const char* name) { return QStringList(3, QString::fromUtf8(name)); };
        const std::tuple<const char*, QStringList, const char*> rows[] = {
            {"9130    Kallo", same("Beveren-Kruibeke-Zwijndrecht"), "OVL"},
            {"4607    Dalhem", same("Dalhem"), "LIE"},
            {"1000    Bruxelles", {u"Brussel"_s, u"Bruxelles"_s, u"Brüssel"_s}, "BRU"},
            {"1000    Brussel", {u"Brussel"_s, u"Bruxelles"_s, u"Brüssel"_s}, "BRU"},
            {"1020    Laken", {u"Brussel"_s, u"Bruxelles"_s, u"Brüssel"_s}, "BRU"},
            {"1050    Elsene", {u"Elsene"_s, u"Ixelles"_s, u"Ixelles"_s}, "BRU"},
            {"1180    Uccle", {u"Ukkel"_s, u"Uccle"_s, u"Uccle"_s}, "BRU"},
            {"1070    Anderlecht", same("Anderlecht"), "BRU"},
            {"1150    Sint-Pieters-Woluwe",
             {u"Sint-Pieters-Woluwe"_s, u"Woluwe-Saint-Pierre"_s, u"Woluwe-Saint-Pierre"_s},
             "BRU"},
            {"1640    Sint-Genesius-Rode",
             {u"Sint-Genesius-Rode"_s, u"Rhode-Saint-Genèse"_s, u"Sint-Genesius-Rode"_s},
             "VBR"},
            {"1540    Pajottegem", same("Pajottegem"), "VBR"},
            {"9810    Nazareth", same("Nazareth-De Pinte"), "OVL"},
            {"4020    Lüttich", {u"Liège"_s, u"Liège"_s, u"Lüttich"_s}, "LIE"},
            {"4000    Luik", {u"Liège"_s, u"Liège"_s, u"Lüttich"_s}, "LIE"},
            {"7700    Moeskroen", {u"Moeskroen"_s, u"Mouscron"_s, u"Mouscron"_s}, "HAI"},
            {"7711    Dottenijs", {u"Moeskroen"_s, u"Mouscron"_s, u"Mouscron"_s}, "HAI"},
            {"7780    Komen",
             {u"Komen-Waasten"_s, u"Comines-Warneton"_s, u"Comines-Warneton"_s},
             "HAI"},
            {"7850    Edingen", {u"Edingen"_s, u"Enghien"_s, u"Enghien"_s}, "HAI"},
            {"7880    Vloesberg", {u"Vloesberg"_s, u"Flobecq"_s, u"Flobecq"_s}, "HAI"},
            {"4950    Weismes", {u"Weismes"_s, u"Waimes"_s, u"Weismes"_s}, "LIE"},
            {"4780    St. Vith", {u"Sankt-Vith"_s, u"Saint-Vith"_s, u"Sankt Vith"_s}, "LIE"},
            {"4784    Crombach", {u"Sankt-Vith"_s, u"Saint-Vith"_s, u"Sankt Vith"_s}, "LIE"},
            {"4750    Butgenbach", {u"Butgenbach"_s, u"Butgenbach"_s, u"Bütgenbach"_s}, "LIE"},
            {"4720    Kelmis", {u"Kelmis"_s, u"La Calamine"_s, u"Kelmis"_s}, "LIE"},
            {"3670    Meeuwen-Gruitrode", same("Oudsbergen"), "LIM"},
            {"3945    Ham", same("Tessenderlo-Ham"), "LIM"},
            {"6687    Bertogne", same("Bastogne"), "LUX"},
            {"3971    Bourg-Léopold",
             {u"Leopoldsburg"_s, u"Bourg-Léopold"_s, u"Leopoldsburg"_s},
             "LIM"},
            {"8421    Le Coq", {u"De Haan"_s, u"Le Coq"_s, u"De Haan"_s}, "WVL"},
            {"1300    Wavre", same("Wavre"), "WBR"},
            {"7190    Écaussinnes", same("Écaussinnes"), "HAI"},
            {"5000    Namur", same("Namur"), "NAM"},
            {"2000    Antwerpen", {u"Antwerpen"_s, u"Anvers"_s, u"Antwerpen"_s}, "ANT"},
            {"9000    Gent", {u"Gent"_s, u"Gand"_s, u"Gent"_s}, "OVL"},
            {"3000    Leuven", {u"Leuven"_s, u"Louvain"_s, u"Löwen"_s}, "VBR"},
            {"8000    Brugge", {u"Brugge"_s, u"Bruges"_s, u"Brügge"_s}, "WVL"},
            {"8400    Oostende", {u"Oostende"_s, u"Ostende"_s, u"Ostende"_s}, "WVL"},
            {"6700    Arlon", {u"Arlon"_s, u"Arlon"_s, u"Arel"_s}, "LUX"},
            {"0612    Sinterklaas",
             {u"Sinterklaas"_s, u"Saint-Nicolas"_s, u"Sankt Nikolaus"_s},
             "ORG"},
            {"1005    Verenigde Vergadering van de Gemeenschappelijke Gemeenschapscommissie",
             {u"Verenigde Vergadering van de Gemeenschappelijke Gemeenschapscommissie"_s,
              u"Assemblée réunie de la Commission communautaire commune"_s,
              u"Vereinigte Versammlung der Gemeinsamen Gemeinschaftskommission"_s},
             "ORG"},
            {"1047    Parlement européen",
             {u"Europees Parlement"_s, u"Parlement européen"_s, u"Europäisches Parlament"_s},
             "ORG"},
            {"1047    Europäisches Parlament",
             {u"Europees Parlement"_s, u"Parlement européen"_s, u"Europäisches Parlament"_s},
             "ORG"},
            {"1033    RTL-TVI", same("RTL-TVI"), "ORG"},
        };
        for (const auto& [row, municipality, province] : rows) {
            QTest::newRow(row) << QString::fromUtf8(row) << municipality
                               << QString::fromLatin1(province);
        }
    }
    void detailsOfRowsUsersLookFor() {
        QFETCH(QString, row);
        QFETCH(QStringList, municipality);
        QFETCH(QString, province);
        const DetailsTable details = loadDetailsFile(detailsFilePath(dataFolder.toStdString()));
        const PlaceDetails* found = details.find(bytesOf(row).toStdString());
        QVERIFY(found);
        for (std::size_t i = 0; i < languageCount; ++i) {
            QCOMPARE(QByteArray::fromStdString(found->municipality[i]),
                     bytesOf(municipality[qsizetype(i)]));
        }
        QCOMPARE(QString::fromLatin1(provinceKey(found->province)), province);
    }

    // 1,146 geographic postcodes and 44 of organisations, none of them shared, and the names of
    // places written as they are written, never in capitals only.
    void codesAndCapitals() {
        const RealData data;
        std::set<std::string> geographic, organisations;
        for (const SheetRow& row : data.sheet) {
            (row.organisation ? organisations : geographic).insert(row.postcode);
        }
        QCOMPARE(geographic.size(), std::size_t(1146));
        QCOMPARE(organisations.size(), std::size_t(44));
        std::set<std::string> codes;
        for (const auto& [code, name] : data.pairs()) {
            codes.insert(code);
            if (geographic.count(code)) {
                bool small = false;
                for (const char c : name) {
                    small =
                        small || (c >= 'a' && c <= 'z') || static_cast<unsigned char>(c) >= 0xDF;
                }
                QVERIFY2(small, (code + " " + name).c_str());
            }
        }
        QCOMPARE(codes.size(), geographic.size() + organisations.size());
    }
};

QTEST_GUILESS_MAIN(MakePostcDatTest)
#include "make_postc_dat_test.moc"
