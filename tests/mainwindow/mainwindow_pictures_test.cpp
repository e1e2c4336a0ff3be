// The main window's pictures as the user sees them: which tool button shows which image, the
// cool bar texture behind the transparent tool bar, and the application icon. CTest runs it
// at the screen scales 1, 1.25, 1.5 and 2.

#include "windowtest.h"

#include "mainwindow/coolbar.h"
#include "mainwindow/flattoolbar.h"

#include <QAction>
#include <QImage>
#include <QToolButton>

#include <cmath>

namespace {

// The picture's pixels as the file holds them (Qt would take a "@2x" file for scale 2).
QImage resourceImage(const char* name) {
    QImage image = QImage(QStringLiteral(":/images/%1.png").arg(QLatin1String(name)))
                       .convertToFormat(QImage::Format_ARGB32);
    image.setDevicePixelRatio(1);
    return image;
}

QImage pixelsOf(const QPixmap& pixmap) {
    QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    image.setDevicePixelRatio(1);
    return image;
}

// The texture's colour at a point of the cool bar: tiled from the bar's top left corner.
QRgb textureAt(const QImage& texture, const QPoint& inBar) {
    return texture.pixel(inBar.x() % texture.width(), inBar.y() % texture.height());
}

} // namespace

class MainWindowPicturesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void toolButtonsShowTheirImagesOverTheTexture_data();
    void toolButtonsShowTheirImagesOverTheTexture();
    void picturesSitCentredAtEveryScale();
    void twoTimesPicturesFromScaleOneAndAHalf_data();
    void twoTimesPicturesFromScaleOneAndAHalf();
    void textureCoversTheBarAtAnyWidthAndStaysPut();
    void applicationUsesTheProgramIcon_data();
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
    QCOMPARE(
        pixelsOf(kalvoro::toolPicture(toolButton->defaultAction()->icon(), QSize(25, 25), 1.0)),
        picture);

    // Pixel for pixel only where the screen's scale is whole: between, the picture is fitted
    // smoothly (its place is checked below).
    const qreal scale = window.devicePixelRatioF();
    if (scale != 1.0 && scale != 2.0) {
        QSKIP("the picture is resampled at this scale");
    }
    const QImage shownPicture =
        scale == 2.0 ? resourceImage(qPrintable(file + QStringLiteral("@2x"))) : picture;
    const int side = shownPicture.width();
    const int whole = int(scale);
    const kalvoro::CoolBar* bar = part<kalvoro::CoolBar>(window, "coolBar");
    const QImage shown = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage texture = bar->texture().convertToFormat(QImage::Format_RGB32);
    const QPoint buttonInBar = toolButton->mapTo(bar, QPoint()) * scale;
    const QPoint barInWindow = bar->mapTo(&window, QPoint()) * scale;

    // The picture stands centred on the button, unscaled, and every transparent pixel of it
    // shows the texture (each texel covering scale by scale pixels).
    const QPoint centred((toolButton->width() - 25) / 2 * scale,
                         (toolButton->height() - 25) / 2 * scale);
    int wrong = 0;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const QPoint inBar = buttonInBar + centred + QPoint(x, y);
            const QRgb drawn = shownPicture.pixel(x, y);
            const QRgb expected =
                qAlpha(drawn) == 0
                    ? textureAt(texture, QPoint(inBar.x() / whole, inBar.y() / whole))
                    : (drawn | 0xFF000000u);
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

void MainWindowPicturesTest::picturesSitCentredAtEveryScale() {
    ErrorBoxCatcher errors;
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const qreal scale = window.devicePixelRatioF();
    const std::pair<const char*, const char*> buttons[] = {
        {"helpButton", "tool-help"}, {"infoButton", "tool-info"}, {"exitButton", "tool-exit"}};
    for (const auto& [name, file] : buttons) {
        auto* button = part<QToolButton>(window, name);
        QAction* action = button->defaultAction();
        const QIcon icon = action->icon();

        // Where the picture is drawn: the pixels that change when the button has none.
        const QImage with = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
        action->setIcon(QIcon());
        const QImage without = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
        action->setIcon(icon);
        QRect drawn;
        for (int y = 0; y < with.height(); ++y) {
            for (int x = 0; x < with.width(); ++x) {
                if (with.pixel(x, y) != without.pixel(x, y)) {
                    drawn |= QRect(x, y, 1, 1);
                }
            }
        }

        // Where it belongs: the picture's opaque part, the picture centred on the button,
        // everything in the screen's pixels.
        const QImage picture = resourceImage(file);
        QRect opaque;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                if (qAlpha(picture.pixel(x, y)) != 0) {
                    opaque |= QRect(x, y, 1, 1);
                }
            }
        }
        const QPointF cell = button->mapTo(
            &window, QPointF((button->width() - 25) / 2, (button->height() - 25) / 2));
        const QPointF expectedCentre = (cell + QPointF(opaque.x() + opaque.width() / 2.0,
                                                       opaque.y() + opaque.height() / 2.0)) *
                                       scale;
        const QPointF drawnCentre(drawn.x() + drawn.width() / 2.0,
                                  drawn.y() + drawn.height() / 2.0);
        qInfo("scale %.2f, %s: picture drawn at (%d, %d) %d x %d, centre off by (%.1f, %.1f) px",
              scale, name, drawn.x(), drawn.y(), drawn.width(), drawn.height(),
              drawnCentre.x() - expectedCentre.x(), drawnCentre.y() - expectedCentre.y());
        QVERIFY2(std::abs(drawnCentre.x() - expectedCentre.x()) <= 1.5 &&
                     std::abs(drawnCentre.y() - expectedCentre.y()) <= 1.5,
                 name);
        // Its size follows the scale, give or take the blend at its edges.
        QVERIFY2(std::abs(drawn.width() - opaque.width() * scale) <= 2.0 &&
                     std::abs(drawn.height() - opaque.height() * scale) <= 2.0,
                 name);
    }
}

