#include "mainwindow/flattoolbar.h"

#include <QAction>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOptionToolButton>
#include <qdrawutil.h>

namespace kalvoro {

namespace {

class FlatToolBarStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override {
        switch (metric) {
        case PM_ToolBarItemSpacing:
        case PM_ToolBarItemMargin:
        case PM_ToolBarFrameWidth:
            return 0;
        default:
            return QProxyStyle::pixelMetric(metric, option, widget);
        }
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        if (element != CE_ToolBar) {
            QProxyStyle::drawControl(element, option, painter, widget);
        }
    }

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        if (element != PE_PanelToolBar) {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
        }
    }
};

// A tool button that draws itself: its picture centred, unscaled and to the pixel at scales 1
// and 2, where the style's own icon drawing may resample it, and smoothly fitted to the
// picture's logical size at the scales in between; under the pointer a raised edge, while
// pressed a sunken one. Inside the edge nothing is painted, so the picture stays on the cool
// bar's light texture in every state, as readable as on an idle button. A style's own panel
// is filled with the desktop's button colour, which on a dark desktop is a dark grey where
// the dark blue question mark and the black cross all but vanish.
class PictureButton : public QToolButton {
public:
    using QToolButton::QToolButton;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        QStyleOptionToolButton option;
        initStyleOption(&option);
        const bool hovered = (option.state & QStyle::State_MouseOver) && isEnabled();
        if (isDown() || hovered) {
            qDrawShadePanel(&painter, rect(), palette(), isDown(), 1);
        }

        // Placed in logical pixels: the picture covers iconSize() at any scale.
        const QSize size = iconSize();
        const QPixmap picture = toolPicture(icon(), size, devicePixelRatioF());
        QPoint at((width() - size.width()) / 2, (height() - size.height()) / 2);
        if (isDown()) {
            at += QPoint(1, 1);
        }
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(QRect(at, size), picture);
    }
};

class EtchedGap : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const int x = width() / 2 - 1;
        qDrawShadeLine(&painter, x, 0, x, height() - 1, palette(), true, 1, 0);
    }
};

} // namespace

QIcon toolIcon(const QString& name) {
    // Qt looks for the "@2x" file only when the program starts at a scale above 1, but a
    // window may move to a screen of another scale later.
    QIcon icon;
    icon.addFile(QStringLiteral(":/images/%1.png").arg(name));
    icon.addFile(QStringLiteral(":/images/%1@2x.png").arg(name));
    return icon;
}

QPixmap toolPicture(const QIcon& icon, const QSize& size, qreal devicePixelRatio) {
    // The 2x pictures are drawn for scale 2; from 1.5 on, shrinking them loses less than
    // stretching the 1x ones.
    const qreal pictureScale = devicePixelRatio >= 1.5 ? 2.0 : 1.0;
    return icon.pixmap(size, pictureScale);
}

FlatToolBar::FlatToolBar(QWidget* parent) : QToolBar(parent) {
    auto* style = new FlatToolBarStyle();
    style->setParent(this);
    setStyle(style);
    setMovable(false);
    setFloatable(false);
    setContentsMargins(0, 0, 0, 0);
    setAttribute(Qt::WA_TranslucentBackground);
    setAutoFillBackground(false);
}

QToolButton* FlatToolBar::addPictureButton(QAction* action, const QString& objectName,
                                           const QSize& size, const QSize& pictureSize) {
    auto* button = new PictureButton(this);
    button->setObjectName(objectName);
    button->setDefaultAction(action);
    button->setAutoRaise(true);
    button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    button->setFixedSize(size);
    button->setIconSize(pictureSize);
    button->setFocusPolicy(Qt::NoFocus); // tool buttons stay out of the tab order
    addWidget(button);
    return button;
}

QWidget* FlatToolBar::addGap(const QString& objectName, int width, int height) {
    auto* gap = new EtchedGap(this);
    gap->setObjectName(objectName);
    gap->setFixedSize(width, height);
    addWidget(gap);
    return gap;
}

} // namespace kalvoro
