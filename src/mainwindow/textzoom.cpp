#include "mainwindow/textzoom.h"

#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QScreen>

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

QFont fontAt(int step) {
    // "Arial" resolves to a metric twin (Liberation Sans) where Arial itself is missing.
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(pixelSize(step));
    return font;
}

} // namespace textzoom

TextZoom::TextZoom(QObject* parent) : QObject(parent) {
    const auto makeAction = [this](const QString& text, const char* name,
                                   const QList<QKeySequence>& keys) {
        auto* action = new QAction(text, this);
        action->setObjectName(QLatin1String(name));
        action->setShortcuts(keys);
        // Anywhere in a window that offers it, the list and the search box alike.
        action->setShortcutContext(Qt::WindowShortcut);
        action->setShortcutVisibleInContextMenu(true);
        return action;
    };
    // Where a key carries "+" shifted, Ctrl with the key itself: "=" on most keyboards,
    // Belgian ones among them. Where 0 is shifted, Ctrl with the key's own character, the "à"
    // of a Belgian keyboard.
    QList<QKeySequence> largerKeys = QKeySequence::keyBindings(QKeySequence::ZoomIn);
    const QKeySequence equals(Qt::CTRL | Qt::Key_Equal);
    if (!largerKeys.contains(equals)) {
        largerKeys.append(equals);
    }
    larger_ = makeAction(tr("Grotere tekst"), "largerTextAction", largerKeys);
    smaller_ = makeAction(tr("Kleinere tekst"), "smallerTextAction",
                          QKeySequence::keyBindings(QKeySequence::ZoomOut));
    normal_ =
        makeAction(tr("Normale grootte"), "normalTextAction",
                   {QKeySequence(Qt::CTRL | Qt::Key_0), QKeySequence(Qt::CTRL | Qt::Key_Agrave)});
    connect(larger_, &QAction::triggered, this, [this] { setStep(step_ + 1); });
    connect(smaller_, &QAction::triggered, this, [this] { setStep(step_ - 1); });
    connect(normal_, &QAction::triggered, this, [this] { setStep(0); });
    smaller_->setEnabled(false);
    normal_->setEnabled(false);
}

int TextZoom::startingStep(const QVariant& remembered) {
    bool isNumber = false;
    const int pixels = remembered.toInt(&isNumber);
    return isNumber && pixels > 0
               ? textzoom::nearestStep(pixels)
               : textzoom::stepForDesktopPoints(textzoom::pointsOf(QApplication::font()));
}

void TextZoom::setStep(int step) {
    step_ = std::clamp(step, 0, textzoom::stepCount() - 1);
    apply();
}

void TextZoom::apply() {
    // Qt hands the font down to every window and tells each widget, which then fits itself
    // to it; the same font again changes nothing. Qt posts the news: it is taken at once, so
    // that the windows have their new sizes when the command returns.
    QApplication::setFont(textzoom::fontAt(step_));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::ApplicationFontChange);
    larger_->setEnabled(step_ + 1 < textzoom::stepCount());
    smaller_->setEnabled(step_ > 0);
    normal_->setEnabled(step_ != 0);
}

} // namespace kalvoro
