#include "mainwindow/coolbar.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStringList>
#include <qdrawutil.h>

#include <algorithm>

namespace kalvoro {

namespace {

int rowHeight(const QList<CoolBand*>& row) {
    int height = 0;
    for (const CoolBand* band : row) {
        height = std::max(height, band->bandHeight());
    }
    return height;
}

int smallestWidth(const QList<CoolBand*>& row) {
    int width = 0;
    for (const CoolBand* band : row) {
        width += band->smallestWidth();
    }
    return width;
}

// The height a control asks for, within the bounds it has.
int hintedHeight(const QWidget* control) {
    return std::clamp(control->sizeHint().height(), control->minimumHeight(),
                      control->maximumHeight());
}

} // namespace

CoolBand::CoolBand(QWidget* control, int idealControlWidth, int smallestControlWidth, CoolBar* bar)
    : QWidget(bar), bar_(bar), control_(control), idealControlWidth_(idealControlWidth),
      smallestControlWidth_(smallestControlWidth) {
    control_->setParent(this);
    control_->setGeometry(gripperWidth, edge, control_->width(), hintedHeight(control_));
    setFixedHeight(bandHeight());
}

void CoolBand::resizeEvent(QResizeEvent*) {
    control_->setGeometry(gripperWidth, edge, std::max(0, width() - gripperWidth),
                          control_->height());
}

void CoolBand::paintEvent(QPaintEvent*) {
    // The gripper: two raised vertical lines, the handle by which the band is dragged.
    QPainter painter(this);
    for (int x : {3, 6}) {
        qDrawShadeLine(&painter, x, 2, x, height() - 3, palette(), false, 1, 0);
    }
}

void CoolBand::mousePressEvent(QMouseEvent* event) {
    dragging_ = event->button() == Qt::LeftButton && event->position().x() < gripperWidth;
    if (dragging_) {
        setCursor(Qt::SizeAllCursor);
    }
}

void CoolBand::mouseMoveEvent(QMouseEvent* event) {
    if (dragging_) {
        bar_->moveBand(this, mapTo(bar_, event->position().toPoint()));
    }
}

void CoolBand::mouseReleaseEvent(QMouseEvent*) {
    dragging_ = false;
    unsetCursor();
}

CoolBar::CoolBar(QWidget* parent) : QWidget(parent) {
    setFixedHeight(barHeight());
}

void CoolBar::setTexture(const QImage& texture) {
    texture_ = texture;
    update();
}

CoolBand* CoolBar::addBand(QWidget* control, int idealControlWidth, int smallestControlWidth) {
    auto* band = new CoolBand(control, idealControlWidth, smallestControlWidth, this);
    bands_.append(band);
    rows_.append({band});
    arrange();
    return band;
}

QString CoolBar::bandPlaces() const {
    QStringList rows;
    for (const auto& row : rows_) {
        QStringList numbers;
        for (CoolBand* band : row) {
            numbers.append(QString::number(bands_.indexOf(band)));
        }
        rows.append(numbers.join(u','));
    }
    return rows.join(u';');
}

void CoolBar::setBandPlaces(const QString& places) {
    QList<QList<CoolBand*>> rows;
    QList<CoolBand*> placed;
    for (const QString& rowText : places.split(u';')) {
        QList<CoolBand*> row;
        for (const QString& number : rowText.split(u',')) {
            bool isNumber = false;
            const int i = number.toInt(&isNumber);
            if (!isNumber || i < 0 || i >= bands_.size() || placed.contains(bands_[i])) {
                return;
            }
            row.append(bands_[i]);
            placed.append(bands_[i]);
        }
        rows.append(row);
    }
    if (placed.size() != bands_.size()) {
        return;
    }
    rows_ = rows;
    arrange();
}

int CoolBar::barHeight() const {
    int height = 2 * frame;
    for (const auto& row : rows_) {
        height += rowHeight(row);
    }
    return height + rowGap * std::max<int>(0, rows_.size() - 1);
}

int CoolBar::stackedHeight() const {
    int height = 2 * frame;
    for (const CoolBand* band : bands_) {
        height += band->bandHeight();
    }
    return height + rowGap * std::max<int>(0, bands_.size() - 1);
}

void CoolBar::fitBands() {
    for (CoolBand* band : bands_) {
        QWidget* control = band->control();
        control->resize(control->width(), hintedHeight(control));
        band->setFixedHeight(band->bandHeight());
    }
    arrange();
}

void CoolBar::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange) {
        fitBands();
    }
    QWidget::changeEvent(event);
}

