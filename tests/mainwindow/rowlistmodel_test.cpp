// The list's model on its own, under Qt's model tester: loading, every switch of order, and
// what each row gives a view.

#include "core/postcodelist.h"
#include "mainwindow/rowlistmodel.h"
#include "reference.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

#include <string>
#include <vector>

using kalvoro::PostcodeList;
using kalvoro::RowListModel;
using kalvoro::RowStore;
using kalvoro::SortOrder;

Q_DECLARE_METATYPE(std::vector<std::string>)

using namespace Qt::StringLiterals;

namespace {

PostcodeList listOf(const std::vector<std::string>& rows) {
    std::string text;
    for (const std::string& row : rows) {
        text += row + "\r\n";
    }
    return PostcodeList(RowStore::fromText(text));
}

QStringList shown(const RowListModel& model) {
    QStringList rows;
    for (int i = 0; i < model.rowCount(); ++i) {
        rows << model.index(i).data().toString();
    }
    return rows;
}

QStringList onScreen(const std::vector<std::string>& rows) {
    QStringList texts;
    for (const std::string& row : rows) {
        texts << QString::fromLatin1(row.data(), static_cast<qsizetype>(row.size()));
    }
    return texts;
}

} // namespace

class RowListModelTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void ordersUnderTheModelTester_data();
    void ordersUnderTheModelTester();
    void rowsReadAsAPersonWritesThem();
    void noHeadersAndNothingOutsideTheRows();
    void toolTipsGiveTheRowInAFewLines();
    void detailsFollowTheirRowInEitherOrder();
    void languageNamesTheMunicipalityAndRanksItsRow();
};

void RowListModelTest::ordersUnderTheModelTester_data() {
    QTest::addColumn<std::vector<std::string>>("rows");
    QTest::newRow("places") << std::vector<std::string>{"9300    Aalst", "1000    Brussel",
                                                        "9000    Gent", "4000    Li\xE8ge"};
    QTest::newRow("empty, short and doubled rows")
        << std::vector<std::string>{"", "9000    Gent", "10", "", "9000    Gent", "abc"};
    QTest::newRow("one row") << std::vector<std::string>{"1000    Brussel"};
    QTest::newRow("no rows") << std::vector<std::string>{};
}

void RowListModelTest::ordersUnderTheModelTester() {
    QFETCH(std::vector<std::string>, rows);
    RowListModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy resets(&model, &RowListModel::modelReset);
    QCOMPARE(model.rowCount(), 0);

    model.setRows(listOf(rows));
    QCOMPARE(resets.count(), 1);
    QCOMPARE(model.order(), SortOrder::Name);
    QCOMPARE(shown(model), onScreen(rows));

    // Each switch is told as a reset; asking for the order shown changes nothing.
    for (int round = 0; round < 2; ++round) {
        model.setOrder(SortOrder::Postcode);
        QCOMPARE(shown(model), onScreen(kalvoro::reference::inPostcodeOrder(rows)));
        model.setOrder(SortOrder::Postcode);
        model.setOrder(SortOrder::Name);
        QCOMPARE(shown(model), onScreen(rows));
    }
    QCOMPARE(resets.count(), 5);

    // New rows come in name order, whatever order was shown.
    model.setOrder(SortOrder::Postcode);
    model.setRows(listOf({"2000    Antwerpen"}));
    QCOMPARE(model.order(), SortOrder::Name);
    QCOMPARE(shown(model), QStringList{u"2000    Antwerpen"_s});
}

void RowListModelTest::rowsReadAsAPersonWritesThem() {
    RowListModel model;
    model.setRows(listOf({"4000    Li\xE8ge", "1000    \x80 \x9C", "5030    Gembloux   "}));
    // On screen as the file has them, Windows-1252 decoded; read out without the blanks that
    // line up the columns.
    QCOMPARE(model.index(0).data().toString(), QStringLiteral("4000    Liège"));
    QCOMPARE(model.index(1).data().toString(), QStringLiteral("1000    € œ"));
    QCOMPARE(model.index(0).data(Qt::AccessibleTextRole).toString(), QStringLiteral("4000 Liège"));
    QCOMPARE(model.index(2).data(Qt::AccessibleTextRole).toString(),
             QStringLiteral("5030 Gembloux"));
}

// A row's tool tip gives it whole as rich text, "<" and all; a row far longer than a place name
// ends in "…" after a few lines.
void RowListModelTest::toolTipsGiveTheRowInAFewLines() {
    RowListModel model;
    const std::string longName(5000, 'a');
    model.setRows(listOf({"1000    <b>Brussel", "2000    " + longName}));
    const QString tip = model.index(0).data(Qt::ToolTipRole).toString();
    QVERIFY2(tip.contains(QStringLiteral(">1000 &lt;b&gt;Brussel<")), qPrintable(tip));
    const QString longTip = model.index(1).data(Qt::ToolTipRole).toString();
    QVERIFY2(longTip.count(u'\n') <= 2, qPrintable(longTip));
    QVERIFY2(longTip.contains(u'…'), qPrintable(longTip));
    QVERIFY(longTip.size() < 1000);
}

