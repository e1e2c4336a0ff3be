// The main window as the user meets it: its controls' places, hints, the error box, the
// cool bar's bands and the ways to close it.

#include "windowtest.h"

#include "core/apperror.h"
#include "mainwindow/coolbar.h"
#include "mainwindow/flattoolbar.h"
#include "mainwindow/hints.h"
#include "mainwindow/sortindicator.h"

#include "mainwindow/rowlistview.h"
#include <QLineEdit>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>

using kalvoro::ErrorBox;

// Builds a fresh TFormMain for each window test, drives it with synthetic keys, mouse events and
// resizes, and compares its widgets with fixed pixel sizes and texts. An ErrorBoxCatcher is
// created before the form, so that an error raised while the form is being constructed already
// lands in errors.texts. Geometry and focus are read only after the window is shown and exposed.
// Changes that arrive through the event loop, such as a layout after a resize, are polled with
// QTRY_COMPARE. The full stop test needs no window and calls the text function directly.
class FormMainWindowTest : public QObject {
    Q_OBJECT

private slots:
    void opensWithItsControlsInPlace();
    void widerWindowStretchesOnlyTheBoxAndTheList();
    void tabMovesBetweenSearchBoxAndList();
    void hintsGoToToolTipsStatusBarAndScreenReaders();
    void errorBoxAddsAFullStop_data();
    void errorBoxAddsAFullStop();
    void missingDataFileShowsTheErrorFirst();
    void failureInAHandlerIsShownAndTheProgramGoesOn();
    void everyWayOfClosingTakesOnePath();
    void bandDraggedToTheOtherRowGivesTheListMoreRoom();
};

void FormMainWindowTest::opensWithItsControlsInPlace() {
    ErrorBoxCatcher errors;
    TFormMain form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    QCOMPARE(form.windowTitle(), QStringLiteral("Belgische postcodes"));
    QCOMPARE(form.font().family(), QStringLiteral("Arial"));
    QCOMPARE(form.font().pixelSize(), 12);
    QCOMPARE(form.minimumSize(), QSize(262, 153));

    // The parts stack without a gap: the cool bar takes 0 to 77, the list the next 157 pixels, and
    // the status bar starts at 77 + 157 = 234. A change of one height has to be carried into the
    // others, here and in the resize tests.
    QCOMPARE(form.CoolBar1->geometry(), QRect(0, 0, 262, 77));
    QCOMPARE(form.LB1->geometry(), QRect(0, 77, 262, 157));
    QCOMPARE(form.StatusBar1->height(), 19);
    QCOMPARE(form.StatusBar1->geometry().top(), 77 + 157);

    QCOMPARE(form.ToolBar1->size(), QSize(241, 38));
    // The tool bar's children sit edge to edge: three buttons of 41 end at 123, ToolButton1 of 73
    // ends at 196, and Animate1 of 44 ends at 240, inside the bar's width of 241.
    QCOMPARE(form.tbHelp->geometry(), QRect(0, 0, 41, 38));
    QCOMPARE(form.tbInfo->geometry(), QRect(41, 0, 41, 38));
    QCOMPARE(form.tbExit->geometry(), QRect(82, 0, 41, 38));
    QCOMPARE(form.ToolButton1->geometry(), QRect(123, 0, 73, 38));
    QCOMPARE(form.Animate1->geometry(), QRect(196, 0, 44, 38));
    QVERIFY(!form.Animate1->isVisible());
    QCOMPARE(form.Edit1->size(), QSize(241, 25));
    for (QToolButton* button : {form.tbHelp, form.tbInfo, form.tbExit}) {
        QVERIFY(button->autoRaise());
        QCOMPARE(button->toolButtonStyle(), Qt::ToolButtonIconOnly);
        // Without a focus policy a click on a button leaves the keyboard in the search box, and
        // Tab has only the box and the list to visit.
        QCOMPARE(button->focusPolicy(), Qt::NoFocus);
    }

    QVERIFY(form.Edit1->hasFocus());
    // The selection in the view and the current row of the lookup's list are asked separately and
    // have to agree, here on the first row.
    QCOMPARE(selectedRow(form), 0);
    QCOMPARE(form.lookup().list().currentRow(), 0);
    QVERIFY(errors.texts.isEmpty());
}

void FormMainWindowTest::widerWindowStretchesOnlyTheBoxAndTheList() {
    ErrorBoxCatcher errors;
    TFormMain form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.resize(600, 400);
    // The layout follows the resize through the event loop, so the list's width is waited for
    // before the other sizes are read.
    QTRY_COMPARE(form.LB1->width(), 600);

    QCOMPARE(form.Edit1->width(),
             600 - 2 * kalvoro::CoolBar::frame - kalvoro::CoolBand::gripperWidth);
    // The list takes all the extra height: 400 - 77 - 19 = 304, with the cool bar and the status
    // bar at their old heights.
    QCOMPARE(form.LB1->height(), 400 - 77 - 19);
    QCOMPARE(form.tbExit->geometry(), QRect(82, 0, 41, 38));
    QCOMPARE(form.Animate1->geometry(), QRect(196, 0, 44, 38));
}

