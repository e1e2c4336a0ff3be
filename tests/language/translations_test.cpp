// The program in Dutch, French and German: the language a desktop gets, Dutch exactly as it
// has always read, French and German translated (Qt's own texts too) from finished catalogues,
// and no text of the dialog cut or spilling out of its control, though its sizes were made for
// Dutch.

#include "about/aboutdialog.h"
#include "about/helptext.h"
#include "app/version.h"
#include "language/translations.h"
#include "mainwindow/announcer.h"
#include "windowtest.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTextDocument>
#include <QToolButton>
#include <QXmlStreamReader>

#include <memory>

using kalvoro::AboutDialog;
namespace language = kalvoro::language;

using namespace Qt::StringLiterals;

namespace {

// The cast is unchecked, so it holds only where the process's application object is a
// kalvoro::Application. The tests go through it to switch the language, which is state of the
// whole process and not of one window.
kalvoro::Application& application() {
    return *static_cast<kalvoro::Application*>(qApp);
}

// The texts a person meets in the main window and in the error box, by where they show.
QMap<QString, QString> mainWindowTexts(const MainWindow& window) {
    // The result is sorted by key, and the Dutch test compares it whole. A text added here
    // therefore needs an entry in that test's expected map, and in French and German either a
    // translation or a place in the list of texts that read alike.
    QMap<QString, QString> texts;
    texts[QStringLiteral("title")] = window.windowTitle();
    texts[QStringLiteral("application")] = kalvoro::errorbox::caption();
    // Three keys come from each object name, such as "helpButton tip", "helpButton status" and
    // "helpButton name". Renaming a button in the window therefore changes the keys that the tests
    // spell out.
    for (const char* name : {"helpButton", "infoButton", "exitButton"}) {
        const auto* button = part<QToolButton>(window, name);
        texts[QLatin1String(name) + QStringLiteral(" tip")] = button->toolTip();
        texts[QLatin1String(name) + QStringLiteral(" status")] = button->statusTip();
        // The name is asked of the accessibility interface, which is what a screen reader talks
        // to; Qt can derive that name from other properties when none was set on the button. The
        // query takes a non-const object, hence the const_cast.
        texts[QLatin1String(name) + QStringLiteral(" name")] =
            QAccessible::queryAccessibleInterface(const_cast<QToolButton*>(button))
                ->text(QAccessible::Name);
    }
    QLineEdit* box = searchBox(window);
    texts[QStringLiteral("search tip")] = box->toolTip();
    texts[QStringLiteral("search status")] = box->statusTip();
    texts[QStringLiteral("search name")] = box->accessibleName();
    texts[QStringLiteral("search description")] = box->accessibleDescription();
    texts[QStringLiteral("list name")] = placeList(window)->accessibleName();
    texts[QStringLiteral("sort indicator name")] =
        part<QWidget>(window, "sortIndicator")->accessibleName();
    using Kind = kalvoro::Failure::Kind;
    // The failure is made by hand, so no file has to be missing. Its path is an invented one that
    // the French and German test looks for again, unchanged, inside the translated message.
    texts[QStringLiteral("missing file")] =
        kalvoro::errorbox::message({Kind::CannotOpenFile, "/x/postc.dat"});
    texts[QStringLiteral("insert")] = kalvoro::errorbox::message({Kind::CannotListRows, {}});
    texts[QStringLiteral("clip")] = kalvoro::errorbox::message({Kind::CannotOpenClip, {}});
    return texts;
}

// Works through the dialog's states in a fixed order: Info mode with a source and an edition, Help
// mode, then the source label with its details taken away step by step. The dialog is changed on
// the way and is left in Help mode with a source but no edition.
QMap<QString, QString> dialogTexts(AboutDialog& dialog) {
    QMap<QString, QString> texts;
    dialog.setListSource(QStringLiteral("bpost"), QStringLiteral("2025"));
    dialog.prepare(AboutDialog::Mode::Info);
    texts[QStringLiteral("info caption")] = dialog.windowTitle();
    // Labels are collected by object name, whether or not this mode shows them. Two labels with
    // the same name would overwrite each other, and a new label with text turns up as an
    // unexpected key in the Dutch test.
    for (const QLabel* label : dialog.findChildren<QLabel*>()) {
        if (!label->text().isEmpty()) {
            texts[label->objectName()] = label->text();
        }
    }
    dialog.prepare(AboutDialog::Mode::Help);
    texts[QStringLiteral("help caption")] = dialog.windowTitle();
    const auto* help = dialog.findChild<QPlainTextEdit*>(QStringLiteral("helpText"));
    texts[QStringLiteral("help text")] = help->toPlainText();
    texts[QStringLiteral("help name")] = help->accessibleName();
    // The label is looked up once and read again after each setListSource, so that call has to
    // update the label at once, without another prepare. With neither detail the Dutch text is
    // "Postcodes: uitgave onbekend"; with a source alone it is "Postcodes: bpost, uitgave
    // onbekend".
    const auto* source = dialog.findChild<QLabel*>(QStringLiteral("sourceLabel"));
    dialog.setListSource(QString(), QString());
    texts[QStringLiteral("source, no details")] = source->text();
    dialog.setListSource(QStringLiteral("bpost"), QString());
    texts[QStringLiteral("source, no edition")] = source->text();
    return texts;
}

// Whether a control shows all of its text: a label's text, wrapped where the label wraps, in
// the label's room and the label in its parent's; a button's picture and text beside each
// other inside the button's frame.
QString cutText(const QWidget* control) {
    // Both rectangles are in the parent's coordinates, so they compare directly. The control must
    // have a parent; the ones passed in are found as children of a window, so they do.
    const QRect room = control->parentWidget()->contentsRect();
    if (!room.contains(control->geometry())) {
        return QStringLiteral("%1 lies outside its parent").arg(control->objectName());
    }
    const QFontMetrics metrics(control->font());
    if (const auto* label = qobject_cast<const QLabel*>(control)) {
        const QRect inside = label->contentsRect();
        const int flags = label->wordWrap() ? Qt::TextWordWrap : 0;
        // The width is the label's own and the height is as good as unlimited, so the text wraps
        // as it would in the label and the result tells the height it needs. With 200x30 inside, a
        // text that wraps to three lines of 15 pixels needs 45 and is reported. The width is
        // checked as well, because a single long word cannot wrap and sticks out sideways.
        const QRect needed = metrics.boundingRect(QRect(0, 0, inside.width(), QWIDGETSIZE_MAX),
                                                  flags, label->text());
        if (needed.width() > inside.width() || needed.height() > inside.height()) {
            return QStringLiteral("%1 needs %2x%3, has %4x%5")
                .arg(label->objectName())
                .arg(needed.width())
                .arg(needed.height())
                .arg(inside.width())
                .arg(inside.height());
        }
    } else if (const auto* button = qobject_cast<const QPushButton*>(control)) {
        // The margin counts once on each side. A text 60 pixels wide with a 16 pixel icon and a
        // margin of 6 needs 60 + (16 + 4) + 12 = 92, so a button 80 wide is reported; without an
        // icon it needs 72 and fits. The 4 is the gap between picture and text.
        const int frame = 2 * control->style()->pixelMetric(QStyle::PM_ButtonMargin);
        const int needed = metrics.horizontalAdvance(button->text()) +
                           (button->icon().isNull() ? 0 : button->iconSize().width() + 4) + frame;
        if (needed > button->width()) {
            return QStringLiteral("%1 needs %2, has %3")
                .arg(button->objectName())
                .arg(needed)
                .arg(button->width());
        }
    }
    // An empty string means that nothing is cut. A control that is neither a label nor a push
    // button also ends here, having been checked only for its place in the parent.
    return {};
}

// One message of a catalogue. The type stays empty for a finished translation, which is what
// cataloguesAreFinished tests for.
struct CatalogueEntry {
    QString source;
    QString translation;
    QString type; // "unfinished", "vanished" or "obsolete" for one that is not done
};

// The messages of a catalogue as Qt Linguist keeps them, in translations/.
QList<CatalogueEntry> readCatalogue(const QString& language) {
    // The folder is a macro fixed when the test is built, so the catalogues are read from there
    // and not from what the program has loaded. A file that cannot be opened gives an empty list,
    // which the caller treats as a failure.
    QFile file(QStringLiteral(KALVORO_TRANSLATIONS_DIR "/kalvoro_%1.ts").arg(language));
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    QList<CatalogueEntry> entries;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        // readElementText leaves the reader on the end tag of the element it has read, so the next
        // readNext goes on from there and no element is read twice.
        if (xml.readNext() != QXmlStreamReader::StartElement) {
            continue;
        }
        // An entry is made at its source and completed by the translation that follows it, so the
        // two are paired by their order in the file. A translation before the first source has no
        // entry to go to and is passed over.
        if (xml.name() == QLatin1String("source")) {
            entries.append({xml.readElementText(), {}, {}});
        } else if (xml.name() == QLatin1String("translation") && !entries.isEmpty()) {
            // The attribute has to be read before the text: readElementText moves the reader past
            // the start tag, and the attributes are gone with it.
            entries.last().type = xml.attributes().value(QLatin1String("type")).toString();
            // Child elements are included because plural messages keep their forms in elements of
            // their own. By default a child element would be an error, which would end the reading
            // and empty the whole result.
            entries.last().translation =
                xml.readElementText(QXmlStreamReader::IncludeChildElements);
        }
    }
    // atEnd is also true after an error, so the loop ends the same way for a whole file and a
    // broken one. Dropping the entries here keeps a file that breaks off halfway from passing as a
    // short, finished catalogue.
    if (xml.hasError()) {
        return {};
    }
    return entries;
}

