// The road of a search through the real window: typing, Enter, the order switch, and the
// keys that move the selection from the search box.

#include "windowtest.h"

#include "mainwindow/rowlistmodel.h"
#include "mainwindow/sortindicator.h"

#include "mainwindow/rowlistview.h"
#include "mainwindow/statusbar.h"
#include <QAccessible>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSizeGrip>
#include <QStatusBar>
#include <QToolButton>
#include <QToolTip>

using namespace Qt::StringLiterals;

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

// Rows with their details, and the details file beside them.
const QList<QByteArray> detailedPlaces = {"9130    Kallo", "4607    Dalhem", "1000    Brussel"};
const QByteArray wholeDetails = "kalvoro-details 1\tbpost\t2025\r\n"
                                "9130    Kallo\tBeveren-Kruibeke-Zwijndrecht\tOVL\r\n"
                                "4607    Dalhem\tDalhem\tLIE\r\n"
                                "1000    Brussel\tBrussel\tBRU\r\n";

// The rows' places in the list: a row's y in the viewport, and the middle of the viewport.
int rowMiddle(const kalvoro::RowListView* list, int row) {
    return list->visualRect(list->model()->index(row, 0)).center().y();
}

} // namespace

class MainWindowSearchTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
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
    void nearestNameIsThePlaceTheReaderMeans_data();
    void nearestNameIsThePlaceTheReaderMeans();
    void statusBarSaysWhatTheSearchDid_data();
    void statusBarSaysWhatTheSearchDid();
    void missingDetailsAreSaidOnce_data();
    void missingDetailsAreSaidOnce();
    void pasteKeepsItsFirstLineWithText_data();
    void pasteKeepsItsFirstLineWithText();
    void statusLastsUntilTheNextKeyOrAHint();
    void statusNamesEachCurrentRowsPlace_data();
    void statusNamesEachCurrentRowsPlace();
    void typingInTheListGoesToTheSearchBox();
    void longNoteWrapsOntoMoreLines();
    void detailsFileFaultsCostTheDetailsAlone_data();
    void detailsFileFaultsCostTheDetailsAlone();
    void foundRowOutOfSightComesToTheMiddle();
    void mistypedPlacesAreReached_data();
    void mistypedPlacesAreReached();
    void searchForIsTypingAndEnter_data();
    void searchForIsTypingAndEnter();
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
        {u"liege"_s, u"4000    Liège"_s},
        {u"LIEGE"_s, u"4000    Liège"_s},
        {u"Liège"_s, u"4000    Liège"_s},
        {u"liéGe"_s, u"4000    Liège"_s},
        {u"LiêgE"_s, u"4000    Liège"_s},
        {u"LIÈGE"_s, u"4000    Liège"_s},
        {u" liege "_s, u"4000    Liège"_s},
        {u"ecaussinnes"_s, u"7190    Écaussinnes"_s},
        {u"bullingen"_s, u"4760    Büllingen"_s},
        {u"montroeul-sur"_s, u"7350    Montrœul-sur-Haine"_s},
        {u"s gravenvoeren"_s, u"3798    's-Gravenvoeren"_s},
        {u"meeuwen-gruitrode"_s, u"3670    Meeuwen-Gruitrode"_s},
        {u"gent"_s, u"9000    Gent"_s},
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
    QCOMPARE(shown, QStringList({u"1000    Brussel"_s, u"1000    Bruxelles"_s,
                                 u"2000    Antwerpen"_s, u"9000    Gent"_s}));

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
    // With details, so that no note about them takes a line from the list.
    folder.writeDetails("kalvoro-details 2\tbpost\t2025\r\n"
                        "1000    Plaats\tPlaats\tPlaats\tPlaats\tBRU\r\n");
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

