// Draws the program's pictures into the resource folder:
//
//     make_pictures RESOURCES_DIR
//
// writes RESOURCES_DIR/images/{tool-info,tool-help,tool-exit,coolbar-texture,kalvoro-icon,
// search-animation}.png, the tool pictures for a device pixel ratio of 2 beside them
// (tool-*@2x.png), the program icon at the other sizes the desktop asks for
// (RESOURCES_DIR/icons/kalvoro-N.png and kalvoro.svg) and RESOURCES_DIR/kalvoro.ico. The output
// is committed and compiled into the program, so this runs only when a picture is to change. It
// must give the same bytes on every run: randomness comes from fixed seeds through our own
// generator (the standard library's distributions differ between implementations), and nothing
// depends on time or addresses.
//
// Qt's image writers encode every picture: PNG, and for kalvoro.ico Qt's ICO plugin.

#include <QBuffer>
#include <QByteArray>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QPainterPath>
#include <QString>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <numeric>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

int fail(const QString& message) {
    std::fprintf(stderr, "make_pictures: %s\n", qPrintable(message));
    return 1;
}

// ---------------------------------------------------------------------------------------------
// Randomness: SplitMix64, fully specified here so the pictures do not depend on the library.

class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // Uniform in [0, 1), 53 bits.
    double unit() { return static_cast<double>(next() >> 11) * 0x1.0p-53; }
    double between(double low, double high) { return low + (high - low) * unit(); }

private:
    std::uint64_t state_;
};

// ---------------------------------------------------------------------------------------------
// Tool images: 25 x 25 pixel art, one character a pixel. '.' is transparent (and black, so that
// the colour image holds black under every transparent pixel); the other characters name colours.
// Colours are 5-bit levels (0, 15, 23 or 31 of 31) written at 8 bits.

constexpr int toolSize = 25;

struct Ink {
    char key;
    QRgb colour;
};

QImage pixelArt(int size, std::initializer_list<std::string_view> rows, int left, int top,
                std::initializer_list<Ink> inks) {
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(qRgba(0, 0, 0, 0));
    int y = top;
    for (std::string_view row : rows) {
        for (int i = 0; i < static_cast<int>(row.size()); ++i) {
            if (row[i] == '.') {
                continue;
            }
            const auto ink = std::find_if(inks.begin(), inks.end(),
                                          [&](const Ink& k) { return k.key == row[i]; });
            if (ink == inks.end()) {
                std::fprintf(stderr, "make_pictures: no colour for '%c'\n", row[i]);
                std::exit(1);
            }
            image.setPixel(left + i, y, ink->colour);
        }
        ++y;
    }
    return image;
}

constexpr QRgb black = 0xFF000000;
constexpr QRgb white = 0xFFFFFFFF;

// Image 0, Info: a note card with two lines of text, and a yellow funnel lying across its upper
// right corner, its narrow end shut by a black bar and its mouth opening onto the card. 16 x 14.
QImage toolInfo() {
    return pixelArt(toolSize,
                    {
                        "..............KK",
                        ".........KKKKKKK",
                        ".....KKKKYWYWYKK",
                        "KKKKKYKWYWYWYWKK",
                        "KWWWWKWYWYWYWYKK",
                        "KWWWWYKWYWYWYKKK",
                        "KWWWWWKYKYWYKKKK",
                        "KWWWWWYKWYKKK.KK",
                        "KWWWWWWKKKWK....",
                        "KWBBWBBBBBWK....",
                        "KWWWWWWWWWWK....",
                        "KWBBWBBBBBWK....",
                        "KWWWWWWWWWWK....",
                        "KKKKKKKKKKKK....",
                    },
                    4, 5, {{'K', black}, {'W', white}, {'Y', 0xFFFFFF00}, {'B', 0xFF0000FF}});
}

// Image 1, Help: a bold blue question mark with a dark grey shadow on its right. 9 x 12.
QImage toolHelp() {
    return pixelArt(toolSize,
                    {
                        "..BBBBB..",
                        ".BBBBBBBg",
                        "BBBg..BBB",
                        "BBg...BBB",
                        ".g...BBBg",
                        "....BBBg.",
                        "...BBBg..",
                        "...BBg...",
                        "...BBg...",
                        ".........",
                        "...BBB...",
                        "...BBB...",
                    },
                    8, 6, {{'B', 0xFF0000BD}, {'g', 0xFF7B7B7B}});
}