void FormMainWindowTest::tabMovesBetweenSearchBoxAndList() {
    ErrorBoxCatcher errors;
    TFormMain form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QVERIFY(form.Edit1->hasFocus());
    QTest::keyClick(form.Edit1, Qt::Key_Tab);
    QVERIFY(form.LB1->hasFocus());
    // With two stops the order is a ring: Tab from the list wraps round to the box, and Backtab
    // from the box reaches the list the other way.
    QTest::keyClick(form.LB1, Qt::Key_Tab);
    QVERIFY(form.Edit1->hasFocus());
    QTest::keyClick(form.Edit1, Qt::Key_Backtab);
    QVERIFY(form.LB1->hasFocus());
}

void FormMainWindowTest::hintsGoToToolTipsStatusBarAndScreenReaders() {
    ErrorBoxCatcher errors;
    TFormMain form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    // Each text is expected in two places: tip is the tool tip and the accessible name, status is
    // the status bar message and the accessible description.
    struct Expected {
        QWidget* control;
        QString tip;
        QString status;
    };
    const QList<Expected> hinted = {
        {form.tbHelp, "Help", "Gebruik van de zoekfunctie"},
        {form.tbInfo, "Info", "Informatie over dit programma"},
        {form.tbExit, "Exit", "Verlaat dit programma"},
        {form.Edit1, "Zoek postcode of gemeente", "Typ (gedeelte van) het gezochte en druk ENTER"},
    };
    auto pointAt = [&](QWidget* control) {
        QTest::mouseMove(control, control->rect().center());
        // The check runs once pending input is worked off.
        QCoreApplication::processEvents();
        // The wait runs the event loop for a moment longer, so that work queued during the first
        // round is done too.
        QTest::qWait(1);
    };
    for (const Expected& e : hinted) {
        QCOMPARE(e.control->toolTip(), e.tip);
        QCOMPARE(e.control->toolTipDuration(), 2500);
        QCOMPARE(e.control->accessibleName(), e.tip);
        QCOMPARE(e.control->accessibleDescription(), e.status);
        pointAt(e.control);
        QTRY_COMPARE(form.StatusBar1->currentMessage(), e.status);
    }
    // Controls without a hint empty the status bar.
    for (QWidget* plain :
         {static_cast<QWidget*>(form.LB1->viewport()), static_cast<QWidget*>(form.StatusBar1)}) {
        // Pointing at the exit button first puts a text in the status bar. Without it the bar
        // could be empty already and the check below would prove nothing.
        pointAt(form.tbExit);
        QTRY_COMPARE(form.StatusBar1->currentMessage(), QStringLiteral("Verlaat dit programma"));
        pointAt(plain);
        QTRY_COMPARE(form.StatusBar1->currentMessage(), QString());
    }
    QCOMPARE(QApplication::style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay), 500);
}

// A stop is added after a letter, a digit, a backslash or a colon, and the accented word shows
// that letters outside ASCII are no exception. An empty message and one ending in a stop, an
// exclamation mark, a bracket, a comma, a hyphen or a blank stay unchanged.
void FormMainWindowTest::errorBoxAddsAFullStop_data() {
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");
    const QStringList stopAdded = {"Cannot open AVI", "Fout 42", "C:\\", "map:", "Liège"};
    for (const QString& m : stopAdded) {
        QTest::newRow(qPrintable(m)) << m << m + ".";
    }
    const QStringList keptAsIs = {"",   "Klaar.", "Let op!", "(tekst)",
                                  "a,", "a-",     "a ",      "List index out of bounds (0)"};
    for (const QString& m : keptAsIs) {
        QTest::newRow(qPrintable("as is: " + m)) << m << m;
    }
}

void FormMainWindowTest::errorBoxAddsAFullStop() {
    QFETCH(QString, message);
    QFETCH(QString, shown);
    QCOMPARE(ErrorBox::textFor(message), shown);
}

void FormMainWindowTest::missingDataFileShowsTheErrorFirst() {
    ProgramFolder folder; // holds no postc.dat
    ErrorBoxCatcher errors;
    // Starts as true, so that the check below fails if the presenter is not called at all.
    bool windowShownDuringError = true;
    TFormMain* form = nullptr;
    ErrorBox::setPresenter([&](const QString& text) {
        errors.texts << text;
        // During the constructor form is still null, because the assignment happens only after new
        // returns; hence the null test before isVisible().
        windowShownDuringError = form && form->isVisible();
    });
    form = new TFormMain(folder.path());
    const QString expected = QStringLiteral("Cannot open file %1/postc.dat.").arg(folder.path());
    QCOMPARE(errors.texts, QStringList{expected});
    QVERIFY(!windowShownDuringError);
    // The full list exists but has no entries, which differs from the null pointer that the
    // closing test expects after a close. With no rows the current row is -1.
    QVERIFY(form->lookup().fullList() && form->lookup().fullList()->empty());
    QCOMPARE(form->LB1->model()->rowCount(), 0);
    QCOMPARE(form->lookup().list().currentRow(), -1);

    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form));
    QVERIFY(form->isVisible());
    delete form;
}

