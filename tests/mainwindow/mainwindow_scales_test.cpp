// The texts of the main window's dialog at the screen scale the test runs at (CTest runs it at
// 1, 1.25, 1.5 and 2): each label and the OK button hold their whole text, measured with the
// fonts of that scale, whose widths do not grow exactly with it.

#include "windowtest.h"

#include "about/aboutdialog.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QPushButton>

class MainWindowScalesTest : public QObject {
    Q_OBJECT

private slots:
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
};

KALVORO_WINDOW_TEST_MAIN(MainWindowScalesTest)
#include "mainwindow_scales_test.moc"
