// The road of a search through the real window: typing, Enter, the order switch, and the
// keys that move the selection from the search box.

#include "windowtest.h"

#include "mainwindow/rowlistmodel.h"
#include "mainwindow/sortindicator.h"

#include "mainwindow/rowlistview.h"
#include <QLineEdit>
#include <QSignalSpy>

namespace {

// Counts the presses of one key that reach a widget: the ones its child did not take.
class KeyPressCounter : public QObject {
public:
    KeyPressCounter(QWidget* watched, int key) : key_(key) { watched->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        count += event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == key_;
        return false;
    }

private:
    int key_;
};

} // namespace

class MainWindowSearchTest : public QObject {
    Q_OBJECT

private slots:
    void searchWithTheRealData();
    void orderSwitchAndBackGivesTheFileOrder();
    void sortIndicatorPlaysWhileTheOrderChanges();
    void enterInAnEmptyBoxOrOnBlanksDoesNothing();
    void typedCharacterOutsideTheCodePageMatchesNothing();
    void rowPickedInTheListIsWhereTheNextSearchStarts();
    void clickOnAPartlyShownRowSelectsThatRow();
    void emptyListSearchShowsNothing();
    void keysMoveTheSelection_data();
    void keysMoveTheSelection();
    void keysOnAnEmptyListChangeNothing();
    void otherKeysEditTheBoxAndLeaveTheList();
};

void MainWindowSearchTest::searchWithTheRealData() {
    ErrorBoxCatcher errors;
    MainWindow window; // postc.dat lies beside the test program, as beside the real one
    QVERIFY(placeList(window)->model()->rowCount() > 2000);
    QCOMPARE(selectedRow(window), 0);

    search(window, QStringLiteral("4000"));
    QVERIFY(codesAscending(window));
    QVERIFY(rowText(window, selectedRow(window)).startsWith(QStringLiteral("4000    ")));

    // Case and accents count for nothing, capitals with accents included; nor do blanks around
    // the text, hyphens against blanks, apostrophes and ligatures.
    const std::pair<QString, QString> searches[] = {
        {"liege", "4000    Liège"},
        {"LIEGE", "4000    Liège"},
        {"Liège", "4000    Liège"},
        {"liéGe", "4000    Liège"},
        {"LiêgE", "4000    Liège"},
        {"LIÈGE", "4000    Liège"},
        {" liege ", "4000    Liège"},
        {"ecaussinnes", "7190    Écaussinnes"},
        {"bullingen", "4760    Büllingen"},
        {"montroeul-sur", "7350    Montrœul-sur-Haine"},
        {"s gravenvoeren", "3798    's-Gravenvoeren"},
        {"meeuwen-gruitrode", "3670    Meeuwen-Gruitrode"},
        {"gent", "9000    Gent"},
    };
    for (const auto& [text, row] : searches) {
        pickRow(window, 0);
        search(window, text);
        QVERIFY(!codesAscending(window));
        QCOMPARE(rowText(window, selectedRow(window)), row);
    }
    // When no name begins with the text, Enter goes to a later word of a name.
    pickRow(window, 0);
    QStringList neuve;
    for (int i = 0; i < 3; ++i) {
        search(window, QStringLiteral("neuve"));
        neuve << rowText(window, selectedRow(window));
    }
    QVERIFY(neuve.contains(QStringLiteral("1348    Louvain-la-Neuve")));
    QVERIFY(errors.texts.isEmpty());
}

void MainWindowSearchTest::orderSwitchAndBackGivesTheFileOrder() {
    ProgramFolder folder(
        {"9000    Gent", "1000    Brussel", "2000    Antwerpen", "1000    Bruxelles"});
    ErrorBoxCatcher errors;
    MainWindow window(folder.path());

    search(window, QStringLiteral("1"));
    QCOMPARE(selectedRow(window), 1); // row 0 is the start row after the switch
    QStringList shown;
    for (int i = 0; i < 4; ++i) {
        shown << rowText(window, i);
    }
    QCOMPARE(shown, QStringList({"1000    Brussel", "1000    Bruxelles", "2000    Antwerpen",
                                 "9000    Gent"}));

    search(window, QStringLiteral("gent"));
    QVERIFY(!codesAscending(window));
    QCOMPARE(rowText(window, 0), QStringLiteral("9000    Gent"));
    QCOMPARE(rowText(window, 3), QStringLiteral("1000    Bruxelles"));
    // Row 0 was current after the switch and is the only match: it stays.
    QCOMPARE(selectedRow(window), 0);
    QVERIFY(errors.texts.isEmpty());
}