// Image 2, Exit: a black X in two quick brush strokes, heavy on the left and light on the right,
// each run of black lit by one white pixel on its right; the lower right arm runs out into a
// dot. 14 x 13.
QImage toolExit() {
    return pixelArt(toolSize,
                    {
                        "KKKW.......KW.",
                        "KKKKW.....KKW.",
                        ".KKKW....KKW..",
                        "..KKKW..KKW...",
                        "...KKKWKKW....",
                        "....KKKKW.....",
                        "....KKKKW.....",
                        "...KKKWKKW....",
                        "..KKKW..KW....",
                        ".KKKW....KW...",
                        "KKKW......KW..",
                        "KKW...........",
                        "............KW",
                    },
                    5, 6, {{'K', black}, {'W', white}});
}

// The tool pictures for a device pixel ratio of 2: each pixel becomes four, and where the two
// neighbours beside a corner agree (and differ from the other two) the corner takes their colour,
// so that slopes come out as slopes instead of doubled steps (the EPX rule). No new colour comes
// in and transparency stays one bit, black underneath.
QImage doubled(const QImage& image) {
    const int w = image.width();
    const int h = image.height();
    const auto at = [&](int x, int y) {
        return image.pixel(std::clamp(x, 0, w - 1), std::clamp(y, 0, h - 1));
    };
    QImage out(2 * w, 2 * h, QImage::Format_ARGB32);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const QRgb p = at(x, y);
            const QRgb up = at(x, y - 1);
            const QRgb right = at(x + 1, y);
            const QRgb left = at(x - 1, y);
            const QRgb down = at(x, y + 1);
            QRgb topLeft = p, topRight = p, bottomLeft = p, bottomRight = p;
            if (left == up && left != down && up != right) {
                topLeft = up;
            }
            if (up == right && up != left && right != down) {
                topRight = right;
            }
            if (down == left && down != right && left != up) {
                bottomLeft = left;
            }
            if (right == down && right != up && down != left) {
                bottomRight = down;
            }
            out.setPixel(2 * x, 2 * y, topLeft);
            out.setPixel(2 * x + 1, 2 * y, topRight);
            out.setPixel(2 * x, 2 * y + 1, bottomLeft);
            out.setPixel(2 * x + 1, 2 * y + 1, bottomRight);
        }
    }
    return out;
}

// ---------------------------------------------------------------------------------------------
// Cool bar texture: a 70 x 70 tile of two greys, repeated from the top left and cut at 300 x 100.
// The tile is grown on a torus, so it joins itself on all four sides: a field of values is made
// from many short strokes of either sign, most of them leaning from lower left to upper right
// (the grain), plus a little per-pixel noise for the single-pixel flecks; the darker grey then
// takes the lowest 52 % of the values, which fixes the share of each grey exactly in the tile.

constexpr int tileSize = 70;
constexpr int darkGrey = 180;
constexpr int lightGrey = 196;

// The shortest signed distance from a to b on a ring of tileSize.
double wrapped(double d) {
    while (d >= tileSize / 2.0) {
        d -= tileSize;
    }
    while (d < -tileSize / 2.0) {
        d += tileSize;
    }
    return d;
}

std::vector<std::uint8_t> textureTile() {
    Random random(0x6B616C766F726F01ull);
    std::vector<double> field(tileSize * tileSize, 0.0);

    constexpr double pi = 3.14159265358979323846;
    for (int stroke = 0; stroke < 520; ++stroke) {
        const double cx = random.between(0, tileSize);
        const double cy = random.between(0, tileSize);
        const double r = random.unit();
        const double length = 1.0 + 19.0 * r * r * r; // mostly short, a few up to 20 px
        const double angle = -pi / 4 + random.between(-1.1, 1.1);
        const double dx = std::cos(angle) * length / 2;
        const double dy = std::sin(angle) * length / 2;
        const double radius = random.between(0.6, 1.6);
        const double weight = (random.next() & 1) ? 1.0 : -1.0;
        const double segment2 = 4 * (dx * dx + dy * dy);
        const int reach = static_cast<int>(length / 2 + radius) + 1;
        for (int oy = -reach; oy <= reach; ++oy) {
            for (int ox = -reach; ox <= reach; ++ox) {
                const int x = ((static_cast<int>(cx) + ox) % tileSize + tileSize) % tileSize;
                const int y = ((static_cast<int>(cy) + oy) % tileSize + tileSize) % tileSize;
                // Pixel centre relative to the stroke's start, on the torus.
                const double px = wrapped(x + 0.5 - (cx - dx));
                const double py = wrapped(y + 0.5 - (cy - dy));
                double t = segment2 > 0 ? (px * 2 * dx + py * 2 * dy) / segment2 : 0.0;
                t = std::clamp(t, 0.0, 1.0);
                const double ex = px - t * 2 * dx;
                const double ey = py - t * 2 * dy;
                const double d2 = (ex * ex + ey * ey) / (radius * radius);
                if (d2 < 1.0) {
                    const double k = 1.0 - d2;
                    field[y * tileSize + x] += weight * k * k;
                }
            }
        }
    }
    for (double& value : field) {
        value += random.between(-0.45, 0.45);
    }

    std::vector<int> order(field.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return field[a] < field[b]; });
    const std::size_t darkCount = (order.size() * 52 + 50) / 100;
    std::vector<std::uint8_t> tile(field.size(), lightGrey);
    for (std::size_t i = 0; i < darkCount; ++i) {
        tile[order[i]] = darkGrey;
    }
    return tile;
}

