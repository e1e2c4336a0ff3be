#pragma once

#include <QIcon>
#include <QPixmap>
#include <QToolBar>
#include <QToolButton>

namespace kalvoro {

// A tool picture from the resources, ":/images/NAME.png", with its 2x version
// ":/images/NAME@2x.png" whatever the scale of the screen the program starts on.
QIcon toolIcon(const QString& name);

// The picture a tool button shows on a screen of the given scale: the icon's 2x picture from
// scale 1.5 up, its 1x picture below, unscaled; the painter fits it to the logical size.
QPixmap toolPicture(const QIcon& icon, const QSize& size, qreal devicePixelRatio);

// A flat, transparent tool bar whose items stand side by side from its left edge with no
// margins or gaps, so every item keeps a fixed place. It paints no background: whatever lies
// behind it shows, also through the transparent pixels of its buttons' pictures.
class FlatToolBar : public QToolBar {
    Q_OBJECT

public:
    explicit FlatToolBar(QWidget* parent = nullptr);

    // A picture-only button of the given size that shows the action (its picture, tips and
    // command) and a frame only under the pointer.
    QToolButton* addPictureButton(QAction* action, const QString& objectName, const QSize& size,
                                  const QSize& pictureSize);

    // A gap of the given width with a thin etched vertical line in its middle.
    QWidget* addGap(const QString& objectName, int width, int height);
};

} // namespace kalvoro