void CoolBar::moveBand(CoolBand* band, const QPoint& to) {
    qsizetype from = -1;
    for (qsizetype r = 0; r < rows_.size(); ++r) {
        if (rows_[r].contains(band)) {
            from = r;
        }
    }
    if (from < 0) {
        return;
    }

    // Which row the pointer is over; -1 above the first, rows_.size() below the last.
    qsizetype target = rows_.size();
    if (to.y() < frame) {
        target = -1;
    } else {
        int y = frame;
        for (qsizetype r = 0; r < rows_.size(); ++r) {
            y += rowHeight(rows_[r]) + rowGap;
            if (to.y() < y) {
                target = r;
                break;
            }
        }
    }
    const bool alone = rows_[from].size() == 1;
    if (target == from || (alone && (target == from - 1 || target == from + 1) &&
                           (target < 0 || target >= rows_.size()))) {
        return; // already there
    }

    rows_[from].removeOne(band);
    if (target < 0 || target >= rows_.size()) {
        // A new row of its own above the first or below the last.
        if (rows_[from].isEmpty()) {
            rows_.removeAt(from);
        }
        if (target < 0) {
            rows_.prepend({band});
        } else {
            rows_.append({band});
        }
    } else {
        QList<CoolBand*>& row = rows_[target];
        qsizetype at = 0;
        while (at < row.size() && row[at]->geometry().center().x() < to.x()) {
            ++at;
        }
        row.insert(at, band);
        if (rows_[from].isEmpty()) {
            rows_.removeAt(from);
        }
    }
    arrange();
}

void CoolBar::arrange() {
    int y = frame;
    const int inner = std::max(0, width() - 2 * frame);
    // A row too narrow for the smallest widths of its bands breaks, as a rebar's does: its last
    // bands go down onto a row of their own. Not before the bar is shown, when its width is
    // not yet the window's.
    for (qsizetype r = 0; isVisible() && r < rows_.size(); ++r) {
        QList<CoolBand*> broken;
        while (rows_[r].size() > 1 && smallestWidth(rows_[r]) > inner) {
            broken.prepend(rows_[r].takeLast());
        }
        if (!broken.isEmpty()) {
            rows_.insert(r + 1, broken);
        }
    }
    for (const auto& row : rows_) {
        // Each band gets its ideal width, as far as that leaves the bands after it their
        // smallest; the last one on a row takes what is left.
        int x = frame;
        for (qsizetype i = 0; i < row.size(); ++i) {
            CoolBand* band = row[i];
            int after = 0;
            for (qsizetype j = i + 1; j < row.size(); ++j) {
                after += row[j]->smallestWidth();
            }
            const int room = frame + inner - x;
            const int width =
                i + 1 == row.size()
                    ? room
                    : std::max(band->smallestWidth(), std::min(band->idealWidth(), room - after));
            band->setGeometry(x, y, std::max(0, width), band->bandHeight());
            x += width;
        }
        y += rowHeight(row) + rowGap;
    }
    setFixedHeight(barHeight());
    update();
}

void CoolBar::resizeEvent(QResizeEvent*) {
    arrange();
}

void CoolBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (!texture_.isNull()) {
        // Tiled from the bar's own corner: the pattern stays put when bands move.
        painter.fillRect(rect(), QBrush(texture_));
    }
    const QPalette& pal = palette();
    // The etched edge around the bar: a sunken line inside a raised one.
    qDrawShadeRect(&painter, rect(), pal, true, 1, 0);
    // The lines between rows.
    int y = frame;
    for (qsizetype r = 0; r + 1 < rows_.size(); ++r) {
        y += rowHeight(rows_[r]);
        qDrawShadeLine(&painter, frame, y, width() - frame - 1, y, pal, true, 1, 0);
        y += rowGap;
    }
}

} // namespace kalvoro
