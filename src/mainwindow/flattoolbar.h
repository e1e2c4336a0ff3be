#pragma once

#include <QToolBar>
#include <QToolButton>

namespace kalvoro {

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