void MainWindowSearchTest::mistypedPlacesAreReached_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("enters");
    QTest::addColumn<QString>("row"); // the current row after them
    for (const auto& [typed, row] : {std::pair{"hasslet", "3500    Hasselt"},
                                     {"mechlen", "2800    Mechelen"},
                                     {"kortrrijk", "8500    Kortrijk"},
                                     {"charelroi", "6000    Charleroi"},
                                     {"sint-trudien", "3800    Sint-Truiden"},
                                     {"lavaux-saint-anne", "5580    Lavaux-Sainte-Anne"},
                                     {"thy-le-baudouin", "5621    Thy-le-Bauduin"}}) {
        QTest::addRow("%s: named, then gone to", typed)
            << QString::fromUtf8(typed) << 2 << QString::fromUtf8(row);
    }
    QTest::newRow("buellingen at once") << "buellingen" << 1 << QStringLiteral("4760    Büllingen");
    QTest::newRow("a tab after the text") << "gent\t" << 1 << "9000    Gent";
    QTest::newRow("a pasted row") << "9000 Gent" << 1 << "9000    Gent";
    QTest::newRow("st for sint") << "st-niklaas" << 1 << "9100    Sint-Niklaas";
    QTest::newRow("the town before the village of its name") << "aalst" << 1 << "9300    Aalst";
    QTest::newRow("a village before the town: kortijk") << "kortijk" << 2 << "8500    Kortrijk";
    QTest::newRow("the Dutch name in Dutch: brugee") << "brugee" << 2 << "8000    Brugge";
    QTest::newRow("pasted the other way round, a tab between")
        << "Kortrijk\t8500" << 1 << "8500    Kortrijk";
    QTest::newRow("pasted the other way round") << "Kortrijk 8500" << 1 << "8500    Kortrijk";
    QTest::newRow("within an address, a tab before the code")
        << "Rue de la Loi 16\t1000 Bruxelles" << 1 << "1000    Bruxelles";
    QTest::newRow("within an address") << "Kerkstraat 1, 9000 Gent" << 1 << "9000    Gent";
    QTest::newRow("zzzz: nothing named, nothing gone to")
        << "zzzz" << 2 << "2970    's Gravenwezel";
}

// As a user types them, on the shipped list: slips reach their place at the second Enter (the
// first leaves the list where it was), the other spellings at the first.
void MainWindowSearchTest::mistypedPlacesAreReached() {
    QFETCH(QString, typed);
    QFETCH(int, enters);
    QFETCH(QString, row);
    ErrorBoxCatcher errors;
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const int before = currentRow(window);
    QLineEdit* box = searchBox(window);
    box->setFocus();
    box->setText(typed);
    for (int i = 0; i < enters; ++i) {
        if (i > 0) {
            QCOMPARE(currentRow(window), before);
        }
        QTest::keyClick(box, Qt::Key_Return);
    }
    QCOMPARE(rowText(window, currentRow(window)), row);
    QVERIFY(errors.texts.isEmpty());
}

