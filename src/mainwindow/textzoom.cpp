#include "mainwindow/textzoom.h"

#include "mainwindow/coolbar.h"
#include "mainwindow/rowlistview.h"

#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QKeySequence>
#include <QLineEdit>
#include <QMainWindow>
#include <QScreen>
#include <QStatusBar>

#include <algorithm>
#include <array>
#include <cmath>

namespace kalvoro {

namespace textzoom {

namespace {

// From the normal 12 pixels to three times that, in steps of about one sixth that the eye
// tells apart at once.
constexpr std::array pixelSizes = {12, 14, 16, 18, 21, 24, 28, 32, 36};

// The usual desktop texts go up to 12 points, Qt's own where a platform names none; a larger
// one is compared with the largest a desktop comes with, 11 points.
constexpr double largestUsualPoints = 12;
constexpr double largestDesktopPoints = 11;

// A text in points at the screen's resolution, for a desktop that gives its font in pixels.
double pointsOf(const QFont& font) {
    if (font.pointSizeF() > 0) {
        return font.pointSizeF();
    }
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double dpi = screen ? screen->logicalDotsPerInchY() : 96.0;
    return font.pixelSize() * 72.0 / dpi;
}

} // namespace

int stepCount() {
    return int(pixelSizes.size());
}

int pixelSize(int step) {
    return pixelSizes.at(std::size_t(step));
}

int nearestStep(double pixels) {
    // The first of two equally near steps.
    int nearest = 0;
    for (int step = 1; step < int(pixelSizes.size()); ++step) {
        if (std::abs(pixelSizes[std::size_t(step)] - pixels) <
            std::abs(pixelSizes[std::size_t(nearest)] - pixels)) {
            nearest = step;
        }
    }
    return nearest;
}

int stepForDesktopPoints(double points) {
    if (!(points > largestUsualPoints)) {
        return 0;
    }
    return nearestStep(pixelSize(0) * points / largestDesktopPoints);
}

} // namespace textzoom

TextZoom::TextZoom(QMainWindow* window, const Controls& controls)
    : QObject(window), window_(window), controls_(controls), normalFont_(controls.list->font()),
      normalFontHeight_(QFontMetrics(normalFont_).height()),
      normalSearchBoxHeight_(controls.searchBox->height()),
      normalStatusBarHeight_(controls.statusBar->height()),
      normalListHeight_(window->minimumHeight() - controls.coolBar->stackedHeight() -
                        controls.statusBar->height()),
      normalWidth_(window->minimumWidth()) {
    const auto makeAction = [this](const QString& text, const char* name,
                                   const QList<QKeySequence>& keys) {
        auto* action = new QAction(text, this);
        action->setObjectName(QLatin1String(name));
        action->setShortcuts(keys);
        // Anywhere in the window, the list and the search box alike.
        action->setShortcutContext(Qt::WindowShortcut);
        action->setShortcutVisibleInContextMenu(true);
        window_->addAction(action);
        return action;
    };
    // Ctrl+= as well: where + is a shifted key, as on most keyboards, it is the same key.
    QList<QKeySequence> largerKeys = QKeySequence::keyBindings(QKeySequence::ZoomIn);
    const QKeySequence equals(Qt::CTRL | Qt::Key_Equal);
    if (!largerKeys.contains(equals)) {
        largerKeys.append(equals);
    }
    larger_ = makeAction(tr("Grotere tekst"), "largerTextAction", largerKeys);
    smaller_ = makeAction(tr("Kleinere tekst"), "smallerTextAction",
                          QKeySequence::keyBindings(QKeySequence::ZoomOut));
    normal_ =
        makeAction(tr("Normale grootte"), "normalTextAction", {QKeySequence(Qt::CTRL | Qt::Key_0)});
    connect(larger_, &QAction::triggered, this, [this] { setStep(step_ + 1); });
    connect(smaller_, &QAction::triggered, this, [this] { setStep(step_ - 1); });
    connect(normal_, &QAction::triggered, this, [this] { setStep(0); });
    controls_.list->setMenuActions({larger_, smaller_, normal_});
    fitControls();
}

void TextZoom::start(const QVariant& remembered) {
    bool isNumber = false;
    const int pixels = remembered.toInt(&isNumber);
    setStep(isNumber && pixels > 0
                ? textzoom::nearestStep(pixels)
                : textzoom::stepForDesktopPoints(textzoom::pointsOf(QApplication::font())));
}

void TextZoom::setStep(int step) {
    step = std::clamp(step, 0, textzoom::stepCount() - 1);
    if (step == step_) {
        return;
    }
    // The window's parts before: the list takes what the cool bar and status bar leave.
    const QSize before = window_->size();
    const int oldBars = controls_.coolBar->height() + controls_.statusBar->height();
    const int oldRowHeight = controls_.list->rowHeight();
    const int oldPixels = pixelSize();

    step_ = step;
    fitControls();
    if (window_->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) {
        return; // the desktop decides its size
    }

    // As many rows as before, and as wide a text.
    const int frames = 2 * controls_.list->frameWidth();
    const bool resizedByHand = before != sizeGiven_;
    if (resizedByHand) {
        exactWidth_ = before.width();
        exactView_ = std::max(0, before.height() - oldBars - frames);
    }
    exactWidth_ = exactWidth_ * pixelSize() / oldPixels;
    exactView_ = exactView_ * controls_.list->rowHeight() / oldRowHeight;
    const int bars = controls_.coolBar->height() + controls_.statusBar->height();
    QSize size(int(std::lround(exactWidth_)), bars + std::max(int(std::lround(exactView_)) + frames,
                                                              controls_.list->minimumHeight()));
    size = size.expandedTo(window_->minimumSize());

    // Within the screen, frame and all; a shown window moves back onto it where it grew off.
    if (const QScreen* screen = window_->screen()) {
        const QRect room = screen->availableGeometry();
        const QSize frame = window_->frameGeometry().size() - window_->size();
        size = size.boundedTo(room.size() - frame).expandedTo(window_->minimumSize());
        if (window_->isVisible()) {
            QRect place(window_->frameGeometry().topLeft(), size + frame);
            place.moveRight(std::min(place.right(), room.right()));
            place.moveBottom(std::min(place.bottom(), room.bottom()));
            place.moveLeft(std::max(place.left(), room.left()));
            place.moveTop(std::max(place.top(), room.top()));
            window_->move(place.topLeft());
        }
    }
    window_->resize(size);
    sizeGiven_ = size;
}

void TextZoom::fitControls() {
    QFont font = normalFont_;
    font.setPixelSize(pixelSize());
    const int fontHeight = QFontMetrics(font).height();
    const int grown = fontHeight - normalFontHeight_;

    controls_.searchBox->setFont(font);
    controls_.searchBox->setFixedHeight(normalSearchBoxHeight_ + grown);
    controls_.coolBar->fitBands();
    controls_.statusBar->setFont(font);
    controls_.statusBar->setFixedHeight(normalStatusBarHeight_ + grown);
    controls_.list->setFont(font);
    // The row height a list box gives a font: its character cell and one pixel between rows.
    const int rowHeight = fontHeight + 1;
    controls_.list->setRowHeight(rowHeight);
    // The list keeps the room it has in the smallest window at the normal size, and never
    // less than two whole rows; at the smallest width the cool bar's bands stand one above
    // the other.
    const int listHeight =
        std::max(normalListHeight_, 2 * rowHeight + 2 * controls_.list->frameWidth());
    controls_.list->setMinimumHeight(listHeight);
    window_->setMinimumSize(normalWidth_, controls_.coolBar->stackedHeight() + listHeight +
                                              controls_.statusBar->height());

    larger_->setEnabled(step_ + 1 < textzoom::stepCount());
    smaller_->setEnabled(step_ > 0);
    normal_->setEnabled(step_ != 0);
}

} // namespace kalvoro