void MainWindowSearchTest::sortIndicatorPlaysWhileTheOrderChanges() {
    ProgramFolder folder({"9000    Gent", "1000    Brussel"});
    ErrorBoxCatcher errors;
    MainWindow window(folder.path());
    auto* indicator = part<kalvoro::SortIndicator>(window, "sortIndicator");
    QVERIFY(!indicator->isVisible());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QSignalSpy stopped(indicator, &kalvoro::SortIndicator::stopped);
    search(window, QStringLiteral("1000"));
    // The list has changed order while the clip still plays.
    QVERIFY(codesAscending(window));
    QVERIFY(indicator->isVisible());
    QCOMPARE(indicator->currentFrame(), 12);
    QTRY_COMPARE(stopped.count(), 1);
    QVERIFY(!indicator->isVisible());

    // A clip that cannot be opened: the error box, no change of order, no box left behind.
    indicator->setClip(QStringLiteral(":/no-such-clip.png"));
    pickRow(window, 1);
    search(window, QStringLiteral("gent"));
    QCOMPARE(errors.texts, QStringList{QStringLiteral("Cannot open AVI.")});
    QVERIFY(codesAscending(window));
    QCOMPARE(currentRow(window), 1);
    QVERIFY(!indicator->isVisible());
}

void MainWindowSearchTest::enterInAnEmptyBoxOrOnBlanksDoesNothing() {
    // Blanks around the text count as nothing, so blanks alone look for nothing.
    ProgramFolder folder({"1000    Brussel", "2000      Blanks first", "3000    Leuven"});
    ErrorBoxCatcher errors;
    MainWindow window(folder.path());

    search(window, QString());
    QCOMPARE(selectedRow(window), 0);
    search(window, QStringLiteral("  "));
    QCOMPARE(selectedRow(window), 0);
    QCOMPARE(rowText(window, 0), QStringLiteral("1000    Brussel")); // still in name order
    search(window, QStringLiteral(" first "));
    QCOMPARE(selectedRow(window), 1);
    QVERIFY(errors.texts.isEmpty());
}

void MainWindowSearchTest::typedCharacterOutsideTheCodePageMatchesNothing() {
    // A lossy conversion would turn the snowman into "?" and find the second row.
    ProgramFolder folder({"1000    Brussel", "2000    A?b", "3000    A\x80"});
    ErrorBoxCatcher errors;
    MainWindow window(folder.path());

    search(window, QStringLiteral("A\u2603"));
    QCOMPARE(selectedRow(window), 0);
    search(window, QStringLiteral("a€")); // the euro sign is byte 0x80 in Windows-1252
    QCOMPARE(selectedRow(window), 2);
    QCOMPARE(rowText(window, 2), QStringLiteral("3000    A€"));
}

void MainWindowSearchTest::rowPickedInTheListIsWhereTheNextSearchStarts() {
    ProgramFolder folder({"1000    Aa", "1001    Ab", "1002    Ac", "1003    Ad", "1004    Ae"});
    ErrorBoxCatcher errors;
    MainWindow window(folder.path());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    const QRect pickedRow = placeList(window)->visualRect(placeList(window)->model()->index(3, 0));
    QTest::mouseClick(placeList(window)->viewport(), Qt::LeftButton, {}, pickedRow.center());
    QCOMPARE(currentRow(window), 3);
    search(window, QStringLiteral("a"));
    QCOMPARE(selectedRow(window), 4);
    search(window, QStringLiteral("a"));
    QCOMPARE(selectedRow(window), 0); // wrapped round

    // The list's own keys move the current row too.
    placeList(window)->setFocus();
    QTest::keyClick(placeList(window), Qt::Key_Down);
    QCOMPARE(currentRow(window), 1);
}

void MainWindowSearchTest::clickOnAPartlyShownRowSelectsThatRow() {
    QList<QByteArray> rows;
    for (int i = 0; i < 30; ++i) {
        rows << QByteArray::number(1000 + i) + "    Plaats";
    }
    ProgramFolder folder(rows);
    ErrorBoxCatcher errors;
    MainWindow window(folder.path());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    kalvoro::RowListView* list = placeList(window);
    const int partlyShown = rowAtHeight(list, list->viewport()->height() - 1);
    const QRect place = list->visualRect(list->model()->index(partlyShown, 0));
    QVERIFY(place.bottom() >= list->viewport()->height()); // only its top is in sight

    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      place.intersected(list->viewport()->rect()).center());
    QCOMPARE(currentRow(window), partlyShown);
    QCOMPARE(selectedRow(window), partlyShown); // not the row that came under the pointer
}

