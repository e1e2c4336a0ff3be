// The main window as the user meets it: its controls' places, hints, the error box, the
// cool bar's bands and the ways to close it.

#include "windowtest.h"

#include "mainwindow/coolbar.h"
#include "mainwindow/flattoolbar.h"
#include "mainwindow/sortindicator.h"
#include "mainwindow/tooltipstyle.h"

#include <QAccessible>
#include <QDir>
#include <QLineEdit>
#include <QScreen>
#include <QSettings>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>

// Drives real MainWindow objects with simulated mouse and keyboard input and compares what Qt
// reports back: geometry, focus, texts, band rows and event loop results. The window tests share
// one course: catch error boxes, build and show the window, wait until it is exposed or active,
// then find controls by object name and act on them. Qt Test calls cleanup() after each test,
// since a window leaves its geometry and bands in the settings and the next one would open with
// them. The pixel figures depend on each other: cool bar 77, list 157 and status bar 19 add up to
// the opening height of 253.
class MainWindowTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // What one test's window saved is no other test's start.
    void cleanup() { forgetWindowSettings(); }

    void opensWithItsControlsInPlace();
    void widerWindowStretchesOnlyTheBoxAndTheList();
    // Qt Test pairs a slot with its _data twin by name: the twin runs first and fills a table,
    // then the test runs once for each row. Renaming one of the two breaks the pair.
    void tabMovesBetweenSearchBoxAndList_data();
    void tabMovesBetweenSearchBoxAndList();
    void hintsGoToToolTipsStatusBarAndScreenReaders();
    void errorBoxAddsAFullStop_data();
    void errorBoxAddsAFullStop();
    void missingDataFileShowsTheErrorFirst();
    void failuresAreWordedOnce_data();
    void failuresAreWordedOnce();
    void everyWayOfClosingTakesOnePath_data();
    void everyWayOfClosingTakesOnePath();
    void windowGoesBeforeTheListItShows();
    void bandDraggedToTheOtherRowGivesTheListMoreRoom();
    void noBandDragHidesTheToolButtons_data();
    void noBandDragHidesTheToolButtons();
    void windowOpensAsItWasClosed();
    void windowSavedOffTheScreensComesBackOnOne();
    void unreadableSettingsOpenTheWindowAsNew_data();
    void unreadableSettingsOpenTheWindowAsNew();
};

using namespace Qt::StringLiterals;

