// The list as a list box: Home and End go to the first and last row, Ctrl+C (in the search box
// too) and the right-click menu copy the current row as a person writes it, and a row's tool
// tip gives it whole with where the place lies.

#include "windowtest.h"

#include <QAction>
#include <QClipboard>
#include <QHelpEvent>
#include <QLabel>
#include <QMenu>
#include <QTextDocumentFragment>
#include <QTimer>
#include <QToolTip>

namespace {

// The tests count on this order and number: index 2 is Gembloux, 3 is Gent, and 4 is the last row
// that End must reach. Four blanks stand between code and name, so a copied row can be told from
// the row in the file.
const QList<QByteArray> places = {"1000    Brussel", "2000    Antwerpen", "5030    Gembloux",
                                  "9000    Gent", "9990    Maldegem"};

} // namespace

// Each test sets up its own folder, then the error catcher, then the window, in that order, so the
// files are there when the window opens and an error box on opening is caught too. The check at
// the end that no error text was caught covers the whole test.
class MainWindowListBoxTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void homeAndEndGoToTheFirstAndLastRow_data() {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("to");
        QTest::newRow("Home from the middle") << 2 << int(Qt::Key_Home) << 0;
        QTest::newRow("End from the middle") << 2 << int(Qt::Key_End) << 4;
        QTest::newRow("Home on the first row") << 0 << int(Qt::Key_Home) << 0;
        QTest::newRow("End on the last row") << 4 << int(Qt::Key_End) << 4;
        // Here -1 stands for no current row, so End has to work without a row to start from.
        QTest::newRow("End with no current row") << -1 << int(Qt::Key_End) << 4;
    }

    void homeAndEndGoToTheFirstAndLastRow() {
        QFETCH(int, from);
        QFETCH(int, key);
        QFETCH(int, to);
        ProgramFolder folder(places);
        ErrorBoxCatcher errors;
        MainWindow window(folder.path());
        window.show();
        // Key presses and focus depend on the window being active, so the test waits for that
        // before it sends any.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        pickRow(window, from);
        placeList(window)->setFocus();

        QTest::keyClick(placeList(window), Qt::Key(key));
        QCOMPARE(selectedRow(window), to);
        // The row is also where the next search starts.
        QCOMPARE(currentRow(window), to);
        QVERIFY(errors.texts.isEmpty());
    }

    // The steps build on each other: row 2 is copied from the list, the right click moves on to
    // row 3, and the search at the end finds that same row.
    void copyGivesTheRowAsAPersonWritesIt() {
        ProgramFolder folder(places);
        ErrorBoxCatcher errors;
        MainWindow window(folder.path());
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QClipboard* clipboard = QGuiApplication::clipboard();

        // Ctrl+C in the list.
        pickRow(window, 2);
        placeList(window)->setFocus();
        // Emptied first, so that the text checked below can only come from this copy.
        clipboard->clear();
        QTest::keySequence(placeList(window), QKeySequence::Copy);
        QCOMPARE(clipboard->text(), QStringLiteral("5030 Gembloux"));

        // The right-click menu: the row under the pointer becomes current and is copied.
        clipboard->clear();
        const QStringList offered = rightClickMenu(window, 3, QStringLiteral("Kopiëren"));
        // With an empty menu, value(0) gives an empty string and the comparison fails, where
        // indexing would go out of range.
        QCOMPARE(offered.value(0), QStringLiteral("Kopiëren"));
        QCOMPARE(selectedRow(window), 3);
        QCOMPARE(clipboard->text(), QStringLiteral("9000 Gent"));

        // Ctrl+C in the search box copies what is selected there, not the row; with nothing
        // selected, the row, without a Tab to the list first.
        QLineEdit* box = searchBox(window);
        box->setFocus();
        box->setText(QStringLiteral("gent"));
        // Two characters from position 1, so "gent" gives "en".
        box->setSelection(1, 2);
        QTest::keySequence(box, QKeySequence::Copy);
        QCOMPARE(clipboard->text(), QStringLiteral("en"));
        box->selectAll();
        QTest::keySequence(box, QKeySequence::Copy);
        // The small g tells the box's text from the row, which would be "9000 Gent".
        QCOMPARE(clipboard->text(), QStringLiteral("gent"));
        box->deselect(); // as after typing
        QTest::keyClick(box, Qt::Key_Return);
        QTest::keySequence(box, QKeySequence::Copy);
        QCOMPARE(clipboard->text(), QStringLiteral("9000 Gent"));
        QCOMPARE(box->text(), QStringLiteral("gent"));
        QVERIFY(errors.texts.isEmpty());
    }

    void nothingToCopyWithoutACurrentRow() {
        // The empty list still makes a data file, without rows. A folder made with no argument has
        // no data file, and the window then reports an error on opening.
        ProgramFolder folder(QList<QByteArray>{}); // an empty postc.dat
        ErrorBoxCatcher errors;
        MainWindow window(folder.path());
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QClipboard* clipboard = QGuiApplication::clipboard();
        // A known text rather than an empty clipboard, so that a copy of nothing would show as
        // well.
        clipboard->setText(QStringLiteral("kept"));
        searchBox(window)->setFocus();
        QTest::keySequence(searchBox(window), QKeySequence::Copy);
        placeList(window)->setFocus();
        QTest::keySequence(placeList(window), QKeySequence::Copy);
        QTest::keyClick(placeList(window), Qt::Key_End);
        QCOMPARE(clipboard->text(), QStringLiteral("kept"));
        QCOMPARE(selectedRow(window), -1);
        QVERIFY(errors.texts.isEmpty());
    }

    void toolTipGivesTheWholeRowAndWhereItLies_data() {
        QTest::addColumn<QByteArray>("row");
        QTest::addColumn<QString>("tip"); // as plain text
        QTest::newRow("a place") << QByteArray("9130    Kallo")
                                 << "9130 Kallo\nBeveren-Kruibeke-Zwijndrecht, Oost-Vlaanderen";
        // The literals are split after \xE9 and \xE7 because a hex escape takes in all hex digits
        // that follow, and the next letters, e and a, are such digits.
        QTest::newRow("a long name the list cuts")
            << QByteArray("1007    Assembl\xE9"
                          "e de la Commission Communautaire Fran\xE7"
                          "aise")
            << QStringLiteral("1007 Assemblée de la Commission Communautaire Française\n"
                              "Bijzondere postcode");
        // The details written below have no line for this row, so the tip is one line. Put in as
        // raw HTML, the tags would vanish and &amp; would turn into &.
        QTest::newRow("no details: the row alone, markup as it stands")
            << QByteArray("1000    <b>Brussel</b> &amp; co") << "1000 <b>Brussel</b> &amp; co";
    }

    void toolTipGivesTheWholeRowAndWhereItLies() {
        QFETCH(QByteArray, row);
        QFETCH(QString, tip);
        ProgramFolder folder({row});
        // Written before the window is made, which reads it. The last field is a short code: the
        // tip shows OVL as "Oost-Vlaanderen" and ORG as "Bijzondere postcode".
        folder.writeDetails("kalvoro-details 1\tbpost\t2025\r\n"
                            "9130    Kallo\tBeveren-Kruibeke-Zwijndrecht\tOVL\r\n"
                            "1007    Assembl\xE9"
                            "e de la Commission Communautaire Fran\xE7"
                            "aise\t"
                            "Assembl\xE9"
                            "e de la Commission Communautaire Fran\xE7"
                            "aise\tORG\r\n");
        ErrorBoxCatcher errors;
        MainWindow window(folder.path());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QWidget* rows = placeList(window)->viewport();

        // The pointer rests on the row.
        const QPoint at =
            placeList(window)->visualRect(placeList(window)->model()->index(0, 0)).center();
        // The event takes the point twice: within the viewport, to find the row, and on the
        // screen, to place the tip.
        QHelpEvent rest(QEvent::ToolTip, at, rows->mapToGlobal(at));
        QCoreApplication::sendEvent(rows, &rest);
        QTRY_VERIFY(QToolTip::isVisible());
        // The tip is rich text; turned into plain text, its line breaks become the \n of the
        // expected text.
        QCOMPARE(QTextDocumentFragment::fromHtml(QToolTip::text()).toPlainText(), tip);
        // Each part on a line of its own, however long.
        const QLabel* shown = nullptr;
        // QToolTip gives no access to its label, so it is looked up among the top-level windows by
        // the object name Qt gives it.
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->objectName() == QLatin1String("qtooltip_label") && w->isVisible()) {
                shown = qobject_cast<QLabel*>(w);
            }
        }
        QVERIFY(shown);
        const int lines = int(tip.count(u'\n')) + 1;
        // For a tip of two lines the label must stay below three line spacings; a long name that
        // wrapped would add a line and go past that.
        QVERIFY(shown->height() < (lines + 1) * shown->fontMetrics().lineSpacing());
        // The tip is shared by the whole program, so one left open could satisfy the isVisible()
        // check of the next data row.
        QToolTip::hideText();
        QVERIFY(errors.texts.isEmpty());
    }
};

KALVORO_WINDOW_TEST_MAIN(MainWindowListBoxTest)
#include "mainwindow_listbox_test.moc"
