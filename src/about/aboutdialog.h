#pragma once

#include <QDialog>
#include <QFont>
#include <QIcon>
#include <QRect>
#include <QSize>

#include <memory>
#include <vector>

class QEvent;
class QKeyEvent;
class QShowEvent;

namespace Ui {
class AboutDialog;
}

namespace kalvoro {

// The maker's web address, shown as the link in the Info mode and opened by a click on it.
inline constexpr char16_t makerUrl[] = u"https://kalvoro.be";

// The Info and Help dialog: created hidden together with the main window and shown modally,
// each time in one of its two modes, from the main window's tool buttons. It is designed for
// the program's normal text of 12 pixels; a larger text handed down to it (the application's
// font) scales all of it alike, its texts, their places and the dialog's size, also while it
// shows.
class AboutDialog : public QDialog {
    Q_OBJECT

public:
    enum class Mode { Info, Help };

    explicit AboutDialog(QWidget* parent = nullptr);
    ~AboutDialog() override;

    // Sets caption, sizes, button place and help text for a mode, as the show slots do before
    // showing; on its own it shows nothing.
    void prepare(Mode mode);

    // The postcode list's source and edition, which Info names: "Postcodes: bpost, 2025".
    // Either may be empty, unknown; an unknown edition is named as such.
    void setListSource(const QString& source, const QString& edition);

public Q_SLOTS:
    // Show the dialog modally in its mode; they return when the dialog closes.
    void showInfo();
    void showHelp();

protected:
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // A control's place and font as designed.
    struct Design {
        QWidget* widget;
        QRect geometry;
        QFont font;
    };

    void showModally(Mode mode);
    // Lays the dialog out for its mode at the current scale.
    void layOut();
    // The scale of the text handed down against the design's: 1 at the normal size or smaller,
    // and for a font not given in pixels (a desktop's own).
    double textScale() const;
    int scaled(int designPixels) const;
    void scaleToText();
    void finishSetUp();
    void placeOnFirstShowing();
    void openLink();
    void setLinkPressed(bool pressed);
    // The program icon in the pixels of the screen the dialog is on.
    void showProgramIcon();
    // Text colours for the desktop's palette: the classic ones on a light panel, the
    // palette's own, kept readable, on a dark one.
    void applyColours();

    std::unique_ptr<Ui::AboutDialog> ui_;
    std::vector<Design> design_;
    QSize okIconSize_;
    double scale_ = 1;
    Mode mode_ = Mode::Info;
    QIcon programIcon_;
    bool placed_ = false;       // shown once already: later showings keep the last place
    bool setUp_ = false;        // texts laid out, glyph and icon fetched, on the first prepare
    bool linkLeftDown_ = false; // a left-button press on the link that may become a click
    bool linkPressed_ = false;  // the link shows its pressed colour
    bool applyingColours_ = false;
};

} // namespace kalvoro
