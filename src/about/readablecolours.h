#pragma once

#include <QColor>

class QPalette;

// Colours that keep text readable: the contrast of two colours by their relative luminance
// (WCAG), and the least change to a colour that reaches the contrast small text needs.
namespace kalvoro::colours {

// The contrast that keeps small text readable (WCAG's 4.5 : 1).
inline constexpr double readableContrast = 4.5;

double contrast(const QColor& a, const QColor& b);

// Whether a palette is a dark desktop's: its window text lighter than its windows.
bool isDark(const QPalette& palette);

// The colour `share` of the way from `from` to `to`, in whole 8-bit steps as the screen
// shows it, so that its contrast is the one seen.
QColor mixed(const QColor& from, const QColor& to, double share);

// `wanted` itself when it reads well against `other` (at `minimum` : 1); otherwise the least
// step from it toward `towards` that does, or `towards` at the end.
QColor readable(const QColor& wanted, const QColor& other, const QColor& towards,
                double minimum = readableContrast);

} // namespace kalvoro::colours