QImage coolbarTexture() {
    const std::vector<std::uint8_t> tile = textureTile();
    QImage image(300, 100, QImage::Format_Grayscale8);
    for (int y = 0; y < image.height(); ++y) {
        std::uint8_t* line = image.scanLine(y);
        for (int x = 0; x < image.width(); ++x) {
            line[x] = tile[(y % tileSize) * tileSize + x % tileSize];
        }
    }
    return image;
}

// ---------------------------------------------------------------------------------------------
// Program icon: three envelopes fanned like a hand of cards, turned 60, 45 and 30 degrees
// anticlockwise about their bottom left corners. Drawn pixel by pixel: each pixel centre is
// taken into each envelope's own frame (u along its bottom edge, v up its left edge) to see which
// envelopes cover it; the front-most one colours it.

constexpr QRgb silver = 0xFFC0C0C0;
constexpr QRgb grey = 0xFF808080;
constexpr QRgb blue = 0xFF0000FF;
constexpr QRgb magenta = 0xFFFF00FF;

constexpr int iconSize = 32;

struct Envelope {
    double pivotX, pivotY; // bottom left corner, in pixels from the top left
    double degrees;        // anticlockwise
    double width, height;
};

// Sized and placed so that the fan spans the full width and the rows 2 to 27, and covers a little
// under half of the icon.
constexpr double envelopeWidth = 21.5;
constexpr double envelopeHeight = 14.0;
constexpr std::array<Envelope, 3> envelopes = {{
    {12.5, 27.6, 60, envelopeWidth, envelopeHeight}, // rear
    {13.0, 27.6, 45, envelopeWidth, envelopeHeight}, // middle
    {13.5, 27.6, 30, envelopeWidth, envelopeHeight}, // front
}};

struct Local {
    double u, v;
};

Local toLocal(const Envelope& e, double x, double y) {
    const double a = e.degrees * 3.14159265358979323846 / 180.0;
    const double dx = x - e.pivotX;
    const double dy = e.pivotY - y; // upwards
    return {dx * std::cos(a) + dy * std::sin(a), -dx * std::sin(a) + dy * std::cos(a)};
}

bool covers(const Envelope& e, int x, int y) {
    if (x < 0 || y < 0 || x >= iconSize || y >= iconSize) {
        return false;
    }
    const Local p = toLocal(e, x + 0.5, y + 0.5);
    return p.u >= 0 && p.u < e.width && p.v >= 0 && p.v < e.height;
}

// Index of the front-most envelope at a pixel, or -1.
int topEnvelope(int x, int y) {
    for (int i = static_cast<int>(envelopes.size()) - 1; i >= 0; --i) {
        if (covers(envelopes[i], x, y)) {
            return i;
        }
    }
    return -1;
}

