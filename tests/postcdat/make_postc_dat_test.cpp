// The generator of the data file and the data file it made, checked against bpost's list:
// the committed postc.dat is what the committed files make, every official place is in it and
// nothing else but main municipalities and the listed other names, every main municipality is
// found by the program's own search under each of its codes, and a file that is not the list
// is refused without touching postc.dat.

#include "postcodesheet.h"
#include "postcodetable.h"

#include "core/collation.h"
#include "core/datafile.h"
#include "core/postcodelist.h"
#include "core/rowlayout.h"
#include "core/search.h"
#include "core/windows1252.h"

#include <QCryptographicHash>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <map>
#include <set>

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

// What the committed files say, and the committed data file.
struct RealData {
    std::vector<SheetRow> sheet = readPostcodeSheet(listFile.toStdString());
    WrittenNames written = readWrittenNames(dataFolder.toStdString() + "/written-names.tsv");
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
};

} // namespace

class MakePostcDatTest : public QObject {
    Q_OBJECT

private slots:
    // The committed data file is what the committed list and name lists make, and the data
    // README gives the list's SHA-256.
    void committedFileIsRemadeByteForByte() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString output = dir.filePath(QStringLiteral("postc.dat"));
        const Made made = runGenerator({listFile, output});
        QVERIFY2(made.exitCode == 0, qPrintable(made.err));
        QVERIFY2(contents(output) == contents(dataFolder + QStringLiteral("/postc.dat")),
                 "data/postc.dat differs from what the generator makes; run the postc-dat "
                 "target");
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
        QVERIFY(writeFile(output, "1000    Brussel\r\n"));

        const Made made = runGenerator({input, output});
        QCOMPARE(made.exitCode, 1);
        QVERIFY2(made.err.contains(input) && made.err.contains(message), qPrintable(made.err));
        QCOMPARE(contents(output), QByteArray("1000    Brussel\r\n"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), bytes.isEmpty() ? 1 : 2);
    }

    // A faulty line of the other names is refused with the file and the line.
    void refusesFaultyOtherNames_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("message");
        QTest::newRow("unknown official name")
            << QStringLiteral("Bruxelles\tBrusel") << QStringLiteral("no place or municipality");
        QTest::newRow("two municipalities")
            << QStringLiteral("Forest\tVorst") << QStringLiteral("more than one municipality");
        QTest::newRow("same letters as the official name")
            << QStringLiteral("Br\u00fcssel\tBrussel") << QStringLiteral("the same letters");
        QTest::newRow("no official name")
            << QStringLiteral("Bruxelles") << QStringLiteral("not a name, a tab");
    }
    void refusesFaultyOtherNames() {
        QFETCH(QString, line);
        QFETCH(QString, message);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString others = dir.filePath(QStringLiteral("other-names.tsv"));
        QVERIFY(writeFile(others, "# a comment\nAnvers\tAntwerpen\n" + line.toUtf8() + "\n"));
        const QString output = dir.filePath(QStringLiteral("postc.dat"));
        const Made made = runGenerator({QStringLiteral("--other-names"), others, listFile, output});
        QCOMPARE(made.exitCode, 1);
        QVERIFY2(made.err.contains(others + QStringLiteral(" line 3")) &&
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
              "1005    Verenigde Vergadering van de Gemeenschappelijke Gemeenschapscommissie"}) {
            QTest::newRow(row) << QString::fromUtf8(row);
        }
    }
    void holdsTheRowsUsersLookFor() {
        QFETCH(QString, row);
        QByteArray bytes;
        for (const QChar c : row) {
            const auto byte = windows1252::fromUnicode(c.unicode());
            QVERIFY(byte);
            bytes += static_cast<char>(*byte);
        }
        QVERIFY(("\n" + contents(dataFolder + QStringLiteral("/postc.dat")))
                    .contains("\n" + bytes + "\r\n"));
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
    // places, or a listed other name under a code of the official name it stands for.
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
        const std::set<Pair> pairs = data.pairs();
        int others = 0;
        for (const auto& [code, name] : pairs) {
            if (official.count({code, name}) ||
                municipalities.count({code, collation::lettersOf(name)})) {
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
                current = nextMatch(list.rows(), byName, SortOrder::Name, current, key);
                if (current < 0) {
                    break;
                }
                found = list.rows()[byName[static_cast<std::size_t>(current)]] == wanted;
            }
            QVERIFY2(found, wanted.c_str());
        }
        QVERIFY(tried.size() >= 1146);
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
