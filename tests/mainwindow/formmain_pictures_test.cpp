// The main window's pictures as the user sees them: which tool button shows which image, the
// cool bar texture behind the transparent tool bar, and the application icon.

#include "windowtest.h"

#include "mainwindow/coolbar.h"

#include <QImage>
#include <QToolButton>

namespace {

// Checks the window's look by grabbing it as rendered and comparing pixels with images read from
// the program's resources. Expected colours come from two helpers, one loading a resource picture
// as ARGB32, the other tiling the cool bar texture. The button and texture tests show a window and
// wait until it is exposed before grabbing; the icon test needs only the application object.
QImage resourceImage(const char* name) {
    return QImage(QStringLiteral(":/images/%1.png").arg(QLatin1String(name)))
        .convertToFormat(QImage::Format_ARGB32);
}

// The texture's colour at a point of the cool bar: tiled from the bar's top left corner.
QRgb textureAt(const QImage& texture, const QPoint& inBar) {
    // The modulo repeats the tile: with a texture 300 pixels wide, bar column 301 shows texture
    // column 1. The point must not be negative.
    return texture.pixel(inBar.x() % texture.width(), inBar.y() % texture.height());
}

} // namespace

// Qt Test runs the private slots as tests, except that a slot ending in _data fills the table for
// the slot it is named after.
class FormMainPicturesTest : public QObject {
    Q_OBJECT

private slots:
    void toolButtonsShowTheirImagesOverTheTexture_data();
    void toolButtonsShowTheirImagesOverTheTexture();
    void textureCoversTheBarAtAnyWidthAndStaysPut();
    void applicationUsesTheProgramIcon();
};

void FormMainPicturesTest::toolButtonsShowTheirImagesOverTheTexture_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("image");
    QTest::addColumn<QString>("file");
    // The image number is the index in ImageList1, which does not follow the order of these rows.
    QTest::newRow("help") << "tbHelp" << 1 << "tool-help";
    QTest::newRow("info") << "tbInfo" << 0 << "tool-info";
    QTest::newRow("exit") << "tbExit" << 2 << "tool-exit";
}

void FormMainPicturesTest::toolButtonsShowTheirImagesOverTheTexture() {
    QFETCH(QString, button);
    QFETCH(int, image);
    QFETCH(QString, file);

    ErrorBoxCatcher errors;
    TFormMain form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(form.ImageList1.size(), 3);
    const QImage picture = resourceImage(qPrintable(file));
    QCOMPARE(form.ImageList1[image].toImage().convertToFormat(QImage::Format_ARGB32), picture);

    auto* toolButton = form.findChild<QToolButton*>(button);
    QVERIFY(toolButton);
    const QImage shown = form.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage texture = form.CoolBar1->texture().convertToFormat(QImage::Format_RGB32);
    // Two offsets are kept apart: the position in the bar picks the texture pixel, and adding the
    // bar's place in the window picks the grabbed pixel.
    const QPoint buttonInBar = toolButton->mapTo(form.CoolBar1, QPoint());
    const QPoint barInWindow = form.CoolBar1->mapTo(&form, QPoint());

    // The picture stands centred on the button, unscaled, and every transparent pixel of it
    // shows the texture.
    const QPoint centred((toolButton->width() - 25) / 2, (toolButton->height() - 25) / 2);
    // Mismatches are counted, so a failure reports how many of the 625 pixels differ.
    int wrong = 0;
    for (int y = 0; y < 25; ++y) {
        for (int x = 0; x < 25; ++x) {
            const QPoint inBar = buttonInBar + centred + QPoint(x, y);
            const QRgb drawn = picture.pixel(x, y);
            // Grabbed RGB32 pixels read back with alpha 0xFF, so drawn pixels get the same alpha
            // before comparing. Nothing is blended: a half-transparent pixel would be expected in
            // its full colour.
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
    // A fully transparent picture would pass the comparison above by showing texture alone.
    QVERIFY(opaque > 20);
}

void FormMainPicturesTest::textureCoversTheBarAtAnyWidthAndStaysPut() {
    ErrorBoxCatcher errors;
    TFormMain form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const QImage texture = form.CoolBar1->texture().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(texture.size(), QSize(300, 100));

    auto marginShowsTexture = [&](int width) {
        const QImage shown = form.CoolBar1->grab().toImage().convertToFormat(QImage::Format_RGB32);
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
    // The widths are set against the 300-pixel tile: 262 is less than one, 301 starts a second by
    // one pixel, 640 and 1000 need three and four.
    for (int width : {262, 301, 640, 1000}) {
        form.resize(width, 300);
        QTRY_COMPARE(form.CoolBar1->width(), width);
        QVERIFY2(marginShowsTexture(width), qPrintable(QStringLiteral("width %1").arg(width)));
    }

    // Moving a band leaves the pattern where it is.
    kalvoro::CoolBand* searchBand = form.CoolBar1->rows()[1].first();
    // The bar is still 1000 wide from the last pass of the loop, hence the width checked below.
    form.CoolBar1->moveBand(searchBand, QPoint(600, 10));
    QCOMPARE(form.CoolBar1->rows().size(), 1);
    QVERIFY(marginShowsTexture(1000));
}

void FormMainPicturesTest::applicationUsesTheProgramIcon() {
    const QImage icon = resourceImage("kalvoro-icon");
    QCOMPARE(icon.size(), QSize(32, 32));
    // Asking for the icon's own size avoids scaling, which would change pixels.
    const QImage appIcon =
        QApplication::windowIcon().pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(appIcon, icon);
}

KALVORO_WINDOW_TEST_MAIN(FormMainPicturesTest)
#include "formmain_pictures_test.moc"