QImage programIcon() {
    QImage image(iconSize, iconSize, QImage::Format_ARGB32);
    image.fill(qRgba(0, 0, 0, 0));
    constexpr std::array<std::array<int, 2>, 4> neighbours = {{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}};

    for (int y = 0; y < iconSize; ++y) {
        for (int x = 0; x < iconSize; ++x) {
            const int top = topEnvelope(x, y);
            if (top < 0) {
                continue;
            }
            const Envelope& e = envelopes[top];
            // Every envelope is outlined in black wherever its edge shows; an envelope that lies
            // under the edge of the one in front of it gets a grey line there, like a shadow.
            bool onEdge = false;
            bool underEdge = false;
            bool nearOwnEdge = false;
            for (auto [nx, ny] : neighbours) {
                if (!covers(e, x + nx, y + ny)) {
                    onEdge = true;
                }
                if (topEnvelope(x + nx, y + ny) > top) {
                    underEdge = true;
                }
                if (!covers(e, x + 2 * nx, y + 2 * ny)) {
                    nearOwnEdge = true;
                }
            }
            QRgb colour;
            if (onEdge) {
                colour = black;
            } else if (underEdge) {
                colour = grey;
            } else if (top == 0) {
                // Silver, shaded grey just inside its outline.
                colour = nearOwnEdge ? grey : silver;
            } else if (top == 1) {
                colour = (x + y) % 2 ? silver : white;
            } else {
                colour = white;
            }
            image.setPixel(x, y, colour);
        }
    }

    // The address: two lines of short blue strokes across the middle of the front envelope, each
    // stroke two pixels long and upright like a pen's, stepping up the slope of the envelope.
    const auto atFront = [&](double u, double v) {
        const Envelope& e = envelopes[2];
        const double a = e.degrees * 3.14159265358979323846 / 180.0;
        return QPoint(static_cast<int>(std::floor(e.pivotX + u * std::cos(a) - v * std::sin(a))),
                      static_cast<int>(std::floor(e.pivotY - u * std::sin(a) - v * std::cos(a))));
    };
    for (double u : {4.5, 7.0, 9.5, 12.0, 14.5}) {
        const QPoint at = atFront(u, 7.5);
        image.setPixel(at, blue);
        image.setPixel(at + QPoint(1, 0), blue);
    }
    for (double u : {6.5, 9.0, 11.5}) {
        const QPoint at = atFront(u, 4.5);
        image.setPixel(at, blue);
        image.setPixel(at + QPoint(1, 0), blue);
    }

    // The stamp: a magenta 2 x 2 square in a perforated grey and silver frame, upright, near the
    // front envelope's top right corner.
    const Envelope& front = envelopes[2];
    const double a = front.degrees * 3.14159265358979323846 / 180.0;
    const double su = front.width - 3.6;
    const double sv = front.height - 3.4;
    const int sx = static_cast<int>(std::floor(front.pivotX + su * std::cos(a) - sv * std::sin(a)));
    const int sy = static_cast<int>(std::floor(front.pivotY - su * std::sin(a) - sv * std::cos(a)));
    for (int dy = -1; dy <= 2; ++dy) {
        for (int dx = -1; dx <= 2; ++dx) {
            const bool inner = dx >= 0 && dx <= 1 && dy >= 0 && dy <= 1;
            image.setPixel(sx + dx, sy + dy, inner ? magenta : ((dx + dy) % 2 ? grey : silver));
        }
    }
    return image;
}

// The program icon at any other size, in the same design: the same envelopes, scaled, sampled
// on a grid of `samples` x `samples` points a pixel (1 keeps the small sizes crisp, more smooth
// the large ones), with outlines and the chequer grown with the size.

// How far a point lies inside an envelope, in icon pixels of the 32 x 32 design; below 0 outside.
double insideBy(const Envelope& e, double x, double y) {
    const Local p = toLocal(e, x, y);
    return std::min({p.u, e.width - p.u, p.v, e.height - p.v});
}

// Where the address strokes and the stamp sit, in pixels of the 32 x 32 design.
QPoint onFront(double u, double v) {
    const Envelope& e = envelopes[2];
    const double a = e.degrees * 3.14159265358979323846 / 180.0;
    return QPoint(static_cast<int>(std::floor(e.pivotX + u * std::cos(a) - v * std::sin(a))),
                  static_cast<int>(std::floor(e.pivotY - u * std::sin(a) - v * std::cos(a))));
}
const std::array<double, 5> addressUpper = {4.5, 7.0, 9.5, 12.0, 14.5};
const std::array<double, 3> addressLower = {6.5, 9.0, 11.5};
QPoint stampCorner() {
    return onFront(envelopeWidth - 3.6, envelopeHeight - 3.4) - QPoint(1, 1);
}

// The envelopes' colour at a point of the design; line and cell are the outline width and the
// chequer's cell, in design pixels.
QRgb iconColourAt(double x, double y, double line, double cell) {
    int top = -1;
    for (int i = static_cast<int>(envelopes.size()) - 1; i >= 0 && top < 0; --i) {
        if (insideBy(envelopes[i], x, y) >= 0) {
            top = i;
        }
    }
    if (top < 0) {
        return qRgba(0, 0, 0, 0);
    }
    const double depth = insideBy(envelopes[top], x, y);
    if (depth < line) {
        return black;
    }
    for (int i = top + 1; i < static_cast<int>(envelopes.size()); ++i) {
        if (insideBy(envelopes[i], x, y) > -line) {
            return grey; // the shadow of the edge in front
        }
    }
    if (top == 0) {
        return depth < 2 * line ? grey : silver;
    }
    if (top == 1) {
        const long long cx = static_cast<long long>(std::floor(x / cell));
        const long long cy = static_cast<long long>(std::floor(y / cell));
        return (cx + cy) % 2 ? silver : white;
    }
    return white;
}

