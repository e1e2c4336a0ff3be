#pragma once

#include <QString>

class QFontMetrics;

namespace kalvoro {

// A tool tip's text in at most `lines` lines of at most `width` pixels, as `metrics` measures
// them: broken at blanks, or anywhere in a word longer than a line. What does not fit is left
// out, and the last line then ends in "…". A text that fits comes back as it is.
QString shortToolTip(const QString& text, const QFontMetrics& metrics, int width, int lines);

} // namespace kalvoro
