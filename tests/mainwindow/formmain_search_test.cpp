// The road of a search through the real window: typing, Enter, the order switch, and the
// keys that move the selection from the search box.

#include "windowtest.h"

#include "mainwindow/rowlistmodel.h"
#include "mainwindow/sortindicator.h"

#include "mainwindow/rowlistview.h"
#include <QLineEdit>
#include <QSignalSpy>

// Runs searches and key presses through a real main window and reads back the current row, the
// list order and the error boxes. The first test uses the full data file, the others a
// ProgramFolder with the few rows they need. Searching for digits puts the list in sorted order
// and searching for text returns it to file order. A search begins at the row after the current
// one, wraps round at the end, and leaves the current row alone when nothing matches, so many
// expected rows depend on where the test started.
class FormMainSearchTest : public QObject {
    Q_OBJECT

private slots:
    void searchWithTheRealData();
    void orderSwitchAndBackGivesTheFileOrder();
    void sortIndicatorPlaysWhileTheOrderChanges();
    void enterInAnEmptyBoxDoesNothingBlanksAreSearched();
    void typedCharacterOutsideTheCodePageMatchesNothing();
    void rowPickedInTheListIsWhereTheNextSearchStarts();
    void emptyListSearchShowsNothing();
    void keysMoveTheSelection_data();
    void keysMoveTheSelection();
    void keysOnAnEmptyListChangeNothing();
    void otherKeysEditTheBoxAndLeaveTheList();
};

void FormMainSearchTest::searchWithTheRealData() {
    // The catcher is declared before the form, so it already exists while the form is being built
    // and outlives it.
    ErrorBoxCatcher errors;
    TFormMain form; // postc.dat lies beside the test program, as beside the real one
    QVERIFY(form.lookup().fullList() && form.lookup().fullList()->size() > 2000);
    QCOMPARE(selectedRow(form), 0);

    search(form, QStringLiteral("4000"));
    QVERIFY(form.lookup().list().sorted());
    QVERIFY(rowText(form, selectedRow(form)).startsWith(QStringLiteral("4000    ")));

    for (const QString& text :
         {QStringLiteral("liege"), QStringLiteral("LIEGE"), QStringLiteral("Liège"),
          QStringLiteral("liéGe"), QStringLiteral("LiêgE")}) {
        // Going back to row 0 makes a miss visible. If the selection stayed on the row found by
        // the previous spelling, a spelling that matched nothing would still seem to find it.
        form.lookup().list().setCurrentRow(0);
        search(form, text);
        QVERIFY(!form.lookup().list().sorted());
        QCOMPARE(rowText(form, selectedRow(form)), QStringLiteral("4000    Liège"));
    }
    // Capitals with accents are not folded.
    form.lookup().list().setCurrentRow(0);
    // No match leaves the selection on row 0, whereas the lower case accented spellings above did
    // reach the row.
    search(form, QStringLiteral("LIÈGE"));
    QCOMPARE(selectedRow(form), 0);
    QVERIFY(errors.texts.isEmpty());
}

void FormMainSearchTest::orderSwitchAndBackGivesTheFileOrder() {
    ProgramFolder folder(
        {"9000    Gent", "1000    Brussel", "2000    Antwerpen", "1000    Bruxelles"});
    ErrorBoxCatcher errors;
    TFormMain form(folder.path());

    // Sorted, the rows are Brussel, Bruxelles, Antwerpen, Gent. The search starts after row 0, so
    // the second 1000 is found first.
    search(form, QStringLiteral("1"));
    QCOMPARE(selectedRow(form), 1); // row 0 is the start row after the switch
    QStringList shown;
    for (int i = 0; i < 4; ++i) {
        shown << rowText(form, i);
    }
    QCOMPARE(shown, QStringList({"1000    Brussel", "1000    Bruxelles", "2000    Antwerpen",
                                 "9000    Gent"}));

    // Text brings back the file order, in which Gent is row 0 and Bruxelles row 3.
    search(form, QStringLiteral("gent"));
    QVERIFY(!form.lookup().list().sorted());
    QCOMPARE(rowText(form, 0), QStringLiteral("9000    Gent"));
    QCOMPARE(rowText(form, 3), QStringLiteral("1000    Bruxelles"));
    // Row 0 was current after the switch and is the only match: it stays.
    QCOMPARE(selectedRow(form), 0);
    QVERIFY(errors.texts.isEmpty());
}

