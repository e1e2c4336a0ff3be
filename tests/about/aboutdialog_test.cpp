#include "about/aboutdialog.h"
#include "about/helptext.h"
#include "about/readablecolours.h"
#include "core/windows1252.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QLabel>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>
#include <QTimer>
#include <QUrl>

#include <functional>

using kalvoro::AboutDialog;
using Mode = AboutDialog::Mode;

Q_DECLARE_METATYPE(kalvoro::AboutDialog::Mode)

using namespace Qt::StringLiterals;

namespace {

// Stands in for the desktop's browser: records every address the dialog asks to open.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
public Q_SLOTS:
    void openUrl(const QUrl& url) { opened.append(url); }
};

template <typename T> T* control(QWidget& dialog, const char* name) {
    T* widget = dialog.findChild<T*>(QString::fromLatin1(name));
    if (!widget) {
        qFatal("control %s missing", name);
    }
    return widget;
}

// What the user sees of the dialog while it is open.
struct Snapshot {
    QString caption;
    QSize clientSize;
    QRect button;
    QRect panel;
    bool memoShown = false;
    QRect memo;
    QPoint topLeft;
    QWidget* focus = nullptr;
    bool modal = false;
};

Snapshot snapshot(AboutDialog& dialog) {
    Snapshot s;
    s.caption = dialog.windowTitle();
    s.clientSize = dialog.size();
    s.button = control<QPushButton>(dialog, "okButton")->geometry();
    s.panel = control<QWidget>(dialog, "panel")->geometry();
    auto* memo = control<QPlainTextEdit>(dialog, "helpText");
    s.memoShown = memo->isVisible();
    s.memo = memo->geometry();
    s.topLeft = dialog.pos();
    s.focus = QApplication::focusWidget();
    s.modal = QApplication::activeModalWidget() == &dialog;
    return s;
}

// Runs one modal showing; `whileOpen` acts on the open dialog, after which it is closed with
// OK if the action left it open, so that a failing check never hangs the test.
void showModal(AboutDialog& dialog, Mode mode, const std::function<void()>& whileOpen) {
    QTimer::singleShot(0, &dialog, [&] {
        // The check below fails the test but does not return from here: the dialog is
        // closed in any case.
        // The headless platform does not always hand the activation over to a window that
        // opens while another is active; a window manager does.
        if (!QTest::qWaitFor([&] { return dialog.isActiveWindow(); }, 500)) {
            dialog.activateWindow();
            if (!QTest::qWaitFor([&] { return dialog.isActiveWindow(); })) {
                qWarning("the dialog did not become active");
            }
        }
        whileOpen();
        if (dialog.isVisible()) {
            dialog.accept();
        }
    });
    if (mode == Mode::Info) {
        dialog.showInfo();
    } else {
        dialog.showHelp();
    }
}

// What a screen reader finds showing in the dialog: each part's role and name, read from
// Qt's accessibility interfaces the way a reader walks them.
struct Heard {
    QAccessible::Role role;
    QString name;
    bool operator==(const Heard&) const = default;
};

QList<Heard> showingParts(QAccessibleInterface* iface) {
    QList<Heard> parts;
    for (int i = 0; i < iface->childCount(); ++i) {
        QAccessibleInterface* child = iface->child(i);
        if (!child || child->state().invisible) {
            continue;
        }
        parts.append({child->role(), child->text(QAccessible::Name)});
        parts += showingParts(child);
    }
    return parts;
}

} // namespace

class AboutDialogTest : public QObject {
    Q_OBJECT

    QMainWindow* mainWindow = nullptr;
    UrlCatcher catcher;

