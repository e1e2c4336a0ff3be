// The main window as a screen reader meets it: what is announced after a search or a movement
// key, which part reports the focus, how the rows read, and the command keys.

#include "windowtest.h"

#include "accessibilityspy.h"
#include "mainwindow/announcer.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QTimer>
#include <QToolButton>

// Sends keys to a real main window and compares what Qt's accessibility layer reports with the
// expected texts. Most tests use ShownWindow on a small list of places, send input through press()
// and read the events that AccessibilitySpy recorded. Announcements are ObjectShow events of a
// Notification object; focus reports are Focus events of the list with a child index. Where only
// the keys matter, the spy is created after the window is ready, and where start-up messages count
// it comes before the window. Expected texts are Dutch, except in the rows that switch the
// application to French.
Q_DECLARE_METATYPE(Qt::Key)

using namespace Qt::StringLiterals;

namespace {

// In name order, as the data file has it; Windows-1252, as the file is.
const QList<QByteArray> places = {
    "2970    's Gravenwezel", "9420    Aaigem",     "3800    Aalst",    "9300    Aalst",
    "9000    Gent",           "9030    Mariakerke", "4000    Li\xE8ge",
};

// One key pressed in the search box, or a text typed into it and Enter.
struct Press {
    // Not looked at when key is set, since press() tests key first.
    QString text; // typed after selecting what the box holds, then Enter
    Qt::Key key = Qt::Key_unknown;
};
using Presses = QList<Press>;

// Key_unknown is the mark by which press() knows that there is a text to type.
Press enter(const QString& text) {
    return {text, Qt::Key_unknown};
}
// key(Qt::Key_Return) differs from enter(): it presses Enter on what the box already holds,
// without typing it again.
Press key(Qt::Key k) {
    return {QString(), k};
}

void press(QLineEdit* box, const Presses& presses) {
    for (const Press& p : presses) {
        if (p.key != Qt::Key_unknown) {
            QTest::keyClick(box, p.key);
            continue;
        }
        // Selecting everything first makes the typed text replace the old one. Otherwise a second
        // enter("aal") would search for "aalaal".
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box, p.text);
        QTest::keyClick(box, Qt::Key_Return);
    }
}

// A window on the fixture, shown, active, with the keyboard in the search box.
class ShownWindow {
public:
    explicit ShownWindow(const QList<QByteArray>& rows) : folder_(rows), window(folder_.path()) {
        window.show();
        window.activateWindow();
        // Only a warning, because QVERIFY would merely leave the constructor and the test would
        // carry on.
        if (!QTest::qWaitForWindowActive(&window)) {
            qWarning("the window did not become active");
        }
        // A widget gets the keyboard focus only in an active window, so this follows the wait.
        searchBox(window)->setFocus();
    }

private:
    // Has to stay declared before window: members are built in order of declaration, so the data
    // file exists when the window is constructed, and the folder outlives the window on the way
    // out.
    ProgramFolder folder_;

public:
    MainWindow window;
};

// Qt keeps ownership of the interface, so callers must not delete it. The result is null for a
// null object, which is why tests that look up an object by name check it before use.
QAccessibleInterface* accessible(QObject* object) {
    return QAccessible::queryAccessibleInterface(object);
}

// The cell of the list at a row as assistive technology finds it.
QAccessibleInterface* cellAt(const MainWindow& window, int row) {
    // The list presents itself as a table, with the whole row in column 0.
    return accessible(placeList(window))->tableInterface()->cellAt(row, 0);
}

// Whether the list reported a focused child, and which one.
QList<int> focusedChildrenReported(const AccessibilitySpy&, const QObject* list) {
    // events() is static, so the spy argument is not read. The children come back in the order
    // reported, and last() is therefore where the reader ends up.
    QList<int> children;
    for (const AccessibilitySpy::Event& e : AccessibilitySpy::events()) {
        if (e.type == QAccessible::Focus && e.object == list) {
            children << e.child;
        }
    }
    return children;
}

} // namespace

// addColumn and QFETCH need the type registered as a metatype. The macro has to stand at global
// scope, so it follows the end of the unnamed namespace.
Q_DECLARE_METATYPE(Presses)

class MainWindowAccessibilityTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void searchBoxKeysAnnounceTheRowOrTheMiss_data();
    void searchBoxKeysAnnounceTheRowOrTheMiss();
    void theNearestNameHeardIsThePlaceTheReaderMeans_data();
    void theNearestNameHeardIsThePlaceTheReaderMeans();
    void anEmptyListIsSaid_data();
    void anEmptyListIsSaid();
    void listReportsNoFocusWhileTheSearchBoxHasIt_data();
    void listReportsNoFocusWhileTheSearchBoxHasIt();
    void tabIntoTheListReportsTheCurrentCell();
    void rowsReadAsAPersonReadsThemWithoutHeaderNames();
    void whereThePlaceLiesIsTheDescription();
    void commandKeysOpenTheDialogInItsMode_data();
    void commandKeysOpenTheDialogInItsMode();
    void toolButtonsAreNamedByTheirActions_data();
    void toolButtonsAreNamedByTheirActions();
};

// Each press in a row of this table gives exactly one announcement, in the same order, so both
// lists have the same length.
void MainWindowAccessibilityTest::searchBoxKeysAnnounceTheRowOrTheMiss_data() {
    QTest::addColumn<Presses>("presses");
    QTest::addColumn<QStringList>("announced");

    QTest::newRow("found") << Presses{enter(u"gent"_s)} << QStringList{u"9000 Gent"_s};
    // The text fits rows 2 and 3, and the second Enter moves on from the first match to the next
    // one.
    QTest::newRow("next match") << Presses{enter(u"aal"_s), enter(u"aal"_s)}
                                << QStringList{u"3800 Aalst"_s, u"9300 Aalst"_s};
    QTest::newRow("miss names the text")
        << Presses{enter(u"zzzz"_s)} << QStringList{u"Niet gevonden: zzzz"_s};
    // Two letters of Mariakerke are swapped. The plain Return leaves the text in the box and
    // accepts the suggested place.
    QTest::newRow("miss names the nearest place, Enter again goes there")
        << Presses{enter(u"mariakekre"_s), key(Qt::Key_Return)}
        << QStringList{u"Niet gevonden: mariakekre. Bedoelt u 9030 Mariakerke? Druk op ENTER."_s,
                       u"9030 Mariakerke"_s};
    // There is no row to go to, so the second Enter repeats the message: an unchanged text still
    // has to be announced.
    QTest::newRow("miss names a town abroad, Enter again says it again")
        << Presses{enter(u"aachen"_s), key(Qt::Key_Return)}
        << QStringList{u"Niet gevonden: aachen. Aken ligt in Duitsland."_s,
                       u"Niet gevonden: aachen. Aken ligt in Duitsland."_s};
    // Capitals and both blanks come back in the message just as they were typed.
    QTest::newRow("miss keeps the text as typed")
        << Presses{enter(u"Gent  Zz"_s)} << QStringList{u"Niet gevonden: Gent  Zz"_s};
    // The current row does not move on the second and third Enter, yet the reader hears it each
    // time, whether the text is retyped or left alone.
    QTest::newRow("only match again")
        << Presses{enter(u"9000"_s), enter(u"9000"_s), key(Qt::Key_Return)}
        << QStringList{u"9000 Gent"_s, u"9000 Gent"_s, u"9000 Gent"_s};
    QTest::newRow("decoded from the file")
        << Presses{enter(u"lie"_s)} << QStringList{u"4000 Li\u00E8ge"_s};
    // No search comes first, so the keys count from row 0 and reach rows 1 and 2.
    QTest::newRow("down") << Presses{key(Qt::Key_Down), key(Qt::Key_Down)}
                          << QStringList{u"9420 Aaigem"_s, u"3800 Aalst"_s};
    // The last Up has nowhere to go and stays on row 0, but that row is still announced.
    QTest::newRow("up stops at the first row")
        << Presses{key(Qt::Key_Down), key(Qt::Key_Up), key(Qt::Key_Up)}
        << QStringList{u"9420 Aaigem"_s, u"2970 's Gravenwezel"_s, u"2970 's Gravenwezel"_s};
    // All seven rows fit within one page, so the keys jump to the last row and back to the first.
    QTest::newRow("page down and page up")
        << Presses{key(Qt::Key_PageDown), key(Qt::Key_PageUp)}
        << QStringList{u"4000 Li\u00E8ge"_s, u"2970 's Gravenwezel"_s};
    // Down counts from the row that was found, 4, and reaches 5.
    QTest::newRow("after a search, down") << Presses{enter(u"gent"_s), key(Qt::Key_Down)}
                                          << QStringList{u"9000 Gent"_s, u"9030 Mariakerke"_s};
}

