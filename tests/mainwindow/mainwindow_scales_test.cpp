// The main window's dialog at the screen scale the test runs at (CTest runs it at 1, 1.25, 1.5
// and 2): each label and the OK button hold their whole text, measured with the fonts of that
// scale, whose widths do not grow exactly with it; and the program icon is drawn sharp.

#include "windowtest.h"

#include "about/aboutdialog.h"

#include <QFontMetricsF>
#include <QImage>
#include <QLabel>
#include <QPushButton>

class MainWindowScalesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void dialogTextsFitTheirControls() {
        ErrorBoxCatcher errors;
        MainWindow window;
        auto* dialog = window.findChild<kalvoro::AboutDialog*>();
        QVERIFY(dialog);
        for (auto mode : {kalvoro::AboutDialog::Mode::Info, kalvoro::AboutDialog::Mode::Help}) {
            dialog->prepare(mode);
            dialog->show();
            QVERIFY(QTest::qWaitForWindowExposed(dialog));
            QCOMPARE(dialog->devicePixelRatioF(), window.devicePixelRatioF());
            for (const QLabel* label : dialog->findChildren<QLabel*>()) {
                if (!label->isVisible() || label->text().isEmpty()) {
                    continue;
                }
                const QFontMetricsF metrics(label->font(), label);
                const QRectF room = label->contentsRect();
                const int flags = label->wordWrap() ? Qt::TextWordWrap : 0;
                const QRectF needed =
                    metrics.boundingRect(QRectF(0, 0, room.width(), 10000), flags, label->text());
                QVERIFY2(needed.width() <= room.width() && needed.height() <= room.height(),
                         qPrintable(QStringLiteral("%1 needs %2 x %3 in %4 x %5")
                                        .arg(label->objectName())
                                        .arg(needed.width())
                                        .arg(needed.height())
                                        .arg(room.width())
                                        .arg(room.height())));
            }
            auto* ok = part<QPushButton>(*dialog, "okButton");
            const QFontMetricsF metrics(ok->font(), ok);
            // The glyph, a gap and the caption, inside the button's frame.
            const qreal needed = ok->iconSize().width() + 4 + metrics.horizontalAdvance(ok->text());
            QVERIFY(needed <= ok->width() - 8);
            QVERIFY(metrics.height() <= ok->height() - 4);
            dialog->hide();
        }
    }

    // The Info panel's icon keeps its place and its 32 by 32, and at the scales of 1.5 and 2
    // shows the icon drawn for that many pixels, 48 or 64, pixel for pixel: the 32-pixel one
    // stretched would blur every edge.
    void dialogIconIsSharp() {
        ErrorBoxCatcher errors;
        MainWindow window;
        auto* dialog = window.findChild<kalvoro::AboutDialog*>();
        QVERIFY(dialog);
        dialog->prepare(kalvoro::AboutDialog::Mode::Info);
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        auto* icon = part<QLabel>(*dialog, "programIcon");
        QCOMPARE(icon->geometry(), QRect(8, 8, 32, 32));
        QCOMPARE(icon->pixmap().deviceIndependentSize(), QSizeF(32, 32));

        const qreal scale = dialog->devicePixelRatioF();
        const QString file = scale == 1.0   ? QStringLiteral(":/images/kalvoro-icon.png")
                             : scale == 1.5 ? QStringLiteral(":/icons/kalvoro-48.png")
                             : scale == 2.0 ? QStringLiteral(":/icons/kalvoro-64.png")
                                            : QString();
        if (file.isEmpty()) {
            QSKIP("no icon is drawn for this scale: it is resampled");
        }
        const QImage drawn = QImage(file).convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(drawn.width(), qRound(32 * scale));
        const QImage shown = dialog->grab().toImage().convertToFormat(QImage::Format_ARGB32);
        const QPoint at = icon->mapTo(dialog, QPoint()) * scale;
        int opaque = 0;
        int wrong = 0;
        for (int y = 0; y < drawn.height(); ++y) {
            for (int x = 0; x < drawn.width(); ++x) {
                if (qAlpha(drawn.pixel(x, y)) == 255) {
                    ++opaque;
                    wrong += shown.pixel(at + QPoint(x, y)) != drawn.pixel(x, y);
                }
            }
        }
        qInfo("scale %.2f: %d of the icon's %d opaque pixels differ on the screen", scale, wrong,
              opaque);
        QVERIFY(opaque > drawn.width() * drawn.height() / 3);
        QCOMPARE(wrong, 0);
    }
};

KALVORO_WINDOW_TEST_MAIN(MainWindowScalesTest)
#include "mainwindow_scales_test.moc"