    // Shows the dialog without the modal loop, so that keys and clicks can be sent to it.
    void showPrepared(AboutDialog& dialog, Mode mode) {
        dialog.prepare(mode);
        dialog.show();
        dialog.activateWindow();
        QTRY_VERIFY(dialog.isActiveWindow());
    }

private Q_SLOTS:
    void initTestCase() {
        mainWindow = new QMainWindow;
        mainWindow->resize(270, 280);
        mainWindow->show();
        // The dialog opens from an active main window; no later activation of it may steal
        // the focus from a dialog under test.
        mainWindow->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(mainWindow));
        for (const char* scheme : {"http", "https", "file", "ftp", "mailto"}) {
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &catcher, "openUrl");
        }
    }

    void cleanupTestCase() {
        for (const char* scheme : {"http", "https", "file", "ftp", "mailto"}) {
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
        }
        delete mainWindow;
    }

    void init() { catcher.opened.clear(); }

    void eachModeSetsItsLayout_data() {
        QTest::addColumn<Mode>("mode");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QSize>("clientSize");
        QTest::addColumn<QRect>("panel");
        QTest::addColumn<QRect>("button");
        QTest::addColumn<bool>("memoShown");
        QTest::newRow("info") << Mode::Info << "Info" << QSize(313, 229) << QRect(6, 4, 301, 187)
                              << QRect(119, 197, 74, 27) << false;
        QTest::newRow("help") << Mode::Help << "Help" << QSize(411, 302) << QRect(6, 4, 399, 260)
                              << QRect(168, 270, 74, 27) << true;
    }

    // Info -> Help -> Info through the modal show methods: every showing has its own mode's
    // caption, size, button place and memo, whatever came before, and opens on the button.
    void eachModeSetsItsLayout() {
        QFETCH(Mode, mode);
        QFETCH(QString, caption);
        QFETCH(QSize, clientSize);
        QFETCH(QRect, panel);
        QFETCH(QRect, button);
        QFETCH(bool, memoShown);

        AboutDialog dialog(mainWindow);
        const Mode other = mode == Mode::Info ? Mode::Help : Mode::Info;
        for (const Mode shown : {other, mode, mode, other, mode}) {
            Snapshot seen;
            showModal(dialog, shown, [&] {
                seen = snapshot(dialog);
                // Leave the focus in the memo where it can be: the next showing must still
                // open on the button.
                control<QPlainTextEdit>(dialog, "helpText")->setFocus();
            });
            QVERIFY(seen.modal);
            QCOMPARE(seen.focus, control<QPushButton>(dialog, "okButton"));
            if (shown != mode) {
                continue;
            }
            QCOMPARE(seen.caption, caption);
            QCOMPARE(seen.clientSize, clientSize);
            QCOMPARE(seen.panel, panel);
            QCOMPARE(seen.button, button);
            QCOMPARE(seen.memoShown, memoShown);
            if (memoShown) {
                QCOMPARE(seen.memo, QRect(8, 50, 384, 200));
            }
        }
        // Neither the user nor the window system may resize it.
        QCOMPARE(dialog.minimumSize(), clientSize);
        QCOMPARE(dialog.maximumSize(), clientSize);
    }

    void firstShowingIsCentredAndTheCornerStays() {
        AboutDialog dialog(mainWindow);
        QList<QRect> frames;
        for (const Mode mode : {Mode::Info, Mode::Help, Mode::Info, Mode::Help}) {
            showModal(dialog, mode, [&] { frames.append(dialog.frameGeometry()); });
        }

        QList<QPoint> corners;
        for (const QRect& frame : frames) {
            corners.append(frame.topLeft());
        }
        const QRect area = mainWindow->screen()->availableGeometry();
        QVERIFY2((frames.first().center() - area.center()).manhattanLength() <= 2,
                 qPrintable(QStringLiteral("first showing at %1,%2 is not centred")
                                .arg(corners.first().x())
                                .arg(corners.first().y())));
        for (const QPoint& corner : corners) {
            QCOMPARE(corner, corners.first());
        }
    }

    void aResizeWhileOpenKeepsTheCorner() {
        AboutDialog dialog(mainWindow);
        showPrepared(dialog, Mode::Info);
        dialog.move(40, 30);
        const QPoint corner = dialog.pos();
        dialog.prepare(Mode::Help);
        QCOMPARE(dialog.pos(), corner);
        QCOMPARE(dialog.size(), QSize(411, 302));
        dialog.prepare(Mode::Info);
        QCOMPARE(dialog.pos(), corner);
        QCOMPARE(dialog.size(), QSize(313, 229));
    }

    void aMovedDialogReopensWhereItWasLeft() {
        AboutDialog dialog(mainWindow);
        QPoint moved;
        showModal(dialog, Mode::Info, [&] {
            dialog.move(dialog.pos() + QPoint(37, -21));
            moved = dialog.pos();
        });
        QPoint reopened;
        showModal(dialog, Mode::Help, [&] { reopened = dialog.pos(); });
        QCOMPARE(reopened, moved);
    }

    void helpTextKeepsItsLines() {
        const QString text = kalvoro::helpText();
        const QStringList lines = text.split(u'\n');
        QCOMPARE(lines.size(), 13);
        const QList<int> endingInBlank{1, 2, 3, 6, 7, 10, 11, 12};
        for (int number = 1; number <= 13; ++number) {
            const QString& line = lines[number - 1];
            const QByteArray where = "line " + QByteArray::number(number);
            if (number == 5 || number == 9) {
                QVERIFY2(line.isEmpty(), where.constData());
                continue;
            }
            QVERIFY2(line.startsWith(u' ') && !line.startsWith(u"  "), where.constData());
            const bool blankAtEnd = line.endsWith(u' ');
            QVERIFY2(blankAtEnd == endingInBlank.contains(number), where.constData());
            QVERIFY2(!line.endsWith(u"  "), where.constData());
            // Two blanks in a row occur only where the text has always had them.
            const int doubles = line.count(u"  ");
            QCOMPARE(doubles, number == 2 || number == 8 ? 1 : 0);
        }
        QVERIFY(lines[1].contains(u"ENTER.  Bij"));
        QVERIFY(lines[7].contains(u"letters,  dan"));
        QVERIFY(lines[10].contains(u"(\u00e9, \u00e8, \u00ea,...)"));
        QVERIFY(lines[12].endsWith(u"li\u00e9Ge en Li\u00eagE."));
        QVERIFY(!text.contains(u'\r') && !text.contains(u'\t'));

        // Every character exists in the Windows-1252 code page of the data and the search.
        for (const QChar c : text) {
            QVERIFY2(kalvoro::windows1252::fromUnicode(c.unicode()).has_value(),
                     qPrintable(QStringLiteral("U+%1").arg(c.unicode(), 4, 16, QLatin1Char('0'))));
        }

        AboutDialog dialog(mainWindow);
        showPrepared(dialog, Mode::Help);
        QCOMPARE(control<QPlainTextEdit>(dialog, "helpText")->toPlainText(), text);
    }

    // The memo shows the help text and lets the user select and copy it, never change it. It
    // breaks lines at its own width since it has no scroll bars; the text's own lines were
    // laid out to fit it, so at its font each of them takes one line of the memo.
    void memoIsAViewerThatWraps() {
        AboutDialog dialog(mainWindow);
        showPrepared(dialog, Mode::Help);
        auto* memo = control<QPlainTextEdit>(dialog, "helpText");
        QCOMPARE(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(memo->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(memo->frameWidth(), 1);

        memo->setFocus();
        QTest::keyClicks(memo, QStringLiteral("xyz"));
        QTest::keyClick(memo, Qt::Key_Delete);
        QTest::keyClick(memo, Qt::Key_Backspace);
        QCOMPARE(memo->toPlainText(), kalvoro::helpText());

        QApplication::clipboard()->clear();
        QTest::keyClick(memo, Qt::Key_Home, Qt::ControlModifier);
        QTest::keyClick(memo, Qt::Key_Down, Qt::ShiftModifier);
        QTest::keyClick(memo, Qt::Key_C, Qt::ControlModifier);
        QVERIFY(kalvoro::helpText().startsWith(QApplication::clipboard()->text()));
        QVERIFY(QApplication::clipboard()->text().startsWith(u" Typ (een gedeelte"));

        QCOMPARE(memo->lineWrapMode(), QPlainTextEdit::WidgetWidth);
        for (QTextBlock block = memo->document()->begin(); block.isValid(); block = block.next()) {
            QVERIFY2(block.layout()->lineCount() == 1, qPrintable(block.text()));
        }
        // All thirteen lines show at once, without scrolling.
        QTextCursor end(memo->document());
        end.movePosition(QTextCursor::End);
        QVERIFY(memo->cursorRect(end).bottom() < memo->viewport()->height());
    }

    void keys_data() {
        QTest::addColumn<Mode>("mode");
        QTest::addColumn<bool>("focusInMemo");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("closes");

        const int none = Qt::NoModifier;
        const int keypad = Qt::KeypadModifier;
        QTest::newRow("info: Enter on OK")
            << Mode::Info << false << int(Qt::Key_Return) << none << true;
        QTest::newRow("info: keypad Enter on OK")
            << Mode::Info << false << int(Qt::Key_Enter) << keypad << true;
        QTest::newRow("info: Space on OK")
            << Mode::Info << false << int(Qt::Key_Space) << none << true;
        QTest::newRow("info: Esc on OK")
            << Mode::Info << false << int(Qt::Key_Escape) << none << true;
        QTest::newRow("help: Enter on OK")
            << Mode::Help << false << int(Qt::Key_Return) << none << true;
        QTest::newRow("help: Esc on OK")
            << Mode::Help << false << int(Qt::Key_Escape) << none << true;
        QTest::newRow("help: Enter in memo")
            << Mode::Help << true << int(Qt::Key_Return) << none << false;
        QTest::newRow("help: keypad Enter in memo")
            << Mode::Help << true << int(Qt::Key_Enter) << keypad << false;
        QTest::newRow("help: Esc in memo")
            << Mode::Help << true << int(Qt::Key_Escape) << none << true;
    }

    void keys() {
        QFETCH(Mode, mode);
        QFETCH(bool, focusInMemo);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, closes);

        AboutDialog dialog(mainWindow);
        QSignalSpy finished(&dialog, &QDialog::finished);
        showPrepared(dialog, mode);
        QWidget* target = focusInMemo ? static_cast<QWidget*>(control<QWidget>(dialog, "helpText"))
                                      : control<QWidget>(dialog, "okButton");
        target->setFocus();
        QCOMPARE(QApplication::focusWidget(), target);

        QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(dialog.isVisible(), !closes);
        if (closes) {
            // Esc closes as the close box does; the keys that press OK accept.
            QCOMPARE(finished.size(), 1);
            QCOMPARE(finished.first().first().toInt(),
                     int(key == Qt::Key_Escape ? QDialog::Rejected : QDialog::Accepted));
        } else {
            QCOMPARE(finished.size(), 0);
        }
    }

    void tabMovesBetweenButtonAndMemo_data() {
        QTest::addColumn<Mode>("mode");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QStringList>("focusPath");
        QTest::newRow("info: Tab stays on OK")
            << Mode::Info << int(Qt::NoModifier) << QStringList{u"okButton"_s, u"okButton"_s};
        QTest::newRow("help: Tab") << Mode::Help << int(Qt::NoModifier)
                                   << QStringList{u"helpText"_s, u"okButton"_s, u"helpText"_s};
        QTest::newRow("help: Shift+Tab")
            << Mode::Help << int(Qt::ShiftModifier) << QStringList{u"helpText"_s, u"okButton"_s};
    }

    void tabMovesBetweenButtonAndMemo() {
        QFETCH(Mode, mode);
        QFETCH(int, modifiers);
        QFETCH(QStringList, focusPath);

        AboutDialog dialog(mainWindow);
        showPrepared(dialog, mode);
        QCOMPARE(QApplication::focusWidget(), control<QWidget>(dialog, "okButton"));
        const Qt::Key key = modifiers & Qt::ShiftModifier ? Qt::Key_Backtab : Qt::Key_Tab;
        for (const QString& expected : focusPath) {
            QTest::keyClick(QApplication::focusWidget(), key, Qt::KeyboardModifiers(modifiers));
            QVERIFY(QApplication::focusWidget());
            QCOMPARE(QApplication::focusWidget()->objectName(), expected);
        }
        QVERIFY(dialog.isVisible());
    }

    void closingGivesItsResult_data() {
        QTest::addColumn<bool>("byButton");
        QTest::addColumn<int>("result");
        QTest::newRow("OK button") << true << int(QDialog::Accepted);
        QTest::newRow("close box") << false << int(QDialog::Rejected);
    }

    void closingGivesItsResult() {
        QFETCH(bool, byButton);
        QFETCH(int, result);
        AboutDialog dialog(mainWindow);
        for (const Mode mode : {Mode::Info, Mode::Help}) {
            bool closed = false;
            showModal(dialog, mode, [&] {
                if (byButton) {
                    QTest::mouseClick(control<QPushButton>(dialog, "okButton"), Qt::LeftButton);
                } else {
                    dialog.close();
                }
                closed = !dialog.isVisible();
            });
            QVERIFY(closed);
            QCOMPARE(dialog.result(), result);
        }
    }

    void linkFollowsTheMouse_data() {
        QTest::addColumn<QString>("address");
        QTest::addColumn<int>("button");
        QTest::addColumn<bool>("releaseOnLink");
        QTest::addColumn<bool>("opens");
        const QString ours = QString::fromUtf16(kalvoro::makerUrl);
        QTest::newRow("left click") << ours << int(Qt::LeftButton) << true << true;
        QTest::newRow("right click") << ours << int(Qt::RightButton) << true << false;
        QTest::newRow("released beside the link") << ours << int(Qt::LeftButton) << false << false;
        QTest::newRow("plain http")
            << "http://example.org/a?b=c" << int(Qt::LeftButton) << true << true;
        QTest::newRow("a file") << "file:///etc/hosts" << int(Qt::LeftButton) << true << false;
        QTest::newRow("a mail address")
            << "mailto:iemand@example.org" << int(Qt::LeftButton) << true << false;
        QTest::newRow("no scheme") << "kalvoro.be" << int(Qt::LeftButton) << true << false;
    }

    // Pressing turns the link red (dark enough to read on the panel), releasing blue again;
    // only a left click on a web address asks the desktop to open it, and then exactly the
    // address shown.
    void linkFollowsTheMouse() {
        QFETCH(QString, address);
        QFETCH(int, button);
        QFETCH(bool, releaseOnLink);
        QFETCH(bool, opens);

        AboutDialog dialog(mainWindow);
        showPrepared(dialog, Mode::Info);
        auto* link = control<QLabel>(dialog, "linkLabel");
        QCOMPARE(link->text(), QString::fromUtf16(kalvoro::makerUrl));
        QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
        link->setText(address);
        const auto colour = [&] { return link->palette().color(QPalette::WindowText); };
        QCOMPARE(colour(), QColor(Qt::blue));

        const QPoint inside = link->rect().center();
        QTest::mousePress(link, Qt::MouseButton(button), Qt::NoModifier, inside);
        const QColor pressed = colour();
        QVERIFY2(pressed.red() >= 0xC0 && pressed.green() == 0 && pressed.blue() == 0,
                 qPrintable(pressed.name()));
        QVERIFY(kalvoro::colours::contrast(pressed, link->palette().color(QPalette::Window)) >=
                kalvoro::colours::readableContrast);
        QVERIFY(catcher.opened.isEmpty());
        const QPoint away = releaseOnLink ? inside : inside + QPoint(0, 3 * link->height());
        QTest::mouseRelease(link, Qt::MouseButton(button), Qt::NoModifier, away);
        QCOMPARE(colour(), QColor(Qt::blue));

        if (opens) {
            QCOMPARE(catcher.opened.size(), 1);
            QCOMPARE(catcher.opened.first(), QUrl(address));
        } else {
            QVERIFY(catcher.opened.isEmpty());
        }
        QVERIFY(dialog.isVisible());
    }

    void memoCoversTheLinkInHelp_data() {
        QTest::addColumn<Mode>("mode");
        QTest::newRow("info") << Mode::Info;
        QTest::newRow("help") << Mode::Help;
    }

    // What lies at the link's place takes the click: the link in Info mode, the memo in Help
    // mode, where the labels below the version line are all out of reach.
    void memoCoversTheLinkInHelp() {
        QFETCH(Mode, mode);
        AboutDialog dialog(mainWindow);
        showPrepared(dialog, mode);
        auto* memo = control<QWidget>(dialog, "helpText");
        for (const char* name :
             {"descriptionLabel", "originLabel", "linkLabel", "copyrightLabel"}) {
            auto* label = control<QWidget>(dialog, name);
            const QPoint place = label->mapTo(&dialog, label->rect().center());
            QWidget* hit = dialog.childAt(place);
            QVERIFY(hit);
            if (mode == Mode::Help) {
                QVERIFY2(hit == memo || memo->isAncestorOf(hit), name);
            } else {
                QVERIFY2(hit == label, name);
            }
        }

        auto* link = control<QWidget>(dialog, "linkLabel");
        QWidget* hit = dialog.childAt(link->mapTo(&dialog, link->rect().center()));
        QTest::mouseClick(hit, Qt::LeftButton, Qt::NoModifier, hit->rect().center());
        QCOMPARE(catcher.opened.size(), mode == Mode::Info ? 1 : 0);
    }

    void programIconShowsThePicture() {
        AboutDialog dialog(mainWindow);
        dialog.prepare(Mode::Info);
        auto* icon = control<QLabel>(dialog, "programIcon");
        const QPixmap picture = icon->pixmap();
        QVERIFY2(!picture.isNull(), "no program icon in the resources");
        QCOMPARE(picture.size(), QSize(32, 32));
        QCOMPARE(icon->geometry(), QRect(8, 8, 32, 32));
    }

    // Moved to a screen of another scale, the dialog shows the icon in that screen's pixels.
    // CTest runs this beside a second screen of twice the pixels (aboutdialog_test_two_screens).
    void programIconFollowsTheScreen() {
        const QList<QScreen*> screens = QGuiApplication::screens();
        if (screens.size() < 2) {
            QSKIP("one screen");
        }
        AboutDialog dialog(mainWindow);
        showPrepared(dialog, Mode::Info);
        auto* icon = control<QLabel>(dialog, "programIcon");
        for (QScreen* screen : {screens.last(), screens.first()}) {
            dialog.move(screen->geometry().topLeft() + QPoint(20, 20));
            QTRY_COMPARE(dialog.screen(), screen);
            const qreal ratio = screen->devicePixelRatio();
            QTRY_COMPARE(icon->pixmap().devicePixelRatio(), ratio);
            QCOMPARE(icon->pixmap().size(), QSize(32, 32) * ratio);
            QCOMPARE(icon->pixmap().deviceIndependentSize(), QSizeF(32, 32));
        }
    }

    void okButtonAndFrame() {
        AboutDialog dialog(mainWindow);
        auto* ok = control<QPushButton>(dialog, "okButton");
        dialog.prepare(AboutDialog::Mode::Info);
        QCOMPARE(ok->text(), QStringLiteral("OK"));
        QVERIFY(ok->isDefault());
        QVERIFY(!ok->icon().isNull());
        QCOMPARE(ok->iconSize(), QSize(18, 18));
        QCOMPARE(ok->size(), QSize(74, 27));

        const Qt::WindowFlags flags = dialog.windowFlags();
        QVERIFY(flags & Qt::WindowTitleHint);
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(!(flags & Qt::WindowContextHelpButtonHint));
        QVERIFY(!(flags & Qt::WindowMinMaxButtonsHint));
        QVERIFY(dialog.isWindow());
        QCOMPARE(dialog.parentWidget(), mainWindow);
    }

    void screenReaderFindsWhatTheModeShows_data() {
        QTest::addColumn<QList<Mode>>("modes"); // shown in turn; the last is checked
        QTest::newRow("info") << QList<Mode>{Mode::Info};
        QTest::newRow("help") << QList<Mode>{Mode::Help};
        QTest::newRow("info after help") << QList<Mode>{Mode::Help, Mode::Info};
        QTest::newRow("help after info") << QList<Mode>{Mode::Info, Mode::Help};
    }

    // Help: the help text, named, and what it covers not at all; on opening the reader hears
    // the help text as the dialog's own. Info: the panel's texts and the link, by a name long
    // enough to be read with the dialog.
    void screenReaderFindsWhatTheModeShows() {
        QFETCH(QList<Mode>, modes);

        AboutDialog dialog(mainWindow);
        dialog.setListSource(QStringLiteral("bpost"), QStringLiteral("2025"));
        for (const Mode mode : modes) {
            dialog.prepare(mode);
            dialog.show();
            QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        }
        const bool help = modes.last() == Mode::Help;
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&dialog);
        QVERIFY(iface);
        const QList<Heard> parts = showingParts(iface);
        const auto shows = [&](QAccessible::Role role, const QString& name) {
            return parts.contains(Heard{role, name});
        };
        const auto labelText = [&](const char* name) {
            return control<QLabel>(dialog, name)->text();
        };

        // Above the help text in both modes.
        QVERIFY(shows(QAccessible::StaticText, labelText("productLabel")));
        QVERIFY(shows(QAccessible::StaticText, labelText("versionLabel")));
        QVERIFY(shows(QAccessible::Button, QStringLiteral("OK")));
        // Under the help text in Help mode.
        for (const char* covered :
             {"descriptionLabel", "sourceLabel", "originLabel", "copyrightLabel"}) {
            QVERIFY2(shows(QAccessible::StaticText, labelText(covered)) != help, covered);
        }
        QCOMPARE(shows(QAccessible::StaticText, QStringLiteral("link naar https://kalvoro.be")),
                 !help);
        QCOMPARE(shows(QAccessible::EditableText, QStringLiteral("Uitleg bij het zoeken")), help);
        QCOMPARE(iface->text(QAccessible::Name),
                 help ? QStringLiteral("Help") : QStringLiteral("Info"));
        QCOMPARE(iface->text(QAccessible::Description), help ? kalvoro::helpText() : QString());
        dialog.hide();
    }

    void infoNamesTheListsSource_data() {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("edition");
        QTest::addColumn<QString>("shown");
        QTest::newRow("from the data") << "bpost"
                                       << "2025"
                                       << "Postcodes: bpost, 2025";
        QTest::newRow("no details file") << ""
                                         << ""
                                         << "Postcodes: uitgave onbekend";
        QTest::newRow("no edition") << "bpost"
                                    << ""
                                    << "Postcodes: bpost, uitgave onbekend";
        QTest::newRow("no source") << ""
                                   << "2025"
                                   << "Postcodes: 2025";
    }

    // Info names where the postcodes come from, on a line of its own between the
    // description and the text about the program, in the panel's small font; without the
    // details file it says that the edition is unknown, and no gap opens there.
    void infoNamesTheListsSource() {
        QFETCH(QString, source);
        QFETCH(QString, edition);
        QFETCH(QString, shown);
        AboutDialog dialog(mainWindow);
        dialog.setListSource(source, edition);
        showPrepared(dialog, Mode::Info);
        auto* label = control<QLabel>(dialog, "sourceLabel");
        QVERIFY(label->isVisible());
        QCOMPARE(label->text(), shown);
        const int descriptionBottom =
            control<QLabel>(dialog, "descriptionLabel")->geometry().bottom();
        QVERIFY(label->y() > descriptionBottom);
        QVERIFY(label->geometry().bottom() < control<QLabel>(dialog, "originLabel")->y());
        QCOMPARE(label->font().pixelSize(), 11);
        // Wide enough for its whole text.
        QVERIFY(label->width() >= label->fontMetrics().horizontalAdvance(shown));
        dialog.hide();
    }

    // The labels hidden in Help mode lie under the help text: showing them changes no pixel.
    void helpModeHidesOnlyWhatTheHelpTextCovers() {
        AboutDialog dialog(mainWindow);
        dialog.setListSource(QStringLiteral("bpost"), QStringLiteral("2025"));
        dialog.prepare(Mode::Help);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        const QImage asShown = dialog.grab().toImage();
        QList<QLabel*> hidden;
        for (QLabel* label : control<QWidget>(dialog, "panel")->findChildren<QLabel*>()) {
            if (label->isHidden()) {
                hidden.append(label);
            }
        }
        QCOMPARE(hidden.size(), 5);
        for (QLabel* label : hidden) {
            label->show();
        }
        QCOMPARE(dialog.grab().toImage(), asShown);
        dialog.hide();
    }
};

QTEST_MAIN(AboutDialogTest)
#include "aboutdialog_test.moc"