void FormMainSearchTest::sortIndicatorPlaysWhileTheOrderChanges() {
    ProgramFolder folder({"9000    Gent", "1000    Brussel"});
    ErrorBoxCatcher errors;
    TFormMain form(folder.path());
    QVERIFY(!form.Animate1->isVisible());
    form.show();
    // A child widget counts as visible only when its window is shown, so the checks on Animate1
    // below need this.
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    // The spy has to be connected before the search, or an early stopped signal would be missed.
    QSignalSpy stopped(form.Animate1, &kalvoro::SortIndicator::stopped);
    search(form, QStringLiteral("1000"));
    // The list has changed order while the clip still plays.
    QVERIFY(form.lookup().list().sorted());
    QVERIFY(form.Animate1->isVisible());
    QCOMPARE(form.Animate1->currentFrame(), 12);
    // The rest of the clip plays while this macro runs the event loop.
    QTRY_COMPARE(stopped.count(), 1);
    QVERIFY(!form.Animate1->isVisible());

    // A clip that cannot be opened: the error box, no change of order, no box left behind.
    form.Animate1->setClip(QStringLiteral(":/no-such-clip.png"));
    // Row 1 is Gent in sorted order, but in file order Gent is row 0. Had the order changed in
    // spite of the error, the current row would end as 0 instead of 1.
    form.lookup().list().setCurrentRow(1);
    search(form, QStringLiteral("gent"));
    QCOMPARE(errors.texts, QStringList{QStringLiteral("Cannot open AVI.")});
    QVERIFY(form.lookup().list().sorted());
    QCOMPARE(form.lookup().list().currentRow(), 1);
    QVERIFY(!form.Animate1->isVisible());
}

void FormMainSearchTest::enterInAnEmptyBoxDoesNothingBlanksAreSearched() {
    ProgramFolder folder({"1000    Brussel", "2000      Blanks first", "3000    Leuven"});
    ErrorBoxCatcher errors;
    TFormMain form(folder.path());

    search(form, QString());
    QCOMPARE(selectedRow(form), 0);
    // The second row has six blanks after its code where the others have four, so its name begins
    // with two. Trimming the typed text would leave an empty box and the selection on row 0.
    search(form, QStringLiteral("  "));
    QCOMPARE(selectedRow(form), 1);
    QVERIFY(errors.texts.isEmpty());
}

void FormMainSearchTest::typedCharacterOutsideTheCodePageMatchesNothing() {
    // A lossy conversion would turn the snowman into "?" and find the second row.
    ProgramFolder folder({"1000    Brussel", "2000    A?b", "3000    A\x80"});
    ErrorBoxCatcher errors;
    TFormMain form(folder.path());

    // A miss shows as the selection staying on row 0.
    search(form, QStringLiteral("A\u2603"));
    QCOMPARE(selectedRow(form), 0);
    search(form, QStringLiteral("a€")); // the euro sign is byte 0x80 in Windows-1252
    QCOMPARE(selectedRow(form), 2);
    QCOMPARE(rowText(form, 2), QStringLiteral("3000    A€"));
}

void FormMainSearchTest::rowPickedInTheListIsWhereTheNextSearchStarts() {
    ProgramFolder folder({"1000    Aa", "1001    Ab", "1002    Ac", "1003    Ad", "1004    Ae"});
    ErrorBoxCatcher errors;
    TFormMain form(folder.path());
    // The window must be laid out before visualRect can give a place to click.
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    const QRect row3 = form.LB1->visualRect(form.LB1->model()->index(3, 0));
    // visualRect is in viewport coordinates, so the click goes to the viewport and not to the list
    // widget itself.
    QTest::mouseClick(form.LB1->viewport(), Qt::LeftButton, {}, row3.center());
    QCOMPARE(form.lookup().list().currentRow(), 3);
    // The list is already in file order, so a text search causes no switch, which would have moved
    // the start to row 0. From the clicked row 3 the next match is row 4.
    search(form, QStringLiteral("a"));
    QCOMPARE(selectedRow(form), 4);
    search(form, QStringLiteral("a"));
    QCOMPARE(selectedRow(form), 0); // wrapped round

    // The list's own keys move the current row too.
    form.LB1->setFocus();
    // The wrapped search left row 0 current, so one step down gives row 1.
    QTest::keyClick(form.LB1, Qt::Key_Down);
    QCOMPARE(form.lookup().list().currentRow(), 1);
}

void FormMainSearchTest::emptyListSearchShowsNothing() {
    ProgramFolder folder; // no postc.dat
    ErrorBoxCatcher errors;
    TFormMain form(folder.path());
    // Drops anything reported while the form was built without its data file, so that the check
    // below concerns the search alone.
    errors.texts.clear();

    search(form, QStringLiteral("1000"));
    QVERIFY(errors.texts.isEmpty());
    QVERIFY(form.lookup().list().sorted()); // the order it asked for
    QCOMPARE(form.lookup().list().currentRow(), -1);
}

