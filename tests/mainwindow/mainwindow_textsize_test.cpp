// The text size of the list, the search box and the status bar: Ctrl+Plus, Ctrl+Minus and
// Ctrl+0 and the list's right-click menu change it in steps, the window grows with it and keeps
// every control whole down to its smallest size, the size comes back with the window, and a
// desktop with large text starts large.

#include "windowtest.h"

#include "mainwindow/coolbar.h"
#include "mainwindow/textzoom.h"

#include <QAction>
#include <QDialog>
#include <QFontMetrics>
#include <QLabel>
#include <QStatusBar>
#include <QToolTip>

using namespace Qt::StringLiterals;

namespace {

// A key press as QTest gives it: the key with its modifiers, combined.
int ctrl(Qt::Key key, Qt::KeyboardModifiers more = {}) {
    // Packing key and modifiers into one int lets a data row carry a whole run of keys as a
    // QList<int>, and press() unpacks each again. The extra modifiers are there for the keypad
    // keys, which differ from the main ones by Qt::KeypadModifier.
    return QKeyCombination(Qt::ControlModifier | more, key).toCombined();
}

// Clicks the keys one after the other on the given widget. An empty list sends nothing, which the
// data rows with zero steps rely on.
void press(QWidget* widget, const QList<int>& keys) {
    for (const int combined : keys) {
        const QKeyCombination key = QKeyCombination::fromCombined(combined);
        QTest::keyClick(widget, key.key(), key.keyboardModifiers());
    }
}

// Steps the text up from the normal size as Ctrl+Plus in the search box does.
void enlarge(const MainWindow& window, int steps) {
    // The parentheses matter: QList<int>(3, key) is three copies of the key, while braces would
    // make a list of the two numbers 3 and key.
    press(searchBox(window), QList<int>(steps, ctrl(Qt::Key_Plus)));
}

QStatusBar* statusBar(const MainWindow& window) {
    return part<QStatusBar>(window, "statusBar");
}

// The text size the list shows, in pixels.
int listPixels(const MainWindow& window) {
    // A font set in points answers -1 here, so comparing with an expected size also proves that
    // the list's font is set in pixels.
    return placeList(window)->font().pixelSize();
}

// Finds a command by its object name, at any depth below the window. A missing one ends the
// program through qFatal, so callers use the result without a null check.
QAction* action(const MainWindow& window, const char* name) {
    auto* found = window.findChild<QAction*>(QLatin1String(name));
    if (!found) {
        qFatal("action %s missing", name);
    }
    return found;
}

// Where a control stands in the window.
QRect placeIn(const QWidget* control, const MainWindow& window) {
    // Maps the control's top left corner into the window's coordinates, so that controls with
    // different parents can be compared. The window must be an ancestor of the control, as mapTo
    // requires.
    return QRect(control->mapTo(&window, QPoint()), control->size());
}

// The rows that the list shows whole.
int wholeRows(const kalvoro::RowListView* list) {
    // Counts the rows whose rectangle lies entirely within the viewport. A row that lacks a single
    // pixel at the bottom does not count, nor does one scrolled out of sight, because visualRect
    // is relative to the viewport.
    int rows = 0;
    const QRect view = list->viewport()->rect();
    for (int i = 0; i < list->model()->rowCount(); ++i) {
        if (view.contains(list->visualRect(list->model()->index(i, 0)))) {
            ++rows;
        }
    }
    return rows;
}

// A folder of rows and their details, so that no note about missing details takes the status
// bar's room.
struct ManyRows : ProgramFolder {
    // The base class gets the rows first, and the details are written in the body, once the base
    // is built.
    ManyRows() : ProgramFolder(manyRows()) {
        writeDetails("kalvoro-details 2\tbpost\t2025\r\n"
                     "1000    Plaats\tPlaats\tPlaats\tPlaats\tBRU\r\n");
    }
    // Static because the constructor calls it for its base class, at a time when the ManyRows
    // object itself does not exist yet.
    static QList<QByteArray> manyRows();
};

QList<QByteArray> ManyRows::manyRows() {
    QList<QByteArray> rows;
    for (int i = 0; i < 200; ++i) {
        // Rows 1000 to 1199, all with the same name: plenty, so that the count of whole rows
        // follows from the height of the list and not from running out of rows.
        rows << QByteArray::number(1000 + i) + "    Plaats";
    }
    return rows;
}

// A window shown and active, its search box with the focus.
void showActive(MainWindow& window) {
    // hasFocus() is true only in an active window, so the wait for activation comes before the
    // search box gets the focus and before a test sends its keys.
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    searchBox(window)->setFocus();
}

} // namespace