void MainWindowSearchTest::statusBarSaysWhatTheSearchDid_data() {
    QTest::addColumn<QStringList>("searches"); // one after the other; the last one's text counts
    QTest::addColumn<QString>("status");
    QTest::newRow("a place: its municipality and province")
        << QStringList{u"kallo"_s} << "Beveren-Kruibeke-Zwijndrecht, Oost-Vlaanderen";
    QTest::newRow("a municipality of its own") << QStringList{u"dalhem"_s} << "Dalhem, Luik";
    QTest::newRow("an other name: that of its place") << QStringList{u"lüttich"_s} << "Liège, Luik";
    QTest::newRow("Brussels: the region")
        << QStringList{u"auderghem"_s} << "Oudergem, Brussels Hoofdstedelijk Gewest";
    QTest::newRow("an organisation's code") << QStringList{u"0612"_s} << "Bijzondere postcode";
    QTest::newRow("the only match again")
        << QStringList{u"0612"_s, u"0612"_s} << "Bijzondere postcode";
    QTest::newRow("a miss") << QStringList{u"zzzz"_s} << "Niet gevonden: zzzz";
    QTest::newRow("a miss after a hit")
        << QStringList{u"kallo"_s, u"kallozzz"_s} << "Niet gevonden: kallozzz";
    QTest::newRow("a miss that names the nearest place")
        << QStringList{u"hasslet"_s}
        << "Niet gevonden: hasslet. Bedoelt u 3500 Hasselt? Druk op ENTER.";
    QTest::newRow("Enter again goes there")
        << QStringList{u"hasslet"_s, u"hasslet"_s} << "Hasselt, Limburg";
    QTest::newRow("a miss that switched to names and names the nearest place")
        << QStringList{u"9000"_s, u"hasslet"_s}
        << "Niet gevonden: hasslet (nu op gemeente). Bedoelt u 3500 Hasselt? Druk op ENTER.";
    QTest::newRow("another text only names") << QStringList{u"hasslet"_s, u"mechlen"_s}
                                             << "Niet gevonden: mechlen. Bedoelt u 2800 Mechelen? "
                                                "Druk op ENTER.";
    QTest::newRow("a row as the program copies it")
        << QStringList{u"9000 Gent"_s} << "Gent, Oost-Vlaanderen";
    QTest::newRow("a row within an address")
        << QStringList{u"Kerkstraat 1, 9000 Gent"_s} << "Gent, Oost-Vlaanderen";
    QTest::newRow("a miss in the order shown")
        << QStringList{u"9000"_s, u"9999"_s} << "Niet gevonden: 9999";
    QTest::newRow("a miss that switched to postcodes")
        << QStringList{u"9999"_s} << "Niet gevonden: 9999 (nu op postcode)";
    QTest::newRow("five digits, switched to names")
        << QStringList{u"9000"_s, u"99999"_s}
        << "Niet gevonden: 99999 (nu op gemeente). Een Belgische postcode heeft vier cijfers.";
    QTest::newRow("five digits") << QStringList{u"90000"_s}
                                 << "Niet gevonden: 90000. Een Belgische postcode heeft vier "
                                    "cijfers.";
    QTest::newRow("a code and more digits")
        << QStringList{u"9000 12"_s} << "Niet gevonden: 9000 12";
    QTest::newRow("a hit after a miss") << QStringList{u"zzzz"_s, u"dalhem"_s} << "Dalhem, Luik";
}

void MainWindowSearchTest::nearestNameIsThePlaceTheReaderMeans_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("place"); // as the note names it
    QTest::addColumn<QString>("row");   // where Enter again goes
    QTest::newRow("nl kortijk") << "nl"
                                << "kortijk"
                                << "8500 Kortrijk"
                                << "8500    Kortrijk";
    QTest::newRow("nl brugee") << "nl"
                               << "brugee"
                               << "8000 Brugge"
                               << "8000    Brugge";
    QTest::newRow("fr brugee") << "fr"
                               << "brugee"
                               << "8000 Bruges"
                               << "8000    Bruges";
    QTest::newRow("fr louvin") << "fr"
                               << "louvin"
                               << "3000 Louvain"
                               << "3000    Louvain";
    QTest::newRow("fr molenbek") << "fr"
                                 << "molenbek"
                                 << "1080 Molenbeek-Saint-Jean"
                                 << "1080    Molenbeek-Saint-Jean";
}

// In the window's language, on the shipped list: the miss names the place a reader of that
// language means, and Enter again goes there.
void MainWindowSearchTest::nearestNameIsThePlaceTheReaderMeans() {
    QFETCH(QString, language);
    QFETCH(QString, typed);
    QFETCH(QString, place);
    QFETCH(QString, row);
    auto* application = static_cast<kalvoro::Application*>(qApp);
    application->setLanguage(language);
    ErrorBoxCatcher errors;
    MainWindow window;
    application->setLanguage(kalvoro::language::dutch);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const int before = currentRow(window);
    search(window, typed);
    QVERIFY2(statusText(window).contains(place), qPrintable(statusText(window)));
    QCOMPARE(currentRow(window), before);
    search(window, typed);
    QCOMPARE(rowText(window, currentRow(window)), row);
    QVERIFY(errors.texts.isEmpty());
}

void MainWindowSearchTest::statusBarSaysWhatTheSearchDid() {
    QFETCH(QStringList, searches);
    QFETCH(QString, status);
    ErrorBoxCatcher errors;
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    for (const QString& text : searches) {
        search(window, text);
    }
    QCOMPARE(statusText(window), status);
    QVERIFY(errors.texts.isEmpty());
}

