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

class MainWindowTest : public QObject {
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

void MainWindowTest::opensWithItsControlsInPlace() {
    ErrorBoxCatcher errors;
    MainWindow form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    QCOMPARE(form.windowTitle(), QStringLiteral("Belgische postcodes"));
    QCOMPARE(form.font().family(), QStringLiteral("Arial"));
    QCOMPARE(form.font().pixelSize(), 12);
    QCOMPARE(form.minimumSize(), QSize(262, 153));
    auto* helpButton = part<QToolButton>(form, "helpButton");
    auto* infoButton = part<QToolButton>(form, "infoButton");
    auto* exitButton = part<QToolButton>(form, "exitButton");
    auto* indicator = part<QWidget>(form, "sortIndicator");

    QCOMPARE(part<kalvoro::CoolBar>(form, "coolBar")->geometry(), QRect(0, 0, 262, 77));
    QCOMPARE(placeList(form)->geometry(), QRect(0, 77, 262, 157));
    QCOMPARE(part<QStatusBar>(form, "statusBar")->height(), 19);
    QCOMPARE(part<QStatusBar>(form, "statusBar")->geometry().top(), 77 + 157);

    QCOMPARE(part<QWidget>(form, "toolBar")->size(), QSize(241, 38));
    QCOMPARE(helpButton->geometry(), QRect(0, 0, 41, 38));
    QCOMPARE(infoButton->geometry(), QRect(41, 0, 41, 38));
    QCOMPARE(exitButton->geometry(), QRect(82, 0, 41, 38));
    QCOMPARE(part<QWidget>(form, "toolBarGap")->geometry(), QRect(123, 0, 73, 38));
    QCOMPARE(indicator->geometry(), QRect(196, 0, 44, 38));
    QVERIFY(!indicator->isVisible());
    QCOMPARE(searchBox(form)->size(), QSize(241, 25));
    for (QToolButton* button : {helpButton, infoButton, exitButton}) {
        QVERIFY(button->autoRaise());
        QCOMPARE(button->toolButtonStyle(), Qt::ToolButtonIconOnly);
        QCOMPARE(button->focusPolicy(), Qt::NoFocus);
    }

    QVERIFY(searchBox(form)->hasFocus());
    QCOMPARE(selectedRow(form), 0);
    QCOMPARE(form.lookup().list().currentRow(), 0);
    QVERIFY(errors.texts.isEmpty());
}

void MainWindowTest::widerWindowStretchesOnlyTheBoxAndTheList() {
    ErrorBoxCatcher errors;
    MainWindow form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.resize(600, 400);
    QTRY_COMPARE(placeList(form)->width(), 600);

    QCOMPARE(searchBox(form)->width(),
             600 - 2 * kalvoro::CoolBar::frame - kalvoro::CoolBand::gripperWidth);
    QCOMPARE(placeList(form)->height(), 400 - 77 - 19);
    QCOMPARE(part<QToolButton>(form, "exitButton")->geometry(), QRect(82, 0, 41, 38));
    QCOMPARE(part<kalvoro::SortIndicator>(form, "sortIndicator")->geometry(),
             QRect(196, 0, 44, 38));
}

void MainWindowTest::tabMovesBetweenSearchBoxAndList() {
    ErrorBoxCatcher errors;
    MainWindow form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QVERIFY(searchBox(form)->hasFocus());
    QTest::keyClick(searchBox(form), Qt::Key_Tab);
    QVERIFY(placeList(form)->hasFocus());
    QTest::keyClick(placeList(form), Qt::Key_Tab);
    QVERIFY(searchBox(form)->hasFocus());
    QTest::keyClick(searchBox(form), Qt::Key_Backtab);
    QVERIFY(placeList(form)->hasFocus());
}

void MainWindowTest::hintsGoToToolTipsStatusBarAndScreenReaders() {
    ErrorBoxCatcher errors;
    MainWindow form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    auto* statusBar = part<QStatusBar>(form, "statusBar");
    auto* exitButton = part<QToolButton>(form, "exitButton");

    struct Expected {
        QWidget* control;
        QString tip;
        QString status;
    };
    const QList<Expected> hinted = {
        {part<QToolButton>(form, "helpButton"), "Help", "Gebruik van de zoekfunctie"},
        {part<QToolButton>(form, "infoButton"), "Info", "Informatie over dit programma"},
        {exitButton, "Exit", "Verlaat dit programma"},
        {searchBox(form), "Zoek postcode of gemeente",
         "Typ (gedeelte van) het gezochte en druk ENTER"},
    };
    auto pointAt = [&](QWidget* control) {
        QTest::mouseMove(control, control->rect().center());
        // The check runs once pending input is worked off.
        QCoreApplication::processEvents();
        QTest::qWait(1);
    };
    for (const Expected& e : hinted) {
        QCOMPARE(e.control->toolTip(), e.tip);
        QCOMPARE(e.control->toolTipDuration(), 2500);
        QCOMPARE(e.control->accessibleName(), e.tip);
        QCOMPARE(e.control->accessibleDescription(), e.status);
        pointAt(e.control);
        QTRY_COMPARE(statusBar->currentMessage(), e.status);
    }
    // Controls without a hint empty the status bar.
    for (QWidget* plain :
         {static_cast<QWidget*>(placeList(form)->viewport()), static_cast<QWidget*>(statusBar)}) {
        pointAt(exitButton);
        QTRY_COMPARE(statusBar->currentMessage(), QStringLiteral("Verlaat dit programma"));
        pointAt(plain);
        QTRY_COMPARE(statusBar->currentMessage(), QString());
    }
    QCOMPARE(QApplication::style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay), 500);
}