// What a translation must carry over unchanged: the arguments (%1, %L1, %n), the bar between
// a tool tip and its status text, and a final line end.
QStringList fixedParts(const QString& text) {
    // Matches a percent sign followed by one or two digits, with or without an L, or by n: %1,
    // %12, %L1 and %n.
    static const QRegularExpression argument(QStringLiteral("%(L?[0-9]{1,2}|n)"));
    QStringList parts;
    for (const QRegularExpressionMatch& match : argument.globalMatch(text)) {
        parts.append(match.captured());
    }
    // Sorting lets a translation put its arguments in another order: "%2 (%1)" and "%1: %2" both
    // give %1, %2. Repeats are kept, so an argument dropped once still shows. The bars and the
    // line end are added after the sort, so they stand last in both lists.
    parts.sort();
    if (text.contains(u'|')) {
        // All bars go into one string, so their number is compared too: two bars give "||", which
        // differs from "|".
        parts.append(QString(text.count(u'|'), u'|'));
    }
    if (text.endsWith(u'\n')) {
        parts.append(QStringLiteral("line end"));
    }
    return parts;
}

// Gives one line of explanation for each label or push button that does not show its whole text;
// an empty list means that everything measured fits.
QStringList cutTexts(const QWidget& window) {
    QStringList cut;
    for (const QWidget* control : window.findChildren<QWidget*>()) {
        // isVisibleTo asks whether the control would be seen if the window were shown, so this
        // also works on a dialog that is still hidden. It leaves out the controls that belong to
        // the dialog's other mode.
        if (!control->isVisibleTo(&window)) {
            continue;
        }
        if (qobject_cast<const QLabel*>(control) || qobject_cast<const QPushButton*>(control)) {
            if (const QString why = cutText(control); !why.isEmpty()) {
                cut.append(why);
            }
        }
    }
    return cut;
}

} // namespace

