#pragma once

#include <QProxyStyle>

namespace kalvoro {

inline constexpr int toolTipDelay = 500;     // milliseconds the pointer rests before a tip
inline constexpr int toolTipDuration = 2500; // milliseconds a tip stays

// The application's tool tip timing: tips wake after 500 ms and show at once while another
// tip showed a moment before. (How long a tip stays is each control's toolTipDuration.)
class ToolTipStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override;
};

} // namespace kalvoro