void MainWindowAccessibilityTest::searchBoxKeysAnnounceTheRowOrTheMiss() {
    QFETCH(Presses, presses);
    QFETCH(QStringList, announced);

    ErrorBoxCatcher errors;
    ShownWindow shown(places);
    MainWindow& window = shown.window;
    // Created once the window is up, so that nothing from its start is counted.
    AccessibilitySpy spy;
    press(searchBox(window), presses);
    // The complete list is compared, so a doubled announcement fails as surely as a lost one.
    QCOMPARE(spy.names(QAccessible::ObjectShow, QAccessible::Notification), announced);
    // The last text stays readable on the announcing object, and the keyboard where it was.
    QAccessibleInterface* announcer =
        accessible(window.findChild<kalvoro::Announcer*>(QStringLiteral("announcer")));
    QVERIFY(announcer);
    QCOMPARE(announcer->role(), QAccessible::Notification);
    QCOMPARE(announcer->text(QAccessible::Name), announced.last());
    QCOMPARE(QApplication::focusWidget(), searchBox(window));
    QVERIFY(errors.texts.isEmpty());
}

// The typed words are one letter off, such as kortijk without the second r of Kortrijk. The French
// rows expect the French place names, and a no-break space before the colon and the question mark.
void MainWindowAccessibilityTest::theNearestNameHeardIsThePlaceTheReaderMeans_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("announced"); // at the first Enter and the second
    QTest::newRow("nl kortijk") << "nl"
                                << "kortijk"
                                << QStringList{u"Niet gevonden: kortijk. Bedoelt u 8500 Kortrijk? "
                                               u"Druk op ENTER."_s,
                                               u"8500 Kortrijk"_s};
    QTest::newRow("nl brugee") << "nl"
                               << "brugee"
                               << QStringList{u"Niet gevonden: brugee. Bedoelt u 8000 Brugge? "
                                              u"Druk op ENTER."_s,
                                              u"8000 Brugge"_s};
    QTest::newRow("fr louvin") << "fr"
                               << "louvin"
                               << QStringList{u"Introuvable\u00a0: louvin. Vouliez-vous dire 3000 "
                                              u"Louvain\u00a0? Appuyez sur ENTR\u00c9E."_s,
                                              u"3000 Louvain"_s};
    // The slip is measured against the start of a longer name: molenbek lacks one e of Molenbeek,
    // and the rest of the name need not be typed.
    QTest::newRow("fr molenbek") << "fr"
                                 << "molenbek"
                                 << QStringList{
                                        u"Introuvable\u00a0: molenbek. Vouliez-vous dire 1080 "
                                        u"Molenbeek-Saint-Jean\u00a0? Appuyez sur ENTR\u00c9E."_s,
                                        u"1080 Molenbeek-Saint-Jean"_s};
}

// On the shipped list, in the window's language: the miss names the place a reader means, and
// Enter again goes there, both heard.
void MainWindowAccessibilityTest::theNearestNameHeardIsThePlaceTheReaderMeans() {
    QFETCH(QString, language);
    QFETCH(QString, typed);
    QFETCH(QStringList, announced);
    // An unchecked cast, which relies on the test's main function creating a kalvoro::Application.
    auto* application = static_cast<kalvoro::Application*>(qApp);
    // Set before the window is built, so that it starts in this language.
    application->setLanguage(language);
    ErrorBoxCatcher errors;
    MainWindow window;
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    searchBox(window)->setFocus();
    AccessibilitySpy spy;
    press(searchBox(window), Presses{enter(typed), key(Qt::Key_Return)});
    // Dutch is restored before the comparisons, because a failing QCOMPARE returns at once and
    // would leave the later tests in the other language.
    application->setLanguage(kalvoro::language::dutch);
    QCOMPARE(spy.names(QAccessible::ObjectShow, QAccessible::Notification), announced);
    QVERIFY(errors.texts.isEmpty());
}

void MainWindowAccessibilityTest::anEmptyListIsSaid_data() {
    QTest::addColumn<bool>("emptyFile"); // or no file at all, which the error box tells
    QTest::newRow("no postc.dat") << false;
    QTest::newRow("an empty postc.dat") << true;
}