void MainWindowTest::errorBoxAddsAFullStop_data() {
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

void MainWindowTest::errorBoxAddsAFullStop() {
    QFETCH(QString, message);
    QFETCH(QString, shown);
    QCOMPARE(kalvoro::errorbox::textFor(message), shown);
}

void MainWindowTest::missingDataFileShowsTheErrorFirst() {
    ProgramFolder folder; // holds no postc.dat
    ErrorBoxCatcher errors;
    bool windowShownDuringError = true;
    MainWindow* form = nullptr;
    kalvoro::errorbox::setPresenter([&](const QString& text) {
        errors.texts << text;
        windowShownDuringError = form && form->isVisible();
    });
    form = new MainWindow(folder.path());
    const QString expected = QStringLiteral("Cannot open file %1/postc.dat.").arg(folder.path());
    QCOMPARE(errors.texts, QStringList{expected});
    QVERIFY(!windowShownDuringError);
    QVERIFY(form->lookup().fullList() && form->lookup().fullList()->empty());
    QCOMPARE(placeList(*form)->model()->rowCount(), 0);
    QCOMPARE(form->lookup().list().currentRow(), -1);

    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form));
    QVERIFY(form->isVisible());
    delete form;
}

void MainWindowTest::failureInAHandlerIsShownAndTheProgramGoesOn() {
    // A failure thrown from inside Qt's event delivery reaches the error box.
    ErrorBoxCatcher errors;
    MainWindow form;
    QObject thrower;
    QTimer::singleShot(0, &thrower, [] { throw kalvoro::AppError("Mislukt"); });
    QTRY_COMPARE(errors.texts, QStringList{QStringLiteral("Mislukt.")});
    search(form, QStringLiteral("liege"));
    QCOMPARE(rowText(form, selectedRow(form)), QStringLiteral("4000    Liège"));
}

void MainWindowTest::everyWayOfClosingTakesOnePath() {
    ErrorBoxCatcher errors;
    const QList<std::function<void(MainWindow&)>> ways = {
        [](MainWindow& f) { part<QToolButton>(f, "exitButton")->click(); },
        [](MainWindow& f) { f.close(); }, // the close box, Alt+F4 and the system menu
    };
    for (const auto& closeIt : ways) {
        MainWindow form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        bool freedBeforeLoopEnded = false;
        QTimer::singleShot(0, &form, [&] {
            closeIt(form);
            freedBeforeLoopEnded = form.lookup().fullList() == nullptr;
        });
        QCOMPARE(QApplication::exec(), 0); // the event loop ends with the main window
        QVERIFY(freedBeforeLoopEnded);     // the data was released first
        QVERIFY(!form.isVisible());
        QVERIFY(form.lookup().list().count() > 0); // the window itself is not destroyed yet
    }
    QVERIFY(errors.texts.isEmpty());
}

void MainWindowTest::bandDraggedToTheOtherRowGivesTheListMoreRoom() {
    ErrorBoxCatcher errors;
    MainWindow form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.resize(600, 300);
    QTRY_COMPARE(placeList(form)->width(), 600);
    const int listHeight = placeList(form)->height();
    kalvoro::CoolBar* bar = part<kalvoro::CoolBar>(form, "coolBar");
    QCOMPARE(bar->rows().size(), 2);
    kalvoro::CoolBand* searchBand = bar->rows()[1].first();

    // Drag the search band by its gripper onto the first row, right of the tool bar.
    const QPoint grip(4, searchBand->height() / 2);
    const QPoint drop = grip + QPoint(400, -30);
    QTest::mousePress(searchBand, Qt::LeftButton, {}, grip);
    QMouseEvent move(QEvent::MouseMove, QPointF(drop), searchBand->mapToGlobal(QPointF(drop)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(searchBand, &move);
    QTest::mouseRelease(searchBand, Qt::LeftButton);

    QCOMPARE(bar->rows().size(), 1);
    QCOMPARE(bar->height(), 2 * kalvoro::CoolBar::frame + 40);
    QTRY_COMPARE(placeList(form)->height(), listHeight + 77 - bar->height());
    QCOMPARE(part<QWidget>(form, "toolBar")->mapTo(&form, QPoint()).y(), 5);
    // The tool bar keeps its ideal width; the search band takes the rest of the row.
    QCOMPARE(searchBand->geometry(),
             QRect(kalvoro::CoolBar::frame + 241 + kalvoro::CoolBand::gripperWidth,
                   kalvoro::CoolBar::frame,
                   600 - 2 * kalvoro::CoolBar::frame - 241 - kalvoro::CoolBand::gripperWidth, 27));

    // And back below it: a row of its own again.
    bar->moveBand(searchBand, QPoint(100, bar->height() + 5));
    QCOMPARE(bar->rows().size(), 2);
    QCOMPARE(bar->height(), 77);
    QTRY_COMPARE(placeList(form)->height(), listHeight);
}

KALVORO_WINDOW_TEST_MAIN(MainWindowTest)
#include "mainwindow_window_test.moc"