// Qt Test runs a slot once for each row that its partner ending in _data adds. The rows share one
// application object and with it one language, so each test sets the language it needs before it
// makes its windows.
class TranslationsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this after each run of a test slot, also when a check failed and the slot
    // returned early, so a row in French or German does not leave its language to the next one.
    void cleanup() { application().setLanguage(language::dutch); }

    // The desktop's languages come in order of preference, and the first that leads to one of the
    // three decides. The region does not matter, so de-CH gives de. English is passed over for
    // what follows it, and a list without a match, or an empty one, falls back to Dutch.
    void choosesTheFirstOfOurLanguages_data() {
        QTest::addColumn<QStringList>("desktop");
        QTest::addColumn<QString>("expected");
        QTest::newRow("Belgian French")
            << QStringList{u"fr-BE"_s, u"fr-Latn-BE"_s, u"fr"_s} << "fr";
        QTest::newRow("German after English")
            << QStringList{u"en-GB"_s, u"de-DE"_s, u"fr"_s} << "de";
        QTest::newRow("Dutch before French") << QStringList{u"nl-BE"_s, u"fr-BE"_s} << "nl";
        QTest::newRow("French before Dutch") << QStringList{u"fr"_s, u"nl"_s} << "fr";
        QTest::newRow("Swiss German") << QStringList{u"de-CH"_s} << "de";
        // Walloon counts as a wish for French, but at its own place in the list: in the next row
        // nl-BE stands before it and Dutch wins.
        QTest::newRow("Walloon") << QStringList{u"wa-BE"_s, u"wa"_s} << "fr";
        QTest::newRow("Walloon after Dutch") << QStringList{u"nl-BE"_s, u"wa-BE"_s} << "nl";
        QTest::newRow("none of ours") << QStringList{u"en-US"_s, u"es"_s} << "nl";
        QTest::newRow("the C locale") << QStringList{u"C"_s} << "nl";
        QTest::newRow("nothing") << QStringList{} << "nl";
    }
    void choosesTheFirstOfOurLanguages() {
        QFETCH(QStringList, desktop);
        QFETCH(QString, expected);
        QCOMPARE(language::choose(desktop), expected);
    }

    // Dutch is the texts as they have always read, the English error messages included.
    void dutchKeepsItsTexts() {
        application().setLanguage(language::dutch);
        // A private folder with a single row keeps this test independent of the shipped data; only
        // the texts around the list matter here.
        ProgramFolder folder({"1000    Brussel"});
        MainWindow window(folder.path());
        const QMap<QString, QString> texts = mainWindowTexts(window);
        // The maps are compared whole, so a missing or an extra key fails as surely as a changed
        // text.
        const QMap<QString, QString> expected{
            {u"title"_s, u"Belgische postcodes"_s},
            {u"application"_s, u"Postcodes"_s},
            {u"helpButton tip"_s, u"Help"_s},
            {u"helpButton status"_s, u"Gebruik van de zoekfunctie"_s},
            {u"helpButton name"_s, u"Help"_s},
            {u"infoButton tip"_s, u"Info"_s},
            {u"infoButton status"_s, u"Informatie over dit programma"_s},
            {u"infoButton name"_s, u"Info"_s},
            {u"exitButton tip"_s, u"Exit"_s},
            {u"exitButton status"_s, u"Verlaat dit programma"_s},
            {u"exitButton name"_s, u"Exit"_s},
            {u"search tip"_s, u"Zoek postcode of gemeente"_s},
            {u"search status"_s, u"Typ (gedeelte van) het gezochte en druk ENTER"_s},
            {u"search name"_s, u"Zoek postcode of gemeente"_s},
            {u"search description"_s, u"Typ (gedeelte van) het gezochte en druk ENTER"_s},
            {u"list name"_s, u"Postcodes"_s},
            {u"sort indicator name"_s, u"Sorteren"_s},
            {u"missing file"_s, u"Cannot open file /x/postc.dat"_s},
            {u"insert"_s, u"Unable to insert a line"_s},
            {u"clip"_s, u"Cannot open AVI"_s},
        };
        QCOMPARE(texts, expected);

        AboutDialog dialog;
        // The version, the address and the help text come from the program's own constants, so a
        // new version does not break the test. The help text is thereby compared only with its own
        // source, which is why its opening words are checked in full further down.
        const QMap<QString, QString> dialogExpected{
            {u"info caption"_s, u"Info"_s},
            {u"help caption"_s, u"Help"_s},
            {u"productLabel"_s, u"Kalvoro"_s},
            {u"versionLabel"_s, QStringLiteral("Versie " KALVORO_VERSION)},
            {u"descriptionLabel"_s, u"Snel Belgische postcodes en gemeenten opzoeken"_s},
            {u"sourceLabel"_s, u"Postcodes: bpost, 2025"_s},
            {u"originLabel"_s,
             QStringLiteral("Dit programma is gratis en werd gemaakt tijdens een reeks "
                            "programmeercursussen. Meer informatie vindt u op de website van "
                            "Kalvoro:")},
            {u"linkLabel"_s, QString::fromUtf16(kalvoro::makerUrl)},
            {u"copyrightLabel"_s, u"© 2026 Kalvoro. Alle rechten voorbehouden."_s},
            {u"help text"_s, kalvoro::helpText()},
            {u"help name"_s, u"Uitleg bij het zoeken"_s},
            {u"source, no details"_s, u"Postcodes: uitgave onbekend"_s},
            {u"source, no edition"_s, u"Postcodes: bpost, uitgave onbekend"_s},
        };
        QCOMPARE(dialogTexts(dialog), dialogExpected);
        QVERIFY(kalvoro::helpText().startsWith(
            u" Typ (een gedeelte van) de naam van de gemeente of van de postcode \n"_s));
    }

    // French and German: every text that is a word of Dutch is translated, the place names
    // and the address are not.
    void frenchAndGermanTranslateEveryText_data() {
        // The columns after the language are complete texts, compared for equality. The French
        // ones hold no-break spaces before the colon and the question mark, so an ordinary space
        // there fails.
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("miss");
        QTest::addColumn<QString>("nearest");
        QTest::addColumn<QString>("sorting"); // what a screen reader calls the indicator
        QTest::newRow("fr")
            << "fr"
            << "Codes postaux belges"
            << "Introuvable\u00a0: zzzz"
            << "Introuvable\u00a0: gembluox. Vouliez-vous dire 5030 Gembloux\u00a0? "
               "Appuyez sur ENTR\u00c9E."
            << "Tri en cours";
        QTest::newRow("de") << "de"
                            << "Belgische Postleitzahlen"
                            << "Nicht gefunden: zzzz"
                            << "Nicht gefunden: gembluox. Meinten Sie 5030 Gembloux? Dr\u00fccken "
                               "Sie ENTER."
                            << "Wird sortiert";
    }
    void frenchAndGermanTranslateEveryText() {
        QFETCH(QString, language);
        QFETCH(QString, title);
        QFETCH(QString, miss);
        QFETCH(QString, nearest);
        QFETCH(QString, sorting);

        application().setLanguage(language::dutch);
        ProgramFolder folder({"1000    Brussel", "4700    Eupen", "5030    Gembloux"});
        QMap<QString, QString> dutch;
        {
            // The inner block ends the Dutch window and dialog before the language changes. What
            // remains are copies of their texts, so nothing still alive can be translated again
            // and blur the comparison.
            MainWindow window(folder.path());
            dutch = mainWindowTexts(window);
            AboutDialog dialog;
            dutch.insert(dialogTexts(dialog));
        }

        application().setLanguage(language);
        MainWindow window(folder.path());
        QMap<QString, QString> texts = mainWindowTexts(window);
        AboutDialog dialog;
        texts.insert(dialogTexts(dialog));
        // This has to come before the loop: reading a key that is missing from the Dutch map would
        // quietly add an empty text, and the check for a difference would then pass without
        // comparing anything. The keys come out sorted, so equal sets give equal lists.
        QCOMPARE(texts.keys(), dutch.keys());
        // These are left out for both languages, so a text belongs here only if neither language
        // needs to be checked for a difference. A key listed here is not checked for being empty
        // either.
        const QStringList alike{u"productLabel"_s, u"linkLabel"_s, u"infoButton tip"_s,
                                u"infoButton name"_s, u"info caption"_s};
        for (const QString& key : texts.keys()) {
            if (alike.contains(key)) {
                continue;
            }
            // A message without a translation falls back to its source text and so equals the
            // Dutch one, which is how a forgotten message is caught. The error messages, English
            // in the Dutch program, have to differ as well.
            QVERIFY2(texts[key] != dutch[key], qPrintable(key + u": " + texts[key]));
            QVERIFY2(!texts[key].isEmpty(), qPrintable(key));
        }
        QCOMPARE(texts[u"title"_s], title);
        QCOMPARE(texts[u"sort indicator name"_s], sorting);
        // The variable parts stay as the failure gave them.
        QVERIFY(texts[u"missing file"_s].contains(u"/x/postc.dat"));
        QVERIFY(texts[u"versionLabel"_s].endsWith(QLatin1String(KALVORO_VERSION)));

        // What a screen reader hears of a search that finds nothing; the search itself is the
        // same in every language.
        QLineEdit* box = searchBox(window);
        // The window is shown and exposed before keys are sent, so the search runs from a real
        // Return in the box. The announcer is read straight after the key, without waiting: the
        // search has to be finished when the key event returns.
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        box->setText(u"zzzz"_s);
        QTest::keyClick(box, Qt::Key_Return);
        QCOMPARE(part<kalvoro::Announcer>(window, "announcer")->text(), miss);
        // Two letters of Gembloux are swapped, which is near enough for a suggestion, whereas zzzz
        // before it resembles none of the three rows and gives the bare miss.
        box->setText(u"gembluox"_s);
        QTest::keyClick(box, Qt::Key_Return);
        QCOMPARE(part<kalvoro::Announcer>(window, "announcer")->text(), nearest);
        QCOMPARE(statusText(window), nearest);
        // A part of a name is enough to find the row, and the row itself reads the same in each
        // language.
        box->setText(u"gemb"_s);
        QTest::keyClick(box, Qt::Key_Return);
        QCOMPARE(rowText(window, placeList(window)->currentIndex().row()), u"5030    Gembloux"_s);
    }

    // Where a found place lies, in the window's language: the province's name translated; a
    // details file of the first version names the municipality alike in every language.
    void placesLieInTheWindowsLanguage_data() {
        QTest::addColumn<QString>("language");
        // The notes stand in the order of the searches further down. The last one also tells that
        // the list is now in postcode order, because the search for 9999 is one of digits.
        QTest::addColumn<QStringList>("notes"); // Dalhem, Oudergem, an organisation, a miss
        QTest::newRow("nl") << "nl"
                            << QStringList{u"Dalhem, Luik"_s,
                                           u"Oudergem, Brussels Hoofdstedelijk Gewest"_s,
                                           u"Bijzondere postcode"_s,
                                           u"Niet gevonden: 9999 (nu op postcode)"_s};
        QTest::newRow("fr") << "fr"
                            << QStringList{u"Dalhem, Liège"_s,
                                           u"Oudergem, Région de Bruxelles-Capitale"_s,
                                           u"Code postal spécial"_s,
                                           u"Introuvable\u00a0: 9999 (tri par code postal)"_s};
        QTest::newRow("de") << "de"
                            << QStringList{u"Dalhem, Lüttich"_s,
                                           u"Oudergem, Region Brüssel-Hauptstadt"_s,
                                           u"Sonderpostleitzahl"_s,
                                           u"Nicht gefunden: 9999 (jetzt nach PLZ sortiert)"_s};
    }
    void placesLieInTheWindowsLanguage() {
        QFETCH(QString, language);
        QFETCH(QStringList, notes);
        ProgramFolder folder({"4607    Dalhem", "1160    Auderghem", "0612    Sinterklaas"});
        // The first line names the format, the source and the edition. Each line after it repeats
        // a row of the data file exactly, then gives the municipality and a province code, parted
        // by tabs. Searching auderghem thus finds the row "1160    Auderghem" and in French shows
        // "Oudergem, Région de Bruxelles-Capitale". The ORG row shows the words for a special
        // postcode and no municipality.
        folder.writeDetails("kalvoro-details 1\tbpost\t2025\r\n"
                            "4607    Dalhem\tDalhem\tLIE\r\n"
                            "1160    Auderghem\tOudergem\tBRU\r\n"
                            "0612    Sinterklaas\tSinterklaas\tORG\r\n");
        application().setLanguage(language);
        MainWindow window(folder.path());
        QStringList shown;
        for (const char* text : {"dalhem", "auderghem", "sinterklaas", "9999"}) {
            search(window, QLatin1String(text));
            shown << statusText(window);
        }
        // The notes are gathered first and compared as one list, so the searches all run even when
        // an early one gives the wrong text.
        QCOMPARE(shown, notes);
    }

    // What the status bar says of a search on the shipped data, in each language: the
    // municipality as a speaker of the window's language names it, and in postcode order the
    // main place first under its code, in that language's name where it has a row.
    void statusBarNamesTheMunicipalityInTheWindowsLanguage_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("status");
        // The row's name is made of the language and the typed text, such as "nl ixelles", so that
        // pair has to be unique in this table. The texts are read as UTF-8 because many of them
        // hold accents.
        const auto add = [](const char* language, const char* text, const char* row,
                            const char* status) {
            QTest::addRow("%s %s", language, text)
                << QString::fromLatin1(language) << QString::fromUtf8(text)
                << QString::fromUtf8(row) << QString::fromUtf8(status);
        };
        // The same search in three languages stops at the same row; only the note changes. The
        // list keeps the spelling that was typed, while the note gives the municipality's name in
        // the window's language: Elsene in Dutch, Ixelles in French and in German.
        add("nl", "ixelles", "1050    Ixelles", "Elsene, Brussels Hoofdstedelijk Gewest");
        add("fr", "ixelles", "1050    Ixelles", "Ixelles, Région de Bruxelles-Capitale");
        add("de", "ixelles", "1050    Ixelles", "Ixelles, Region Brüssel-Hauptstadt");
        add("nl", "uccle", "1180    Uccle", "Ukkel, Brussels Hoofdstedelijk Gewest");
        add("fr", "ukkel", "1180    Ukkel", "Uccle, Région de Bruxelles-Capitale");
        add("fr", "jette", "1090    Jette", "Jette, Région de Bruxelles-Capitale");
        add("nl", "mouscron", "7700    Mouscron", "Moeskroen, Henegouwen");
        add("fr", "mouscron", "7700    Mouscron", "Mouscron, Hainaut");
        add("fr", "moeskroen", "7700    Moeskroen", "Mouscron, Hainaut");
        add("de", "mouscron", "7700    Mouscron", "Mouscron, Hennegau");
        // The note names the municipality, which can be more than a translation of the row: Komen
        // lies in Comines-Warneton, and Kallo further down in Beveren-Kruibeke-Zwijndrecht.
        add("fr", "komen", "7780    Komen", "Comines-Warneton, Hainaut");
        add("fr", "edingen", "7850    Edingen", "Enghien, Hainaut");
        add("fr", "vloesberg", "7880    Vloesberg", "Flobecq, Hainaut");
        add("nl", "waimes", "4950    Waimes", "Weismes, Luik");
        add("fr", "waimes", "4950    Waimes", "Waimes, Liège");
        add("de", "waimes", "4950    Waimes", "Weismes, Lüttich");
        add("nl", "brussel", "1000    Brussel", "Brussel, Brussels Hoofdstedelijk Gewest");
        add("fr", "brussel", "1000    Brussel", "Bruxelles, Région de Bruxelles-Capitale");
        add("de", "brussel", "1000    Brussel", "Brüssel, Region Brüssel-Hauptstadt");
        add("fr", "gent", "9000    Gent", "Gand, Flandre-Orientale");
        add("de", "leuven", "3000    Leuven", "Löwen, Flämisch-Brabant");
        add("nl", "kallo", "9120    Kallo", "Beveren-Kruibeke-Zwijndrecht, Oost-Vlaanderen");
        add("fr", "kallo", "9120    Kallo", "Beveren-Kruibeke-Zwijndrecht, Flandre-Orientale");
        // East Belgians' own spellings, which add no rows.
        add("de", "bütgenbach", "4750    Butgenbach", "Bütgenbach, Lüttich");
        // A space typed for the hyphen still finds the row. The German note writes the name with a
        // space, the Dutch one below with the hyphen of the row.
        add("de", "sankt vith", "4780    Sankt-Vith", "Sankt Vith, Lüttich");
        add("nl", "sankt vith", "4780    Sankt-Vith", "Sankt-Vith, Luik");
        // The organisations' codes by their names in the window's language.
        add("fr", "parlement europeen", "1047    Parlement européen", "Code postal spécial");
        // Typed without its accent and still found, like the French search below. The note is the
        // text for a special postcode, with no place or province.
        add("de", "europaisches parlament", "1047    Europäisches Parlament", "Sonderpostleitzahl");
        add("fr", "commission europeenne", "1049    Commission européenne", "Code postal spécial");
        // A Belgian place that bears the name of a town abroad is found as always.
        add("nl", "lille", "2275    Lille", "Lille, Antwerpen");
        add("fr", "lille", "2275    Lille", "Lille, Anvers");
        add("de", "lille", "2275    Lille", "Lille, Antwerpen");
        // Postcode order: the main place first under its code.
        add("nl", "9000", "9000    Gent", "Gent, Oost-Vlaanderen");
        add("fr", "9000", "9000    Gand", "Gand, Flandre-Orientale");
        add("de", "9000", "9000    Gent", "Gent, Ostflandern");
        add("nl", "4020", "4020    Liège", "Liège, Luik");
        add("fr", "4020", "4020    Liège", "Liège, Liège");
        add("de", "4020", "4020    Lüttich", "Lüttich, Lüttich");
        add("nl", "1000", "1000    Brussel", "Brussel, Brussels Hoofdstedelijk Gewest");
        add("fr", "1000", "1000    Bruxelles", "Bruxelles, Région de Bruxelles-Capitale");
        // Row and note may differ here too: the list stops at Brussel, while the note says
        // Brüssel. For 9000 in French both say Gand.
        add("de", "1000", "1000    Brussel", "Brüssel, Region Brüssel-Hauptstadt");
        add("fr", "7700", "7700    Mouscron", "Mouscron, Hainaut");
        add("nl", "7700", "7700    Moeskroen", "Moeskroen, Henegouwen");
    }
    void statusBarNamesTheMunicipalityInTheWindowsLanguage() {
        QFETCH(QString, language);
        QFETCH(QString, text);
        QFETCH(QString, row);
        QFETCH(QString, status);
        application().setLanguage(language);
        // Made without a folder, unlike the windows of the tests above, so it opens the shipped
        // data. The expected rows and notes therefore depend on that data and have to follow it
        // when it changes.
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        search(window, text);
        QCOMPARE(rowText(window, placeList(window)->currentIndex().row()), row);
        QCOMPARE(statusText(window), status);
        // What a screen reader hears of the row: where it lies, alike.
        QCOMPARE(placeList(window)->currentIndex().data(Qt::AccessibleDescriptionRole).toString(),
                 status);
    }

    // A text that finds nothing and names a town abroad says where it lies, in the window's
    // language and as a screen reader hears it, instead of a far-fetched Belgian name.
    void townsAbroadAreSaidToLieAbroad_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("note");
        const auto add = [](const char* language, const char* text, const char* note) {
            QTest::addRow("%s %s", language, text)
                << QString::fromLatin1(language) << QString::fromUtf8(text)
                << QString::fromUtf8(note);
        };
        // The note repeats the text as it was typed and then names the town as the window's
        // language does, so aachen is answered with Aken in Dutch and Aix-la-Chapelle in French.
        // The capital in the fourth row has to come back unchanged.
        add("nl", "aachen", "Niet gevonden: aachen. Aken ligt in Duitsland.");
        add("fr", "aachen", "Introuvable\u00a0: aachen. Aix-la-Chapelle se trouve en Allemagne.");
        add("de", "aachen", "Nicht gefunden: aachen. Aachen liegt in Deutschland.");
        add("de", "Aachen", "Nicht gefunden: Aachen. Aachen liegt in Deutschland.");
        add("de", "köln", "Nicht gefunden: köln. Köln liegt in Deutschland.");
        // The spelling with oe is understood as Köln; the note keeps what was typed in its first
        // half and uses the umlaut in its second.
        add("de", "koeln", "Nicht gefunden: koeln. Köln liegt in Deutschland.");
        add("nl", "keulen", "Niet gevonden: keulen. Keulen ligt in Duitsland.");
        add("fr", "cologne", "Introuvable\u00a0: cologne. Cologne se trouve en Allemagne.");
        add("nl", "maastricht", "Niet gevonden: maastricht. Maastricht ligt in Nederland.");
        add("fr", "maastricht",
            "Introuvable\u00a0: maastricht. Maastricht se trouve aux Pays-Bas.");
        add("de", "maastricht",
            "Nicht gefunden: maastricht. Maastricht liegt in den Niederlanden.");
        // A slip in a foreign name is recognised as well: the last two letters are swapped, yet
        // the note names Eindhoven.
        add("nl", "eindhovne", "Niet gevonden: eindhovne. Eindhoven ligt in Nederland.");
        add("fr", "breda", "Introuvable\u00a0: breda. Breda se trouve aux Pays-Bas.");
        // The extra word makes this more than a slip of a town's name, so the bare miss is
        // expected, without a town or a country.
        add("nl", "lille frankrijk", "Niet gevonden: lille frankrijk");
        add("nl", "rijsel", "Niet gevonden: rijsel. Rijsel ligt in Frankrijk.");
        add("fr", "rijsel", "Introuvable\u00a0: rijsel. Lille se trouve en France.");
        add("nl", "roubaix", "Niet gevonden: roubaix. Roubaix ligt in Frankrijk.");
        add("nl", "robaais", "Niet gevonden: robaais. Roubaix ligt in Frankrijk.");
        add("de", "dunkerque", "Nicht gefunden: dunkerque. Dünkirchen liegt in Frankreich.");
        add("nl", "dunkerque", "Niet gevonden: dunkerque. Duinkerke ligt in Frankrijk.");
        add("nl", "luxembourg", "Niet gevonden: luxembourg. Luxemburg ligt in Luxemburg.");
        // The words before the country change with it in French: en Allemagne, aux Pays-Bas, au
        // Luxembourg. A note cannot be put together from one fixed preposition and the country's
        // name.
        add("fr", "luxemburg", "Introuvable\u00a0: luxemburg. Luxembourg se trouve au Luxembourg.");
        add("de", "esch-sur-alzette",
            "Nicht gefunden: esch-sur-alzette. Esch an der Alzette liegt in Luxemburg.");
        add("fr", "trier", "Introuvable\u00a0: trier. Trèves se trouve en Allemagne.");
    }
    void townsAbroadAreSaidToLieAbroad() {
        QFETCH(QString, language);
        QFETCH(QString, text);
        QFETCH(QString, note);
        application().setLanguage(language);
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        search(window, text);
        QCOMPARE(statusText(window), note);
        QCOMPARE(part<kalvoro::Announcer>(window, "announcer")->text(), note);
        // Enter again says it again: there is no place to go to.
        const int current = placeList(window)->currentIndex().row();
        // The same text goes in a second time in the same window. For a Belgian suggestion that
        // would jump to the place, as the next test shows, so the row has to stay where it was.
        search(window, text);
        QCOMPARE(placeList(window)->currentIndex().row(), current);
        QCOMPARE(statusText(window), note);
    }

    // A slip of a Belgian name that a town abroad bears too names the Belgian place, and Enter
    // again goes there.
    void aSlipOfABelgianNameThatATownAbroadBearsNamesTheBelgianPlace() {
        application().setLanguage(language::french);
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // One l short of Lille, which is a Belgian village under 2275 and also a French town. The
        // Belgian place has to win, so the note is a question and not a sentence about France.
        search(window, u"lile"_s);
        QCOMPARE(statusText(window),
                 u"Introuvable\u00a0: lile. Vouliez-vous dire 2275 Lille\u00a0? "
                 u"Appuyez sur ENTRÉE."_s);
        // The repeat must go to the same window, since accepting a suggestion depends on the miss
        // just before it. The list then stands on the suggested row.
        search(window, u"lile"_s);
        QCOMPARE(rowText(window, placeList(window)->currentIndex().row()), u"2275    Lille"_s);
    }

    // A search of digits walks the rows of a code in that order: the main place, its official
    // name, then the others in name order, and round to the first again.
    void digitsWalkTheMainPlaceFirst_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("rows");
        // The same six rows in both languages. In German, Lüttich moves from its place among the
        // others to the front and Liège comes second; the rest keep their order.
        QTest::newRow("nl") << "nl" << QStringList{u"4020    Liège"_s,
                                                   u"4020    Bressoux"_s,
                                                   u"4020    Jupille-sur-Meuse"_s,
                                                   u"4020    Luik"_s,
                                                   u"4020    Lüttich"_s,
                                                   u"4020    Wandre"_s};
        QTest::newRow("de") << "de"
                            << QStringList{u"4020    Lüttich"_s,  u"4020    Liège"_s,
                                           u"4020    Bressoux"_s, u"4020    Jupille-sur-Meuse"_s,
                                           u"4020    Luik"_s,     u"4020    Wandre"_s};
    }
    void digitsWalkTheMainPlaceFirst() {
        QFETCH(QString, language);
        QFETCH(QStringList, rows);
        application().setLanguage(language);
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QStringList walked;
        // One search more than there are rows, to see the walk come round: with six rows the
        // seventh search has to stand on the first again, which is why the expected list ends with
        // its first row repeated.
        for (int i = 0; i <= rows.size(); ++i) {
            search(window, QStringLiteral("4020"));
            walked << rowText(window, placeList(window)->currentIndex().row());
        }
        QCOMPARE(walked, rows + QStringList{rows.first()});
    }

    // The catalogues as they are kept: every message translated and done, with what the
    // program fills in or splits on kept; in French a no-break space before : ; ! ? and
    // inside the quotes « », as in the rest of the French texts.
    void cataloguesAreFinished_data() {
        // There is no row for Dutch, since its texts are the sources that these catalogues
        // translate.
        QTest::addColumn<QString>("language");
        QTest::newRow("fr") << "fr";
        QTest::newRow("de") << "de";
    }
    void cataloguesAreFinished() {
        QFETCH(QString, language);
        const QList<CatalogueEntry> entries = readCatalogue(language);
        // An empty list stands for a file that is missing, unreadable as XML or without messages.
        // Without this check the loop below would have nothing to test and the row would pass.
        QVERIFY2(!entries.isEmpty(), KALVORO_TRANSLATIONS_DIR);
        // The first half finds a mark with anything but a no-break space (U+00A0 or the narrow
        // U+202F) before it, the second an opening quote without one after it. "Introuvable : x"
        // with an ordinary space is caught at the colon. A mark followed by two slashes is let
        // through, so the colon in a web address does not count.
        static const QRegularExpression plainSpace(
            QStringLiteral("[^\\x{a0}\\x{202f}][:;!?»](?!//)|«[^\\x{a0}\\x{202f}]"));
        for (const CatalogueEntry& entry : entries) {
            // The start of the source text, cut to 40 characters, tells in a failure which message
            // is meant.
            const QString what = entry.source.left(40) + QStringLiteral("…: ");
            QVERIFY2(entry.type.isEmpty(), qPrintable(what + entry.type));
            QVERIFY2(!entry.translation.trimmed().isEmpty(), qPrintable(what + u"empty"));
            // A source "Niet gevonden: %1" with a translation that lost its argument fails with
            // "has [], wants [%1]".
            const QStringList kept = fixedParts(entry.translation);
            const QStringList wanted = fixedParts(entry.source);
            QVERIFY2(kept == wanted, qPrintable(what + u"has [" + kept.join(u' ') + u"], wants [" +
                                                wanted.join(u' ') + u']'));
            if (language == QLatin1String("fr")) {
                const QRegularExpressionMatch match = plainSpace.match(entry.translation);
                QVERIFY2(!match.hasMatch(), qPrintable(what + u'"' + match.captured() + u'"'));
            }
        }
    }

    // Qt's own texts, such as the search box's context menu, speak the window's language,
    // Dutch included, wherever Qt's translations are installed, and always on Windows, where
    // they are compiled in.
    void qtsOwnTextsFollow_data() {
        QTest::addColumn<QString>("language");
        QTest::newRow("nl") << "nl";
        QTest::newRow("fr") << "fr";
        QTest::newRow("de") << "de";
    }
    void qtsOwnTextsFollow() {
        QFETCH(QString, language);
        // This translator is never installed. It tells whether Qt has a catalogue for the language
        // here, and later serves as the measure of what the running program should say.
        QTranslator probe;
        if (!language::loadQtCatalogue(probe, language)) {
#ifdef Q_OS_WIN
            QFAIL("Qt's catalogue is not compiled in");
#else
            // Ends this row only; the other languages are still tried.
            QSKIP("Qt's translations are not installed here");
#endif
        }
        application().setLanguage(language);
        const QString undo = QCoreApplication::translate("QLineEdit", "&Undo");
        // Two checks are needed: the first shows that the text is not left in English, the second
        // that it comes from the catalogue of the right language.
        QVERIFY2(undo != QLatin1String("&Undo"), qPrintable(undo));
        QCOMPARE(undo, probe.translate("QLineEdit", "&Undo"));
        // ...as the search box's right-click menu shows it.
        QLineEdit box;
        // Qt hands the ownership of this menu to the caller, so the pointer deletes it at the end
        // of the test.
        const std::unique_ptr<QMenu> menu(box.createStandardContextMenu());
        // Only the beginning is compared, because the menu can add the shortcut behind the text.
        QVERIFY2(menu->actions().first()->text().startsWith(undo),
                 qPrintable(menu->actions().first()->text()));
    }

    // The dialog's sizes are made for Dutch; no text may be cut in either mode, in any language.
    void everyTextFitsItsControl_data() {
        QTest::addColumn<QString>("language");
        QTest::newRow("nl") << "nl";
        QTest::newRow("fr") << "fr";
        QTest::newRow("de") << "de";
    }
    void everyTextFitsItsControl() {
        QFETCH(QString, language);
        application().setLanguage(language);
        for (const AboutDialog::Mode mode : {AboutDialog::Mode::Info, AboutDialog::Mode::Help}) {
            // Each mode gets a fresh dialog, so nothing set for Info can influence Help. prepare
            // has to come before the measuring, because the mode decides which controls count as
            // visible.
            AboutDialog dialog;
            dialog.prepare(mode);
            const QStringList cut = cutTexts(dialog);
            QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u"; ")));
            const auto* help = dialog.findChild<QPlainTextEdit*>(QStringLiteral("helpText"));
            if (mode == AboutDialog::Mode::Help) {
                // No scroll bars: the whole help text stands in the box.
                dialog.show();
                QVERIFY(QTest::qWaitForWindowExposed(&dialog));
                // A plain text edit's document gives its height in lines, not in pixels, hence the
                // product with the line spacing: 12 lines of 15 pixels need 180 pixels of the
                // viewport. The dialog is shown first so that the viewport has its real size and
                // the lines are wrapped to it.
                const QSizeF text = help->document()->size();
                const int lineHeight = QFontMetrics(help->font()).lineSpacing();
                QVERIFY2(text.height() * lineHeight <= help->viewport()->height(),
                         qPrintable(QString::number(text.height())));
            }
        }
    }
};

// Stands for the main function of this test program. The application object made there has to be a
// kalvoro::Application, on which the cast in application() relies.
KALVORO_WINDOW_TEST_MAIN(TranslationsTest)

#include "translations_test.moc"