// An empty data file is said when the window shows, and naming the file; a search in an empty
// list says there is nothing to search rather than that nothing was found.
void MainWindowAccessibilityTest::anEmptyListIsSaid() {
    QFETCH(bool, emptyFile);
    // An empty list of rows still writes a data file, while no argument at all leaves the folder
    // without one.
    const auto folder = emptyFile ? std::make_unique<ProgramFolder>(QList<QByteArray>{})
                                  : std::make_unique<ProgramFolder>();
    ErrorBoxCatcher errors;
    // Comes before the window here, since the message about the empty file is itself one of the
    // announcements to be counted.
    AccessibilitySpy spy;
    MainWindow window(folder->path());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QStringList announced;
    if (emptyFile) {
        // The message shows the path with the platform's own separators, so the expected text
        // needs the same conversion.
        const QString file =
            QDir::toNativeSeparators(folder->path() + QStringLiteral("/postc.dat"));
        announced << QStringLiteral("De lijst is leeg: %1 bevat geen postcodes.").arg(file);
        QTRY_COMPARE(statusText(window), announced.last());
        QVERIFY(errors.texts.isEmpty());
    } else {
        QCOMPARE(errors.texts.size(), 1);
        QCOMPARE(statusText(window), QString());
    }
    // Holds one text when the file is missing and none when it is empty. The searches that follow
    // must not add to it.
    const QStringList loadErrors = errors.texts;
    for (const char* text : {"gent", "1000", "90000"}) {
        search(window, QString::fromLatin1(text));
        announced << QStringLiteral("Niets te zoeken: de lijst is leeg.");
        QCOMPARE(statusText(window), announced.last());
    }
    // Four announcements for the empty file, one at the start and three for the searches, and only
    // the three when the file is missing.
    QCOMPARE(spy.names(QAccessible::ObjectShow, QAccessible::Notification), announced);
    QCOMPARE(errors.texts, loadErrors); // nothing new in the error box
}

void MainWindowAccessibilityTest::listReportsNoFocusWhileTheSearchBoxHasIt_data() {
    QTest::addColumn<Presses>("presses");
    QTest::newRow("enter") << Presses{enter(u"gent"_s)};
    QTest::newRow("enter on the only match") << Presses{enter(u"9000"_s), key(Qt::Key_Return)};
    QTest::newRow("down") << Presses{key(Qt::Key_Down)};
    // Up and Page Up are preceded by a move down, so that there is a row to go back to.
    QTest::newRow("up") << Presses{key(Qt::Key_Down), key(Qt::Key_Up)};
    QTest::newRow("page down") << Presses{key(Qt::Key_PageDown)};
    QTest::newRow("page up") << Presses{key(Qt::Key_PageDown), key(Qt::Key_PageUp)};
}

void MainWindowAccessibilityTest::listReportsNoFocusWhileTheSearchBoxHasIt() {
    QFETCH(Presses, presses);

    ErrorBoxCatcher errors;
    ShownWindow shown(places);
    MainWindow& window = shown.window;
    AccessibilitySpy spy;
    press(searchBox(window), presses);
    QCoreApplication::processEvents(); // anything the list would send later
    // Some announcement must have been made. Otherwise the empty focus list below could simply
    // mean that the keys did nothing.
    QVERIFY(!spy.names(QAccessible::ObjectShow, QAccessible::Notification).isEmpty());
    QCOMPARE(focusedChildrenReported(spy, placeList(window)), QList<int>{});
    QCOMPARE(QApplication::focusWidget(), searchBox(window));
}

void MainWindowAccessibilityTest::tabIntoTheListReportsTheCurrentCell() {
    ErrorBoxCatcher errors;
    ShownWindow shown(places);
    MainWindow& window = shown.window;
    // The search runs before the spy exists, so only what Tab causes is recorded.
    press(searchBox(window), {enter(u"gent"_s)});
    AccessibilitySpy spy;

    QTest::keyClick(searchBox(window), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), placeList(window));
    QAccessibleInterface* table = accessible(placeList(window));
    // Gent is row 4, but its child index is asked of the table, as a table can count header cells
    // among its children too.
    const int gentCell = table->indexOfChild(cellAt(window, 4));
    // The cell's report comes after the list's own, so that the reader ends on the row.
    QTRY_VERIFY(focusedChildrenReported(spy, placeList(window)).contains(gentCell));
    QCOMPARE(focusedChildrenReported(spy, placeList(window)).last(), gentCell);
    QCOMPARE(table->child(gentCell)->text(QAccessible::Name), QStringLiteral("9000 Gent"));

    // In the list, its own keys report the cell they move to, as before.
    spy.clear();
    QTest::keyClick(placeList(window), Qt::Key_Down);
    QCOMPARE(focusedChildrenReported(spy, placeList(window)),
             QList<int>{table->indexOfChild(cellAt(window, 5))});
    // Back in the search box nothing more comes from the list.
    QTest::keyClick(placeList(window), Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), searchBox(window));
    // Drops what was reported during the visit to the list, so that the next check sees only the
    // key pressed in the search box.
    spy.clear();
    QTest::keyClick(searchBox(window), Qt::Key_Down);
    QCoreApplication::processEvents();
    QCOMPARE(focusedChildrenReported(spy, placeList(window)), QList<int>{});
}

