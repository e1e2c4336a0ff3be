#pragma once

#include <QDialog>

#include <memory>

class QEvent;
class QKeyEvent;
class QLabel;

namespace Ui {
class FormAbout;
}

namespace kalvoro {

// The maker's web address, shown as the link in the Info mode and opened by a click on it.
inline constexpr char16_t makerUrl[] = u"https://kalvoro.be";

} // namespace kalvoro

// The Info and Help dialog: created hidden together with the main window and shown modally,
// each time in one of its two modes, from the main window's tool buttons.
class TFormAbout : public QDialog {
    Q_OBJECT

public:
    enum class Mode { Info, Help };

    explicit TFormAbout(QWidget* parent = nullptr);
    ~TFormAbout() override;

    // Show the dialog modally in its mode; they return when the dialog closes.
    void ShowInfo();
    void ShowHelp();

    // Sets caption, sizes, button place and memo for a mode, as the show methods do before
    // showing; on its own it shows nothing.
    void Prepare(Mode mode);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowModally(Mode mode);
    void PlaceOnFirstShowing();
    void LblURLClick();
    void LblURLMouseDown();
    void LblURLMouseUp();

    std::unique_ptr<Ui::FormAbout> ui;
    bool placed = false;      // shown once already: later showings keep the last place
    bool urlLeftDown = false; // a left-button press on the link that may become a click
};
