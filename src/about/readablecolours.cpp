/*
 * Measures how far apart two colours are in luminance and, where that is too little, blends one of
 * them towards a third until it suffices. Each blend is rounded to whole 8-bit channels before it
 * is measured.
 */
#include "about/readablecolours.h"

#include <QPalette>

#include <algorithm>
#include <cmath>

namespace kalvoro::colours {

namespace {

double channel(double c) {
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(const QColor& colour) {
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) +
           0.0722 * channel(colour.blueF());
}

} // namespace

double contrast(const QColor& a, const QColor& b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

bool isDark(const QPalette& palette) {
    return luminance(palette.color(QPalette::WindowText)) >
           luminance(palette.color(QPalette::Window));
}

QColor mixed(const QColor& from, const QColor& to, double share) {
    const auto mix = [share](int a, int b) { return int(std::lround(a + (b - a) * share)); };
    return QColor(mix(from.red(), to.red()), mix(from.green(), to.green()),
                  mix(from.blue(), to.blue()));
}

QColor readable(const QColor& wanted, const QColor& other, const QColor& towards, double minimum) {
    // Gray 128 on white has a contrast of about 3.9; towards black, step 1 gives 122 (4.3) and
    // step 2 gives 115 (4.7), which is returned for a minimum of 4.5.
    for (int step = 0; step <= 20; ++step) {
        const QColor colour = mixed(wanted, towards, step / 20.0);
        if (contrast(colour, other) >= minimum) {
            return colour;
        }
    }
    return towards;
}

} // namespace kalvoro::colours
