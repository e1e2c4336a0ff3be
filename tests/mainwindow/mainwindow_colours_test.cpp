// Every text of the main window on a dark desktop (Fusion with a dark palette) and of its Info
// and Help dialog on light and dark desktops: each must stand out from what lies behind it by at
// least 4.5 : 1 (WCAG's contrast of relative luminances), read from the pixels the user sees.
// On a light desktop the dialog keeps its classic colours, darkened where they would not read.
// The row a search finds stands out from the other rows by at least 3 : 1 while the search box
// keeps the focus, under Fusion and Windows' style. The tool buttons' pictures, hovered or
// pressed, stand out by at least 3 : 1 on light and dark desktops. The figures measured are
// printed.

#include "windowtest.h"

#include "about/aboutdialog.h"

#include <QCursor>
#include <QLabel>
#include <QMap>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QStyleFactory>
#include <QToolButton>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

double channel(int value) {
    const double c = value / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(QRgb colour) {
    return 0.2126 * channel(qRed(colour)) + 0.7152 * channel(qGreen(colour)) +
           0.0722 * channel(qBlue(colour));
}

double contrast(QRgb a, QRgb b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A dark desktop as Fusion users commonly set it up; its link colour reads badly on its
// window colour (3 : 1), as many such palettes do.
QPalette darkPalette() {
    QPalette p;
    const QColor window(53, 53, 53);
    const QColor base(42, 42, 42);
    const QColor text(Qt::white);
    const QColor accent(42, 130, 218);
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(group, QPalette::Window, window);
        p.setColor(group, QPalette::WindowText, text);
        p.setColor(group, QPalette::Base, base);
        p.setColor(group, QPalette::AlternateBase, window);
        p.setColor(group, QPalette::ToolTipBase, window);
        p.setColor(group, QPalette::ToolTipText, text);
        p.setColor(group, QPalette::PlaceholderText, QColor(160, 160, 160));
        p.setColor(group, QPalette::Text, text);
        p.setColor(group, QPalette::Button, window);
        p.setColor(group, QPalette::ButtonText, text);
        p.setColor(group, QPalette::BrightText, Qt::red);
        p.setColor(group, QPalette::Link, accent);
        p.setColor(group, QPalette::Highlight, accent);
        p.setColor(group, QPalette::HighlightedText, Qt::black);
        p.setColor(group, QPalette::Light, QColor(80, 80, 80));
        p.setColor(group, QPalette::Midlight, QColor(66, 66, 66));
        p.setColor(group, QPalette::Mid, QColor(40, 40, 40));
        p.setColor(group, QPalette::Dark, QColor(30, 30, 30));
        p.setColor(group, QPalette::Shadow, QColor(10, 10, 10));
    }
    return p;
}

// GTK's Adwaita dark as Qt 6.4's GTK theme hands it to Fusion.
QPalette adwaitaDarkPalette() {
    QPalette p = darkPalette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(group, QPalette::Window, QColor(0x32, 0x32, 0x32));
        p.setColor(group, QPalette::Button, QColor(0x32, 0x32, 0x32));
        p.setColor(group, QPalette::WindowText, QColor(0xf0, 0xf0, 0xf0));
        p.setColor(group, QPalette::ButtonText, QColor(0xf0, 0xf0, 0xf0));
        p.setColor(group, QPalette::Light, QColor(0x4b, 0x4b, 0x4b));
        p.setColor(group, QPalette::Midlight, QColor(0x2a, 0x2a, 0x2a));
        p.setColor(group, QPalette::Mid, QColor(0x26, 0x26, 0x26));
        p.setColor(group, QPalette::Dark, QColor(0x21, 0x21, 0x21));
        p.setColor(group, QPalette::Shadow, QColor(0x19, 0x19, 0x19));
    }
    return p;
}