QImage programIconAt(int size, int samples) {
    const double scale = double(size) / iconSize;
    const double linePixels = std::max(1.0, size / 48.0);
    const double cellPixels = std::max(1.0, std::floor(size / 64.0));
    QImage image(size, size, QImage::Format_ARGB32);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            int r = 0, g = 0, b = 0, covered = 0;
            for (int j = 0; j < samples; ++j) {
                for (int i = 0; i < samples; ++i) {
                    const double px = (x + (i + 0.5) / samples) / scale;
                    const double py = (y + (j + 0.5) / samples) / scale;
                    const QRgb c = iconColourAt(px, py, linePixels / scale, cellPixels / scale);
                    if (qAlpha(c) != 0) {
                        r += qRed(c);
                        g += qGreen(c);
                        b += qBlue(c);
                        ++covered;
                    }
                }
            }
            image.setPixel(x, y,
                           covered == 0 ? qRgba(0, 0, 0, 0)
                                        : qRgba(r / covered, g / covered, b / covered,
                                                covered * 255 / (samples * samples)));
        }
    }
    // The address and the stamp on whole pixels, so that they stay sharp at every size.
    const auto edge = [&](int designPixel) {
        return static_cast<int>(std::lround(designPixel * scale));
    };
    const auto fill = [&](int left, int top, int width, int height, QRgb colour) {
        const int x0 = edge(left), y0 = edge(top);
        const int x1 = std::max(x0 + 1, edge(left + width));
        const int y1 = std::max(y0 + 1, edge(top + height));
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                image.setPixel(x, y, colour);
            }
        }
    };
    for (double u : addressUpper) {
        const QPoint at = onFront(u, 7.5);
        fill(at.x(), at.y(), 2, 1, blue);
    }
    for (double u : addressLower) {
        const QPoint at = onFront(u, 4.5);
        fill(at.x(), at.y(), 2, 1, blue);
    }
    const QPoint stamp = stampCorner();
    for (int dy = 0; dy < 4; ++dy) {
        for (int dx = 0; dx < 4; ++dx) {
            const bool inner = dx >= 1 && dx <= 2 && dy >= 1 && dy <= 2;
            fill(stamp.x() + dx, stamp.y() + dy, 1, 1,
                 inner ? magenta : ((dx + dy) % 2 ? grey : silver));
        }
    }
    return image;
}

