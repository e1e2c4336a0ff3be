#pragma once

#include <QFont>
#include <QObject>
#include <QSize>
#include <QVariant>

class QAction;
class QLineEdit;
class QMainWindow;
class QStatusBar;

namespace kalvoro {

class CoolBar;
class RowListView;

// The sizes the text of the list, the search box and the status bar comes in, as steps from
// the normal size (step 0, the window as designed) up to three times that.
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

} // namespace textzoom

// The text size of the window's list, search box and status bar, and the three commands that
// change it: larger (Ctrl++, Ctrl+=), smaller (Ctrl+-) and normal again (Ctrl+0), keys of the
// whole window that the list's right-click menu shows too. The controls grow with their text:
// the list's rows stay one pixel taller than the font, the search box and the status bar keep
// the room around their text that they have at the normal size; the window grows by as much
// as it takes to show as many rows as before (the text's width in proportion), within its
// screen, and never gets smaller than what shows the search box, two rows of the list and the
// status bar whole.
class TextZoom : public QObject {
    Q_OBJECT

public:
    struct Controls {
        CoolBar* coolBar;
        QLineEdit* searchBox;
        RowListView* list;
        QStatusBar* statusBar;
    };

    // Takes the controls' sizes, the list's font and the window's smallest size as they are
    // now as those of the normal size, and adds the commands to the window and the list.
    TextZoom(QMainWindow* window, const Controls& controls);

    int pixelSize() const { return textzoom::pixelSize(step_); }

    // The size at the start: the one remembered (a size in pixels), else the one that matches
    // the desktop's own text (QApplication's font, as the platform gives it).
    void start(const QVariant& remembered);
    // Shows the text at a step (one outside the range means the nearest end), the window
    // growing or shrinking with it.
    void setStep(int step);

private:
    // The controls' fonts and sizes, the window's smallest size and the commands that can be
    // given, for the current step.
    void fitControls();

    QMainWindow* window_;
    Controls controls_;
    QFont normalFont_;
    int normalFontHeight_;
    int normalSearchBoxHeight_;
    int normalStatusBarHeight_;
    int normalListHeight_; // the least the list keeps at the normal size
    int normalWidth_;      // the window's smallest width
    int step_ = 0;
    // The size the last step gave the window, and its width and the list's inside height
    // before they were rounded to pixels: steps up and down again, with no resizing by hand in
    // between, come back to the size they started from.
    QSize sizeGiven_;
    double exactWidth_ = 0;
    double exactView_ = 0;
    QAction* larger_ = nullptr;
    QAction* smaller_ = nullptr;
    QAction* normal_ = nullptr;
};

} // namespace kalvoro
