// The generator of the data file: what it keeps, what it leaves out, and that it makes the
// committed postc.dat from the committed table byte for byte.

#include <QFile>
#include <QProcess>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QtTest>

namespace {

struct Made {
    int exitCode = -1;
    QByteArray data;
    QString err;
};

Made makeFrom(const QString& tablePath, const QString& outputPath) {
    QProcess generator;
    generator.start(QStringLiteral(KALVORO_MAKE_POSTC_DAT), {tablePath, outputPath});
    Made made;
    if (!generator.waitForFinished(60000) || generator.exitStatus() != QProcess::NormalExit) {
        return made;
    }
    made.exitCode = generator.exitCode();
    made.err = QString::fromLocal8Bit(generator.readAllStandardError());
    QFile output(outputPath);
    if (output.open(QIODevice::ReadOnly)) {
        made.data = output.readAll();
    }
    return made;
}

QByteArray windows1252(const QString& text) {
    QStringEncoder encode("Windows-1252");
    return encode(text);
}

} // namespace

class MakePostcDatTest : public QObject {
    Q_OBJECT

private slots:
    // Each table is the lines after the header; the rows come out in name order, CR LF.
    void rows_data() {
        QTest::addColumn<QStringList>("table");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("name order, accents in Windows-1252")
            << QStringList{QStringLiteral("9000\tGent"), QStringLiteral("4000\tLiège"),
                           QStringLiteral("1000\tBrussel")}
            << QStringList{QStringLiteral("1000    Brussel"), QStringLiteral("9000    Gent"),
                           QStringLiteral("4000    Liège")};
        QTest::newRow("fragment of a hyphenated name left out")
            << QStringList{QStringLiteral("5660\tBrûly-de-Pesche"),
                           QStringLiteral("5660\t-de-Pesche")}
            << QStringList{QStringLiteral("5660    Brûly-de-Pesche")};
        QTest::newRow("copy with a stray quote left out")
            << QStringList{QStringLiteral("2970\t's Gravenwezel"),
                           QStringLiteral("2970\t's Gravenwezel'")}
            << QStringList{QStringLiteral("2970    's Gravenwezel")};
        QTest::newRow("quote kept where the plain name is missing")
            << QStringList{QStringLiteral("2970\t's Gravenwezel'")}
            << QStringList{QStringLiteral("2970    's Gravenwezel'")};
        QTest::newRow("quote kept where the plain name has another postcode")
            << QStringList{QStringLiteral("2970\t's Gravenwezel"),
                           QStringLiteral("2980\t's Gravenwezel'")}
            << QStringList{QStringLiteral("2970    's Gravenwezel"),
                           QStringLiteral("2980    's Gravenwezel'")};
        QTest::newRow("a place under two names stays twice")
            << QStringList{QStringLiteral("1000\tBruxelles"), QStringLiteral("1000\tBrussel")}
            << QStringList{QStringLiteral("1000    Brussel"), QStringLiteral("1000    Bruxelles")};
    }
    void rows() {
        QFETCH(QStringList, table);
        QFETCH(QStringList, rows);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QFile input(dir.filePath(QStringLiteral("table.tsv")));
        QVERIFY(input.open(QIODevice::WriteOnly));
        input.write(QStringLiteral("postcode\tname\n").toUtf8());
        for (const QString& line : table) {
            input.write((line + u'\n').toUtf8());
        }
        input.close();

        const Made made = makeFrom(input.fileName(), dir.filePath(QStringLiteral("postc.dat")));
        QCOMPARE(made.exitCode, 0);
        QByteArray expected;
        for (const QString& row : rows) {
            expected += windows1252(row) + "\r\n";
        }
        QCOMPARE(made.data, expected);
        // Every line left out is named.
        QCOMPARE(made.err.count(QStringLiteral("left out")), table.size() - rows.size());
    }

    // The committed data file is what the committed table makes: 2916 places.
    void committedFileIsRemadeByteForByte() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const Made made = makeFrom(QStringLiteral(KALVORO_POSTCODE_TABLE),
                                   dir.filePath(QStringLiteral("postc.dat")));
        QCOMPARE(made.exitCode, 0);
        QFile committed(QStringLiteral(KALVORO_DATA_FILE));
        QVERIFY(committed.open(QIODevice::ReadOnly));
        const QByteArray data = committed.readAll();
        QVERIFY2(made.data == data, "data/postc.dat differs from what the generator makes; "
                                    "run the postc-dat target");
        QCOMPARE(data.count("\r\n"), 2916);
        QVERIFY(!data.contains("'s Gravenwezel'"));
        QVERIFY(data.contains("2970    's Gravenwezel\r\n"));
    }
};

QTEST_GUILESS_MAIN(MakePostcDatTest)
#include "make_postc_dat_test.moc"