// At the window's first width "Beveren-Kruibeke-Zwijndrecht, Oost-Vlaanderen" does not fit on
// one line: it goes on over a second one, the bar growing by it and the list giving it up, and
// nothing is cut or hidden under the size grip. A wider window or a short note takes the bar
// back to one line; the bar has no tool tip to add.
void MainWindowSearchTest::longNoteWrapsOntoMoreLines() {
    ErrorBoxCatcher errors;
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto* bar = part<kalvoro::StatusBar>(window, "statusBar");
    auto* note = part<QLabel>(window, "statusNote");
    const int oneLine = bar->height();
    const auto noteShowsWhole = [&] {
        const int lines = note->heightForWidth(note->width()) / note->fontMetrics().lineSpacing();
        const auto* grip = bar->findChild<QSizeGrip*>();
        return note->isVisible() && note->heightForWidth(note->width()) <= note->height() &&
               (!grip || note->geometry().right() < grip->x()) &&
               note->mapTo(&window, QPoint(0, note->height())).y() <= window.height() && lines >= 1;
    };

    search(window, QStringLiteral("kallo"));
    const QString kallo = QStringLiteral("Beveren-Kruibeke-Zwijndrecht, Oost-Vlaanderen");
    QCOMPARE(bar->shownText(), kallo);
    QTRY_VERIFY(bar->height() >= oneLine + note->fontMetrics().height());
    QVERIFY(noteShowsWhole());
    QCOMPARE(placeList(window)->geometry().bottom() + 1, bar->geometry().top());
    QCOMPARE(bar->geometry().bottom(), window.height() - 1);
    // The text as the label holds it: the note as written, nothing added.
    QCOMPARE(QAccessible::queryAccessibleInterface(note)->text(QAccessible::Name), kallo);

    QHelpEvent tip(QEvent::ToolTip, bar->rect().center(), bar->mapToGlobal(bar->rect().center()));
    QCoreApplication::sendEvent(bar, &tip);
    QVERIFY(!QToolTip::isVisible());

    window.resize(600, window.height());
    QTRY_COMPARE(bar->height(), oneLine);
    QVERIFY(noteShowsWhole());
    window.resize(262, window.height());
    QTRY_VERIFY(bar->height() > oneLine);
    search(window, QStringLiteral("1000"));
    QTRY_COMPARE(bar->height(), oneLine);
    QVERIFY(noteShowsWhole());
    QVERIFY(errors.texts.isEmpty());
}

void MainWindowSearchTest::missingDetailsAreSaidOnce_data() {
    QTest::addColumn<QByteArray>("details"); // none: no file
    QTest::addColumn<QString>("note");
    QTest::newRow("no details file")
        << QByteArray() << u"Waar de plaatsen liggen, is onbekend: postc-details.dat ontbreekt."_s;
    QTest::newRow("a file of something else")
        << QByteArray("rubbish\r\n")
        << u"Waar de plaatsen liggen, is onbekend: postc-details.dat is onleesbaar."_s;
    QTest::newRow("details") << QByteArray("kalvoro-details 2\tbpost\t2025\r\n"
                                           "9000    Gent\tGent\tGand\tGent\tOVL\r\n")
                             << QString();
}

// Without details the status bar would stay blank at every row; it says why once, when the
// window opens, and leaves the next row's note to the row.
void MainWindowSearchTest::missingDetailsAreSaidOnce() {
    QFETCH(QByteArray, details);
    QFETCH(QString, note);
    ProgramFolder folder({"9000    Gent", "9030    Mariakerke"});
    if (!details.isNull()) {
        folder.writeDetails(details);
    }
    ErrorBoxCatcher errors;
    MainWindow window(folder.path());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_COMPARE(statusText(window), note);
    QTest::qWait(10);
    QCOMPARE(statusText(window), note);
    search(window, QStringLiteral("mariakerke"));
    QCOMPARE(currentRow(window), 1);
    QCOMPARE(statusText(window), QString());
    QVERIFY(errors.texts.isEmpty());
}