// Qt Test runs each private slot as a test, once for every row of the _data slot with the same
// name. The tests build their own windows, but two things outlast a window: the settings it saves
// and the application's font. cleanup() puts both back after every row, so rows can run alone or
// in any order.
class MainWindowTextSizeTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Taken once, before any test builds a window, because a window sets the application's font to
    // its own text size and a later reading would return that instead.
    void initTestCase() { desktopFont_ = QApplication::font(); }
    // What one test's window saved is no other test's start.
    void cleanup() {
        forgetWindowSettings();
        QApplication::setFont(desktopFont_);
    }

    // The expected pixels follow the steps of the text size: 12, 14, 16, 18, 21, 24, 28, 32 and
    // 36, which are steps 0 to 8. A change to that table changes the numbers in most of the data
    // below.
    void keysStepTheTextSize_data() {
        QTest::addColumn<QString>("from"); // the control with the focus
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<int>("pixels");
        // Three presses go from 12 over 14 and 16 to 18, so the rows that add a minus expect 16.
        const QList<int> threeLarger(3, ctrl(Qt::Key_Plus));
        QTest::newRow("Ctrl+Plus in the search box")
            << "searchBox" << QList{ctrl(Qt::Key_Plus)} << 14;
        QTest::newRow("Ctrl+Plus in the list") << "placeList" << QList{ctrl(Qt::Key_Plus)} << 14;
        QTest::newRow("Ctrl+= (+ unshifted)") << "searchBox" << QList{ctrl(Qt::Key_Equal)} << 14;
        QTest::newRow("keypad plus")
            << "placeList" << QList{ctrl(Qt::Key_Plus, Qt::KeypadModifier)} << 14;
        QTest::newRow("three larger") << "searchBox" << threeLarger << 18;
        QTest::newRow("three larger, one smaller")
            << "searchBox" << threeLarger + QList{ctrl(Qt::Key_Minus)} << 16;
        QTest::newRow("keypad minus")
            << "placeList" << threeLarger + QList{ctrl(Qt::Key_Minus, Qt::KeypadModifier)} << 16;
        QTest::newRow("Ctrl+0 goes back to normal")
            << "placeList" << threeLarger + QList{ctrl(Qt::Key_0)} << 12;
        QTest::newRow("smaller than normal stays normal")
            << "searchBox" << QList{ctrl(Qt::Key_Minus), ctrl(Qt::Key_Minus)} << 12;
        // Eight presses reach 36; the other four must change nothing.
        QTest::newRow("larger than three times stays there")
            << "searchBox" << QList<int>(12, ctrl(Qt::Key_Plus)) << 36;
        // The surplus presses must not be counted up somewhere: a single minus after twelve
        // plusses leads at once from 36 to 32.
        QTest::newRow("from the largest one smaller")
            << "searchBox" << QList<int>(12, ctrl(Qt::Key_Plus)) + QList{ctrl(Qt::Key_Minus)} << 32;
    }

    void keysStepTheTextSize() {
        QFETCH(QString, from);
        QFETCH(QList<int>, keys);
        QFETCH(int, pixels);
        // Declared before the window, so it is there while the window is built and still there
        // when the window is destroyed, since locals go in reverse order.
        ErrorBoxCatcher errors;
        MainWindow window;
        showActive(window);
        QWidget* focus = part<QWidget>(window, qPrintable(from));
        focus->setFocus();
        searchBox(window)->setText(QStringLiteral("gent"));

        press(focus, keys);
        // The casts give the three pointers one common type, without which the braced list would
        // not compile as a range.
        for (const QWidget* control :
             {static_cast<QWidget*>(searchBox(window)), static_cast<QWidget*>(placeList(window)),
              static_cast<QWidget*>(statusBar(window))}) {
            QCOMPARE(control->font().pixelSize(), pixels);
            QCOMPARE(control->font().family(), QStringLiteral("Arial"));
        }
        // The row height a list box gives the font: its character cell and one pixel.
        QCOMPARE(placeList(window)->rowHeight(),
                 QFontMetrics(placeList(window)->font()).height() + 1);
        // The keys are commands, not text.
        QCOMPARE(searchBox(window)->text(), QStringLiteral("gent"));
        // Changing the size must not move the focus, whether the keys went to the search box or to
        // the list.
        QVERIFY(focus->hasFocus());
        // One text for the whole program: the window, and what Qt shows beside it.
        QCOMPARE(window.font().pixelSize(), pixels);
        QCOMPARE(QToolTip::font().pixelSize(), pixels);
        // Asked by class name, because Qt can hold a separate font for menus and for message
        // boxes. The application's general font would not show whether those follow the text size.
        QCOMPARE(QApplication::font("QMenu").pixelSize(), pixels);
        QCOMPARE(QApplication::font("QMessageBox").pixelSize(), pixels);
        QVERIFY(errors.texts.isEmpty());
    }

    // Each row first steps up with the keys and then picks one command: two steps reach 16, and
    // one smaller gives 14; eight steps reach 36, and normal goes back to 12 in one go.
    void menuStepsTheTextSize_data() {
        QTest::addColumn<int>("larger"); // steps up before the menu opens
        QTest::addColumn<QString>("pick");
        QTest::addColumn<int>("pixels");
        QTest::newRow("larger") << 0 << "Grotere tekst" << 14;
        QTest::newRow("smaller") << 2 << "Kleinere tekst" << 14;
        QTest::newRow("normal") << 8 << "Normale grootte" << 12;
        QTest::newRow("no smaller than normal") << 0 << "Kleinere tekst" << 12;
        QTest::newRow("normal is normal") << 0 << "Normale grootte" << 12;
        QTest::newRow("no larger than the largest") << 8 << "Grotere tekst" << 36;
    }

    void menuStepsTheTextSize() {
        QFETCH(int, larger);
        QFETCH(QString, pick);
        QFETCH(int, pixels);
        ErrorBoxCatcher errors;
        MainWindow window;
        showActive(window);
        enlarge(window, larger);

        // The whole list is compared, so the order of the entries is checked as well as their
        // wording. It must be the same at the smallest and the largest size, where one of the
        // commands has no further effect.
        const QStringList offered = rightClickMenu(window, 0, pick);
        QCOMPARE(offered, (QStringList{u"Kopiëren"_s, u""_s, u"Grotere tekst"_s,
                                       u"Kleinere tekst"_s, u"Normale grootte"_s}));
        QCOMPARE(listPixels(window), pixels);
        QVERIFY(errors.texts.isEmpty());
    }

    // Step 0 is the bottom and step 8 the top. A command is disabled where it could change
    // nothing: smaller and normal at step 0, larger at step 8.
    void commandsShowTheirKeysAndStopAtTheEnds_data() {
        QTest::addColumn<int>("larger");
        QTest::addColumn<bool>("largerOn");
        QTest::addColumn<bool>("smallerOn");
        QTest::addColumn<bool>("normalOn");
        QTest::newRow("normal") << 0 << true << false << false;
        QTest::newRow("between") << 4 << true << true << true;
        QTest::newRow("largest") << 8 << false << true << true;
    }

    void commandsShowTheirKeysAndStopAtTheEnds() {
        QFETCH(int, larger);
        QFETCH(bool, largerOn);
        QFETCH(bool, smallerOn);
        QFETCH(bool, normalOn);
        ErrorBoxCatcher errors;
        MainWindow window;
        showActive(window);
        enlarge(window, larger);

        QAction* largerText = action(window, "largerTextAction");
        QAction* smallerText = action(window, "smallerTextAction");
        QAction* normalText = action(window, "normalTextAction");
        QCOMPARE(largerText->isEnabled(), largerOn);
        QCOMPARE(smallerText->isEnabled(), smallerOn);
        QCOMPARE(normalText->isEnabled(), normalOn);
        // The menu shows each command's first key beside it.
        QCOMPARE(largerText->shortcut(), QKeySequence(QKeySequence::ZoomIn));
        // Built from a standard key, a QKeySequence takes the first of the platform's bindings for
        // it, so this holds on each platform without naming the keys.
        QCOMPARE(smallerText->shortcut(), QKeySequence(QKeySequence::ZoomOut));
        QCOMPARE(normalText->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_0));
        for (const QAction* command : {largerText, smallerText, normalText}) {
            // Qt can leave shortcuts out of context menus, so having a shortcut is not enough for
            // the user to see it there.
            QVERIFY(command->isShortcutVisibleInContextMenu());
        }
    }

    void controlsAndWindowGrowWithTheText_data() {
        QTest::addColumn<int>("larger");
        QTest::addColumn<int>("pixels");
        QTest::newRow("one step") << 1 << 14;
        QTest::newRow("half as large again") << 4 << 21;
        QTest::newRow("three times") << 8 << 36;
    }

    void controlsAndWindowGrowWithTheText() {
        QFETCH(int, larger);
        QFETCH(int, pixels);
        ManyRows folder;
        ErrorBoxCatcher errors;
        MainWindow window(folder.path());
        showActive(window);
        // Size and row count are read before the text grows: they are the measure for the larger
        // window, and at the end for the return to normal.
        const QSize opened = window.size();
        const int rowsOpened = wholeRows(placeList(window));

        enlarge(window, larger);
        QCOMPARE(listPixels(window), pixels);
        // The new size and layout may arrive through the event loop, so these checks retry. The
        // second one waits until the list fills exactly what the bar above and the status bar
        // below leave.
        QTRY_VERIFY(window.width() > opened.width() && window.height() > opened.height());
        QTRY_COMPARE(placeList(window)->height(), window.height() -
                                                      part<QWidget>(window, "coolBar")->height() -
                                                      statusBar(window)->height());
        const kalvoro::RowListView* list = placeList(window);
        // The text as wide as before: the window as much wider; and as many rows in sight.
        QVERIFY(qAbs(window.width() - opened.width() * pixels / 12) <= 1);
        // One row of difference is allowed, because font heights do not grow in exact proportion
        // to the pixel size while the window is measured in whole pixels.
        QVERIFY2(
            qAbs(wholeRows(list) - rowsOpened) <= 1,
            qPrintable(QStringLiteral("%1 rows, %2 before").arg(wholeRows(list)).arg(rowsOpened)));

        // Each control holds a line of its text whole, and shows whole.
        const QFontMetrics metrics(list->font());
        QCOMPARE(list->rowHeight(), metrics.height() + 1);
        QVERIFY(searchBox(window)->height() >= metrics.height() + 8);
        QVERIFY(statusBar(window)->height() >= metrics.height() + 4);
        // QRect::bottom() is the last row of pixels inside the rectangle, top plus height minus
        // one. Controls that touch therefore pass this strict comparison, and an overlap of one
        // pixel fails.
        QVERIFY(placeIn(searchBox(window), window).bottom() < placeIn(list, window).top());
        QCOMPARE(placeIn(statusBar(window), window).bottom(), window.height() - 1);

        // Normal again: the window as it opened.
        QTest::keyClick(searchBox(window), Qt::Key_0, Qt::ControlModifier);
        // An exact comparison, not a near one: growing and going back may leave no rounding
        // behind.
        QTRY_COMPARE(window.size(), opened);
        QCOMPARE(wholeRows(list), rowsOpened);
        QVERIFY(errors.texts.isEmpty());
    }

    // Help and Info take the text size, its keys work inside them, and at every size nothing
    // in them is cut or laid over another control; at the normal size they are as designed.
    void helpAndInfoGrowWithTheText_data() {
        // The designed sizes belong to 12-pixel text. At 36 pixels the test expects exactly three
        // times as much, so Help becomes 1233 by 906 and Info 939 by 687.
        QTest::addColumn<QString>("opener"); // the command that opens the dialog
        QTest::addColumn<QSize>("designed");
        QTest::newRow("Help") << "helpAction" << QSize(411, 302);
        QTest::newRow("Info") << "infoAction" << QSize(313, 229);
    }

    // Opens the dialog from a window at the largest size, and looks at it four times while it is
    // open: at 36, after one smaller at 32, after one larger at 36 again, and after Ctrl+0 at 12.
    // The results are checked once the dialog is closed.
    void helpAndInfoGrowWithTheText() {
        QFETCH(QString, opener);
        QFETCH(QSize, designed);
        ErrorBoxCatcher errors;
        MainWindow window;
        showActive(window);
        enlarge(window, 8);

        // What one look found. A failing QCOMPARE inside the lambda would leave just the lambda
        // and not the test, so faults are collected as texts and judged by the test itself.
        struct Seen {
            int pixels = 0;
            QSize size;
            QStringList faults;
        };
        QList<Seen> seen;
        const auto look = [&seen](QDialog* dialog) {
            Seen now{dialog->font().pixelSize(), dialog->size(), {}};
            const QWidget* panel = dialog->findChild<QWidget*>(QStringLiteral("panel"));
            QList<QWidget*> shown;
            // Direct children only: their geometry() is relative to the panel, so they can be
            // compared with the panel's rectangle and with each other.
            for (QWidget* control : panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                // A hidden control keeps a geometry but covers nothing, so it would give false
                // overlaps.
                if (!control->isVisible()) {
                    continue;
                }
                if (!panel->rect().contains(control->geometry())) {
                    now.faults << control->objectName() + QStringLiteral(" leaves the panel");
                }
                if (auto* label = qobject_cast<QLabel*>(control);
                    label && !label->text().isEmpty()) {
                    // The room the text needs, compared with the room it has. A wrapping label is
                    // measured at its own width with unlimited height, so too many lines show as
                    // too high; any other label gets unlimited width as well, so a long line shows
                    // as too wide.
                    const QRect needed = label->fontMetrics().boundingRect(
                        QRect(0, 0, label->wordWrap() ? label->width() : QWIDGETSIZE_MAX,
                              QWIDGETSIZE_MAX),
                        Qt::AlignLeft | Qt::AlignTop | (label->wordWrap() ? Qt::TextWordWrap : 0),
                        label->text());
                    if (needed.width() > label->width() || needed.height() > label->height()) {
                        now.faults << label->objectName() + QStringLiteral(" is cut");
                    }
                }
                // Each control is compared with the ones already passed, so every pair is looked
                // at once.
                for (const QWidget* other : shown) {
                    // The icon may share its place with other controls, whichever of the two comes
                    // first. It must still stay inside the panel, which is checked above.
                    if (other->geometry().intersects(control->geometry()) &&
                        control->objectName() != QStringLiteral("programIcon") &&
                        other->objectName() != QStringLiteral("programIcon")) {
                        now.faults << control->objectName() + QStringLiteral(" over ") +
                                          other->objectName();
                    }
                }
                shown << control;
            }
            const QWidget* ok = dialog->findChild<QWidget*>(QStringLiteral("okButton"));
            // Both geometries are read in the dialog's coordinates, which needs the button and the
            // panel to be direct children of the dialog.
            if (!dialog->rect().contains(ok->geometry()) ||
                ok->geometry().intersects(panel->geometry())) {
                now.faults << QStringLiteral("the OK button is cut or covered");
            }
            seen << now;
        };
        // Set up before the command is triggered, because trigger() does not return while the
        // modal dialog is open. The timer fires in the dialog's own event loop, and the captured
        // locals are still alive there.
        QTimer::singleShot(0, &window, [&] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            // Without a dialog nothing is recorded, and the count of looks below fails the test.
            if (!dialog) {
                return;
            }
            // Modal over the window that had the keys, the dialog has them now.
            QApplication::setActiveWindow(dialog);
            look(dialog);
            QWidget* focus = dialog->focusWidget();
            QTest::keyClick(focus, Qt::Key_Minus, Qt::ControlModifier);
            look(dialog);
            QTest::keyClick(focus, Qt::Key_Plus, Qt::ControlModifier);
            look(dialog);
            QTest::keyClick(focus, Qt::Key_0, Qt::ControlModifier);
            look(dialog);
            // Ends the dialog's event loop, so that trigger() returns and the checks can run.
            dialog->accept();
        });
        action(window, qPrintable(opener))->trigger();

        // Comes first, since a failing QCOMPARE returns from the test and so keeps the indexes
        // below within the list.
        QCOMPARE(seen.size(), 4);
        QCOMPARE(seen[0].pixels, 36);
        QCOMPARE(seen[1].pixels, 32);
        QCOMPARE(seen[2].pixels, 36);
        QCOMPARE(seen[3].pixels, 12);
        QCOMPARE(seen[0].size, designed * 3);
        QVERIFY(seen[1].size.width() < seen[0].size.width());
        QCOMPARE(seen[2].size, seen[0].size);
        QCOMPARE(seen[3].size, designed);
        for (const Seen& one : seen) {
            QVERIFY2(one.faults.isEmpty(), qPrintable(one.faults.join(u", ")));
        }
        // The window came back with the dialog.
        QCOMPARE(listPixels(window), 12);
        QVERIFY(errors.texts.isEmpty());
    }

    // On a Belgian keyboard 0 is the shifted "à" and "+" the shifted "=": Ctrl with either key
    // unshifted sends what the key carries, and still means normal size and larger.
    void belgianKeysStepTheTextSize() {
        // Goes from 12 to 14 and 16 with two different plus keys, then back to 12 with the key
        // that reports a letter instead of a digit.
        ErrorBoxCatcher errors;
        MainWindow window;
        showActive(window);
        QLineEdit* box = searchBox(window);
        // The "=" key, and the keypad's +.
        QTest::keyClick(box, Qt::Key_Equal, Qt::ControlModifier);
        QCOMPARE(listPixels(window), 14);
        QTest::keyClick(box, Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier);
        QCOMPARE(listPixels(window), 16);
        // The "à/0" key as an AZERTY layout reports it: Qt::Key_Agrave, the text "à".
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Agrave, Qt::ControlModifier, 19, 0xe0, 0x4,
                        QStringLiteral("à"));
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Agrave, Qt::ControlModifier, 19, 0xe0, 0x4,
                          QStringLiteral("à"));
        // sendEvent delivers at once and does not take ownership, so the events can live on the
        // stack and the size can be read straight after.
        QApplication::sendEvent(box, &press);
        QApplication::sendEvent(box, &release);
        QCOMPARE(listPixels(window), 12);
        QCOMPARE(QApplication::font().pixelSize(), 12);
        // The box started empty and must stay so: the "à" that the event carries is not typed.
        QCOMPARE(box->text(), QString());
        QVERIFY(errors.texts.isEmpty());
    }

    // At any size in the smallest window a long note shows whole: the list gives up its rows
    // down to two, and the window grows for the rest.
    void longNoteShowsWholeInTheSmallestWindow_data() {
        QTest::addColumn<int>("larger");
        QTest::newRow("normal") << 0;
        QTest::newRow("21 pixels") << 4;
        QTest::newRow("36 pixels") << 8;
    }

    void longNoteShowsWholeInTheSmallestWindow() {
        QFETCH(int, larger);
        ErrorBoxCatcher errors;
        MainWindow window;
        showActive(window);
        enlarge(window, larger);
        // Asks for less than the window allows, so Qt holds it at its minimum size.
        window.resize(1, 1);
        QTRY_COMPARE(window.size(), window.minimumSize());
        // The smallest height without a note. Taken before the search, because the window may grow
        // when the note appears.
        const int smallest = window.height();

        search(window, QStringLiteral("schaerbek"));
        // The miss and the nearest place, whichever place that is.
        QVERIFY(statusText(window).startsWith(u"Niet gevonden: schaerbek. Bedoelt u 1030 "_s));
        QVERIFY(statusText(window).endsWith(u"? Druk op ENTER."_s));
        auto* note = part<QLabel>(window, "statusNote");
        // Retries until the layout has given the label the height that its text needs when wrapped
        // at its present width.
        QTRY_VERIFY(note->height() >= note->heightForWidth(note->width()));
        // Makes sure that the note really takes more than one line; a note of one line would prove
        // nothing about the room for a long one.
        QVERIFY(note->heightForWidth(note->width()) > note->fontMetrics().lineSpacing());
        const QRect shown(note->mapTo(&window, QPoint()), note->size());
        QVERIFY2(window.rect().contains(shown), qPrintable(QDebug::toString(shown)));
        const kalvoro::RowListView* list = placeList(window);
        QVERIFY(QRect(list->mapTo(&window, QPoint()), list->size()).bottom() < shown.top());
        QVERIFY(wholeRows(list) >= 2);
        QVERIFY(window.height() >= smallest);
        QVERIFY(errors.texts.isEmpty());
    }

    void pageKeysMoveByTheRowsInSightLessOne_data() {
        QTest::addColumn<int>("larger");
        QTest::addColumn<bool>("rowCut"); // the last row in sight lacks a pixel
        QTest::newRow("normal") << 0 << false;
        QTest::newRow("normal, last row cut") << 0 << true;
        QTest::newRow("21 pixels") << 4 << false;
        QTest::newRow("36 pixels") << 8 << false;
        QTest::newRow("36 pixels, last row cut") << 8 << true;
    }

    // A page is the count of whole rows less one, so that one row stays in sight from page to
    // page. A cut row must not count, or the step would be one too large.
    void pageKeysMoveByTheRowsInSightLessOne() {
        QFETCH(int, larger);
        QFETCH(bool, rowCut);
        ManyRows folder;
        ErrorBoxCatcher errors;
        MainWindow window(folder.path());
        showActive(window);
        enlarge(window, larger);
        const kalvoro::RowListView* list = placeList(window);
        // True once the list has exactly the height between the two bars. Until then a count of
        // rows could still belong to the old layout.
        const auto laidOut = [&] {
            return list->height() == window.height() - part<QWidget>(window, "coolBar")->height() -
                                         statusBar(window)->height();
        };
        QTRY_VERIFY(laidOut());
        if (rowCut) {
            // The height that shows one more row except for its last pixel. With 10 whole rows of
            // 15 pixels it is 11 * 15 - 1 = 164, in which the eleventh row has 14 pixels.
            const int view = (wholeRows(list) + 1) * list->rowHeight() - 1;
            // The rest of the window keeps its height, so changing the window by the difference
            // changes the viewport by the same amount.
            window.resize(window.width(), window.height() - list->viewport()->height() + view);
            QTRY_COMPARE(list->viewport()->height(), view);
        }
        // Counted again after the resize, and the cut row is not among them.
        const int rows = wholeRows(list);
        // With a single row the page step would be zero and the checks below would hold without
        // any movement.
        QVERIFY(rows >= 2);

        QTest::keyClick(searchBox(window), Qt::Key_PageDown);
        // With 10 whole rows the current row goes to 9, then 18, then back to 9. The keys go to
        // the search box, which keeps the focus while the list moves.
        QCOMPARE(currentRow(window), rows - 1);
        QTest::keyClick(searchBox(window), Qt::Key_PageDown);
        QCOMPARE(currentRow(window), 2 * (rows - 1));
        QTest::keyClick(searchBox(window), Qt::Key_PageUp);
        QCOMPARE(currentRow(window), rows - 1);
        QVERIFY(searchBox(window)->hasFocus());
    }

    void smallestWindowShowsEveryControlWhole_data() {
        QTest::addColumn<int>("larger");
        QTest::addColumn<bool>("bandsSideBySide"); // before the window is made smallest
        QTest::newRow("normal") << 0 << false;
        QTest::newRow("normal, bands on one row") << 0 << true;
        QTest::newRow("21 pixels") << 4 << false;
        QTest::newRow("36 pixels") << 8 << false;
        QTest::newRow("36 pixels, bands on one row") << 8 << true;
    }

    void smallestWindowShowsEveryControlWhole() {
        QFETCH(int, larger);
        QFETCH(bool, bandsSideBySide);
        ManyRows folder;
        ErrorBoxCatcher errors;
        MainWindow window(folder.path());
        showActive(window);
        enlarge(window, larger);
        auto* bar = part<kalvoro::CoolBar>(window, "coolBar");
        if (bandsSideBySide) {
            // Wide enough for both bands beside each other, and the bar must have this width
            // before a band is moved.
            window.resize(900, window.height());
            QTRY_COMPARE(bar->width(), 900);
            // Takes the first band of the second row and drops it on the first row, so the bar
            // must have at least two rows before. One row is left, which the narrow window then
            // has to cope with.
            bar->moveBand(bar->rows()[1].first(), QPoint(600, 10));
            QCOMPARE(bar->rows().size(), 1);
        }

        window.resize(1, 1);
        QTRY_COMPARE(window.size(), window.minimumSize());
        // The same 262 at every text size and with either arrangement of the bands: the minimum
        // width does not grow with the text.
        QCOMPARE(window.minimumWidth(), 262);
        kalvoro::RowListView* list = placeList(window);
        QTRY_COMPARE(list->height(), window.height() - bar->height() - statusBar(window)->height());

        const QRect inside = window.rect();
        const QRect box = placeIn(searchBox(window), window);
        const QRect shownList = placeIn(list, window);
        const QRect status = placeIn(statusBar(window), window);
        // First each control must lie inside the window, then no two of them may overlap; either
        // check alone would miss the other fault.
        for (const QRect& control : {box, shownList, status}) {
            QVERIFY2(inside.contains(control), qPrintable(QDebug::toString(control)));
        }
        QVERIFY2(!box.intersects(shownList), qPrintable(QDebug::toString(box)));
        QVERIFY(!shownList.intersects(status));
        QVERIFY(!box.intersects(status));
        // The search box stands whole in its band, and the band in the bar.
        QVERIFY(placeIn(bar, window).contains(placeIn(searchBox(window)->parentWidget(), window)));
        QVERIFY(placeIn(searchBox(window)->parentWidget(), window).contains(box));
        QVERIFY(wholeRows(list) >= 2);
        QVERIFY(status.height() >= QFontMetrics(statusBar(window)->font()).height());
        QVERIFY(errors.texts.isEmpty());
    }

    void textSizeComesBackWithTheWindow_data() {
        QTest::addColumn<int>("larger");
        QTest::newRow("larger") << 3;
        QTest::newRow("largest") << 8;
        QTest::newRow("normal again") << 0;
    }

    // The first window is closed and destroyed at the end of the inner block, before the second is
    // built. What the second one knows can therefore come only from the saved settings.
    void textSizeComesBackWithTheWindow() {
        QFETCH(int, larger);
        ErrorBoxCatcher errors;
        QSize closedAt;
        int closedWith = 0;
        {
            MainWindow window;
            showActive(window);
            // Goes up four steps and back first, so the row with zero steps checks that a return
            // to normal is remembered too, and not the larger size that came before it.
            enlarge(window, 4);
            QTest::keyClick(searchBox(window), Qt::Key_0, Qt::ControlModifier);
            enlarge(window, larger);
            closedWith = listPixels(window);
            closedAt = window.size();
            window.close();
        }
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(listPixels(window), closedWith);
        QCOMPARE(searchBox(window)->font().pixelSize(), closedWith);
        QCOMPARE(statusBar(window)->font().pixelSize(), closedWith);
        QCOMPARE(window.size(), closedAt);
        // The settings hold the size in pixels, not the number of the step: 18 for three steps, 36
        // for eight.
        QCOMPARE(QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Kalvoro"),
                           QStringLiteral("Kalvoro"))
                     .value(QStringLiteral("window/textSize"))
                     .toInt(),
                 closedWith);
        // And it goes on stepping from there.
        showActive(window);
        QTest::keyClick(searchBox(window), Qt::Key_Minus, Qt::ControlModifier);
        // One step down from the restored size: from step 3 to 16 pixels, from step 8 to 32. At
        // the normal size it stays 12.
        QCOMPARE(listPixels(window), larger == 0 ? 12 : kalvoro::textzoom::pixelSize(larger - 1));
        QVERIFY(errors.texts.isEmpty());
    }

    void rememberedSizeIsReadAsTheNearestStep_data() {
        QTest::addColumn<QVariant>("remembered");
        QTest::addColumn<int>("pixels");
        QTest::newRow("a step") << QVariant(24) << 24;
        // 20 lies between 18 and 21 and is nearer to 21. Values beyond either end take the end
        // itself.
        QTest::newRow("between steps") << QVariant(20) << 21;
        QTest::newRow("above the largest") << QVariant(100) << 36;
        QTest::newRow("below the normal") << QVariant(8) << 12;
        QTest::newRow("as text") << QVariant(QStringLiteral("28")) << 28;
        // Unreadable: as if nothing were remembered.
        QTest::newRow("junk") << QVariant(QStringLiteral("junk")) << 12;
        QTest::newRow("zero") << QVariant(0) << 12;
        QTest::newRow("negative") << QVariant(-14) << 12;
    }

    void rememberedSizeIsReadAsTheNearestStep() {
        QFETCH(QVariant, remembered);
        QFETCH(int, pixels);
        // Written before the window is built, as the window reads it during construction. The
        // window is never shown here, so the list must have its size by the end of the
        // constructor.
        QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Kalvoro"),
                  QStringLiteral("Kalvoro"))
            .setValue(QStringLiteral("window/textSize"), remembered);
        ErrorBoxCatcher errors;
        MainWindow window;
        QCOMPARE(listPixels(window), pixels);
    }

    void desktopTextChoosesTheStep_data() {
        QTest::addColumn<double>("points");
        QTest::addColumn<int>("pixels");
        // The usual desktop texts, and Qt's 12 points where a platform names none.
        QTest::newRow("Windows, 9 pt") << 9.0 << 12;
        QTest::newRow("KDE, 10 pt") << 10.0 << 12;
        QTest::newRow("GNOME, 11 pt") << 11.0 << 12;
        QTest::newRow("Qt's own, 12 pt") << 12.0 << 12;
        QTest::newRow("13 pt") << 13.0 << 14;
        QTest::newRow("14 pt") << 14.0 << 16;
        QTest::newRow("16 pt") << 16.0 << 18;
        QTest::newRow("18 pt") << 18.0 << 21;
        QTest::newRow("24 pt") << 24.0 << 28;
        QTest::newRow("30 pt") << 30.0 << 32;
        QTest::newRow("48 pt") << 48.0 << 36;
        QTest::newRow("none") << 0.0 << 12;
    }

    // Checks the conversion by itself, from the desktop's points to a step and from the step to
    // pixels, without building a window. Texts of 9 to 12 points all stay at 12 pixels, and so
    // does a size of zero.
    void desktopTextChoosesTheStep() {
        QFETCH(double, points);
        QFETCH(int, pixels);
        QCOMPARE(kalvoro::textzoom::pixelSize(kalvoro::textzoom::stepForDesktopPoints(points)),
                 pixels);
    }

    void largeDesktopTextOpensALargerWindow_data() {
        QTest::addColumn<bool>("inPixels"); // as some platforms give their font
        QTest::addColumn<QVariant>("remembered");
        QTest::addColumn<int>("pixels");
        QTest::newRow("nothing remembered") << false << QVariant() << 21;
        QTest::newRow("nothing remembered, a font in pixels") << true << QVariant() << 21;
        // A remembered size wins over the desktop's, even when it is the normal one.
        QTest::newRow("the normal size remembered") << false << QVariant(12) << 12;
    }

    void largeDesktopTextOpensALargerWindow() {
        QFETCH(bool, inPixels);
        QFETCH(QVariant, remembered);
        QFETCH(int, pixels);
        // An invalid QVariant writes no entry at all, which is not the same as a remembered 12:
        // without an entry the desktop's text decides.
        if (remembered.isValid()) {
            QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Kalvoro"),
                      QStringLiteral("Kalvoro"))
                .setValue(QStringLiteral("window/textSize"), remembered);
        }
        // An 18-point desktop text.
        QFont large = QApplication::font();
        if (inPixels) {
            const qreal dpi = QGuiApplication::primaryScreen()->logicalDotsPerInchY();
            // A point is 1/72 of an inch, so at 96 dots per inch 18 points are 24 pixels. Such a
            // font reports no point size, yet must lead to the same 21 pixels as the font in
            // points.
            large.setPixelSize(qRound(18 * dpi / 72));
        } else {
            large.setPointSizeF(18);
        }
        // Set before the window is built, so that the window finds it as the desktop's font;
        // cleanup() puts the old one back.
        QApplication::setFont(large);
        ErrorBoxCatcher errors;
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        QCOMPARE(listPixels(window), pixels);
        QCOMPARE(searchBox(window)->font().pixelSize(), pixels);
        // Compares two truths: the window is wider than 262 exactly when the text is larger than
        // normal. With 12 remembered the large desktop font must leave the window at its normal
        // size.
        QCOMPARE(window.size().width() > 262, pixels > 12);
        QCOMPARE(window.size().height() > 253, pixels > 12);
        QVERIFY(window.size().width() >= window.minimumWidth());
        QVERIFY(window.size().height() >= window.minimumHeight());
        QVERIFY(errors.texts.isEmpty());
    }

private:
    // The application's font from before the first window, filled by initTestCase() and set again
    // by cleanup() after every row.
    QFont desktopFont_;
};

KALVORO_WINDOW_TEST_MAIN(MainWindowTextSizeTest)
#include "mainwindow_textsize_test.moc"