void FormMainSearchTest::keysMoveTheSelection_data() {
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<int>("expected");

    // 30 rows; the list is 157 pixels high, 10 rows fit, a page moves 9.
    const Qt::KeyboardModifiers none;
    // The casts matter: Qt Test requires a streamed value to have exactly the type declared for
    // its column. A start of -1 means no current row.
    QTest::newRow("down") << 0 << int(Qt::Key_Down) << none << 1;
    QTest::newRow("shift+down moves one row")
        << 4 << int(Qt::Key_Down) << Qt::KeyboardModifiers(Qt::ShiftModifier) << 5;
    QTest::newRow("down on the last row") << 29 << int(Qt::Key_Down) << none << 29;
    QTest::newRow("up") << 5 << int(Qt::Key_Up) << none << 4;
    QTest::newRow("up on row 0") << 0 << int(Qt::Key_Up) << none << 0;
    // 157 / 15 gives 10 whole rows, and a page is one less, so one row stays in view. Targets are
    // held within the list: 25 + 9 = 34 becomes 29, and 5 - 9 = -4 becomes 0.
    QTest::newRow("page down") << 0 << int(Qt::Key_PageDown) << none << 9;
    QTest::newRow("page down near the end") << 25 << int(Qt::Key_PageDown) << none << 29;
    QTest::newRow("page up") << 20 << int(Qt::Key_PageUp) << none << 11;
    QTest::newRow("page up near the top") << 5 << int(Qt::Key_PageUp) << none << 0;
    QTest::newRow("down with no current row") << -1 << int(Qt::Key_Down) << none << 0;
    // The move is counted from -1, so a page down ends on -1 + 9 = 8, not on 9.
    QTest::newRow("page down with no current row") << -1 << int(Qt::Key_PageDown) << none << 8;
    QTest::newRow("up with no current row") << -1 << int(Qt::Key_Up) << none << 0;
    QTest::newRow("page up with no current row") << -1 << int(Qt::Key_PageUp) << none << 0;
}

void FormMainSearchTest::keysMoveTheSelection() {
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
    TFormMain form(folder.path());
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // The page rows of the table hold only for this height and item height; if either changes,
    // this fails first and shows why.
    QCOMPARE(form.LB1->height(), 157);
    QCOMPARE(form.ItemHeight(), 15);

    form.lookup().list().setCurrentRow(start);
    // The box gets text and a cursor in the middle, so a key that edited it or took the focus away
    // would be noticed below.
    form.Edit1->setText(QStringLiteral("abc"));
    form.Edit1->setCursorPosition(1);
    QTest::keyClick(form.Edit1, Qt::Key(key), modifiers);
    QCOMPARE(form.lookup().list().currentRow(), expected);
    QCOMPARE(selectedRow(form), expected);
    QVERIFY(form.Edit1->hasFocus());
    QCOMPARE(form.Edit1->text(), QStringLiteral("abc"));
}

void FormMainSearchTest::keysOnAnEmptyListChangeNothing() {
    // The explicit empty list writes a file without rows, unlike the default constructor, which
    // leaves the file out.
    ProgramFolder folder(QList<QByteArray>{}); // an empty postc.dat
    ErrorBoxCatcher errors;
    TFormMain form(folder.path());
    for (Qt::Key key : {Qt::Key_Down, Qt::Key_Up, Qt::Key_PageDown, Qt::Key_PageUp}) {
        QTest::keyClick(form.Edit1, key);
        // With no rows there is no row 0 to stop at, so the current row has to remain -1 for every
        // key.
        QCOMPARE(form.lookup().list().currentRow(), -1);
    }
    QVERIFY(errors.texts.isEmpty());
}

void FormMainSearchTest::otherKeysEditTheBoxAndLeaveTheList() {
    ProgramFolder folder({"1000    Aa", "1001    Ab", "1002    Ac"});
    ErrorBoxCatcher errors;
    TFormMain form(folder.path());
    // The middle row of three leaves room for a wrong move in either direction to show.
    form.lookup().list().setCurrentRow(1);

    QTest::keyClicks(form.Edit1, QStringLiteral("gent"));
    QTest::keyClick(form.Edit1, Qt::Key_Home);
    QTest::keyClick(form.Edit1, Qt::Key_Right);
    // Home and Right put the cursor after the "g", which this removes. End then goes to 3 and Left
    // to 2.
    QTest::keyClick(form.Edit1, Qt::Key_Backspace);
    QTest::keyClick(form.Edit1, Qt::Key_End);
    QTest::keyClick(form.Edit1, Qt::Key_Left);
    QCOMPARE(form.Edit1->text(), QStringLiteral("ent"));
    QCOMPARE(form.Edit1->cursorPosition(), 2);
    QCOMPARE(form.lookup().list().currentRow(), 1);
}

KALVORO_WINDOW_TEST_MAIN(FormMainSearchTest)
#include "formmain_search_test.moc"
