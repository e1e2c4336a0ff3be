#pragma once

#include <QFont>
#include <QList>
#include <QObject>
#include <QVariant>

class QAction;

namespace kalvoro {

// The sizes the program's text comes in, as steps from the normal size (step 0, the windows as
// designed) up to three times that.
namespace textzoom {

int stepCount();
// The text's height in pixels at a step, which must be one of them.
int pixelSize(int step);
// The step whose size is nearest to a size in pixels.
int nearestStep(double pixels);
// The step that matches the desktop's own text, given in points. Desktops come with 9 to 11
// points (Windows 9, KDE 10, GNOME 11), and Qt falls back on 12 where a platform names no
// font; all of these are usual and keep the normal size, Arial at 12 pixels (about 9 points).
// A larger text grows the window's in proportion to the 11 points, to the nearest step: 13
// points give 14 pixels, 14 points 16, 18 points 21 (1.75 times), 24 points 28.
int stepForDesktopPoints(double points);
// The program's text at a step: Arial at the step's size.
QFont fontAt(int step);

} // namespace textzoom

// The size of all the program's text, and the three commands that change it: larger (Ctrl++,
// Ctrl+=), smaller (Ctrl+-) and normal again (Ctrl+0, and Ctrl+à where 0 is the shifted à, as
// on a Belgian keyboard). The size is the application's font, which Qt hands down to every
// window, menu, tool tip and message box; each control grows with it as Qt sizes it.
class TextZoom : public QObject {
    Q_OBJECT

public:
    explicit TextZoom(QObject* parent = nullptr);

    // The commands, for the windows that offer them: keys of the whole window.
    QList<QAction*> actions() const { return {larger_, smaller_, normal_}; }

    int pixelSize() const { return textzoom::pixelSize(step_); }

    // The step to start at: the size remembered (in pixels), else the one that matches the
    // desktop's own text (QApplication's font, as the platform gives it, so before any step
    // is set).
    static int startingStep(const QVariant& remembered);
    // Shows the text at a step (one outside the range means the nearest end).
    void setStep(int step);

private:
    void apply();

    int step_ = 0;
    QAction* larger_ = nullptr;
    QAction* smaller_ = nullptr;
    QAction* normal_ = nullptr;
};

} // namespace kalvoro