void MainWindowSearchTest::pasteKeepsItsFirstLineWithText_data() {
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("kept");
    QTest::newRow("rows from a spreadsheet")
        << u"1000\tBruxelles\n1030\tSchaerbeek\n"_s << u"1000 Bruxelles"_s;
    QTest::newRow("Windows line ends, blank lines first")
        << u"\r\n  \t\r\n9000\tGent\r\n"_s << u"9000 Gent"_s;
    QTest::newRow("empty cells between") << u"1000\t\t\tBruxelles\n"_s << u"1000 Bruxelles"_s;
    QTest::newRow("one row, no line end") << u"3500\tHasselt"_s << u"3500 Hasselt"_s;
    QTest::newRow("plain text stays as it is") << u"sint  niklaas"_s << u"sint  niklaas"_s;
    QTest::newRow("nothing but blank lines") << u"\n\t\n"_s << QString();
}

// Ctrl+V of rows copied from a spreadsheet or a text puts the first line that holds text in the
// box, its cells parted by a blank, and Enter finds it.
void MainWindowSearchTest::pasteKeepsItsFirstLineWithText() {
    QFETCH(QString, pasted);
    QFETCH(QString, kept);
    ErrorBoxCatcher errors;
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QLineEdit* box = searchBox(window);
    box->setFocus();
    box->setText(QStringLiteral("gent"));
    box->selectAll();
    QGuiApplication::clipboard()->setText(pasted);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(box->text(), kept);
    if (kept == u"1000 Bruxelles"_s) {
        QTest::keyClick(box, Qt::Key_Return);
        QCOMPARE(rowText(window, currentRow(window)), QStringLiteral("1000    Bruxelles"));
    }
    QVERIFY(errors.texts.isEmpty());
}

void MainWindowSearchTest::statusNamesEachCurrentRowsPlace_data() {
    QTest::addColumn<QString>("control"); // where the key goes, or the row clicked
    QTest::addColumn<int>("key");
    QTest::newRow("Down in the search box") << "searchBox" << int(Qt::Key_Down);
    QTest::newRow("Page Down in the search box") << "searchBox" << int(Qt::Key_PageDown);
    QTest::newRow("Up in the list") << "placeList" << int(Qt::Key_Up);
    QTest::newRow("Page Up in the list") << "placeList" << int(Qt::Key_PageUp);
    QTest::newRow("Home in the list") << "placeList" << int(Qt::Key_Home);
    QTest::newRow("End in the list") << "placeList" << int(Qt::Key_End);
    QTest::newRow("a click on a row") << "row" << 0;
}

// However a row becomes current, the status bar names its place as after a search.
void MainWindowSearchTest::statusNamesEachCurrentRowsPlace() {
    QFETCH(QString, control);
    QFETCH(int, key);
    ErrorBoxCatcher errors;
    MainWindow window;
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    search(window, QStringLiteral("kallo"));
    const int before = currentRow(window);
    auto* list = placeList(window);
    if (control == QLatin1String("row")) {
        const QModelIndex below = list->model()->index(before + 2, 0);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(below).center());
    } else {
        QWidget* target = part<QWidget>(window, qPrintable(control));
        target->setFocus();
        QTest::keyClick(target, Qt::Key(key));
    }
    QVERIFY(currentRow(window) != before);
    const QString place = list->currentIndex().data(Qt::AccessibleDescriptionRole).toString();
    QVERIFY(!place.isEmpty());
    QCOMPARE(statusText(window), place);
    QVERIFY(errors.texts.isEmpty());
}

// Qt's own search by the beginning of a row would only find codes: what is typed in the list
// goes to the search box, as if typed there.
void MainWindowSearchTest::typingInTheListGoesToTheSearchBox() {
    ErrorBoxCatcher errors;
    MainWindow window;
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    search(window, QStringLiteral("gent"));
    const int gent = currentRow(window);
    placeList(window)->setFocus();
    QTRY_VERIFY(placeList(window)->hasFocus());
    for (const char c : {'8', '0', '0', '0'}) {
        QTest::keyClick(QApplication::focusWidget(), c);
    }
    QCOMPARE(searchBox(window)->text(), QStringLiteral("8000"));
    QVERIFY(searchBox(window)->hasFocus());
    QCOMPARE(currentRow(window), gent);
    QTest::keyClick(searchBox(window), Qt::Key_Return);
    QVERIFY(rowText(window, currentRow(window)).startsWith(QStringLiteral("8000")));
    QVERIFY(errors.texts.isEmpty());
}