// Windows' light palette as Qt gives it: the selection of a list without the focus is drawn in
// the window's grey, barely apart from the list's white.
QPalette windowsLightPalette() {
    QPalette p(QColor(0xF0, 0xF0, 0xF0), QColor(0xF0, 0xF0, 0xF0));
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(group, QPalette::WindowText, Qt::black);
        p.setColor(group, QPalette::Text, Qt::black);
        p.setColor(group, QPalette::ButtonText, Qt::black);
        p.setColor(group, QPalette::Base, Qt::white);
        p.setColor(group, QPalette::Link, QColor(0x00, 0x66, 0xCC));
    }
    p.setColor(QPalette::Active, QPalette::Highlight, QColor(0x00, 0x78, 0xD7));
    p.setColor(QPalette::Active, QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::Inactive, QPalette::Highlight, QColor(0xF0, 0xF0, 0xF0));
    p.setColor(QPalette::Inactive, QPalette::HighlightedText, Qt::black);
    return p;
}

// The dark palette with an unfocused selection in the window's colour, as Windows would draw it.
QPalette darkWithFaintInactivePalette() {
    QPalette p = darkPalette();
    p.setColor(QPalette::Inactive, QPalette::Highlight, p.color(QPalette::Window));
    p.setColor(QPalette::Inactive, QPalette::HighlightedText, p.color(QPalette::Text));
    return p;
}

// White on Fusion's own selection colour, as Qt 6.4 shows GTK's Adwaita dark: 3.7 : 1.
QPalette whiteOnBluePalette() {
    QPalette p = darkPalette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(group, QPalette::Highlight, QColor(0x30, 0x8c, 0xc6));
        p.setColor(group, QPalette::HighlightedText, QColor(Qt::white));
    }
    return p;
}

struct Reading {
    QRgb text = 0;
    QRgb background = 0;
    double ratio = 0;
};

// How text in an area of a picture reads: the area's commonest colour is the background, and
// the pixel that stands out most from it is the text at full strength (the edges of the
// letters are blends of the two).
Reading readingIn(const QImage& picture, const QRect& area) {
    QMap<QRgb, int> counts;
    const QRect inside = area.intersected(picture.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            ++counts[picture.pixel(x, y) | 0xFF000000u];
        }
    }
    Reading reading;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            reading.background = it.key();
        }
    }
    reading.ratio = 1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        const double ratio = contrast(it.key(), reading.background);
        if (ratio > reading.ratio) {
            reading.ratio = ratio;
            reading.text = it.key();
        }
    }
    return reading;
}

QString hex(QRgb colour) {
    return QStringLiteral("#%1").arg(colour & 0xFFFFFF, 6, 16, QLatin1Char('0'));
}

// A widget's area inside the top-level window that holds it.
QRect areaOf(const QWidget* widget, const QRect& rect) {
    return QRect(widget->mapTo(widget->window(), rect.topLeft()), rect.size());
}

kalvoro::AboutDialog* dialogOf(const MainWindow& window) {
    auto* dialog = window.findChild<kalvoro::AboutDialog*>();
    if (!dialog) {
        qFatal("the window has no dialog");
    }
    return dialog;
}

} // namespace

class MainWindowColoursTest : public QObject {
    Q_OBJECT

    // Checks and prints one text's contrast; `where` is an area of `shown`, a grab of the
    // window that holds the text.
    bool readable(const char* what, const QImage& shown, const QRect& where) {
        const Reading r = readingIn(shown, where);
        qInfo("%-34s text %s on %s: %5.2f : 1", what, qPrintable(hex(r.text)),
              qPrintable(hex(r.background)), r.ratio);
        return r.ratio >= 4.5;
    }

private Q_SLOTS:
    void initTestCase() { QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion"))); }

    void everyTextReadsOnADarkDesktop_data() {
        QTest::addColumn<QPalette>("palette");
        QTest::newRow("dark text on the selection") << darkPalette();
        QTest::newRow("white text on the selection") << whiteOnBluePalette();
    }

    void everyTextReadsOnADarkDesktop() {
        QFETCH(QPalette, palette);
        QApplication::setPalette(palette);
        ErrorBoxCatcher errors;
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));

