// The real window driven by seeded random sequences of what a user does (typing, Enter, the
// movement keys, Tab, clicks on rows), checked after every step against the tests' model of
// the rules (tests/support/reference.h): which row is current, the order of the list, and what
// the window shows. Qt's model tester watches the list's model all the while.
//
// The number of steps, the seed and a run for a given time come from the environment:
//   KALVORO_MODEL_STEPS    steps of one session (default 4000 on the shipped data, 600 on the
//                          small files)
//   KALVORO_MODEL_SEED     the first session's seed (default 1); a failure names its seed
//   KALVORO_MODEL_SECONDS  keep starting new sessions, each with the next seed, for this many
//                          seconds on each data set (seven of them)

#include "core/datafile.h"
#include "core/placedetails.h"
#include "mainwindow/codepage.h"
#include "mainwindow/rowlistmodel.h"
#include "reference.h"
#include "windowtest.h"

#include <QAbstractItemModelTester>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QScrollBar>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <vector>

namespace {

using Rows = std::vector<std::string>;

int fromEnvironment(const char* name, int fallback) {
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok ? value : fallback;
}

// Windows-1252 as the screen shows it: Latin-1 but for 0x80 to 0x9F.
QString shownText(const std::string& row) {
    static const char16_t high[32] = {
        0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
    QString text;
    for (const char c : row) {
        const auto byte = static_cast<unsigned char>(c);
        text += byte >= 0x80 && byte < 0xA0 ? QChar(high[byte - 0x80]) : QChar(char16_t{byte});
    }
    return text;
}

enum class Focus { SearchBox, List };

// The ranks of the rows within their codes, from the details the window read and its
// language, and how likely a reader means each row's name, for the nearest name's ties (their
// rules have tests of their own).
struct Ranks {
    std::vector<std::uint8_t> postcode;
    std::vector<std::uint8_t> reader;
};
Ranks ranksOf(const QString& folder) {
    const std::filesystem::path path(folder.toStdU16String());
    const std::optional<kalvoro::RowStore> rows =
        kalvoro::loadDataFile(kalvoro::dataFilePath(path));
    if (!rows) {
        return {};
    }
    const kalvoro::DetailsTable details = kalvoro::loadDetailsFile(kalvoro::detailsFilePath(path));
    return {kalvoro::mainPlaceRanks(*rows, details, kalvoro::Language::Dutch),
            kalvoro::readerRanks(*rows, details, kalvoro::Language::Dutch)};
}

using Towns = std::vector<std::vector<std::string>>;

// The towns abroad, read from the list the window carries, as the model reads them.
const Towns& townsAbroad() {
    static const Towns towns = [] {
        QFile file(QStringLiteral(":/data/towns-abroad.tsv"));
        return file.open(QIODevice::ReadOnly)
                   ? kalvoro::reference::townsAbroadOf(
                         kalvoro::codepage::fromKeyboard(QString::fromUtf8(file.readAll())))
                   : Towns();
    }();
    return towns;
}

// What the window should be, from the rules alone.
class Reference {
public:
    // The ranks put the main place first under its code in postcode order, and decide the
    // nearest name's ties.
    Reference(Rows file, const Ranks& ranks)
        : file_(std::move(file)),
          byPostcode_(kalvoro::reference::inPostcodeOrder(file_, ranks.postcode)),
          readerRanks_(ranks.reader), current_(file_.empty() ? -1 : 0) {}

    int current() const { return current_; }
    bool sorted() const { return sorted_; }
    int count() const { return static_cast<int>(file_.size()); }
    // The rows as the list shows them.
    const Rows& shown() const { return sorted_ ? byPostcode_ : file_; }

    // Enter in the search box. A miss that names a nearest name goes there when the same text
    // is entered again.
    void enter(const std::string& text) {
        const bool offered = offeredFor_ && *offeredFor_ == text;
        const kalvoro::reference::Outcome outcome =
            kalvoro::reference::enter(file_, byPostcode_, sorted_, current_, text, offered, true,
                                      readerRanks_, townsAbroad());
        if (!outcome.searched) {
            return; // an empty box, or blanks alone: nothing to look for
        }
        sorted_ = outcome.postcodeOrder;
        setCurrent(outcome.current);
        const bool named =
            outcome.found == kalvoro::reference::Found::NearestName ||
            (outcome.found == kalvoro::reference::Found::Nothing && outcome.nearest >= 0);
        offeredFor_ = named ? std::optional<std::string>(text) : std::nullopt;
    }

    // Up, Down, Page Up and Page Down in the search box, with `rows` rows fitting in the list.
    void move(int key, int rows) {
        int i = current_;
        switch (key) {
        case Qt::Key_Down:
            i += 1;
            break;
        case Qt::Key_Up:
            i -= 1;
            break;
        case Qt::Key_PageDown:
            i += rows - 1;
            break;
        case Qt::Key_PageUp:
            i -= rows - 1;
            break;
        }
        if (i < 0) {
            i = 0;
        } else if (i > count() - 1) {
            i = count() - 1;
        }
        setCurrent(i);
    }

    // Up and Down in the list itself: one row, stopping at the ends.
    void stepInList(int key) {
        if (current_ >= 0) {
            setCurrent(std::clamp(current_ + (key == Qt::Key_Down ? 1 : -1), 0, count() - 1));
        }
    }

    void pick(int row) { setCurrent(row); }

    const std::string& rowAt(int i) const { return shown()[static_cast<std::size_t>(i)]; }

private:
    void setCurrent(int row) { current_ = row >= 0 && row < count() ? row : -1; }

    Rows file_;
    Rows byPostcode_;
    std::vector<std::uint8_t> readerRanks_;
    bool sorted_ = false;
    int current_;
    std::optional<std::string> offeredFor_; // the text of the last Enter, if it named a place
};

// Texts a user might type: codes and parts of codes, names and their beginnings in other
// cases and with accents, whole rows, blanks, letters that match nothing, and towns abroad.
class TextMaker {
public:
    TextMaker(const Rows& file, QRandomGenerator& random) : random_(random) {
        for (const std::string& text : file) {
            const QByteArray row = QByteArray::fromStdString(text);
            if (typeable(row) && !row.isEmpty()) {
                rows_.push_back(row);
            }
        }
        for (const std::vector<std::string>& town : townsAbroad()) {
            for (const std::string& text : town) {
                if (const QByteArray name = QByteArray::fromStdString(text); typeable(name)) {
                    towns_.push_back(QString::fromLatin1(name));
                }
            }
        }
    }

    QString make() {
        const QByteArray row = rows_.empty() ? QByteArray("1000    Brussel") : anyRow();
        switch (random_.bounded(17)) {
        case 0:
        case 1: // a code or its beginning
            return QString::fromLatin1(row.left(1 + random_.bounded(4)));
        case 2: // some digits
            return digits(1 + random_.bounded(6));
        case 3:
        case 4:
        case 5: // the beginning of a name
            return QString::fromLatin1(
                row.mid(8, 1 + random_.bounded(std::max<int>(1, row.size() - 8))));
        case 6: // a name in other cases and with accents
            return disguised(QString::fromLatin1(row.mid(8)));
        case 7: // the whole row, code and blanks included
            return QString::fromLatin1(row);
        case 8: // blanks
            return QString(1 + random_.bounded(3), QLatin1Char(' ')) +
                   QString::fromLatin1(row.mid(8, random_.bounded(4)));
        case 9: // a code with a blank after it (a code still), or five digits (a name)
            return random_.bounded(2) ? QString::fromLatin1(row.left(4)) + QLatin1Char(' ')
                                      : digits(5);
        case 12: { // the beginning of a later word of a name
            const QString name = QString::fromLatin1(row.mid(8));
            const qsizetype after = name.indexOf(QRegularExpression(QStringLiteral("[ '.-]\\w")));
            return after < 0 ? name : name.mid(after + 1, 1 + random_.bounded(8));
        }
        case 13: // a name as people type it: no accents, blanks for hyphens, no apostrophes
            return plainlyTyped(QString::fromLatin1(row.mid(8, 1 + random_.bounded(20))));
        case 10: { // letters, plain, accented or capital
            static const QString letters = QStringLiteral("aeglnstzAELXéèêëàâçîôûüÉÈÇ'-");
            QString text;
            for (int i = 0, n = 1 + random_.bounded(4); i < n; ++i) {
                text += letters[random_.bounded(letters.size())];
            }
            return text;
        }
        case 14: { // a name with a slip: a character left out, doubled, wrong or swapped
            QString name = plainlyTyped(QString::fromLatin1(row.mid(8))).trimmed();
            if (name.size() < 3) {
                return name;
            }
            const int at = 1 + random_.bounded(name.size() - 2);
            switch (random_.bounded(4)) {
            case 0:
                return name.remove(at, 1);
            case 1:
                return name.insert(at, name[at]);
            case 2:
                name[at] = name[at] == u'q' ? u'z' : u'q';
                return name;
            default:
                std::swap(name[at], name[at + 1]);
                return name;
            }
        }
        case 15: // a row as the program copies it, or a name pasted with a no-break space after
                 // it, or a row pasted the other way round or within an address
            switch (random_.bounded(4)) {
            case 0:
                return QString::fromLatin1(row).simplified();
            case 1:
                return QString::fromLatin1(row.mid(8)) + QChar(0xA0);
            case 2:
                return QString::fromLatin1(row.mid(8)) + QLatin1Char(' ') +
                       QString::fromLatin1(row.left(4));
            default:
                return QStringLiteral("Kerkstraat 1, ") + QString::fromLatin1(row).simplified();
            }
        case 16: { // a town abroad: its name, a beginning, a letter left out, umlauts written out
            if (towns_.isEmpty()) {
                return QString::fromLatin1(row.mid(8));
            }
            QString name = towns_[random_.bounded(static_cast<int>(towns_.size()))];
            switch (random_.bounded(4)) {
            case 0:
                return name;
            case 1:
                return name.left(1 + random_.bounded(static_cast<int>(name.size())));
            case 2:
                return name.size() > 2
                           ? name.remove(1 + random_.bounded(static_cast<int>(name.size()) - 1), 1)
                           : name;
            default:
                return name.replace(u'ö', QStringLiteral("oe")).replace(u'ü', QStringLiteral("ue"));
            }
        }
        default: // the same text as a name, in capitals
            return QString::fromLatin1(row.mid(8, 1 + random_.bounded(6))).toUpper();
        }
    }

private:
    // Only what can be typed: printable bytes that are the same in Latin-1.
    static bool typeable(const QByteArray& text) {
        return std::all_of(text.begin(), text.end(), [](char c) {
            const auto byte = static_cast<unsigned char>(c);
            return (byte >= 0x20 && byte < 0x7F) || byte >= 0xA0;
        });
    }

    QStringList towns_;

    QByteArray anyRow() { return rows_[random_.bounded(static_cast<quint32>(rows_.size()))]; }

    QString digits(int n) {
        QString text;
        for (int i = 0; i < n; ++i) {
            text += QChar(u'0' + random_.bounded(10));
        }
        return text;
    }

    static QString plainlyTyped(const QString& name) {
        QString text;
        for (const QChar c : name.normalized(QString::NormalizationForm_D)) {
            if (c == u'-') {
                text += u' ';
            } else if (c != u'\'' && c != u'.' && c.category() != QChar::Mark_NonSpacing) {
                text += c.toLower();
            }
        }
        return text + QLatin1Char(' ');
    }

    // Capitals for small letters, and accents that the search folds away, capitals with
    // accents too.
    QString disguised(QString text) {
        static const QList<std::pair<QChar, QString>> accents = {
            {u'a', QStringLiteral("àâäÀÄ")},   {u'c', QStringLiteral("çÇ")},
            {u'e', QStringLiteral("èéêëËÉÈ")}, {u'i', QStringLiteral("îïÏ")},
            {u'o', QStringLiteral("ôöÖ")},     {u'u', QStringLiteral("ûüÜ")}};
        for (QChar& c : text) {
            const int dice = random_.bounded(5);
            if (dice == 0) {
                c = c.toUpper();
            } else if (dice == 1) {
                for (const auto& [plain, forms] : accents) {
                    if (c == plain) {
                        c = forms[random_.bounded(forms.size())];
                    }
                }
            }
        }
        return text;
    }

    QRandomGenerator& random_;
    std::vector<QByteArray> rows_;
};

// Types the text as key presses that carry each character; keys of their own only for ASCII,
// as a keyboard layout without the accented keys would send them.
void type(QWidget* widget, const QString& text) {
    for (const QChar c : text) {
        const bool ascii = c.unicode() >= 0x20 && c.unicode() < 0x7F;
        QTest::sendKeyEvent(QTest::Click, widget,
                            ascii ? QTest::asciiToKey(char(c.unicode())) : Qt::Key_unknown,
                            QString(c), Qt::NoModifier);
    }
}

std::string typedBytes(const QString& text) {
    // Only Latin-1 letters are typed, the same bytes in Windows-1252.
    return text.toLatin1().toStdString();
}

// One session: a window opened on a data file, then `steps` random user actions, each checked.

class Session {
public:
    Session(const QString& folder, const Rows& file, quint32 seed)
        : window_(folder), reference_(file, ranksOf(folder)), random_(seed), texts_(file, random_),
          seed_(seed), modelTester_(placeList(window_)->model(),
                                    QAbstractItemModelTester::FailureReportingMode::QtTest) {}

    // Returns an empty string, or what went wrong with the steps that led there.
    QString run(int steps) {
        // Only the data set without a file has an error on opening: it names the file.
        if (errors_.texts.size() > 1 ||
            (errors_.texts.size() == 1 &&
             !errors_.texts[0].startsWith(QLatin1String("Cannot open file ")))) {
            return failure(QStringLiteral("on opening, the error box showed \"%1\"")
                               .arg(errors_.texts.join(u'|')));
        }
        errors_.texts.clear();
        window_.show();
        window_.activateWindow();
        if (!QTest::qWaitForWindowActive(&window_)) {
            return QStringLiteral("the window did not become active");
        }
        rows_ = placeList(window_)->height() / placeList(window_)->rowHeight();
        if (QString fault = check(); !fault.isEmpty()) {
            return failure(QStringLiteral("on opening: ") + fault);
        }
        for (int step = 0; step < steps; ++step) {
            const int current = reference_.current();
            const bool sorted = reference_.sorted();
            clicked_ = false;
            act();
            // A row that a key or a search makes current is scrolled into sight whole; one
            // that the user clicks stays where it was, perhaps in part.
            if (reference_.current() != current || reference_.sorted() != sorted) {
                wholeInSight_ = !clicked_;
            }
            if (QString fault = check(); !fault.isEmpty()) {
                return failure(fault);
            }
        }
        return {};
    }

private:
    void act() {
        if (focus_ == Focus::List) {
            actInList();
            return;
        }
        QLineEdit* box = searchBox(window_);
        const int dice = random_.bounded(100);
        if (dice < 30) {
            const QString text = texts_.make();
            log(QStringLiteral("type \"%1\"").arg(text));
            QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
            type(box, text);
            if (!text.isEmpty()) {
                boxText_ = text; // else what the box held stays, selected
            }
        } else if (dice < 58) {
            log(QStringLiteral("Enter"));
            QTest::keyClick(box, Qt::Key_Return);
            reference_.enter(typedBytes(boxText_));
        } else if (dice < 62) {
            log(QStringLiteral("empty the box"));
            QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(box, Qt::Key_Backspace);
            boxText_.clear();
        } else if (dice < 86) {
            static const Qt::Key keys[] = {Qt::Key_Down, Qt::Key_Up, Qt::Key_PageDown,
                                           Qt::Key_PageUp};
            static const char* const names[] = {"Down", "Up", "Page Down", "Page Up"};
            const int which = random_.bounded(4);
            const Qt::Key key = keys[which];
            log(QLatin1String(names[which]));
            QTest::keyClick(box, key);
            reference_.move(key, rows_);
        } else if (dice < 93) {
            const bool back = random_.bounded(2);
            log(back ? QStringLiteral("Shift+Tab") : QStringLiteral("Tab"));
            QTest::keyClick(box, Qt::Key_Tab, back ? Qt::ShiftModifier : Qt::NoModifier);
            focus_ = Focus::List;
        } else {
            clickRow();
        }
    }

    // With the keyboard in the list: its own Up and Down, a click, or Tab back to the box.
    void actInList() {
        const int dice = random_.bounded(10);
        if (dice < 4) {
            const Qt::Key key = dice < 2 ? Qt::Key_Down : Qt::Key_Up;
            log(key == Qt::Key_Down ? QStringLiteral("Down in the list")
                                    : QStringLiteral("Up in the list"));
            QTest::keyClick(placeList(window_), key);
            reference_.stepInList(key);
        } else if (dice < 6) {
            clickRow();
        } else {
            const bool back = dice < 8;
            log(back ? QStringLiteral("Shift+Tab") : QStringLiteral("Tab"));
            QTest::keyClick(placeList(window_), Qt::Key_Tab,
                            back ? Qt::ShiftModifier : Qt::NoModifier);
            focus_ = Focus::SearchBox;
        }
    }

    // A click on one of the rows the list shows; the keyboard goes to the list with it.
    void clickRow() {
        kalvoro::RowListView* list = placeList(window_);
        if (reference_.count() == 0) {
            return;
        }
        const int top = rowAtHeight(list, 0);
        int bottom = rowAtHeight(list, list->viewport()->height() - 1);
        if (bottom < 0) {
            bottom = reference_.count() - 1;
        }
        const int row = top + random_.bounded(bottom - top + 1);
        log(QStringLiteral("click row %1").arg(row));
        const QRect place = list->visualRect(list->model()->index(row, 0));
        // On the part of the row in sight: the last row may show only its top.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          place.intersected(list->viewport()->rect()).center());
        reference_.pick(row);
        focus_ = Focus::List;
        clicked_ = true;
    }

    QString check() {
        const MainWindow& w = window_;
        kalvoro::RowListView* list = placeList(w);
        const int current = reference_.current();
        if (!errors_.texts.isEmpty()) {
            return QStringLiteral("the error box showed \"%1\"").arg(errors_.texts.join(u'|'));
        }
        if (currentRow(w) != current) {
            return QStringLiteral("current row %1, expected %2").arg(currentRow(w)).arg(current);
        }
        if (selectedRow(w) != current || list->currentIndex().row() != current) {
            return QStringLiteral("the list shows row %1 selected (current cell %2), expected %3")
                .arg(selectedRow(w))
                .arg(list->currentIndex().row())
                .arg(current);
        }
        if (list->model()->rowCount() != reference_.count()) {
            return QStringLiteral("%1 rows shown, expected %2")
                .arg(list->model()->rowCount())
                .arg(reference_.count());
        }
        // The whole list after a change of order, else the rows in sight.
        const bool orderChanged = reference_.sorted() != lastSorted_;
        lastSorted_ = reference_.sorted();
        int first = 0;
        int last = reference_.count() - 1;
        if (!orderChanged) {
            first = std::max(0, rowAtHeight(list, 0));
            const int bottom = rowAtHeight(list, list->viewport()->height() - 1);
            last = bottom < 0 ? last : bottom;
        }
        for (int i = first; i <= last; ++i) {
            if (rowText(w, i) != shownText(reference_.rowAt(i))) {
                return QStringLiteral("row %1 shows \"%2\", expected \"%3\"")
                    .arg(i)
                    .arg(rowText(w, i), shownText(reference_.rowAt(i)));
            }
        }
        if (current >= 0) {
            const QRect place = list->visualRect(list->model()->index(current, 0));
            const QRect sight = list->viewport()->rect();
            if (wholeInSight_ ? !sight.contains(place) : !sight.intersects(place)) {
                return QStringLiteral("current row %1 is out of sight").arg(current);
            }
        }
        QWidget* focus = QApplication::focusWidget();
        QWidget* expected = focus_ == Focus::SearchBox ? static_cast<QWidget*>(searchBox(w))
                                                       : static_cast<QWidget*>(list);
        if (focus != expected) {
            return QStringLiteral("the keyboard is in %1")
                .arg(focus ? focus->objectName() : QStringLiteral("nothing"));
        }
        if (searchBox(w)->text() != boxText_) {
            return QStringLiteral("the search box holds \"%1\"").arg(searchBox(w)->text());
        }
        return {};
    }

    void log(const QString& action) {
        recent_.append(action);
        if (recent_.size() > 12) {
            recent_.removeFirst();
        }
    }

    QString failure(const QString& fault) const {
        return QStringLiteral("seed %1: %2\n  after: %3")
            .arg(seed_)
            .arg(fault, recent_.join(QStringLiteral(", ")));
    }

    ErrorBoxCatcher errors_;
    MainWindow window_;
    Reference reference_;
    QRandomGenerator random_;
    TextMaker texts_;
    quint32 seed_;
    int rows_ = 0;
    Focus focus_ = Focus::SearchBox;
    QString boxText_;
    bool lastSorted_ = false;
    QStringList recent_;
    bool clicked_ = false;
    bool wholeInSight_ = true;
    QAbstractItemModelTester modelTester_;
};

} // namespace

class MainWindowModelTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void randomSessionsFollowTheRules_data();
    void randomSessionsFollowTheRules();
};

