#pragma once

#include <QProxyStyle>

namespace kalvoro {

inline constexpr int toolTipDelay = 500;     // milliseconds the pointer rests before a tip
inline constexpr int toolTipDuration = 2500; // milliseconds a tip stays

// The application's tool tip timing: tips wake after 500 ms and show at once while another
// tip showed a moment before. (How long a tip stays is each control's toolTipDuration.) And a
// status bar's note stands on the bar as a message does, without the sunken frame some styles
// (Windows') draw round each widget on a status bar; its size grip is the classic 13 by 13, as
// small as a bar of one line of the normal text (QStatusBar makes its line as high as the grip
// at least).
class ToolTipStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override;
};

} // namespace kalvoro
