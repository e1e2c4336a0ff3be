/*
 * Answers one case in each of three style queries itself and hands every other to QProxyStyle,
 * which forwards it to the style it wraps.
 */
#include "mainwindow/tooltipstyle.h"

namespace kalvoro {

int ToolTipStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                            QStyleHintReturn* returnData) const {
    if (hint == SH_ToolTip_WakeUpDelay) {
        return toolTipDelay;
    }
    // SH_ToolTip_FallAsleepDelay comes through here too, so how long a following tip shows at once
    // is the base style's choice.
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

void ToolTipStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                 QPainter* painter, const QWidget* widget) const {
    // QStatusBar paints this frame apart from the widget inside it, so the note still shows.
    if (element == PE_FrameStatusBarItem) {
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

QSize ToolTipStyle::sizeFromContents(ContentsType type, const QStyleOption* option,
                                     const QSize& size, const QWidget* widget) const {
    if (type == CT_SizeGrip) {
        return size; // QSizeGrip asks with 13 by 13
    }
    return QProxyStyle::sizeFromContents(type, option, size, widget);
}

} // namespace kalvoro