void MainWindowSearchTest::statusLastsUntilTheNextKeyOrAHint() {
    ErrorBoxCatcher errors;
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QLineEdit* box = searchBox(window);
    const QString boxHint = QStringLiteral("Typ (gedeelte van) het gezochte en druk ENTER");
    const auto pointAt = [](QWidget* control) {
        QTest::mouseMove(control, control->rect().center());
        QCoreApplication::processEvents();
        QTest::qWait(1);
    };
    pointAt(box);
    QTRY_COMPARE(statusText(window), boxHint);

    search(window, QStringLiteral("kallo"));
    const QString kallo = QStringLiteral("Beveren-Kruibeke-Zwijndrecht, Oost-Vlaanderen");
    QCOMPARE(statusText(window), kallo);
    // The pointer moving over the same control, Shift or Ctrl on their own: still there.
    QTest::mouseMove(box, box->rect().center() + QPoint(5, 0));
    QTest::keyPress(box, Qt::Key_Shift);
    QTest::keyRelease(box, Qt::Key_Shift);
    QTest::keyPress(box, Qt::Key_Control);
    QTest::keyRelease(box, Qt::Key_Control);
    QTest::qWait(20);
    QCOMPARE(statusText(window), kallo);
    // Ctrl+C copies the row and leaves the note, which tells where that row lies.
    QTest::keySequence(box, QKeySequence::Copy);
    QCOMPARE(statusText(window), kallo);
    // The next key gives the hint under the pointer back.
    QTest::keyClick(box, Qt::Key_Backspace);
    QCOMPARE(statusText(window), boxHint);

    // A hint elsewhere shows over what the search said, which comes back when the pointer
    // leaves the control.
    for (const QString& text : {QStringLiteral("kallo"), QStringLiteral("zzzz")}) {
        search(window, text);
        const QString note = statusText(window);
        QVERIFY(!note.isEmpty());
        pointAt(part<QToolButton>(window, "exitButton"));
        QTRY_COMPARE(statusText(window), QStringLiteral("Verlaat dit programma"));
        pointAt(placeList(window)->viewport());
        QTRY_COMPARE(statusText(window), note);
    }
    QCOMPARE(statusText(window), QStringLiteral("Niet gevonden: zzzz"));
    // Over a control without a hint, a key still ends the note.
    search(window, QStringLiteral("zzzz"));
    QTest::keyClick(box, Qt::Key_Left);
    QCOMPARE(statusText(window), QString());
    QVERIFY(errors.texts.isEmpty());
}

void MainWindowSearchTest::detailsFileFaultsCostTheDetailsAlone_data() {
    QTest::addColumn<QByteArray>("details"); // null: no file
    QTest::addColumn<QString>("kallo");
    QTest::addColumn<QString>("brussel");
    const QString kallo = QStringLiteral("Beveren-Kruibeke-Zwijndrecht, Oost-Vlaanderen");
    const QString brussel = QStringLiteral("Brussel, Brussels Hoofdstedelijk Gewest");
    QTest::newRow("whole") << wholeDetails << kallo << brussel;
    QTest::newRow("missing") << QByteArray() << QString() << QString();
    QTest::newRow("empty") << QByteArray("") << QString() << QString();
    QTest::newRow("cut in its last line")
        << wholeDetails.left(wholeDetails.size() - 8) << kallo << QString();
    QTest::newRow("a line broken")
        << QByteArray(wholeDetails).replace("\tOVL", "\tXYZ") << QString() << brussel;
    QTest::newRow("another version of the format")
        << QByteArray(wholeDetails).replace("details 1", "details 2") << QString() << QString();
    QTest::newRow("not text at all")
        << QByteArray("\x00\xFF\x01\r\n\x00\t\t\r\n", 9) << QString() << QString();
}