// The same design as a scalable picture, in the units of the 32 x 32 icon.
QByteArray programIconSvg() {
    const auto number = [](double v) { return QString::number(v, 'g', 6); };
    const auto frame = [&](const Envelope& e) {
        return QStringLiteral("translate(%1 %2) rotate(%3)")
            .arg(number(e.pivotX), number(e.pivotY), number(-e.degrees));
    };
    const QString w = number(envelopeWidth);
    const QString h = number(envelopeHeight);
    const QString body = QStringLiteral("x=\"0\" y=\"-%1\" width=\"%2\" height=\"%1\"").arg(h, w);
    // Outlines as wide as those of the 256-pixel picture, two thirds of a design pixel.
    constexpr double line = 2.0 / 3.0;
    const auto rectInset = [&](double by) {
        return QStringLiteral("x=\"%1\" y=\"-%2\" width=\"%3\" height=\"%4\"")
            .arg(number(by), number(envelopeHeight - by), number(envelopeWidth - 2 * by),
                 number(envelopeHeight - 2 * by));
    };
    const QString outline = QStringLiteral("<rect %1 fill=\"none\" stroke=\"#000000\" "
                                           "stroke-width=\"%2\"/>")
                                .arg(rectInset(line / 2), number(line));
    QString svg;
    svg += QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
        "width=\"32\" height=\"32\" viewBox=\"0 0 32 32\">\n"
        "  <title>Postcodes</title>\n"
        "  <defs>\n"
        "    <pattern id=\"chequer\" width=\"1\" height=\"1\" patternUnits=\"userSpaceOnUse\">\n"
        "      <rect width=\"1\" height=\"1\" fill=\"#ffffff\"/>\n"
        "      <rect x=\"0.5\" width=\"0.5\" height=\"0.5\" fill=\"#c0c0c0\"/>\n"
        "      <rect y=\"0.5\" width=\"0.5\" height=\"0.5\" fill=\"#c0c0c0\"/>\n"
        "    </pattern>\n");
    const char* const names[] = {"rear", "middle", "front"};
    for (int i = 0; i < 3; ++i) {
        svg += QStringLiteral("    <rect id=\"%1\" %2 transform=\"%3\"/>\n")
                   .arg(QLatin1String(names[i]), body, frame(envelopes[i]));
    }
    svg +=
        QStringLiteral("    <clipPath id=\"underMiddle\"><use xlink:href=\"#rear\"/></clipPath>\n"
                       "    <clipPath id=\"underFront\"><use xlink:href=\"#rear\"/>"
                       "<use xlink:href=\"#middle\"/></clipPath>\n"
                       "  </defs>\n");
    // Rear: silver, shaded grey just inside its outline.
    svg += QStringLiteral("  <g transform=\"%1\">\n"
                          "    <rect %2 fill=\"#808080\"/>\n"
                          "    <rect %3 fill=\"#c0c0c0\"/>\n"
                          "    %4\n"
                          "  </g>\n")
               .arg(frame(envelopes[0]), body, rectInset(2 * line), outline);
    // Middle and front: a grey shadow on what lies behind, the face, the black outline.
    const char* const clips[] = {nullptr, "underMiddle", "underFront"};
    const char* const faces[] = {nullptr, "url(#chequer)", "#ffffff"};
    for (int i = 1; i < 3; ++i) {
        svg += QStringLiteral("  <use xlink:href=\"#%1\" fill=\"none\" stroke=\"#808080\" "
                              "stroke-width=\"%2\" clip-path=\"url(#%3)\"/>\n"
                              "  <g transform=\"%4\">\n"
                              "    <rect %5 fill=\"%6\"/>\n"
                              "    %7\n"
                              "  </g>\n")
                   .arg(QLatin1String(names[i]), number(2 * line), QLatin1String(clips[i]),
                        frame(envelopes[i]), body, QLatin1String(faces[i]), outline);
    }
    // The address and the stamp, upright as in the pixel icons.
    const auto stroke = [&](QPoint at) {
        return QStringLiteral(
                   "  <rect x=\"%1\" y=\"%2\" width=\"2\" height=\"1\" fill=\"#0000ff\"/>\n")
            .arg(at.x())
            .arg(at.y());
    };
    for (double u : addressUpper) {
        svg += stroke(onFront(u, 7.5));
    }
    for (double u : addressLower) {
        svg += stroke(onFront(u, 4.5));
    }
    const QPoint stamp = stampCorner();
    svg += QStringLiteral("  <rect x=\"%1\" y=\"%2\" width=\"4\" height=\"4\" fill=\"#c0c0c0\"/>\n"
                          "  <rect x=\"%3\" y=\"%4\" width=\"3\" height=\"3\" fill=\"none\" "
                          "stroke=\"#808080\" stroke-dasharray=\"1\"/>\n"
                          "  <rect x=\"%5\" y=\"%6\" width=\"2\" height=\"2\" fill=\"#ff00ff\"/>\n"
                          "</svg>\n")
               .arg(stamp.x())
               .arg(stamp.y())
               .arg(stamp.x() + 0.5)
               .arg(stamp.y() + 0.5)
               .arg(stamp.x() + 1)
               .arg(stamp.y() + 1);
    return svg.toUtf8();
}

// A picture in one of Qt's image formats, as bytes, marked 96 dpi whatever the machine says.
QByteArray encoded(QImage image, const char* format) {
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(3780);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    if (!writer.write(image)) {
        std::fprintf(stderr, "make_pictures: %s: %s\n", format, qPrintable(writer.errorString()));
        std::exit(1);
    }
    return bytes;
}

// Qt's ICO writer leaves the bytes that pad each row of a bitmap's AND mask to 32 bits as it
// found them in memory; cleared here, so that the file is the same on every run. The mask
// follows the 40-byte header and the 32-bit colours.
void clearMaskPadding(QByteArray& bitmap, int width, int height) {
    const int rowBytes = (width + 31) / 32 * 4;
    const qsizetype mask = 40 + qsizetype(4) * width * height;
    if (bitmap.size() != mask + qsizetype(rowBytes) * height) {
        std::fprintf(stderr, "make_pictures: Qt's ICO writer wrote an unexpected bitmap\n");
        std::exit(1);
    }
    for (int y = 0; y < height; ++y) {
        for (int x = width; x < rowBytes * 8; ++x) {
            char& byte = bitmap[mask + qsizetype(y) * rowBytes + x / 8];
            byte = static_cast<char>(byte & ~(0x80 >> (x % 8)));
        }
    }
}