void MainWindowAccessibilityTest::rowsReadAsAPersonReadsThemWithoutHeaderNames() {
    ErrorBoxCatcher errors;
    ShownWindow shown(places);
    MainWindow& window = shown.window;
    QAccessibleInterface* table = accessible(placeList(window));
    QAccessibleTableInterface* cells = table->tableInterface();
    QVERIFY(cells);
    QCOMPARE(cells->rowCount(), places.size());
    const QStringList expected = {u"2970 's Gravenwezel"_s, u"9420 Aaigem"_s, u"3800 Aalst"_s,
                                  u"9300 Aalst"_s,          u"9000 Gent"_s,   u"9030 Mariakerke"_s,
                                  u"4000 Li\u00E8ge"_s};
    for (int row = 0; row < expected.size(); ++row) {
        // The four blanks between code and name are read as one: "9000    Gent" becomes "9000
        // Gent".
        QCOMPARE(cellAt(window, row)->text(QAccessible::Name), expected[row]);
        // A Qt model numbers its rows and columns by default, and a reader could speak those
        // numbers with each cell; the descriptions therefore have to be empty.
        QCOMPARE(cells->rowDescription(row), QString());
        // The screen keeps its blanks: only what is read changes.
        QCOMPARE(rowText(window, row), QString::fromLatin1(places[row]));
    }
    QCOMPARE(cells->columnDescription(0), QString());
    // No header of any kind carries a name.
    for (int i = 0; i < table->childCount(); ++i) {
        QAccessibleInterface* child = table->child(i);
        QVERIFY(child);
        if (child->role() != QAccessible::Cell) {
            QCOMPARE(child->text(QAccessible::Name), QString());
        }
    }
}

// A reader hears the row as before, then where the place lies: the row's description in the
// list, and the announcement's after a search or a movement key in the search box.
void MainWindowAccessibilityTest::whereThePlaceLiesIsTheDescription() {
    ProgramFolder folder({"9000    Gent", "9030    Mariakerke", "5030    Gembloux"});
    // Fields are separated by tabs. After the heading line, each line starts with a row exactly as
    // the data file has it, blanks included. The details have to be written before the window is
    // built on the folder.
    folder.writeDetails("kalvoro-details 1\tbpost\t2025\r\n"
                        "9000    Gent\tGent\tOVL\r\n"
                        "9030    Mariakerke\tGent\tOVL\r\n");
    ErrorBoxCatcher errors;
    MainWindow window(folder.path());
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    searchBox(window)->setFocus();
    const QString gent = QStringLiteral("Gent, Oost-Vlaanderen");
    QCOMPARE(cellAt(window, 1)->text(QAccessible::Name), QStringLiteral("9030 Mariakerke"));
    // The code OVL from the details is spoken as the full name of the province, after the
    // municipality.
    QCOMPARE(cellAt(window, 1)->text(QAccessible::Description), gent);
    QCOMPARE(cellAt(window, 2)->text(QAccessible::Description), QString()); // none known

    QAccessibleInterface* announcer =
        accessible(window.findChild<kalvoro::Announcer*>(QStringLiteral("announcer")));
    struct Step {
        Press press;
        QString name;
        QString description;
    };
    // The steps build on one another: Up moves from Mariakerke in row 1 to Gent in row 0. Gembloux
    // and the miss come after places with a description, which shows that the old one is not kept.
    const QList<Step> steps = {
        {enter(u"maria"_s), u"9030 Mariakerke"_s, gent},
        {key(Qt::Key_Up), u"9000 Gent"_s, gent},
        {enter(u"gemb"_s), u"5030 Gembloux"_s, QString()},
        {enter(u"zzzz"_s), u"Niet gevonden: zzzz"_s, QString()},
    };
    for (const Step& step : steps) {
        // A new spy for each step, so that only that step's announcement is compared.
        AccessibilitySpy spy;
        press(searchBox(window), {step.press});
        QCOMPARE(spy.names(QAccessible::ObjectShow, QAccessible::Notification),
                 QStringList{step.name});
        QCOMPARE(announcer->text(QAccessible::Name), step.name);
        QCOMPARE(announcer->text(QAccessible::Description), step.description);
    }
    QVERIFY(errors.texts.isEmpty());
}