void MainWindowModelTest::randomSessionsFollowTheRules_data() {
    QTest::addColumn<QString>("data");           // "shipped", "own" or "none"
    QTest::addColumn<QList<QByteArray>>("rows"); // of a postc.dat of our own
    QTest::addColumn<int>("defaultSteps");

    QTest::newRow("shipped data") << "shipped" << QList<QByteArray>{} << 4000;
    QTest::newRow("empty rows, short rows, duplicates") << "own"
                                                        << QList<QByteArray>{"",
                                                                             "9000    Gent",
                                                                             "1000    Brussel",
                                                                             "4000",
                                                                             "",
                                                                             "9000    Gent",
                                                                             "10",
                                                                             "1000    Brussel",
                                                                             "4000    Li\xE8ge",
                                                                             "9000    gent",
                                                                             " 1000   Lead blank",
                                                                             "0000    ",
                                                                             "abc",
                                                                             "9300    Aalst",
                                                                             "3800    Aalst",
                                                                             "1000    Bruxelles",
                                                                             "",
                                                                             "2000    Antwerpen"}
                                                        << 600;
    QList<QByteArray> same;
    for (int i = 0; i < 40; ++i) {
        same << (i % 3 ? QByteArray("1000    Brussel") : QByteArray("9000    Gent"));
    }
    QTest::newRow("forty rows of two kinds") << "own" << same << 600;
    QTest::newRow("one row") << "own" << QList<QByteArray>{"1000    Brussel"} << 600;
    QTest::newRow("only empty rows") << "own" << QList<QByteArray>{"", "", ""} << 600;
    QTest::newRow("empty file") << "own" << QList<QByteArray>{} << 600;
    QTest::newRow("no data file") << "none" << QList<QByteArray>{} << 600;
}