namespace {

// Drags a band by its gripper to a point of the cool bar and lets it go there.
void dragBand(kalvoro::CoolBand* band, const QPoint& to) {
    // Four pixels in from the left edge, at half height, lies on the gripper and not on the
    // control beside it.
    const QPoint grip(4, band->height() / 2);
    QTest::mousePress(band, Qt::LeftButton, {}, grip);
    // Mouse events carry positions in the band's own coordinates, so the point of the cool bar is
    // mapped once, while the band still lies where it was pressed. The move and the release both
    // use this result.
    const QPoint drop = band->mapFrom(band->parentWidget(), to);
    // A drag is a move with the button held: button() is NoButton, because a move changes no
    // button, while buttons() says the left one is down. sendEvent delivers it at once, so the
    // release comes after the band has handled the move.
    QMouseEvent move(QEvent::MouseMove, QPointF(drop), band->mapToGlobal(QPointF(drop)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(band, &move);
    QTest::mouseRelease(band, Qt::LeftButton, {}, drop);
}

// The part of a control that the window shows: clipped by every widget it lies in.
QRect shownPart(const QWidget* control, const QWidget* window) {
    QRect shown = control->rect();
    // Each round moves the rectangle into the parent's coordinates and cuts it to the parent's
    // area, so the result ends in window coordinates, and empty if nothing shows. A 41 wide button
    // at x 82 in a parent 100 wide comes out 18 wide. The control must lie inside the window:
    // otherwise the walk runs past the top widget to a null parent.
    for (const QWidget* w = control; w != window; w = w->parentWidget()) {
        shown = shown.translated(w->pos()).intersected(w->parentWidget()->rect());
    }
    return shown;
}

} // namespace

void MainWindowTest::opensWithItsControlsInPlace() {
    // Declared before the window, so that it already collects when the constructor reports an
    // error, and is destroyed only after the window.
    ErrorBoxCatcher errors;
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QCOMPARE(window.windowTitle(), QStringLiteral("Belgische postcodes"));
    QCOMPARE(window.font().family(), QStringLiteral("Arial"));
    QCOMPARE(window.font().pixelSize(), 12);
    QCOMPARE(window.minimumSize(), QSize(262, 153));
    auto* helpButton = part<QToolButton>(window, "helpButton");
    auto* infoButton = part<QToolButton>(window, "infoButton");
    auto* exitButton = part<QToolButton>(window, "exitButton");
    auto* indicator = part<QWidget>(window, "sortIndicator");

    // The three parts are stacked without gaps: the bar ends at 77, the list at 77 + 157 = 234,
    // and the status bar takes the last 19 of 253.
    QCOMPARE(part<kalvoro::CoolBar>(window, "coolBar")->geometry(), QRect(0, 0, 262, 77));
    QCOMPARE(placeList(window)->geometry(), QRect(0, 77, 262, 157));
    QCOMPARE(part<QStatusBar>(window, "statusBar")->height(), 19);
    QCOMPARE(part<QStatusBar>(window, "statusBar")->geometry().top(), 77 + 157);

    // The parts fill the tool bar from the left: three buttons of 41 reach 123, the gap of 73
    // reaches 196, and the indicator of 44 reaches 240, one pixel short of the 241.
    QCOMPARE(part<QWidget>(window, "toolBar")->size(), QSize(241, 38));
    QCOMPARE(helpButton->geometry(), QRect(0, 0, 41, 38));
    QCOMPARE(infoButton->geometry(), QRect(41, 0, 41, 38));
    QCOMPARE(exitButton->geometry(), QRect(82, 0, 41, 38));
    QCOMPARE(part<QWidget>(window, "toolBarGap")->geometry(), QRect(123, 0, 73, 38));
    QCOMPARE(indicator->geometry(), QRect(196, 0, 44, 38));
    // Hidden at the start, yet with its place already set: geometry() answers for a hidden widget
    // too.
    QVERIFY(!indicator->isVisible());
    QCOMPARE(searchBox(window)->size(), QSize(241, 25));
    for (QToolButton* button : {helpButton, infoButton, exitButton}) {
        QVERIFY(button->autoRaise());
        QCOMPARE(button->toolButtonStyle(), Qt::ToolButtonIconOnly);
        // Without a focus policy a click on a button leaves the focus where it was, and Tab passes
        // the buttons by.
        QCOMPARE(button->focusPolicy(), Qt::NoFocus);
    }

    QVERIFY(searchBox(window)->hasFocus());
    // Qt keeps the selection and the current row apart, so each is checked by itself.
    QCOMPARE(selectedRow(window), 0);
    QCOMPARE(currentRow(window), 0);
    QVERIFY(errors.texts.isEmpty());
}

void MainWindowTest::widerWindowStretchesOnlyTheBoxAndTheList() {
    ErrorBoxCatcher errors;
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.resize(600, 400);
    // The layout may follow the resize only once events are handled. This waits for it, and the
    // plain comparisons below rely on that.
    QTRY_COMPARE(placeList(window)->width(), 600);

    // Two frames and one gripper take 21 pixels, the difference between 262 and 241 at the opening
    // size, so the box becomes 600 - 21 = 579 wide.
    QCOMPARE(searchBox(window)->width(),
             600 - 2 * kalvoro::CoolBar::frame - kalvoro::CoolBand::gripperWidth);
    QCOMPARE(placeList(window)->height(), 400 - 77 - 19);
    QCOMPARE(part<QToolButton>(window, "exitButton")->geometry(), QRect(82, 0, 41, 38));
    QCOMPARE(part<kalvoro::SortIndicator>(window, "sortIndicator")->geometry(),
             QRect(196, 0, 44, 38));
}

void MainWindowTest::tabMovesBetweenSearchBoxAndList_data() {
    QTest::addColumn<QString>("from");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QStringList>("focusPath");
    // With just two stops, going forward and going back visit the same controls, so Tab and
    // Shift+Tab share one path. The second round shows that the focus does not get stuck after the
    // first.
    const QStringList roundTwice = {u"placeList"_s, u"searchBox"_s, u"placeList"_s, u"searchBox"_s};
    QTest::newRow("Tab from the search box")
        << "searchBox" << Qt::KeyboardModifiers() << roundTwice;
    QTest::newRow("Shift+Tab from the search box")
        << "searchBox" << Qt::KeyboardModifiers(Qt::ShiftModifier) << roundTwice;
    QTest::newRow("Tab from the list")
        << "placeList" << Qt::KeyboardModifiers() << QStringList{u"searchBox"_s, u"placeList"_s};
}

void MainWindowTest::tabMovesBetweenSearchBoxAndList() {
    QFETCH(QString, from);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QStringList, focusPath);

    ErrorBoxCatcher errors;
    MainWindow window;
    window.show();
    window.activateWindow();
    // Being exposed is not enough here: the application has a focus widget only while one of its
    // windows is active.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QVERIFY(searchBox(window)->hasFocus()); // where the window opens
    part<QWidget>(window, qPrintable(from))->setFocus();
    // The tool buttons, the status bar and the rest never take the focus.
    for (const QString& expected : focusPath) {
        // keyClick sends to the widget it is given, so the focus widget is asked for anew at each
        // step. QWidget takes Key_Tab with Shift held as a step back, so no separate Backtab key
        // is needed.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, modifiers);
        // Ends the test if the focus was lost altogether; the next line would follow a null
        // pointer.
        QVERIFY(QApplication::focusWidget());
        QCOMPARE(QApplication::focusWidget()->objectName(), expected);
    }
}

void MainWindowTest::hintsGoToToolTipsStatusBarAndScreenReaders() {
    ErrorBoxCatcher errors;
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto* statusBar = part<QStatusBar>(window, "statusBar");
    auto* exitButton = part<QToolButton>(window, "exitButton");

    struct Expected {
        QWidget* control;
        QString tip;
        QString status;
    };
    const QList<Expected> hinted = {
        {part<QToolButton>(window, "helpButton"), u"Help"_s, u"Gebruik van de zoekfunctie"_s},
        {part<QToolButton>(window, "infoButton"), u"Info"_s, u"Informatie over dit programma"_s},
        {exitButton, u"Exit"_s, u"Verlaat dit programma"_s},
        {searchBox(window), u"Zoek postcode of gemeente"_s,
         u"Typ (gedeelte van) het gezochte en druk ENTER"_s},
    };
    // Moves the pointer to the middle of a control and lets the event loop run, so that the window
    // can react before the status bar is read.
    auto pointAt = [&](QWidget* control) {
        QTest::mouseMove(control, control->rect().center());
        // The check runs once pending input is worked off.
        QCoreApplication::processEvents();
        QTest::qWait(1);
    };
    for (const Expected& e : hinted) {
        QCOMPARE(e.control->toolTip(), e.tip);
        QCOMPARE(e.control->toolTipDuration(), 2500);
        QCOMPARE(QAccessible::queryAccessibleInterface(e.control)->text(QAccessible::Name), e.tip);
        pointAt(e.control);
        // The tool tip and the accessible name are fixed properties and are compared directly; the
        // status text follows the pointer and is polled.
        QTRY_COMPARE(statusText(window), e.status);
    }
    // The search box, which has no label, is explained to a screen reader as on the bar.
    QCOMPARE(
        QAccessible::queryAccessibleInterface(searchBox(window))->text(QAccessible::Description),
        hinted.last().status);
    // Controls without a hint empty the status bar.
    for (QWidget* plain :
         {static_cast<QWidget*>(placeList(window)->viewport()), static_cast<QWidget*>(statusBar)}) {
        // The status bar is filled first, each time round. If it were already empty, the check for
        // an empty text would pass even when the plain control did nothing.
        pointAt(exitButton);
        QTRY_COMPARE(statusText(window), QStringLiteral("Verlaat dit programma"));
        pointAt(plain);
        QTRY_COMPARE(statusText(window), QString());
    }
    // How long a tip stays is set per widget, but the delay before it appears is a hint of the
    // style, so the application's style is asked.
    QCOMPARE(QApplication::style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay), 500);
}