// The Windows icon file: the icon at several sizes, smallest first. Qt's ICO writer puts one
// image in a file, so each size is written on its own and the files are joined: their 6-byte
// headers become one, their 16-byte directory entries follow with the images' new offsets,
// then the images. From pngFrom pixels up an image goes in as Qt's PNG, as Windows wants it at
// 256 pixels, and not as a bitmap of 256 KB.
QByteArray iconFile(const std::vector<QImage>& images, int pngFrom) {
    constexpr qsizetype headerSize = 6;
    constexpr qsizetype entrySize = 16;
    QByteArray ico;
    QDataStream out(&ico, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out << quint16(0) << quint16(1) << quint16(images.size()); // reserved, an icon, the count
    std::vector<QByteArray> data;
    auto offset = quint32(headerSize + entrySize * qsizetype(images.size()));
    for (const QImage& image : images) {
        const QByteArray single = encoded(image, "ico");
        if (single.size() <= headerSize + entrySize || single[4] != 1 || single[5] != 0) {
            std::fprintf(stderr, "make_pictures: Qt's ICO writer wrote no single image\n");
            std::exit(1);
        }
        if (image.width() >= pngFrom) {
            data.push_back(encoded(image, "png"));
        } else {
            data.push_back(single.mid(headerSize + entrySize));
            clearMaskPadding(data.back(), image.width(), image.height());
        }
        // Size, colours, planes and bits as Qt wrote them; the image's length and place anew.
        out.writeRawData(single.constData() + headerSize, 8);
        out << quint32(data.back().size()) << offset;
        offset += quint32(data.back().size());
    }
    for (const QByteArray& image : data) {
        out.writeRawData(image.constData(), int(image.size()));
    }
    return ico;
}

// ---------------------------------------------------------------------------------------------
// Sort indicator clip: 24 frames of 42 x 36 side by side on aqua. A magnifying glass circles over
// a sheet with lines of text, enlarging the lines under its lens. One circle takes 12 frames, so
// the twelve frames that the indicator plays (the 12th to the 23rd) are one whole sweep.

constexpr int frameWidth = 42;
constexpr int frameHeight = 36;
constexpr int frameCount = 24;
constexpr QRgb aqua = 0xFF00FFFF;

void drawSheet(QPainter& p) {
    // A page with its top right corner folded over.
    QPainterPath page;
    page.moveTo(7.5, 3.5);
    page.lineTo(25.5, 3.5);
    page.lineTo(31.5, 9.5);
    page.lineTo(31.5, 32.5);
    page.lineTo(7.5, 32.5);
    page.closeSubpath();
    p.setPen(QPen(QColor(black), 1));
    p.setBrush(QColor(white));
    p.drawPath(page);
    QPainterPath fold;
    fold.moveTo(25.5, 3.5);
    fold.lineTo(25.5, 9.5);
    fold.lineTo(31.5, 9.5);
    p.setBrush(QColor(silver));
    p.drawPath(fold);

    // Lines of text, of uneven length.
    constexpr std::array<std::array<int, 2>, 8> lines = {
        {{11, 20}, {11, 23}, {11, 28}, {11, 26}, {11, 28}, {11, 22}, {11, 27}, {11, 18}}};
    p.setPen(QPen(QColor(grey), 1));
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const double y = 8.5 + 3 * static_cast<double>(i);
        p.drawLine(QPointF(lines[i][0] + 0.5, y), QPointF(lines[i][1] + 0.5, y));
    }
}

