#include "mainwindow/sortindicator.h"

#include "core/apperror.h"

#include <QPainter>

namespace kalvoro {

SortIndicator::SortIndicator(QWidget* parent)
    : QWidget(parent), clipPath_(QStringLiteral(":/images/search-animation.png")) {
    setFixedSize(44, 38);
    timer_.setInterval(frameInterval);
    connect(&timer_, &QTimer::timeout, this, &SortIndicator::step);
}

void SortIndicator::open() {
    if (clip_.isNull() || openedPath_ != clipPath_) {
        clip_ = QImage(clipPath_);
        openedPath_ = clipPath_;
        if (clip_.isNull() || clip_.width() < frameCount) {
            clip_ = QImage();
            hide();
            throw AppError("Cannot open AVI");
        }
    }
    show();
}

void SortIndicator::play(int first, int last) {
    frame_ = first;
    last_ = last;
    update();
    timer_.start();
}

void SortIndicator::step() {
    if (frame_ >= last_) {
        timer_.stop();
        emit stopped();
        return;
    }
    ++frame_;
    update();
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