        QLineEdit* box = searchBox(window);
        box->setText(QStringLiteral("Gent"));
        auto* list = placeList(window);
        auto* statusBar = part<QStatusBar>(window, "statusBar");
        QTest::mouseMove(part<QToolButton>(window, "exitButton"));
        QTRY_VERIFY(!statusText(window).isEmpty());
        QCoreApplication::processEvents();

        QImage shown = window.grab().toImage();
        QVERIFY(readable("search box", shown, areaOf(box, box->rect().adjusted(3, 3, -3, -3))));
        const QRect selectedRow = list->visualRect(list->model()->index(0, 0));
        const QRect otherRow = list->visualRect(list->model()->index(1, 0));
        QVERIFY(readable("list, selected row", shown, areaOf(list->viewport(), selectedRow)));
        QVERIFY(readable("list, other row", shown, areaOf(list->viewport(), otherRow)));
        // The text area left of the size grip.
        QVERIFY(readable("status bar", shown,
                         areaOf(statusBar, statusBar->rect().adjusted(2, 2, -20, -2))));

        list->setFocus();
        QTRY_VERIFY(list->hasFocus());
        shown = window.grab().toImage();
        QVERIFY(readable("list with focus, selected row", shown,
                         areaOf(list->viewport(), selectedRow)));