void RowListModelTest::noHeadersAndNothingOutsideTheRows() {
    RowListModel model;
    model.setRows(listOf({"1000    Brussel"}));
    QVERIFY(!model.headerData(0, Qt::Vertical).isValid());
    QVERIFY(!model.headerData(0, Qt::Horizontal).isValid());
    QVERIFY(!model.data(QModelIndex()).isValid());
    QVERIFY(!model.data(model.index(0), Qt::DecorationRole).isValid());
    QCOMPARE(model.rowCount(model.index(0)), 0); // a list: rows have no children
}

// A row's details are found by its bytes, so they stay with it whatever order shows it; new
// details are told to the views.
void RowListModelTest::detailsFollowTheirRowInEitherOrder() {
    RowListModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.setRows(
        listOf({"9130    Kallo", "1160    Auderghem", "1160    Oudergem", "0612    Sint"}));
    QSignalSpy changed(&model, &RowListModel::dataChanged);
    model.setDetails(kalvoro::DetailsTable::parse("kalvoro-details 1\tbpost\t2025\r\n"
                                                  "9130    Kallo\tBeveren\tOVL\r\n"
                                                  "1160    Auderghem\tOudergem\tBRU\r\n"
                                                  "0612    Sint\tSint\tORG\r\n"));
    QCOMPARE(changed.count(), 1);
    const QStringList expected = {u"Beveren, Oost-Vlaanderen"_s,
                                  u"Oudergem, Brussels Hoofdstedelijk Gewest"_s, u""_s,
                                  u"Bijzondere postcode"_s};
    const QStringList rows = shown(model);
    for (const SortOrder order : {SortOrder::Postcode, SortOrder::Name}) {
        model.setOrder(order);
        for (int i = 0; i < model.rowCount(); ++i) {
            const int inFile = int(rows.indexOf(model.index(i).data().toString()));
            QCOMPARE(model.index(i).data(Qt::AccessibleDescriptionRole).toString(),
                     expected[inFile]);
        }
    }
}

// The language names the municipality and puts its row first under the code in postcode
// order; new details or a new language while the list is in postcode order show it again,
// from the top, as a reset.
void RowListModelTest::languageNamesTheMunicipalityAndRanksItsRow() {
    RowListModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.setRows(listOf({"9000    Gand", "9000    Gent", "9030    Mariakerke"}));
    model.setOrder(SortOrder::Postcode);
    QCOMPARE(shown(model),
             (QStringList{u"9000    Gand"_s, u"9000    Gent"_s, u"9030    Mariakerke"_s}));
    QSignalSpy reset(&model, &RowListModel::modelReset);
    model.setDetails(kalvoro::DetailsTable::parse("kalvoro-details 2\tbpost\t2025\r\n"
                                                  "9000    Gand\tGent\tGand\tGent\tOVL\r\n"
                                                  "9000    Gent\tGent\tGand\tGent\tOVL\r\n"
                                                  "9030    Mariakerke\tGent\tGand\tGent\tOVL\r\n"));
    QCOMPARE(reset.count(), 1);
    QCOMPARE(shown(model),
             (QStringList{u"9000    Gent"_s, u"9000    Gand"_s, u"9030    Mariakerke"_s}));
    QCOMPARE(model.index(2).data(Qt::AccessibleDescriptionRole).toString(),
             QStringLiteral("Gent, Oost-Vlaanderen"));
    model.setLanguage(kalvoro::Language::French);
    QCOMPARE(reset.count(), 2);
    QCOMPARE(shown(model),
             (QStringList{u"9000    Gand"_s, u"9000    Gent"_s, u"9030    Mariakerke"_s}));
    // The texts are not translated here: the tests run without catalogues.
    QCOMPARE(model.index(2).data(Qt::AccessibleDescriptionRole).toString(),
             QStringLiteral("Gand, Oost-Vlaanderen"));
    QCOMPARE(model.index(1).data(Qt::AccessibleDescriptionRole).toString(),
             QStringLiteral("Gand, Oost-Vlaanderen"));
    model.setOrder(SortOrder::Name);
    QCOMPARE(shown(model),
             (QStringList{u"9000    Gand"_s, u"9000    Gent"_s, u"9030    Mariakerke"_s}));
}

QTEST_MAIN(RowListModelTest)
#include "rowlistmodel_test.moc"