QImage searchAnimation() {
    QImage strip(frameWidth * frameCount, frameHeight, QImage::Format_RGB32);
    strip.fill(aqua);
    constexpr double pi = 3.14159265358979323846;
    for (int frame = 0; frame < frameCount; ++frame) {
        QImage image(frameWidth, frameHeight, QImage::Format_RGB32);
        image.fill(aqua);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        drawSheet(p);

        const double angle = 2 * pi * (frame % 12) / 12.0;
        const QPointF centre(19.0 + 6.5 * std::cos(angle), 15.0 - 5.5 * std::sin(angle));
        constexpr double lens = 7.0;

        // The handle, down to the right.
        const QPointF handleStart = centre + QPointF(lens * 0.72, lens * 0.72);
        const QPointF handleEnd = centre + QPointF(lens * 1.75, lens * 1.75);
        p.setPen(QPen(QColor(black), 4.2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(handleStart, handleEnd);
        p.setPen(QPen(QColor(grey), 1.6, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(handleStart + QPointF(0.3, -0.3), handleEnd + QPointF(0.3, -0.3));

        // Under the lens, the sheet enlarged one and a half times about the lens centre.
        QPainterPath glass;
        glass.addEllipse(centre, lens, lens);
        p.save();
        p.setClipPath(glass);
        p.fillPath(glass, QColor(0xE8, 0xFF, 0xFF));
        p.translate(centre);
        p.scale(1.5, 1.5);
        p.translate(-centre);
        drawSheet(p);
        p.restore();

        // The rim, with a glint.
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(black), 1.8));
        p.drawEllipse(centre, lens, lens);
        p.setPen(QPen(QColor(white), 1.2, Qt::SolidLine, Qt::RoundCap));
        p.drawArc(QRectF(centre.x() - lens + 2.2, centre.y() - lens + 2.2, 2 * lens - 4.4,
                         2 * lens - 4.4),
                  100 * 16, 60 * 16);
        p.end();

        QPainter s(&strip);
        s.drawImage(frame * frameWidth, 0, image);
    }
    return strip;
}

// ---------------------------------------------------------------------------------------------
// The setup program's pictures, in the sizes and format its pages take (24-bit BMP): the
// header of each page, white like the header, with the program icon at its right; and the
// side of the first and last page, the cool bar's texture with the icon large.

QImage setupHeader(const QImage& icon48) {
    QImage image(150, 57, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.drawImage(150 - 48 - 6, (57 - 48) / 2, icon48);
    return image;
}

QImage setupSide(const QImage& icon128) {
    QImage image(164, 314, QImage::Format_RGB32);
    QPainter p(&image);
    const QImage texture = coolbarTexture();
    for (int y = 0; y < image.height(); y += texture.height()) {
        for (int x = 0; x < image.width(); x += texture.width()) {
            p.drawImage(x, y, texture);
        }
    }
    p.drawImage((164 - 128) / 2, 40, icon128);
    return image;
}

// ---------------------------------------------------------------------------------------------

bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(bytes) != bytes.size()) {
        return false;
    }
    file.close();
    return file.error() == QFileDevice::NoError;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        return fail(QStringLiteral("usage: make_pictures RESOURCES_DIR"));
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    if (!dir.mkpath(QStringLiteral("images"))) {
        return fail(QStringLiteral("cannot make %1/images").arg(dir.path()));
    }

    if (!dir.mkpath(QStringLiteral("icons"))) {
        return fail(QStringLiteral("cannot make %1/icons").arg(dir.path()));
    }
    if (!dir.mkpath(QStringLiteral("setup"))) {
        return fail(QStringLiteral("cannot make %1/setup").arg(dir.path()));
    }

    const QImage icon = programIcon();
    std::map<int, QImage> icons = {{32, icon}};
    for (int size : {16, 24, 48, 64, 128, 256}) {
        icons[size] = programIconAt(size, size < 32 ? 1 : 4);
    }
    const QImage tools[] = {toolInfo(), toolHelp(), toolExit()};

    std::vector<std::pair<QString, QByteArray>> outputs = {
        {QStringLiteral("images/tool-info.png"), encoded(tools[0], "png")},
        {QStringLiteral("images/tool-help.png"), encoded(tools[1], "png")},
        {QStringLiteral("images/tool-exit.png"), encoded(tools[2], "png")},
        {QStringLiteral("images/coolbar-texture.png"), encoded(coolbarTexture(), "png")},
        {QStringLiteral("images/kalvoro-icon.png"), encoded(icon, "png")},
        {QStringLiteral("images/search-animation.png"), encoded(searchAnimation(), "png")},
        {QStringLiteral("images/tool-info@2x.png"), encoded(doubled(tools[0]), "png")},
        {QStringLiteral("images/tool-help@2x.png"), encoded(doubled(tools[1]), "png")},
        {QStringLiteral("images/tool-exit@2x.png"), encoded(doubled(tools[2]), "png")},
        {QStringLiteral("icons/kalvoro.svg"), programIconSvg()},
        {QStringLiteral("setup/header.bmp"), encoded(setupHeader(icons[48]), "bmp")},
        {QStringLiteral("setup/side.bmp"), encoded(setupSide(icons[128]), "bmp")},
    };
    for (const auto& [size, image] : icons) {
        if (size != 32) {
            outputs.emplace_back(QStringLiteral("icons/kalvoro-%1.png").arg(size),
                                 encoded(image, "png"));
        }
    }
    // A Qt without its ICO plugin (the Windows build's) still makes everything else.
    const bool icoWriter = QImageWriter::supportedImageFormats().contains("ico");
    if (icoWriter) {
        outputs.emplace_back(QStringLiteral("kalvoro.ico"),
                             iconFile({icons[16], icons[32], icons[48], icons[256]}, 256));
    }
    for (const auto& [name, bytes] : outputs) {
        const QString path = dir.filePath(name);
        if (!writeFile(path, bytes)) {
            return fail(QStringLiteral("cannot write %1").arg(path));
        }
    }
    if (!icoWriter) {
        return fail(QStringLiteral("this Qt has no ICO writer (its ico image-format plugin): "
                                   "%1 not made")
                        .arg(dir.filePath(QStringLiteral("kalvoro.ico"))));
    }
    return 0;
}