        QApplication::setPalette(QPalette());
    }

    void dialogTextsReadOnLightAndDark_data() {
        QTest::addColumn<QPalette>("palette");
        QTest::newRow("light") << QApplication::style()->standardPalette();
        QTest::newRow("Windows light") << windowsLightPalette();
        QTest::newRow("dark") << darkPalette();
        QTest::newRow("Adwaita dark") << adwaitaDarkPalette();
    }

    // Every text of the Info and Help dialog, the link pressed as well, on light and dark
    // desktops alike.
    void dialogTextsReadOnLightAndDark() {
        QFETCH(QPalette, palette);
        QApplication::setPalette(palette);
        ErrorBoxCatcher errors;
        MainWindow window;
        kalvoro::AboutDialog* dialog = dialogOf(window);
        for (auto mode : {kalvoro::AboutDialog::Mode::Info, kalvoro::AboutDialog::Mode::Help}) {
            const bool help = mode == kalvoro::AboutDialog::Mode::Help;
            dialog->prepare(mode);
            dialog->show();
            QVERIFY(QTest::qWaitForWindowExposed(dialog));
            const QImage picture = dialog->grab().toImage();
            const QString prefix = help ? QStringLiteral("Help: ") : QStringLiteral("Info: ");
            for (const QLabel* label : dialog->findChildren<QLabel*>()) {
                if (!label->isVisible() || label->text().isEmpty()) {
                    continue;
                }
                QVERIFY2(readable(qPrintable(prefix + label->objectName()), picture,
                                  areaOf(label, label->rect())),
                         qPrintable(label->objectName()));
            }
            // The caption stands in the right half of the button, beside the glyph.
            auto* ok = part<QPushButton>(*dialog, "okButton");
            QVERIFY(readable(
                qPrintable(prefix + u"OK button"), picture,
                areaOf(ok, QRect(ok->width() / 2 + 2, 4, ok->width() / 2 - 6, ok->height() - 8))));
            if (help) {
                auto* memo = part<QPlainTextEdit>(*dialog, "helpText");
                QVERIFY(readable("Help: help text", picture,
                                 areaOf(memo->viewport(), memo->viewport()->rect())));
            } else {
                // The link while the mouse button is held on it.
                auto* link = part<QLabel>(*dialog, "linkLabel");
                QTest::mousePress(link, Qt::RightButton);
                QVERIFY(readable("Info: linkLabel, pressed", dialog->grab().toImage(),
                                 areaOf(link, link->rect())));
                QTest::mouseRelease(link, Qt::RightButton);
            }
            dialog->hide();
        }
        QApplication::setPalette(QPalette());
    }

    void foundRowStandsOut_data() {
        QTest::addColumn<QString>("style");
        QTest::addColumn<QPalette>("palette");
        for (const char* style : {"Fusion", "Windows"}) {
            const std::unique_ptr<QStyle> own(QStyleFactory::create(QLatin1String(style)));
            const std::pair<const char*, QPalette> desktops[] = {
                {"light", own->standardPalette()},
                {"Windows light", windowsLightPalette()},
                {"dark", darkWithFaintInactivePalette()},
                {"dark, white on the selection", whiteOnBluePalette()}};
            for (const auto& [name, palette] : desktops) {
                const QByteArray tag = QByteArray(style) + ", " + name;
                QTest::newRow(tag.constData()) << QString::fromLatin1(style) << palette;
            }
        }
    }

    // "gent" and Enter in the search box, which keeps the focus: the row found stands out from
    // the other rows by at least 3 : 1 and its text reads on it, whatever the style draws for a
    // list without the focus.
    void foundRowStandsOut() {
        QFETCH(QString, style);
        QFETCH(QPalette, palette);
        QApplication::setStyle(QStyleFactory::create(style));
        QApplication::setPalette(palette);
        ErrorBoxCatcher errors;
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));

        QLineEdit* box = searchBox(window);
        box->setFocus();
        QTest::keyClicks(box, QStringLiteral("gent"));
        QTest::keyClick(box, Qt::Key_Return);
        QVERIFY(box->hasFocus());
        QCOMPARE(rowText(window, currentRow(window)).simplified(), QStringLiteral("9000 Gent"));

        auto* list = placeList(window);
        const QImage shown = list->viewport()->grab().toImage();
        const QRect found = list->visualRect(list->currentIndex());
        QRect other = found.translated(0, found.height());
        if (!list->viewport()->rect().contains(other)) {
            other = found.translated(0, -found.height());
        }
        const Reading row = readingIn(shown, found);
        const Reading rest = readingIn(shown, other);
        const double apart = contrast(row.background, rest.background);
        qInfo("%-24s row %s on %s: %5.2f : 1, text %s: %5.2f : 1", QTest::currentDataTag(),
              qPrintable(hex(row.background)), qPrintable(hex(rest.background)), apart,
              qPrintable(hex(row.text)), row.ratio);

        QApplication::setPalette(QPalette());
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        QVERIFY2(apart >= 3.0, qPrintable(QString::number(apart)));
        QVERIFY2(row.ratio >= 4.5, qPrintable(QString::number(row.ratio)));
    }

    void toolPicturesStandOutHoveredAndPressed_data() {
        QTest::addColumn<QPalette>("palette");
        QTest::addColumn<bool>("pressed");
        const std::pair<const char*, QPalette> desktops[] = {
            {"light", QApplication::style()->standardPalette()},
            {"dark", darkPalette()},
            {"Adwaita dark", adwaitaDarkPalette()}};
        for (const auto& [name, palette] : desktops) {
            QTest::addRow("%s, hovered", name) << palette << false;
            QTest::addRow("%s, pressed", name) << palette << true;
        }
    }

    // Under the pointer and while pressed, each tool picture's ink (the dark blue of the
    // question mark, the black of the card and the cross: its darkest colour) against every
    // pixel the screen shows through the picture's transparent pixels around its strokes.
    void toolPicturesStandOutHoveredAndPressed() {
        QFETCH(QPalette, palette);
        QFETCH(bool, pressed);
        QApplication::setPalette(palette);
        ErrorBoxCatcher errors;
        MainWindow window;
        // The pointer off the window as it opens: a button found under it then counts as
        // hovered until the pointer has been over another one.
        QCursor::setPos(window.screen()->geometry().bottomRight());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        if (window.devicePixelRatioF() != 1.0) {
            QSKIP("the pictures are read pixel for pixel at scale 1");
        }
        const std::pair<const char*, const char*> buttons[] = {
            {"helpButton", "tool-help"}, {"infoButton", "tool-info"}, {"exitButton", "tool-exit"}};
        for (const auto& [name, file] : buttons) {
            QVERIFY(!part<QToolButton>(window, name)->underMouse());
        }
        const QImage idle = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
        QStringList faint;
        for (const auto& [name, file] : buttons) {
            auto* button = part<QToolButton>(window, name);
            QTest::mouseMove(button);
            QTRY_VERIFY(button->underMouse());
            button->setDown(pressed);
            const QImage shown = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
            button->setDown(false);
            // The button shows that it is hovered or pressed.
            const QRect area(button->mapTo(&window, QPoint()), button->size());
            QVERIFY2(shown.copy(area) != idle.copy(area), name);

            const QImage picture =
                QImage(QStringLiteral(":/images/%1.png").arg(QLatin1String(file)))
                    .convertToFormat(QImage::Format_ARGB32);
            QRgb ink = 0xFFFFFFFF;
            QRect strokes;
            for (int y = 0; y < picture.height(); ++y) {
                for (int x = 0; x < picture.width(); ++x) {
                    const QRgb c = picture.pixel(x, y);
                    if (qAlpha(c) != 0) {
                        strokes |= QRect(x, y, 1, 1);
                        if (luminance(c) < luminance(ink)) {
                            ink = c;
                        }
                    }
                }
            }
            // Centred on the button, one pixel down and right while pressed.
            const QPoint origin =
                button->mapTo(&window, QPoint((button->width() - picture.width()) / 2,
                                              (button->height() - picture.height()) / 2) +
                                           (pressed ? QPoint(1, 1) : QPoint()));
            double least = 21;
            QRgb behind = 0;
            for (int y = strokes.top(); y <= strokes.bottom(); ++y) {
                for (int x = strokes.left(); x <= strokes.right(); ++x) {
                    if (qAlpha(picture.pixel(x, y)) != 0) {
                        continue;
                    }
                    const QRgb there = shown.pixel(origin + QPoint(x, y));
                    if (contrast(ink, there) < least) {
                        least = contrast(ink, there);
                        behind = there;
                    }
                }
            }
            qInfo("%-10s %-7s ink %s, least on %s: %5.2f : 1", name,
                  pressed ? "pressed" : "hovered", qPrintable(hex(ink)), qPrintable(hex(behind)),
                  least);
            if (least < 3.0) {
                faint.append(QLatin1String(name));
            }
        }
        QApplication::setPalette(QPalette());
        QVERIFY2(faint.isEmpty(), qPrintable(faint.join(QLatin1String(", "))));
    }

    // A dialog made on a dark desktop turns classic again when the desktop turns light: its
    // labels black, the link blue, the ownership line grey (a darker one than the classic
    // #808080, which reads at 3.4 : 1 on a light panel).
    void theDialogFollowsTheDesktopBackToLight() {
        QApplication::setPalette(darkPalette());
        ErrorBoxCatcher errors;
        MainWindow window;
        kalvoro::AboutDialog* dialog = dialogOf(window);
        QApplication::setPalette(QPalette());
        QCoreApplication::processEvents();
        const auto textOf = [&](const char* name) {
            return part<QWidget>(*dialog, name)->palette().color(QPalette::WindowText);
        };
        QCOMPARE(textOf("productLabel"), QColor(Qt::black));
        QCOMPARE(textOf("descriptionLabel"), QColor(Qt::black));
        QCOMPARE(textOf("linkLabel"), QColor(Qt::blue));
        const QColor grey = textOf("copyrightLabel");
        QVERIFY2(grey.red() == grey.green() && grey.green() == grey.blue() && grey.red() > 0x40,
                 qPrintable(grey.name()));
        QCOMPARE(part<QWidget>(*dialog, "helpText")->palette().color(QPalette::Text),
                 QColor(Qt::black));
    }
};

KALVORO_WINDOW_TEST_MAIN(MainWindowColoursTest)
#include "mainwindow_colours_test.moc"