void MainWindowTest::errorBoxAddsAFullStop_data() {
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");
    // These end in a letter, a digit, a backslash or a colon and get the stop. The list below ends
    // in punctuation, a bracket or a space, or is empty, and must come back unchanged.
    const QStringList stopAdded = {u"Cannot open AVI"_s, u"Fout 42"_s, u"C:\\"_s, u"map:"_s,
                                   u"Liège"_s};
    for (const QString& m : stopAdded) {
        QTest::newRow(qPrintable(m)) << m << m + u".";
    }
    const QStringList keptAsIs = {u""_s,   u"Klaar."_s, u"Let op!"_s, u"(tekst)"_s,
                                  u"a,"_s, u"a-"_s,     u"a "_s,      u"Fout (0)"_s};
    for (const QString& m : keptAsIs) {
        // The prefix keeps the row names apart from those above and gives the empty message a name
        // that can be read in the results.
        QTest::newRow(qPrintable(u"as is: " + m)) << m << m;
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
    // Starts as true, so the check below can pass only if the presenter really ran and found no
    // visible window.
    bool windowShownDuringError = true;
    MainWindow* window = nullptr;
    // Takes the place of the presenter set before, but still adds to errors.texts. During the
    // constructor the variable window is still null, because new assigns it only afterwards; the
    // test for null therefore comes before isVisible().
    kalvoro::errorbox::setPresenter([&](const QString& text) {
        errors.texts << text;
        windowShownDuringError = window && window->isVisible();
    });
    window = new MainWindow(folder.path());
    // Named as the system names files: with backslashes on Windows.
    const QString expected =
        QStringLiteral("Cannot open file %1.")
            .arg(QDir::toNativeSeparators(folder.path() + QStringLiteral("/postc.dat")));
    QCOMPARE(errors.texts, QStringList{expected});
    QVERIFY(!windowShownDuringError);
    // No data gives an empty list, not a failed window: there is no row to be current, hence -1
    // where a filled list opens at 0. The window can still be shown afterwards.
    QCOMPARE(placeList(*window)->model()->rowCount(), 0);
    QCOMPARE(currentRow(*window), -1);

    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QVERIFY(window->isVisible());
    delete window;
}

void MainWindowTest::failuresAreWordedOnce_data() {
    // The kind travels through the table as an int and is cast back to Failure::Kind in the test.
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QString>("shown");
    using Kind = kalvoro::Failure::Kind;
    QTest::newRow("file") << int(Kind::CannotOpenFile) << QStringLiteral("C:\\Map\\postc.dat")
                          << QStringLiteral("Cannot open file C:\\Map\\postc.dat.");
    QTest::newRow("file in UTF-8")
        << int(Kind::CannotOpenFile) << QStringLiteral("/Liège/postc.dat")
        << QStringLiteral("Cannot open file /Liège/postc.dat.");
    QTest::newRow("rows") << int(Kind::CannotListRows) << QString()
                          << QStringLiteral("Unable to insert a line.");
    QTest::newRow("clip") << int(Kind::CannotOpenClip) << QString()
                          << QStringLiteral("Cannot open AVI.");
}

void MainWindowTest::failuresAreWordedOnce() {
    QFETCH(int, kind);
    QFETCH(QString, argument);
    QFETCH(QString, shown);
    ErrorBoxCatcher errors;
    // toStdString() encodes as UTF-8, so the row with Liège checks that the path survives the way
    // to bytes and back to a QString.
    kalvoro::errorbox::show({kalvoro::Failure::Kind(kind), argument.toStdString()});
    QCOMPARE(errors.texts, QStringList{shown});
}

void MainWindowTest::everyWayOfClosingTakesOnePath_data() {
    QTest::addColumn<QString>("from"); // the control that has the focus
    QTest::addColumn<QString>("way");
    QTest::newRow("Exit button") << "searchBox"
                                 << "exitButton";
    QTest::newRow("close box, Alt+F4, system menu") << "searchBox"
                                                    << "close";
    QTest::newRow("Ctrl+Q in the search box") << "searchBox"
                                              << "Ctrl+Q";
    QTest::newRow("Ctrl+Q in the list") << "placeList"
                                        << "Ctrl+Q";
}

void MainWindowTest::everyWayOfClosingTakesOnePath() {
    QFETCH(QString, from);
    QFETCH(QString, way);

    ErrorBoxCatcher errors;
    MainWindow window;
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QWidget* start = part<QWidget>(window, qPrintable(from));
    start->setFocus();
    bool closedByIt = false;
    // Runs once exec() below has started its loop. Closing earlier would be too soon: a request to
    // quit does nothing before the loop runs, and exec() would then wait without end. The captured
    // locals stay alive because exec() returns before the function does.
    QTimer::singleShot(0, &window, [&] {
        if (way == QLatin1String("exitButton")) {
            part<QToolButton>(window, "exitButton")->click();
        } else if (way == QLatin1String("close")) {
            window.close(); // what the window system asks for all three
        } else {
            // Sent to the control that has the focus, not to the window, because the shortcut must
            // work from there.
            QTest::keyClick(start, Qt::Key_Q, Qt::ControlModifier);
        }
        // click(), close() and keyClick() do their work before they return, so the result can be
        // read right away. It is noted before the fallback, which would otherwise hide that the
        // tested way failed.
        closedByIt = !window.isVisible();
        if (!closedByIt) {
            window.close(); // ends the loop below all the same
        }
    });
    QCOMPARE(QApplication::exec(), 0); // the event loop ends with the main window
    QVERIFY(closedByIt);
    QVERIFY(placeList(window)->model()->rowCount() > 0); // the window itself is not destroyed yet
    QVERIFY(errors.texts.isEmpty());
}

void MainWindowTest::windowGoesBeforeTheListItShows() {
    // Everything of the window that shows the list is gone before the list is: the list ends
    // the program when it goes while something still follows it.
    ErrorBoxCatcher errors;
    // Both orders of going are tried: deleted while still visible, and closed first, then deleted.
    // The window is made with new so that the test picks the moment.
    for (const bool closedFirst : {false, true}) {
        auto* window = new MainWindow;
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // Two searches, a key press and a picked row put the list, the selection and the search
        // box to use before the window goes, so that it is not torn down in its untouched state.
        search(*window, QStringLiteral("1000"));
        search(*window, QStringLiteral("gent"));
        QTest::keyClick(searchBox(*window), Qt::Key_Down);
        pickRow(*window, 3);
        if (closedFirst) {
            window->close();
        }
        delete window;
    }
    QVERIFY(errors.texts.isEmpty());
}

void MainWindowTest::bandDraggedToTheOtherRowGivesTheListMoreRoom() {
    ErrorBoxCatcher errors;
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.resize(600, 300);
    QTRY_COMPARE(placeList(window)->width(), 600);
    const int listHeight = placeList(window)->height();
    kalvoro::CoolBar* bar = part<kalvoro::CoolBar>(window, "coolBar");
    QCOMPARE(bar->rows().size(), 2);
    kalvoro::CoolBand* searchBand = bar->rows()[1].first();

    // Drag the search band by its gripper onto the first row, right of the tool bar.
    const QPoint grip(4, searchBand->height() / 2);
    // In the band's coordinates: 400 to the right and 30 up, which makes y negative and so leads
    // over the band's top edge into the row above.
    const QPoint drop = grip + QPoint(400, -30);
    QTest::mousePress(searchBand, Qt::LeftButton, {}, grip);
    QMouseEvent move(QEvent::MouseMove, QPointF(drop), searchBand->mapToGlobal(QPointF(drop)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(searchBand, &move);
    QTest::mouseRelease(searchBand, Qt::LeftButton);

    QCOMPARE(bar->rows().size(), 1);
    QCOMPARE(bar->height(), 2 * kalvoro::CoolBar::frame + 40);
    // What the bar loses in height the list gains: the two heights together stay the same while
    // the window keeps its size.
    QTRY_COMPARE(placeList(window)->height(), listHeight + 77 - bar->height());
    QCOMPARE(part<QWidget>(window, "toolBar")->mapTo(&window, QPoint()).y(), 5);
    // The tool bar keeps its ideal width; the search band takes the rest of the row.
    QCOMPARE(searchBand->geometry(),
             QRect(kalvoro::CoolBar::frame + 241 + kalvoro::CoolBand::gripperWidth,
                   kalvoro::CoolBar::frame,
                   600 - 2 * kalvoro::CoolBar::frame - 241 - kalvoro::CoolBand::gripperWidth, 27));

    // And back below it: a row of its own again.
    bar->moveBand(searchBand, QPoint(100, bar->height() + 5));
    // The drop point lay 5 pixels below the bar's lower edge, so outside the existing row, and the
    // band got a new one. Both heights return to their starting values.
    QCOMPARE(bar->rows().size(), 2);
    QCOMPARE(bar->height(), 77);
    QTRY_COMPARE(placeList(window)->height(), listHeight);
}

void MainWindowTest::noBandDragHidesTheToolButtons_data() {
    // 262 is the window's minimum width, so the first rows test the tightest case. The last column
    // is the number of rows expected after the drop.
    QTest::addColumn<int>("width");
    QTest::addColumn<QPoint>("drop"); // in the cool bar
    QTest::addColumn<int>("rows");
    // Where the row has no room for both, it breaks in two again.
    QTest::newRow("narrowest, search band left of the tool bar") << 262 << QPoint(6, 10) << 2;
    QTest::newRow("narrowest, search band right of the tool bar") << 262 << QPoint(250, 10) << 2;
    QTest::newRow("narrowest, search band above the tool bar") << 262 << QPoint(50, 1) << 2;
    QTest::newRow("wide, search band left of the tool bar") << 600 << QPoint(6, 10) << 1;
    // The limit from both sides. Of 339 pixels, two frames and a gripper take 21 and the tool bar
    // 241, which leaves 77 for the search band with its gripper; the 76 left at 338 are too few,
    // and the row breaks.
    QTest::newRow("just wide enough, right of it") << 339 << QPoint(300, 10) << 1;
    QTest::newRow("one pixel too narrow, right of it") << 338 << QPoint(300, 10) << 2;
}

void MainWindowTest::noBandDragHidesTheToolButtons() {
    QFETCH(int, width);
    QFETCH(QPoint, drop);
    QFETCH(int, rows);
    ErrorBoxCatcher errors;
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.resize(width, 253);
    QTRY_COMPARE(placeList(window)->width(), width);
    kalvoro::CoolBar* bar = part<kalvoro::CoolBar>(window, "coolBar");
    // In a new window the second row holds the search band alone, so first() finds it.
    dragBand(bar->rows()[1].first(), drop);
    QCOMPARE(bar->rows().size(), rows);

    for (const char* name : {"helpButton", "infoButton", "exitButton"}) {
        const auto* button = part<QToolButton>(window, name);
        // isVisible() stays true for a button that is merely cut off or pushed out of its parent,
        // so the part really shown is measured as well and must be the full 41 by 38.
        QVERIFY2(button->isVisible(), name);
        QCOMPARE(shownPart(button, &window).size(), QSize(41, 38));
    }
    // The search box keeps room for a postcode and more.
    QVERIFY(shownPart(searchBox(window), &window).width() >= 64);
}

void MainWindowTest::windowOpensAsItWasClosed() {
    ErrorBoxCatcher errors;
    QRect closedAt;
    {
        // The inner block ends the first window before the second is built, so the second can only
        // know the size and bands from the settings.
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.setGeometry(40, 50, 500, 320);
        QTRY_COMPARE(placeList(window)->width(), 500);
        kalvoro::CoolBar* bar = part<kalvoro::CoolBar>(window, "coolBar");
        dragBand(bar->rows()[1].first(), QPoint(400, 10)); // beside the tool bar
        QCOMPARE(bar->rows().size(), 1);
        // Read back rather than taken from the numbers above, so the test compares with where the
        // window really was when it closed.
        closedAt = window.geometry();
        window.close();
    }
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.geometry(), closedAt);
    const kalvoro::CoolBar* bar = part<kalvoro::CoolBar>(window, "coolBar");
    QCOMPARE(bar->rows().size(), 1);
    // The order within the row has to return too, not just the number of rows: the tool bar first,
    // the search box after it.
    QCOMPARE(bar->rows()[0].first()->control()->objectName(), QStringLiteral("toolBar"));
    QCOMPARE(bar->rows()[0].last()->control(), searchBox(window));
    QCOMPARE(placeList(window)->height(), 320 - bar->height() - 19);
    QVERIFY(errors.texts.isEmpty());
}

void MainWindowTest::windowSavedOffTheScreensComesBackOnOne() {
    ErrorBoxCatcher errors;
    {
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Where a second screen was, on the right, before it was unplugged.
        const QRect screen = window.screen()->geometry();
        // 400 pixels past the right edge puts the whole window out of sight, not only a part of
        // it.
        window.move(screen.right() + 400, screen.top() + 100);
        window.close();
    }
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Qt's own check puts it back: all of its inside on the screen (of the frame, Qt's guess).
    QVERIFY2(window.screen()->availableGeometry().contains(window.geometry()),
             qPrintable(QDebug::toString(window.geometry())));
    // Only the place is corrected; the size is still the one it was closed with.
    QCOMPARE(window.size(), QSize(262, 253));
}

void MainWindowTest::unreadableSettingsOpenTheWindowAsNew_data() {
    QTest::addColumn<QVariant>("geometry");
    QTest::addColumn<QVariant>("bands");
    QTest::newRow("junk") << QVariant(QByteArray("junk")) << QVariant(QStringLiteral("x;y"));
    // In the band text, semicolons part the rows and the numbers name the bands. Each of these
    // rows breaks one rule of it, with a geometry that holds no value, so that the band text alone
    // is put to the test.
    QTest::newRow("a band twice") << QVariant() << QVariant(QStringLiteral("0;0"));
    QTest::newRow("a band missing") << QVariant() << QVariant(QStringLiteral("1"));
    QTest::newRow("a band unknown") << QVariant() << QVariant(QStringLiteral("0;1;2"));
    QTest::newRow("an empty row") << QVariant() << QVariant(QStringLiteral("0;;1"));
}

void MainWindowTest::unreadableSettingsOpenTheWindowAsNew() {
    QFETCH(QVariant, geometry);
    QFETCH(QVariant, bands);
    {
        // Built without arguments, QSettings takes its names and format from the application. The
        // block ends before the window is made, so both values are in place when it opens.
        QSettings settings;
        // The user's settings stay in the file of earlier versions, on every system.
        QCOMPARE(settings.format(), QSettings::IniFormat);
        QVERIFY2(settings.fileName().endsWith(QStringLiteral("/Kalvoro/Kalvoro.ini")),
                 qPrintable(settings.fileName()));
        settings.setValue(QStringLiteral("window/geometry"), geometry);
        settings.setValue(QStringLiteral("window/bands"), bands);
    }
    ErrorBoxCatcher errors;
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The same size and the same two rows as a window with no settings at all, and no error box:
    // bad settings are passed over in silence.
    QCOMPARE(window.size(), QSize(262, 253));
    const kalvoro::CoolBar* bar = part<kalvoro::CoolBar>(window, "coolBar");
    QCOMPARE(bar->rows().size(), 2);
    QCOMPARE(bar->rows()[1].first()->control(), searchBox(window));
    QVERIFY(errors.texts.isEmpty());
}

// The class with Q_OBJECT is declared in a .cpp file, so the code moc generates for it must be
// included below, after the class; without it the test does not link.
KALVORO_WINDOW_TEST_MAIN(MainWindowTest)
#include "mainwindow_window_test.moc"