void FormMainWindowTest::failureInAHandlerIsShownAndTheProgramGoesOn() {
    // A failure thrown from inside Qt's event delivery reaches the error box.
    ErrorBoxCatcher errors;
    TFormMain form;
    QObject thrower;
    // The zero timer makes the lambda run from the event loop inside QTRY_COMPARE. Thrown directly
    // here, the exception would leave the test function instead of passing through Qt's event
    // delivery.
    QTimer::singleShot(0, &thrower, [] { throw kalvoro::AppError("Mislukt"); });
    QTRY_COMPARE(errors.texts, QStringList{QStringLiteral("Mislukt.")});
    // A search that still works shows that the window survived the failure. It also finds the
    // accented name from a text typed without the accent.
    search(form, QStringLiteral("liege"));
    QCOMPARE(rowText(form, selectedRow(form)), QStringLiteral("4000    Liège"));
}

void FormMainWindowTest::everyWayOfClosingTakesOnePath() {
    ErrorBoxCatcher errors;
    const QList<std::function<void(TFormMain&)>> ways = {
        [](TFormMain& f) { f.tbExit->click(); },
        [](TFormMain& f) { f.close(); }, // the close box, Alt+F4 and the system menu
    };
    for (const auto& closeIt : ways) {
        TFormMain form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        bool freedBeforeLoopEnded = false;
        // Queued before exec(), so the window is closed from within the running loop. The full
        // list is read straight after the close, while the loop has not yet returned.
        QTimer::singleShot(0, &form, [&] {
            closeIt(form);
            freedBeforeLoopEnded = form.lookup().fullList() == nullptr;
        });
        QCOMPARE(QApplication::exec(), 0); // the event loop ends with the main window
        QVERIFY(freedBeforeLoopEnded);     // FormClose ran first
        QVERIFY(!form.isVisible());
        QVERIFY(form.lookup().list().count() > 0); // the window itself is not destroyed yet
    }
    QVERIFY(errors.texts.isEmpty());
}

void FormMainWindowTest::bandDraggedToTheOtherRowGivesTheListMoreRoom() {
    ErrorBoxCatcher errors;
    TFormMain form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.resize(600, 300);
    QTRY_COMPARE(form.LB1->width(), 600);
    // The height with two rows of bands, the base for both comparisons below.
    const int listHeight = form.LB1->height();
    kalvoro::CoolBar* bar = form.CoolBar1;
    QCOMPARE(bar->rows().size(), 2);
    kalvoro::CoolBand* searchBand = bar->rows()[1].first();

    // Drag the search band by its gripper onto the first row, right of the tool bar.
    const QPoint grip(4, searchBand->height() / 2);
    // The drop point is in the search band's own coordinates: 400 to the right, past the tool
    // bar's 241, and 30 up from the middle of the second row, into the first.
    const QPoint drop = grip + QPoint(400, -30);
    QTest::mousePress(searchBand, Qt::LeftButton, {}, grip);
    // The move event is built by hand so that it reports the left button as held. Its button() is
    // NoButton, since a move changes the state of no button.
    QMouseEvent move(QEvent::MouseMove, QPointF(drop), searchBand->mapToGlobal(QPointF(drop)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(searchBand, &move);
    QTest::mouseRelease(searchBand, Qt::LeftButton);

    QCOMPARE(bar->rows().size(), 1);
    QCOMPARE(bar->height(), 2 * kalvoro::CoolBar::frame + 40);
    // The list gains exactly what the bar loses, the difference between 77 and the height of a
    // single row with its frame.
    QTRY_COMPARE(form.LB1->height(), listHeight + 77 - bar->height());
    QCOMPARE(form.ToolBar1->mapTo(&form, QPoint()).y(), 5);
    // The tool bar keeps its ideal width; the search band takes the rest of the row.
    QCOMPARE(searchBand->geometry(),
             QRect(kalvoro::CoolBar::frame + 241 + kalvoro::CoolBand::gripperWidth,
                   kalvoro::CoolBar::frame,
                   600 - 2 * kalvoro::CoolBar::frame - 241 - kalvoro::CoolBand::gripperWidth, 27));

    // And back below it: a row of its own again.
    bar->moveBand(searchBand, QPoint(100, bar->height() + 5));
    QCOMPARE(bar->rows().size(), 2);
    QCOMPARE(bar->height(), 77);
    QTRY_COMPARE(form.LB1->height(), listHeight);
}

// The class with Q_OBJECT is defined in a source file, so the moc output has to be included after
// it.
KALVORO_WINDOW_TEST_MAIN(FormMainWindowTest)
#include "formmain_window_test.moc"