void MainWindowSearchTest::detailsFileFaultsCostTheDetailsAlone() {
    QFETCH(QByteArray, details);
    QFETCH(QString, kallo);
    QFETCH(QString, brussel);
    ProgramFolder folder(detailedPlaces);
    if (!details.isNull()) {
        folder.writeDetails(details);
    }
    ErrorBoxCatcher errors;
    MainWindow window(folder.path());
    QCOMPARE(placeList(window)->model()->rowCount(), 3);
    search(window, QStringLiteral("kallo"));
    QCOMPARE(rowText(window, currentRow(window)), QStringLiteral("9130    Kallo"));
    QCOMPARE(statusText(window), kallo);
    search(window, QStringLiteral("brussel"));
    QCOMPARE(rowText(window, currentRow(window)), QStringLiteral("1000    Brussel"));
    QCOMPARE(statusText(window), brussel);
    QVERIFY(errors.texts.isEmpty());
}

void MainWindowSearchTest::foundRowOutOfSightComesToTheMiddle() {
    QList<QByteArray> rows;
    for (int i = 0; i < 60; ++i) {
        rows << QByteArray::number(1000 + i) + "    Plaats";
    }
    ProgramFolder folder(rows);
    // With details, so that no note about them takes lines from the list.
    folder.writeDetails("kalvoro-details 2\tbpost\t2025\r\n"
                        "1000    Plaats\tPlaats\tPlaats\tPlaats\tBRU\r\n");
    ErrorBoxCatcher errors;
    MainWindow window(folder.path());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    kalvoro::RowListView* list = placeList(window);
    const int middle = list->viewport()->height() / 2;
    const int rowHeight = list->rowHeight();

    // Below the rows in sight: into the middle (the list scrolls by whole rows), with the rows
    // after it below.
    search(window, QStringLiteral("1030"));
    QCOMPARE(currentRow(window), 30);
    QVERIFY2(qAbs(rowMiddle(list, 30) - middle) <= rowHeight,
             qPrintable(QString::number(rowMiddle(list, 30))));
    // In sight already: nothing moves.
    const int scrolled = list->verticalScrollBar()->value();
    search(window, QStringLiteral("1032"));
    QCOMPARE(currentRow(window), 32);
    QCOMPARE(list->verticalScrollBar()->value(), scrolled);
    // Above the rows in sight, after the search went round the end.
    search(window, QStringLiteral("1010"));
    QCOMPARE(currentRow(window), 10);
    QVERIFY(qAbs(rowMiddle(list, 10) - middle) <= rowHeight);
    // Near the end the list scrolls no further than its last row.
    search(window, QStringLiteral("1059"));
    QCOMPARE(list->verticalScrollBar()->value(), list->verticalScrollBar()->maximum());
    QVERIFY(list->viewport()->rect().contains(list->visualRect(list->model()->index(59, 0))));
    // Up and Down keep the rows where they are, as a list box does.
    const int atEnd = list->verticalScrollBar()->value();
    QTest::keyClick(searchBox(window), Qt::Key_Up);
    QCOMPARE(list->verticalScrollBar()->value(), atEnd);
}

void MainWindowSearchTest::searchForIsTypingAndEnter_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("row"); // empty: none
    QTest::addColumn<bool>("byPostcode");
    QTest::addColumn<QString>("status");
    // The main place first under its code, as a Dutch window names it.
    QTest::newRow("a postcode") << "9000"
                                << "9000    Gent" << true << "Gent, Oost-Vlaanderen";
    QTest::newRow("a name") << "kallo"
                            << "9120    Kallo" << false
                            << "Beveren-Kruibeke-Zwijndrecht, Oost-Vlaanderen";
    QTest::newRow("a miss") << "zzzz"
                            << "2970    's Gravenwezel" << false << "Niet gevonden: zzzz";
    QTest::newRow("nothing") << ""
                             << "2970    's Gravenwezel" << false << "";
}

void MainWindowSearchTest::searchForIsTypingAndEnter() {
    QFETCH(QString, text);
    QFETCH(QString, row);
    QFETCH(bool, byPostcode);
    QFETCH(QString, status);
    ErrorBoxCatcher errors;
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.searchFor(text);
    QCOMPARE(searchBox(window)->text(), text);
    QCOMPARE(rowText(window, currentRow(window)), row);
    QCOMPARE(codesAscending(window), byPostcode);
    QCOMPARE(statusText(window), status);
    QVERIFY(errors.texts.isEmpty());
}

KALVORO_WINDOW_TEST_MAIN(MainWindowSearchTest)
#include "mainwindow_search_test.moc"
