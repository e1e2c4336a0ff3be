#include "mainwindow/flattoolbar.h"

#include <QPainter>
#include <QProxyStyle>
#include <QStyleOptionToolButton>
#include <QStylePainter>
#include <qdrawutil.h>

#include <memory>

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

// A tool button that draws its picture itself, unscaled and centred to the pixel, over the
// style's flat button panel; the style's own icon drawing may resample it.
class PictureButton : public QToolButton {
public:
    using QToolButton::QToolButton;

protected:
    void paintEvent(QPaintEvent*) override {
        QStylePainter painter(this);
        QStyleOptionToolButton option;
        initStyleOption(&option);
        option.icon = QIcon();
        option.text.clear();
        painter.drawComplexControl(QStyle::CC_ToolButton, option);

        const QPixmap picture = icon().pixmap(iconSize());
        QPoint at((width() - picture.width()) / 2, (height() - picture.height()) / 2);
        if (isDown()) {
            at += QPoint(1, 1);
        }
        painter.drawPixmap(at, picture);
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
