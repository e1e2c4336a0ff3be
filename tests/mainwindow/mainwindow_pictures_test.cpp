// The main window's pictures as the user sees them: which tool button shows which image, the
// cool bar texture behind the transparent tool bar, and the application icon.

#include "windowtest.h"

#include "mainwindow/coolbar.h"

#include <QAction>
#include <QImage>
#include <QToolButton>

namespace {

QImage resourceImage(const char* name) {
    return QImage(QStringLiteral(":/images/%1.png").arg(QLatin1String(name)))
        .convertToFormat(QImage::Format_ARGB32);
}

// The texture's colour at a point of the cool bar: tiled from the bar's top left corner.
QRgb textureAt(const QImage& texture, const QPoint& inBar) {
    return texture.pixel(inBar.x() % texture.width(), inBar.y() % texture.height());
}

} // namespace

class MainWindowPicturesTest : public QObject {
    Q_OBJECT

private slots:
    void toolButtonsShowTheirImagesOverTheTexture_data();
    void toolButtonsShowTheirImagesOverTheTexture();
    void textureCoversTheBarAtAnyWidthAndStaysPut();
    void applicationUsesTheProgramIcon();
};

void MainWindowPicturesTest::toolButtonsShowTheirImagesOverTheTexture_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("file");
    QTest::newRow("help") << "helpButton"
                          << "tool-help";
    QTest::newRow("info") << "infoButton"
                          << "tool-info";
    QTest::newRow("exit") << "exitButton"
                          << "tool-exit";
}

void MainWindowPicturesTest::toolButtonsShowTheirImagesOverTheTexture() {
    QFETCH(QString, button);
    QFETCH(QString, file);

    ErrorBoxCatcher errors;
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QImage picture = resourceImage(qPrintable(file));
    auto* toolButton = part<QToolButton>(window, qPrintable(button));
    // The command carries the picture; the button shows it.
    QVERIFY(toolButton->defaultAction());
    QCOMPARE(toolButton->defaultAction()->icon().pixmap(25, 25).toImage().convertToFormat(
                 QImage::Format_ARGB32),
             picture);
    const kalvoro::CoolBar* bar = part<kalvoro::CoolBar>(window, "coolBar");
    const QImage shown = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage texture = bar->texture().convertToFormat(QImage::Format_RGB32);
    const QPoint buttonInBar = toolButton->mapTo(bar, QPoint());
    const QPoint barInWindow = bar->mapTo(&window, QPoint());

    // The picture stands centred on the button, unscaled, and every transparent pixel of it
    // shows the texture.
    const QPoint centred((toolButton->width() - 25) / 2, (toolButton->height() - 25) / 2);
    int wrong = 0;
    for (int y = 0; y < 25; ++y) {
        for (int x = 0; x < 25; ++x) {
            const QPoint inBar = buttonInBar + centred + QPoint(x, y);
            const QRgb drawn = picture.pixel(x, y);
            const QRgb expected =
                qAlpha(drawn) == 0 ? textureAt(texture, inBar) : (drawn | 0xFF000000u);
            wrong += shown.pixel(barInWindow + inBar) != expected;
        }
    }
    QCOMPARE(wrong, 0);
    int opaque = 0;
    for (int y = 0; y < 25; ++y) {
        for (int x = 0; x < 25; ++x) {
            opaque += qAlpha(picture.pixel(x, y)) != 0;
        }
    }
    QVERIFY(opaque > 20);
}

void MainWindowPicturesTest::textureCoversTheBarAtAnyWidthAndStaysPut() {
    ErrorBoxCatcher errors;
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    kalvoro::CoolBar* bar = part<kalvoro::CoolBar>(window, "coolBar");
    const QImage texture = bar->texture().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(texture.size(), QSize(300, 100));

    auto marginShowsTexture = [&](int width) {
        const QImage shown = bar->grab().toImage().convertToFormat(QImage::Format_RGB32);
        // The two-pixel margin inside the etched edge, along the top and the bottom.
        for (int y : {2, 3, shown.height() - 4, shown.height() - 3}) {
            for (int x = 2; x < width - 2; ++x) {
                if (shown.pixel(x, y) != textureAt(texture, QPoint(x, y))) {
                    return false;
                }
            }
        }
        return true;
    };
    for (int width : {262, 301, 640, 1000}) {
        window.resize(width, 300);
        QTRY_COMPARE(bar->width(), width);
        QVERIFY2(marginShowsTexture(width), qPrintable(QStringLiteral("width %1").arg(width)));
    }

    // Moving a band leaves the pattern where it is.
    kalvoro::CoolBand* searchBand = bar->rows()[1].first();
    bar->moveBand(searchBand, QPoint(600, 10));
    QCOMPARE(bar->rows().size(), 1);
    QVERIFY(marginShowsTexture(1000));
}

void MainWindowPicturesTest::applicationUsesTheProgramIcon() {
    const QImage icon = resourceImage("kalvoro-icon");
    QCOMPARE(icon.size(), QSize(32, 32));
    const QImage appIcon =
        QApplication::windowIcon().pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(appIcon, icon);
}

KALVORO_WINDOW_TEST_MAIN(MainWindowPicturesTest)
#include "mainwindow_pictures_test.moc"