void MainWindowSearchTest::emptyListSearchShowsNothing() {
    ProgramFolder folder; // no postc.dat
    ErrorBoxCatcher errors;
    MainWindow window(folder.path());
    errors.texts.clear();

    search(window, QStringLiteral("1000"));
    search(window, QStringLiteral("gent"));
    QVERIFY(errors.texts.isEmpty());
    QCOMPARE(currentRow(window), -1);
}

void MainWindowSearchTest::keysMoveTheSelection_data() {
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<int>("expected");

    // 30 rows; the list is 157 pixels high, 10 rows fit, a page moves 9.
    const Qt::KeyboardModifiers none;
    QTest::newRow("down") << 0 << int(Qt::Key_Down) << none << 1;
    QTest::newRow("shift+down moves one row")
        << 4 << int(Qt::Key_Down) << Qt::KeyboardModifiers(Qt::ShiftModifier) << 5;
    QTest::newRow("down on the last row") << 29 << int(Qt::Key_Down) << none << 29;
    QTest::newRow("up") << 5 << int(Qt::Key_Up) << none << 4;
    QTest::newRow("up on row 0") << 0 << int(Qt::Key_Up) << none << 0;
    QTest::newRow("page down") << 0 << int(Qt::Key_PageDown) << none << 9;
    QTest::newRow("page down near the end") << 25 << int(Qt::Key_PageDown) << none << 29;
    QTest::newRow("page up") << 20 << int(Qt::Key_PageUp) << none << 11;
    QTest::newRow("page up near the top") << 5 << int(Qt::Key_PageUp) << none << 0;
    QTest::newRow("down with no current row") << -1 << int(Qt::Key_Down) << none << 0;
    QTest::newRow("page down with no current row") << -1 << int(Qt::Key_PageDown) << none << 8;
    QTest::newRow("up with no current row") << -1 << int(Qt::Key_Up) << none << 0;
    QTest::newRow("page up with no current row") << -1 << int(Qt::Key_PageUp) << none << 0;
}

void MainWindowSearchTest::keysMoveTheSelection() {
    QFETCH(int, start);
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(int, expected);

    QList<QByteArray> rows;
    for (int i = 0; i < 30; ++i) {
        rows << QByteArray::number(1000 + i) + "    Plaats";
    }
    ProgramFolder folder(rows);
    ErrorBoxCatcher errors;
    MainWindow window(folder.path());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(placeList(window)->height(), 157);
    QCOMPARE(placeList(window)->rowHeight(), 15);

    pickRow(window, start);
    searchBox(window)->setText(QStringLiteral("abc"));
    searchBox(window)->setCursorPosition(1);
    // Up and Down stop at the search box; the page keys go on to it, and it passes them up.
    KeyPressCounter passedUp(searchBox(window)->parentWidget(), key);
    QTest::keyClick(searchBox(window), Qt::Key(key), modifiers);
    QCOMPARE(passedUp.count, key == Qt::Key_PageUp || key == Qt::Key_PageDown ? 1 : 0);
    QCOMPARE(currentRow(window), expected);
    QCOMPARE(selectedRow(window), expected);
    QVERIFY(searchBox(window)->hasFocus());
    QCOMPARE(searchBox(window)->text(), QStringLiteral("abc"));
}

void MainWindowSearchTest::keysOnAnEmptyListChangeNothing() {
    ProgramFolder folder(QList<QByteArray>{}); // an empty postc.dat
    ErrorBoxCatcher errors;
    MainWindow window(folder.path());
    for (Qt::Key key : {Qt::Key_Down, Qt::Key_Up, Qt::Key_PageDown, Qt::Key_PageUp}) {
        QTest::keyClick(searchBox(window), key);
        QCOMPARE(currentRow(window), -1);
    }
    QVERIFY(errors.texts.isEmpty());
}

void MainWindowSearchTest::otherKeysEditTheBoxAndLeaveTheList() {
    ProgramFolder folder({"1000    Aa", "1001    Ab", "1002    Ac"});
    ErrorBoxCatcher errors;
    MainWindow window(folder.path());
    pickRow(window, 1);

    QTest::keyClicks(searchBox(window), QStringLiteral("gent"));
    QTest::keyClick(searchBox(window), Qt::Key_Home);
    QTest::keyClick(searchBox(window), Qt::Key_Right);
    QTest::keyClick(searchBox(window), Qt::Key_Backspace);
    QTest::keyClick(searchBox(window), Qt::Key_End);
    QTest::keyClick(searchBox(window), Qt::Key_Left);
    QCOMPARE(searchBox(window)->text(), QStringLiteral("ent"));
    QCOMPARE(searchBox(window)->cursorPosition(), 2);
    QCOMPARE(currentRow(window), 1);
}

KALVORO_WINDOW_TEST_MAIN(MainWindowSearchTest)
#include "mainwindow_search_test.moc"