void MainWindowAccessibilityTest::commandKeysOpenTheDialogInItsMode_data() {
    QTest::addColumn<QKeySequence>("keys");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("helpRead"); // the help text is the dialog's description

    // Both keys are tried from the search box and from the list, since a command has to work
    // wherever the focus is.
    QTest::newRow("F1 in the search box") << QKeySequence(Qt::Key_F1) << "searchBox"
                                          << "Help" << true;
    QTest::newRow("F1 in the list") << QKeySequence(Qt::Key_F1) << "placeList"
                                    << "Help" << true;
    QTest::newRow("Ctrl+I in the search box") << QKeySequence(Qt::CTRL | Qt::Key_I) << "searchBox"
                                              << "Info" << false;
    QTest::newRow("Ctrl+I in the list") << QKeySequence(Qt::CTRL | Qt::Key_I) << "placeList"
                                        << "Info" << false;
}

void MainWindowAccessibilityTest::commandKeysOpenTheDialogInItsMode() {
    QFETCH(QKeySequence, keys);
    QFETCH(QString, from);
    QFETCH(QString, caption);
    QFETCH(bool, helpRead);

    ErrorBoxCatcher errors;
    ShownWindow shown(places);
    MainWindow& window = shown.window;
    QWidget* start = part<QWidget>(window, qPrintable(from));
    start->setFocus();
    QString openedCaption;
    QString description;
    // Queued before the key press, because a modal dialog runs its own event loop and
    // keySequence() may not return until it is closed. The timer fires inside that loop, reads the
    // dialog while it is open and accepts it.
    QTimer::singleShot(0, &window, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        // If no dialog has opened, openedCaption stays empty and the comparison of captions fails.
        if (!dialog) {
            return;
        }
        openedCaption = dialog->windowTitle();
        description = accessible(dialog)->text(QAccessible::Description);
        dialog->accept();
    });
    QTest::keySequence(start, keys);
    QCOMPARE(openedCaption, caption);
    QCOMPARE(!description.isEmpty(), helpRead);
    QTRY_VERIFY(!QApplication::activeModalWidget());
    QVERIFY(errors.texts.isEmpty());
}

void MainWindowAccessibilityTest::toolButtonsAreNamedByTheirActions_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QKeySequence>("keys");
    QTest::addColumn<QString>("name");
    QTest::newRow("help") << "helpButton" << QKeySequence(Qt::Key_F1) << "Help";
    QTest::newRow("info") << "infoButton" << QKeySequence(Qt::CTRL | Qt::Key_I) << "Info";
    QTest::newRow("exit") << "exitButton" << QKeySequence(Qt::CTRL | Qt::Key_Q) << "Exit";
}

void MainWindowAccessibilityTest::toolButtonsAreNamedByTheirActions() {
    QFETCH(QString, button);
    QFETCH(QKeySequence, keys);
    QFETCH(QString, name);

    ErrorBoxCatcher errors;
    ShownWindow shown(places);
    auto* toolButton = part<QToolButton>(shown.window, qPrintable(button));
    // The shortcut is that of the button's default action, so the key and the button trigger one
    // and the same command.
    QCOMPARE(toolButton->defaultAction()->shortcut(), keys);
    QAccessibleInterface* iface = accessible(toolButton);
    QVERIFY(iface);
    QCOMPARE(iface->role(), QAccessible::Button);
    QCOMPARE(iface->text(QAccessible::Name), name);
    QAccessibleActionInterface* actions = iface->actionInterface();
    QVERIFY(actions);
    // The press action lets assistive technology operate a button that Tab does not reach.
    QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
}

KALVORO_WINDOW_TEST_MAIN(MainWindowAccessibilityTest)
#include "mainwindow_accessibility_test.moc"
