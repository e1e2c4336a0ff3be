/*
 * Plays an image strip by letting a time line choose which slice is painted. open() loads the
 * strip, play() sets the range and starts the clock, and showFrame() stores each new frame in
 * frame_, from which paintEvent() finds its slice.
 */
#include "mainwindow/sortindicator.h"

#include <QPainter>

#include <algorithm>

namespace kalvoro {

SortIndicator::SortIndicator(QWidget* parent)
    : QWidget(parent), clipPath_(QStringLiteral(":/images/search-animation.png")) {
    setFixedSize(44, 38);
    timeLine_.setEasingCurve(QEasingCurve::Linear);
    timeLine_.setUpdateInterval(frameInterval);
    connect(&timeLine_, &QTimeLine::frameChanged, this, &SortIndicator::showFrame);
    connect(&timeLine_, &QTimeLine::finished, this, &SortIndicator::stopped);
}

bool SortIndicator::open() {
    // A failed read leaves clip_ null, so the next call tries again even with the same path.
    if (clip_.isNull() || openedPath_ != clipPath_) {
        clip_ = QImage(clipPath_);
        openedPath_ = clipPath_;
        // A strip under frameCount pixels wide would give paintEvent() frames of width 0.
        if (clip_.isNull() || clip_.width() < frameCount) {
            clip_ = QImage();
            hide();
            return false;
        }
    }
    show();
    return true;
}

void SortIndicator::play(int first, int last) {
    // Stopping does not emit finished, so a run cut short here sends no stopped().
    timeLine_.stop();
    frame_ = first;
    last_ = last;
    update();
    // One interval a frame: the time line reaches last + 1, the end of the last frame's
    // interval, as it finishes.
    const int frames = last - first + 1;
    timeLine_.setFrameRange(first, last + 1);
    timeLine_.setDuration(frames * frameInterval);
    timeLine_.setCurrentTime(0);
    timeLine_.start();
}

void SortIndicator::showFrame(int frame) {
    // After play(1, 24) the time line ends on 25, which is held at 24.
    const int shown = std::min(frame, last_);
    if (shown != frame_) {
        frame_ = shown;
        update();
    }
}

void SortIndicator::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::cyan); // aqua: the rim and the clip's background
    if (clip_.isNull() || frame_ < 1) {
        return;
    }
    const int frameWidth = clip_.width() / frameCount;
    const QRect source((frame_ - 1) * frameWidth, 0, frameWidth, clip_.height());
    painter.drawImage(QPoint(1, 1), clip_, source);
}

} // namespace kalvoro