void MainWindowModelTest::randomSessionsFollowTheRules() {
    QFETCH(QString, data);
    QFETCH(QList<QByteArray>, rows);
    QFETCH(int, defaultSteps);

    const ProgramFolder own(rows);
    const ProgramFolder none;
    const QString folder = data == QLatin1String("shipped") ? MainWindow::defaultProgramFolder()
                           : data == QLatin1String("own")   ? own.path()
                                                            : none.path();
    Rows file;
    if (data != QLatin1String("none")) {
        QFile dataFile(folder + QStringLiteral("/postc.dat"));
        QVERIFY(dataFile.open(QIODevice::ReadOnly));
        file = kalvoro::reference::rowsOf(dataFile.readAll().toStdString());
    }
    if (data == QLatin1String("shipped")) {
        QVERIFY(file.size() > 2000);
    } else {
        QCOMPARE(file.size(), std::size_t(rows.size()));
    }

    const int steps = fromEnvironment("KALVORO_MODEL_STEPS", defaultSteps);
    const int seconds = fromEnvironment("KALVORO_MODEL_SECONDS", 0);
    quint32 seed = static_cast<quint32>(fromEnvironment("KALVORO_MODEL_SEED", 1));
    const QDeadlineTimer deadline(std::chrono::seconds{seconds});
    int sessions = 0;
    do {
        Session session(folder, file, seed);
        const QString fault = session.run(steps);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        ++seed;
        ++sessions;
    } while (!deadline.hasExpired());
    qInfo("%d session(s) of %d steps", sessions, steps);
}

int main(int argc, char** argv) {
    kalvoro::Application app(argc, argv);
    SettingsAside settings;
    // QtTest ends a test function after five minutes, and a long run keeps each data set
    // going for as long as it is told: give each one that time and ten minutes more.
    if (const int seconds = fromEnvironment("KALVORO_MODEL_SECONDS", 0); seconds > 0) {
        qputenv("QTEST_FUNCTION_TIMEOUT", QByteArray::number((seconds + 600) * 1000LL));
    }
    MainWindowModelTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "mainwindow_model_test.moc"