void MainWindowPicturesTest::twoTimesPicturesFromScaleOneAndAHalf_data() {
    QTest::addColumn<qreal>("scale");
    QTest::addColumn<QString>("file");
    QTest::newRow("1") << 1.0 << "tool-help";
    QTest::newRow("1.25") << 1.25 << "tool-help";
    QTest::newRow("1.5") << 1.5 << "tool-help@2x";
    QTest::newRow("2") << 2.0 << "tool-help@2x";
    QTest::newRow("3") << 3.0 << "tool-help@2x";
}

void MainWindowPicturesTest::twoTimesPicturesFromScaleOneAndAHalf() {
    QFETCH(qreal, scale);
    QFETCH(QString, file);
    const QIcon icon = kalvoro::toolIcon(QStringLiteral("tool-help"));
    const QPixmap picture = kalvoro::toolPicture(icon, QSize(25, 25), scale);
    QCOMPARE(pixelsOf(picture), resourceImage(qPrintable(file)));
    // It covers the button's 25 by 25 at any scale.
    QCOMPARE(picture.deviceIndependentSize(), QSizeF(25, 25));
}

void MainWindowPicturesTest::textureCoversTheBarAtAnyWidthAndStaysPut() {
    ErrorBoxCatcher errors;
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    kalvoro::CoolBar* bar = part<kalvoro::CoolBar>(window, "coolBar");
    const QImage texture = bar->texture().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(texture.size(), QSize(300, 100));
    if (bar->devicePixelRatioF() != 1.0) {
        QSKIP("the texture is read pixel for pixel at scale 1");
    }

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

void MainWindowPicturesTest::applicationUsesTheProgramIcon_data() {
    QTest::addColumn<int>("size");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QString>("file");
    for (int size : {16, 24, 48, 64, 128, 256}) {
        QTest::addRow("%d", size) << size << 1.0
                                  << QStringLiteral(":/icons/kalvoro-%1.png").arg(size);
    }
    QTest::newRow("32") << 32 << 1.0 << QStringLiteral(":/images/kalvoro-icon.png");
    // A title bar of 32 points on a screen of twice the pixels.
    QTest::newRow("32 at twice the pixels")
        << 32 << 2.0 << QStringLiteral(":/icons/kalvoro-64.png");
}

// The window icon comes at every size the program icon is drawn in, each picture unscaled, so
// that the desktop never stretches the 32-pixel one for a title bar, a task bar or a switcher.
void MainWindowPicturesTest::applicationUsesTheProgramIcon() {
    QFETCH(int, size);
    QFETCH(qreal, ratio);
    QFETCH(QString, file);
    // (Given once the event loop runs.)
    QTRY_VERIFY(!QApplication::windowIcon().isNull());
    const QIcon icon = QApplication::windowIcon();
    QVERIFY(icon.availableSizes().contains(QSize(size, size)));
    // Compared premultiplied, as a pixmap holds it: the smoothed edges of the larger icons do
    // not come back exactly from there.
    const QImage drawn = QImage(file).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QVERIFY(!drawn.isNull());
    QCOMPARE(drawn.size(), QSize(size, size) * ratio);
    QImage shown = icon.pixmap(QSize(size, size), ratio)
                       .toImage()
                       .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    shown.setDevicePixelRatio(1);
    QCOMPARE(shown, drawn);
}

KALVORO_WINDOW_TEST_MAIN(MainWindowPicturesTest)
#include "mainwindow_pictures_test.moc"
