#pragma once

#include <QImage>
#include <QString>
#include <QTimeLine>
#include <QWidget>

namespace kalvoro {

// The small animation that shows while the list changes order: a box with a one-pixel aqua
// rim that plays frames of a clip (a strip of equal frames side by side) at its top left,
// unscaled. A time line steps the frames from the event loop, so the list can change order
// meanwhile; when the last frame has shown, `stopped` is emitted.
class SortIndicator : public QWidget {
    Q_OBJECT

public:
    static constexpr int frameCount = 24;
    static constexpr int frameInterval = 50; // milliseconds a frame

    explicit SortIndicator(QWidget* parent = nullptr);

    // Where the clip comes from; a resource of the program unless a test says otherwise.
    void setClip(const QString& path) { clipPath_ = path; }

    // Shows the box, opening the clip. False when the clip cannot be read: the box then stays
    // hidden.
    bool open();

    // Plays frames first to last (1-based) once, without waiting for them.
    void play(int first, int last);

    int currentFrame() const { return frame_; }

Q_SIGNALS:
    void stopped();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void showFrame(int frame);

    QString clipPath_;
    QString openedPath_;
    QImage clip_;
    QTimeLine timeLine_;
    int frame_ = 0; // 1-based; 0 before the first
    int last_ = 0;
};

} // namespace kalvoro
