// The pictures as the program loads them from its compiled-in resources, and the generator that
// made them: sizes, formats, colours, transparency, the texture's tiling, the icons for the
// desktop and the icon file.

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QProcess>
#include <QRect>
#include <QSet>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

#include <cstdint>
#include <utility>

namespace {

QImage resourceImage(const QString& name) {
    return QImage(QStringLiteral(":/images/") + name);
}

QString describe(QRgb c) {
    return QStringLiteral("#%1").arg(c, 8, 16, QLatin1Char('0'));
}

// The bounding box of the pixels that are not fully transparent.
QRect opaqueBox(const QImage& image) {
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) != 0) {
                box |= QRect(x, y, 1, 1);
            }
        }
    }
    return box;
}

QSet<QRgb> opaqueColours(const QImage& image) {
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = image.pixel(x, y);
            if (qAlpha(c) != 0) {
                colours.insert(c);
            }
        }
    }
    return colours;
}

// The grey of a pixel of an eight-bit grey picture.
int greyAt(const QImage& image, int x, int y) {
    return image.constScanLine(y)[x];
}

int transparentCount(const QImage& image) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            count += qAlpha(image.pixel(x, y)) == 0;
        }
    }
    return count;
}

// One-bit transparency with black under every transparent pixel, as a mask-and-colour image pair
// needs it: the image must keep its colour under alpha 0 (not premultiplied), alpha is 0 or 255,
// and a transparent pixel is exactly 0x00000000.
void checkMaskTransparency(const QImage& image) {
    QCOMPARE(image.format(), QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = image.pixel(x, y);
            QVERIFY2(qAlpha(c) == 0 || qAlpha(c) == 255,
                     qPrintable(QStringLiteral("partial alpha at %1,%2").arg(x).arg(y)));
            if (qAlpha(c) == 0) {
                QVERIFY2(c == 0, qPrintable(QStringLiteral("%1 under a transparent pixel at %2,%3")
                                                .arg(describe(c))
                                                .arg(x)
                                                .arg(y)));
            }
        }
    }
}

QSet<QRgb> colourSet(std::initializer_list<QRgb> colours) {
    return QSet<QRgb>(colours.begin(), colours.end());
}

quint32 little32(const QByteArray& b, int at) {
    return quint32(quint8(b[at])) | quint32(quint8(b[at + 1])) << 8 |
           quint32(quint8(b[at + 2])) << 16 | quint32(quint8(b[at + 3])) << 24;
}

quint16 little16(const QByteArray& b, int at) {
    return quint16(quint8(b[at]) | quint8(b[at + 1]) << 8);
}

const QStringList generatedFiles = {
    QStringLiteral("setup/header.bmp"),
    QStringLiteral("setup/side.bmp"),
    QStringLiteral("images/tool-info.png"),
    QStringLiteral("images/tool-help.png"),
    QStringLiteral("images/tool-exit.png"),
    QStringLiteral("images/coolbar-texture.png"),
    QStringLiteral("images/kalvoro-icon.png"),
    QStringLiteral("images/search-animation.png"),
    QStringLiteral("images/tool-info@2x.png"),
    QStringLiteral("images/tool-help@2x.png"),
    QStringLiteral("images/tool-exit@2x.png"),
    QStringLiteral("icons/kalvoro-16.png"),
    QStringLiteral("icons/kalvoro-24.png"),
    QStringLiteral("icons/kalvoro-48.png"),
    QStringLiteral("icons/kalvoro-64.png"),
    QStringLiteral("icons/kalvoro-128.png"),
    QStringLiteral("icons/kalvoro-256.png"),
    QStringLiteral("icons/kalvoro.svg"),
    QStringLiteral("kalvoro.ico"),
};

QImage committedImage(const QString& name) {
    return QImage(QStringLiteral(KALVORO_RESOURCES_DIR "/") + name);
}

// The program icon at a size: the 32 x 32 one from the resources, the others from the folder
// that is installed for the desktop.
QImage iconAt(int size) {
    if (size == 32) {
        return resourceImage(QStringLiteral("kalvoro-icon.png"));
    }
    return committedImage(QStringLiteral("icons/kalvoro-%1.png").arg(size))
        .convertToFormat(QImage::Format_ARGB32);
}

const QSet<QRgb> iconColours = {0xFFFFFFFF, 0xFF000000, 0xFFC0C0C0,
                                0xFF808080, 0xFF0000FF, 0xFFFF00FF};

} // namespace

class PicturesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Resources of a static library vanish silently when its rcc object is not linked in; every
    // picture must be readable from the executable that only links kalvoro_resources.
    void compiledIn_data() {
        QTest::addColumn<QString>("name");
        for (const QString& file : generatedFiles) {
            if (file.startsWith(QLatin1String("images/")) || file.endsWith(QLatin1String(".png"))) {
                QTest::newRow(qPrintable(file)) << QStringLiteral(":/") + file;
            }
        }
    }
    void compiledIn() {
        QFETCH(QString, name);
        QVERIFY(QFile::exists(name));
        QVERIFY(!QImage(name).isNull());
    }

    void toolImage_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("opaqueSize");
        QTest::addColumn<QSet<QRgb>>("colours");
        QTest::newRow("info: note card and funnel")
            << QStringLiteral("tool-info.png") << QSize(16, 14)
            << colourSet({0xFF000000, 0xFFFFFFFF, 0xFFFFFF00, 0xFF0000FF});
        QTest::newRow("help: question mark") << QStringLiteral("tool-help.png") << QSize(9, 12)
                                             << colourSet({0xFF0000BD, 0xFF7B7B7B});
        QTest::newRow("exit: brush-stroke cross")
            << QStringLiteral("tool-exit.png") << QSize(14, 13)
            << colourSet({0xFF000000, 0xFFFFFFFF});
    }
    void toolImage() {
        QFETCH(QString, name);
        QFETCH(QSize, opaqueSize);
        QFETCH(QSet<QRgb>, colours);
        const QImage image = resourceImage(name);
        QCOMPARE(image.size(), QSize(25, 25));
        checkMaskTransparency(image);
        QCOMPARE(opaqueColours(image), colours);

        const QRect box = opaqueBox(image);
        QCOMPARE(box.size(), opaqueSize);
        const int left = box.left();
        const int right = image.width() - 1 - box.right();
        const int top = box.top();
        const int bottom = image.height() - 1 - box.bottom();
        for (int margin : {left, right, top, bottom}) {
            QVERIFY2(margin >= 4 && margin <= 8,
                     qPrintable(QStringLiteral("margins %1 %2 %3 %4 (left right top bottom)")
                                    .arg(left)
                                    .arg(right)
                                    .arg(top)
                                    .arg(bottom)));
        }
        QVERIFY(qAbs(left - right) <= 1);
        QVERIFY(qAbs(top - bottom) <= 1);
    }

    // The pictures for a device pixel ratio of 2: twice the size, the same motif in the same
    // place, the same colours and the same one-bit transparency.
    void toolImageAtTwice_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("info") << QStringLiteral("tool-info");
        QTest::newRow("help") << QStringLiteral("tool-help");
        QTest::newRow("exit") << QStringLiteral("tool-exit");
    }
    void toolImageAtTwice() {
        QFETCH(QString, name);
        const QImage single = resourceImage(name + QStringLiteral(".png"));
        const QImage twice = resourceImage(name + QStringLiteral("@2x.png"));
        QCOMPARE(twice.size(), QSize(50, 50));
        checkMaskTransparency(twice);
        QCOMPARE(opaqueColours(twice), opaqueColours(single));
        const QRect box = opaqueBox(single);
        QCOMPARE(opaqueBox(twice), QRect(2 * box.topLeft(), 2 * box.size()));
        // Mostly the single picture with each pixel doubled: only corners on slopes may differ.
        int same = 0;
        for (int y = 0; y < 50; ++y) {
            for (int x = 0; x < 50; ++x) {
                same += twice.pixel(x, y) == single.pixel(x / 2, y / 2);
            }
        }
        QVERIFY2(same > 50 * 50 * 9 / 10, qPrintable(QString::number(same)));
    }

    // Qt finds the @2x file beside the picture by itself: an icon asked for at 25 x 25 on a
    // screen with twice the pixels gets the 50 x 50 picture, on a plain one the 25 x 25.
    void toolImagePickedByPixelRatio_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<QString>("expected");
        for (const char* tool : {"tool-info", "tool-help", "tool-exit"}) {
            const QString name = QLatin1String(tool);
            QTest::addRow("%s at 1", tool) << name << 1.0 << name + QStringLiteral(".png");
            QTest::addRow("%s at 2", tool) << name << 2.0 << name + QStringLiteral("@2x.png");
        }
    }
    void toolImagePickedByPixelRatio() {
        // QIcon looks for the @2x file when the application has a screen that needs it; the
        // test runs with QT_SCALE_FACTOR=2 for that.
        QCOMPARE(qApp->devicePixelRatio(), 2.0);
        QFETCH(QString, name);
        QFETCH(qreal, ratio);
        QFETCH(QString, expected);
        const QIcon icon(QStringLiteral(":/images/") + name + QStringLiteral(".png"));
        const QPixmap pixmap = icon.pixmap(QSize(25, 25), ratio);
        QCOMPARE(pixmap.devicePixelRatio(), ratio);
        const QImage shown = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
        const QImage file = resourceImage(expected).convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(shown.size(), file.size());
        for (int y = 0; y < file.height(); ++y) {
            for (int x = 0; x < file.width(); ++x) {
                QCOMPARE(describe(shown.pixel(x, y)), describe(file.pixel(x, y)));
            }
        }
    }

    // Eight-bit greys, read as the file holds them (which greys, the test below).
    void coolbarTextureFormat() {
        const QImage image = resourceImage(QStringLiteral("coolbar-texture.png"));
        QCOMPARE(image.size(), QSize(300, 100));
        QCOMPARE(image.format(), QImage::Format_Grayscale8);
    }

    void coolbarTextureGreys() {
        const QImage image = resourceImage(QStringLiteral("coolbar-texture.png"));
        const auto darkShare = [&](const QRect& area) {
            int dark = 0;
            for (int y = area.top(); y <= area.bottom(); ++y) {
                for (int x = area.left(); x <= area.right(); ++x) {
                    const int grey = greyAt(image, x, y);
                    if (grey != 180 && grey != 196) {
                        qWarning("grey %d at %d,%d", grey, x, y);
                        return -1.0;
                    }
                    dark += grey == 180;
                }
            }
            return double(dark) / (area.width() * area.height());
        };
        const double whole = darkShare(image.rect());
        QVERIFY2(whole >= 0.50 && whole <= 0.54, qPrintable(QString::number(whole)));
        const double tile = darkShare(QRect(0, 0, 70, 70));
        QVERIFY2(tile >= 0.515 && tile <= 0.525, qPrintable(QString::number(tile)));
        // Even all over: no figure, border or gradient shows as a patch of one grey.
        for (int y = 0; y + 14 <= 70; y += 14) {
            for (int x = 0; x + 14 <= 70; x += 14) {
                const double share = darkShare(QRect(x, y, 14, 14));
                QVERIFY2(share > 0.25 && share < 0.8,
                         qPrintable(QStringLiteral("%1 dark at %2,%3").arg(share).arg(x).arg(y)));
            }
        }
    }

    // A 70 x 70 tile from the top left, repeated across and down: any seam in the tile would
    // break this across the tile edges, and a shifted start would break it everywhere.
    void coolbarTextureTiles() {
        const QImage image = resourceImage(QStringLiteral("coolbar-texture.png"));
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const int here = greyAt(image, x, y);
                if (x + 70 < image.width() && greyAt(image, x + 70, y) != here) {
                    QFAIL(qPrintable(QStringLiteral("%1,%2 differs across").arg(x).arg(y)));
                }
                if (y + 70 < image.height() && greyAt(image, x, y + 70) != here) {
                    QFAIL(qPrintable(QStringLiteral("%1,%2 differs down").arg(x).arg(y)));
                }
            }
        }
        // Not a shorter repeat either (a period that divides 70 would look like wallpaper).
        for (int period : {1, 2, 5, 7, 10, 14, 35}) {
            bool repeats = true;
            for (int y = 0; y < 70 && repeats; ++y) {
                for (int x = 0; x + period < 70 && repeats; ++x) {
                    repeats = greyAt(image, x, y) == greyAt(image, x + period, y);
                }
            }
            QVERIFY2(!repeats, qPrintable(QStringLiteral("repeats every %1 px").arg(period)));
        }
    }

    void programIcon() {
        const QImage image = resourceImage(QStringLiteral("kalvoro-icon.png"));
        QCOMPARE(image.size(), QSize(32, 32));
        checkMaskTransparency(image);
        QCOMPARE(opaqueColours(image), colourSet({0xFFFFFFFF, 0xFF000000, 0xFFC0C0C0, 0xFF808080,
                                                  0xFF0000FF, 0xFFFF00FF}));
        QCOMPARE(opaqueBox(image), QRect(QPoint(0, 2), QPoint(31, 27)));
        const double transparent = transparentCount(image) / 1024.0;
        QVERIFY2(transparent > 0.5 && transparent < 0.6, qPrintable(QString::number(transparent)));
    }

    // The program icon at the other sizes the desktop asks for: the same three envelopes, the
    // same colours, covering the same part of the square as the 32 x 32 icon.
    void programIconAtSize_data() {
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("crisp"); // one-bit transparency and only the icon's colours
        QTest::newRow("16") << 16 << true;
        QTest::newRow("24") << 24 << true;
        QTest::newRow("48") << 48 << false;
        QTest::newRow("64") << 64 << false;
        QTest::newRow("128") << 128 << false;
        QTest::newRow("256") << 256 << false;
    }
    void programIconAtSize() {
        QFETCH(int, size);
        QFETCH(bool, crisp);
        const QImage image = iconAt(size);
        QCOMPARE(image.size(), QSize(size, size));
        if (crisp) {
            checkMaskTransparency(image);
            QCOMPARE(opaqueColours(image), iconColours);
        } else {
            // Smoothed edges, but the faces in the icon's own colours: a pixel that has the
            // colour of its four neighbours lies inside a face, and every such pixel must be one
            // of them; and every one of them is there.
            QSet<QRgb> present;
            int inside = 0;
            for (int y = 1; y + 1 < size; ++y) {
                for (int x = 1; x + 1 < size; ++x) {
                    const QRgb c = image.pixel(x, y);
                    if (iconColours.contains(c)) {
                        present.insert(c);
                    }
                    if (qAlpha(c) == 0 || image.pixel(x - 1, y) != c ||
                        image.pixel(x + 1, y) != c || image.pixel(x, y - 1) != c ||
                        image.pixel(x, y + 1) != c) {
                        continue;
                    }
                    ++inside;
                    QVERIFY2(iconColours.contains(c),
                             qPrintable(QStringLiteral("%1 inside a face at %2,%3")
                                            .arg(describe(c))
                                            .arg(x)
                                            .arg(y)));
                }
            }
            QCOMPARE(present, iconColours);
            QVERIFY2(inside > size * size / 10, qPrintable(QString::number(inside)));
        }

        // Shrunk to 32 x 32, it covers what the 32 x 32 icon covers, give or take its edges.
        const QImage small = iconAt(32);
        const QImage shrunk = image.scaled(32, 32, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                  .convertToFormat(QImage::Format_ARGB32);
        int agree = 0;
        for (int y = 0; y < 32; ++y) {
            for (int x = 0; x < 32; ++x) {
                agree += (qAlpha(shrunk.pixel(x, y)) >= 128) == (qAlpha(small.pixel(x, y)) != 0);
            }
        }
        QVERIFY2(agree > 1024 * 9 / 10, qPrintable(QStringLiteral("%1 of 1024").arg(agree)));
    }

    // The scalable icon: an SVG document on the 32-unit grid of the pixel icons, with the
    // three envelopes.
    void scalableIcon() {
        QFile file(QStringLiteral(KALVORO_RESOURCES_DIR "/icons/kalvoro.svg"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&file);
        QVERIFY(xml.readNextStartElement());
        QCOMPARE(xml.name(), QLatin1String("svg"));
        QCOMPARE(xml.namespaceUri(), QLatin1String("http://www.w3.org/2000/svg"));
        QCOMPARE(xml.attributes().value(QLatin1String("viewBox")), QLatin1String("0 0 32 32"));
        QStringList ids;
        while (!xml.atEnd()) {
            if (xml.readNext() == QXmlStreamReader::StartElement &&
                xml.attributes().hasAttribute(QLatin1String("id"))) {
                ids.append(xml.attributes().value(QLatin1String("id")).toString());
            }
        }
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        for (const char* id : {"rear", "middle", "front"}) {
            QVERIFY2(ids.contains(QLatin1String(id)), id);
        }
    }

    // The Windows icon file holds the same picture at 16, 32, 48 and 256 pixels, smallest first,
    // one after the other: the small ones as 32-bit bitmaps with the icon's colours and alpha
    // and a 1-bit AND mask, for readers without alpha, set exactly on the transparent pixels;
    // the 256 x 256 one as PNG, as Windows wants it. Read here byte by byte, as Windows reads it.
    void iconFile() {
        QFile file(QStringLiteral(KALVORO_RESOURCES_DIR "/kalvoro.ico"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray ico = file.readAll();
        QCOMPARE(little16(ico, 0), quint16(0));
        QCOMPARE(little16(ico, 2), quint16(1)); // an icon, not a cursor
        QCOMPARE(little16(ico, 4), quint16(4));
        const int sizes[] = {16, 32, 48, 256};
        qint64 end = 6 + 4 * 16;
        for (int i = 0; i < 4; ++i) {
            const int size = sizes[i];
            const int entry = 6 + 16 * i;
            QCOMPARE(quint8(ico[entry]), quint8(size % 256)); // 0 stands for 256
            QCOMPARE(quint8(ico[entry + 1]), quint8(size % 256));
            QCOMPARE(quint8(ico[entry + 2]), quint8(0)); // no palette
            QCOMPARE(little16(ico, entry + 4), quint16(1));
            QCOMPARE(little16(ico, entry + 6), quint16(32));
            const quint32 length = little32(ico, entry + 8);
            const int offset = int(little32(ico, entry + 12));
            QCOMPARE(qint64(offset), end); // one after the other, no gap, no overlap
            end += length;
            QVERIFY(end <= ico.size());
            const QImage expected = iconAt(size);

            if (size == 256) {
                QVERIFY(ico.mid(offset, 8) == QByteArray("\x89PNG\r\n\x1a\n", 8));
                const QImage png = QImage::fromData(ico.mid(offset, length), "PNG")
                                       .convertToFormat(QImage::Format_ARGB32);
                QCOMPARE(png, expected);
                continue;
            }
            const int maskRow = (size + 31) / 32 * 4; // bytes, padded to 32 bits
            QCOMPARE(length, quint32(40 + 4 * size * size + maskRow * size));
            QCOMPARE(little32(ico, offset), quint32(40));
            QCOMPARE(little32(ico, offset + 4), quint32(size));
            QCOMPARE(little32(ico, offset + 8), quint32(2 * size)); // colours and mask stacked
            QCOMPARE(little16(ico, offset + 12), quint16(1));
            QCOMPARE(little16(ico, offset + 14), quint16(32));
            QCOMPARE(little32(ico, offset + 16), quint32(0)); // not compressed
            const int colours = offset + 40;
            const int mask = colours + 4 * size * size;
            for (int y = 0; y < size; ++y) {
                const int row = size - 1 - y; // bottom up
                for (int x = 0; x < size; ++x) {
                    const int at = colours + 4 * (row * size + x);
                    const QRgb stored = qRgba(quint8(ico[at + 2]), quint8(ico[at + 1]),
                                              quint8(ico[at]), quint8(ico[at + 3]));
                    const QRgb wanted = expected.pixel(x, y);
                    QVERIFY2(stored == wanted,
                             qPrintable(QStringLiteral("%1 x %1 at %2,%3: %4, not %5")
                                            .arg(size)
                                            .arg(x)
                                            .arg(y)
                                            .arg(describe(stored), describe(wanted))));
                    const bool masked =
                        quint8(ico[mask + row * maskRow + x / 8]) & (0x80 >> (x % 8));
                    QCOMPARE(masked, qAlpha(wanted) == 0);
                }
            }
        }
        QCOMPARE(end, qint64(ico.size()));

        // And another reader takes every image for the same picture as the icon of its size.
        if (!QImageReader::supportedImageFormats().contains("ico")) {
            QSKIP("this Qt has no ICO reader");
        }
        QImageReader reader(file.fileName(), "ICO");
        QCOMPARE(reader.imageCount(), 4);
        for (int i = 0; i < 4; ++i) {
            QVERIFY(reader.jumpToImage(i));
            const QImage read = reader.read().convertToFormat(QImage::Format_ARGB32);
            const QImage expected = iconAt(sizes[i]);
            QCOMPARE(read.size(), expected.size());
            // The reader goes through premultiplied alpha: a smoothed edge may come back a
            // step off in a channel.
            const auto near = [](QRgb a, QRgb b) {
                return qAlpha(a) == qAlpha(b) && qAbs(qRed(a) - qRed(b)) <= 1 &&
                       qAbs(qGreen(a) - qGreen(b)) <= 1 && qAbs(qBlue(a) - qBlue(b)) <= 1;
            };
            for (int y = 0; y < read.height(); ++y) {
                for (int x = 0; x < read.width(); ++x) {
                    QVERIFY2(near(read.pixel(x, y), expected.pixel(x, y)),
                             qPrintable(QStringLiteral("%1 x %1 at %2,%3: %4, not %5")
                                            .arg(sizes[i])
                                            .arg(x)
                                            .arg(y)
                                            .arg(describe(read.pixel(x, y)),
                                                 describe(expected.pixel(x, y)))));
                }
            }
        }
    }

    // The sort indicator's clip: 24 frames of 42 x 36 side by side on aqua; the indicator plays
    // the 12th to the 23rd, which must show movement from frame to frame.
    void searchAnimation() {
        const QImage strip = resourceImage(QStringLiteral("search-animation.png"))
                                 .convertToFormat(QImage::Format_RGB32);
        QCOMPARE(strip.size(), QSize(24 * 42, 36));
        const QRgb aqua = qRgb(0, 255, 255);
        QList<QImage> frames;
        for (int n = 0; n < 24; ++n) {
            const QImage frame = strip.copy(n * 42, 0, 42, 36);
            for (QPoint corner : {QPoint(0, 0), QPoint(41, 0), QPoint(0, 35), QPoint(41, 35)}) {
                QCOMPARE(describe(frame.pixel(corner)), describe(aqua));
            }
            int background = 0;
            for (int y = 0; y < 36; ++y) {
                for (int x = 0; x < 42; ++x) {
                    background += frame.pixel(x, y) == aqua;
                }
            }
            // Mostly background, but with something drawn on it.
            QVERIFY2(background > 42 * 36 / 3 && background < 42 * 36 * 9 / 10,
                     qPrintable(QStringLiteral("frame %1: %2 aqua").arg(n + 1).arg(background)));
            frames.append(frame);
        }
        for (int n = 11; n < 22; ++n) { // 0-based: the 12th frame to the 23rd
            QVERIFY2(
                frames[n] != frames[n + 1],
                qPrintable(QStringLiteral("frames %1 and %2 are alike").arg(n + 1).arg(n + 2)));
        }
    }

    // The committed pictures can always be made again: the generator gives the same bytes.
    void generatorMakesTheCommittedFiles() {
        QTemporaryDir out;
        QVERIFY(out.isValid());
        QProcess generator;
        generator.start(QStringLiteral(KALVORO_MAKE_PICTURES), {out.path()});
        QVERIFY(generator.waitForFinished(60000));
        QCOMPARE(generator.exitStatus(), QProcess::NormalExit);
        // A Qt without its ICO plugin (the Windows build's) makes everything but the icon file,
        // and fails for it.
        const bool icoWriter = QImageWriter::supportedImageFormats().contains("ico");
        QCOMPARE(generator.exitCode(), icoWriter ? 0 : 1);
        QStringList expected = generatedFiles;
        if (!icoWriter) {
            expected.removeOne(QStringLiteral("kalvoro.ico"));
        }

        QStringList made;
        for (const QString& sub : {QString(), QStringLiteral("images/"), QStringLiteral("icons/"),
                                   QStringLiteral("setup/")}) {
            for (const QString& name : QDir(out.filePath(sub)).entryList(QDir::Files)) {
                made.append(sub + name);
            }
        }
        expected.sort();
        made.sort();
        QCOMPARE(made, expected);

        for (const QString& name : std::as_const(expected)) {
            QFile fresh(out.filePath(name));
            QFile committed(QStringLiteral(KALVORO_RESOURCES_DIR "/") + name);
            QVERIFY(fresh.open(QIODevice::ReadOnly));
            QVERIFY2(committed.open(QIODevice::ReadOnly), qPrintable(committed.fileName()));
            QVERIFY2(fresh.readAll() == committed.readAll(),
                     qPrintable(name + QStringLiteral(" differs from what the generator makes; "
                                                      "run the `pictures` target")));
        }
        if (!icoWriter) {
            QSKIP("this Qt has no ICO writer: kalvoro.ico not made again");
        }
    }
};

QTEST_MAIN(PicturesTest)
#include "pictures_test.moc"
