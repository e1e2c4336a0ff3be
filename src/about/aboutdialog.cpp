#include "about/aboutdialog.h"

#include "about/helptext.h"
#include "about/programicon.h"
#include "about/readablecolours.h"
#include "app/version.h"
#include "ui_aboutdialog.h"

#include <QApplication>
#include <QColor>
#include <QDesktopServices>
#include <QFont>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPalette>
#include <QScreen>
#include <QShowEvent>
#include <QStyle>
#include <QUrl>
#include <QWindow>

#include <cmath>

namespace kalvoro {

namespace {

// The colours of the classic dialog; Qt's own "gray" is lighter than the one the labels use.
const QColor black(0, 0, 0);
const QColor gray(0x80, 0x80, 0x80);
const QColor blue(0, 0, 0xFF);
const QColor red(0xFF, 0, 0);

// The label colours for a palette. On a light panel they are the classic ones, each darkened
// where needed to read well on the panel (the grey of the ownership line and the red of the
// pressed link would not: 3.4 : 1 on a light grey panel); on a dark panel those would be
// unreadable (black text on a dark grey), so the palette's own text colours take their place,
// each kept at a readable contrast.
struct TextColours {
    QColor text;
    QColor faint;
    QColor link;
    QColor pressedLink;
    bool classic = true;
};

TextColours textColoursFor(const QPalette& palette) {
    using namespace colours;
    const QColor panel = palette.color(QPalette::Window);
    if (!isDark(palette)) {
        return {readable(black, panel, black), readable(gray, panel, black),
                readable(blue, panel, black), readable(red, panel, black), true};
    }
    const QColor text = palette.color(QPalette::WindowText);
    return {text, readable(mixed(text, panel, 0.4), panel, text),
            readable(palette.color(QPalette::Link), panel, text), readable(red, panel, text),
            false};
}

QFont arial(int pixelSize, bool bold = false, bool underline = false) {
    // "Arial" resolves to a metric twin (Liberation Sans) where Arial itself is missing, so
    // the texts take the same room everywhere.
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setUnderline(underline);
    return font;
}

void setTextColour(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::Text, colour);
    widget->setPalette(palette);
}

// Sizes a label to its text, keeping its top left corner. A word-wrapped label breaks its
// lines at its design width and then takes the width of its longest line, so that the label
// (and for the link the area that answers the mouse) covers the text and nothing more.
void fitToText(QLabel* label) {
    const QFontMetrics metrics(label->font());
    const int flags = Qt::AlignLeft | Qt::AlignTop | (label->wordWrap() ? Qt::TextWordWrap : 0);
    const int width = label->wordWrap() ? label->width() : QWIDGETSIZE_MAX;
    const QRect bounds =
        metrics.boundingRect(QRect(0, 0, width, QWIDGETSIZE_MAX), flags, label->text());
    label->resize(bounds.size());
}

struct ModeSettings {
    const char* caption; // to be translated
    int panelHeight;
    int panelWidth;
    bool helpShown;
};

ModeSettings settingsFor(AboutDialog::Mode mode) {
    if (mode == AboutDialog::Mode::Help) {
        return {QT_TRANSLATE_NOOP("kalvoro::AboutDialog", "Help"), 260, 399, true};
    }
    return {QT_TRANSLATE_NOOP("kalvoro::AboutDialog", "Info"), 187, 301, false};
}

} // namespace

AboutDialog::AboutDialog(QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::AboutDialog>()) {
    ui_->setupUi(this);

    // A plain dialog frame: caption and close box, no help button, no minimise or maximise
    // box; the size is fixed by each show method, never by the user.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(size());

    QFont buttonFont(QStringLiteral("MS Sans Serif"));
    buttonFont.setPixelSize(11);
    buttonFont.setBold(true);
    ui_->okButton->setFont(buttonFont);
    connect(ui_->okButton, &QPushButton::clicked, this, &QDialog::accept);

    ui_->productLabel->setFont(arial(11, true));
    ui_->versionLabel->setFont(arial(11, true));
    ui_->versionLabel->setText(tr("Versie %1").arg(QLatin1String(KALVORO_VERSION)));
    ui_->descriptionLabel->setFont(arial(11));
    ui_->originLabel->setFont(arial(11));
    ui_->linkLabel->setFont(arial(11, true, true));
    ui_->copyrightLabel->setFont(arial(11, true));
    ui_->helpText->setFont(arial(11));
    applyColours();

    ui_->linkLabel->setText(QString::fromUtf16(makerUrl));
    ui_->sourceLabel->setFont(arial(11));
    setListSource(QString(), QString()); // until the list's source is known

    ui_->helpText->setAccessibleName(tr("Uitleg bij het zoeken"));
    // A screen reader skips a label of fewer than three words when it reads the dialog out.
    ui_->linkLabel->setAccessibleName(tr("link naar %1").arg(ui_->linkLabel->text()));
    // Keep the text close to its frame, as in a classic memo box.
    ui_->helpText->document()->setDocumentMargin(1);

    ui_->linkLabel->installEventFilter(this);

    // Every control's place and font as designed, the ground of every scale.
    okIconSize_ = ui_->okButton->iconSize();
    for (QWidget* widget : findChildren<QWidget*>()) {
        if (widget->parentWidget() == this || widget->parentWidget() == ui_->panel) {
            design_.push_back({widget, widget->geometry(), widget->font()});
        }
    }
    scaleToText();
}

double AboutDialog::textScale() const {
    // The text the dialog is designed for.
    constexpr int designPixels = 12;
    const int pixels = font().pixelSize();
    return pixels > designPixels ? double(pixels) / designPixels : 1.0;
}

int AboutDialog::scaled(int designPixels) const {
    return int(std::lround(designPixels * scale_));
}

void AboutDialog::scaleToText() {
    scale_ = textScale();
    for (const Design& design : design_) {
        const QRect& place = design.geometry;
        design.widget->setGeometry(scaled(place.x()), scaled(place.y()), scaled(place.width()),
                                   scaled(place.height()));
        if (design.font.pixelSize() > 0) {
            QFont font = design.font;
            font.setPixelSize(scaled(design.font.pixelSize()));
            design.widget->setFont(font);
        }
    }
    ui_->okButton->setIconSize(okIconSize_ * scale_);
    if (setUp_) {
        showProgramIcon();
        layOut();
    }
}

AboutDialog::~AboutDialog() = default;

void AboutDialog::setListSource(const QString& source, const QString& edition) {
    // Without the details file neither is known. The line says so rather than leave a gap
    // between the description and the text about the program.
    const QString shownEdition = edition.isEmpty() ? tr("uitgave onbekend") : edition;
    ui_->sourceLabel->setText(source.isEmpty() ? tr("Postcodes: %1").arg(shownEdition)
                                               : tr("Postcodes: %1, %2").arg(source, shownEdition));
    if (setUp_) {
        fitToText(ui_->sourceLabel);
    }
}

void AboutDialog::showInfo() {
    showModally(Mode::Info);
}

void AboutDialog::showHelp() {
    showModally(Mode::Help);
}

// Laying out the texts loads their fonts, the style's OK glyph comes from the icon theme, and
// the program icon is read at all its sizes: several milliseconds in all, spent when the
// dialog is first set up for showing rather than at every start of the program.
void AboutDialog::finishSetUp() {
    setUp_ = true;
    programIcon_ = programIcon();
    showProgramIcon();
    ui_->helpText->setPlainText(helpText());
    ui_->okButton->setIcon(
        style()->standardIcon(QStyle::SP_DialogOkButton, nullptr, ui_->okButton));
}

void AboutDialog::prepare(Mode mode) {
    if (!setUp_) {
        finishSetUp();
    }
    mode_ = mode;
    layOut();
    ui_->okButton->setFocus();
}

void AboutDialog::layOut() {
    for (QLabel* label : {ui_->productLabel, ui_->versionLabel, ui_->descriptionLabel,
                          ui_->sourceLabel, ui_->linkLabel, ui_->copyrightLabel}) {
        fitToText(label);
    }
    const ModeSettings settings = settingsFor(mode_);
    setWindowTitle(tr(settings.caption));
    ui_->panel->resize(scaled(settings.panelWidth), scaled(settings.panelHeight));
    // A resize keeps the top left corner: the dialog grows or shrinks to the right and down.
    setFixedSize(scaled(settings.panelWidth + 12), scaled(settings.panelHeight + 42));
    // The button's place comes from the client size as it now is, not from the mode's values.
    ui_->okButton->move(width() / 2 - ui_->okButton->width() / 2, height() - scaled(32));
    ui_->helpText->setVisible(settings.helpShown);
    if (settings.helpShown) {
        const QRect help = ui_->helpText->geometry();
        ui_->helpText->setGeometry(help.x(), ui_->descriptionLabel->y(), help.width(), scaled(200));
    }
    // What the help text covers is hidden as well, or a screen reader reads it out as the
    // dialog's text; the help text is that text instead. Nothing of it shows either way.
    const QRect covered = settings.helpShown ? ui_->helpText->geometry() : QRect();
    for (QLabel* label : ui_->panel->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        label->setVisible(!covered.isValid() || !covered.contains(label->geometry()));
    }
    setAccessibleDescription(settings.helpShown ? ui_->helpText->toPlainText() : QString());
}

void AboutDialog::showModally(Mode mode) {
    prepare(mode);
    placeOnFirstShowing();
    exec();
}

void AboutDialog::placeOnFirstShowing() {
    if (placed_) {
        return;
    }
    placed_ = true;
    // Centred on the monitor of the main window, not over the main window itself (Qt's own
    // choice); after this the dialog stays where it was last, wherever the user put it.
    QWidget* host = parentWidget() ? parentWidget()->window() : nullptr;
    QScreen* screen = host ? host->screen() : this->screen();
    if (!screen) {
        return;
    }
    const QRect area = screen->availableGeometry();
    // The window frame is not known before the first showing; the main window's is the best
    // guess for it.
    QSize outer = size();
    if (host && host->isVisible()) {
        outer += host->frameGeometry().size() - host->geometry().size();
    }
    move(area.x() + (area.width() - outer.width()) / 2,
         area.y() + (area.height() - outer.height()) / 2);
}

void AboutDialog::showProgramIcon() {
    // 32 by 32 in the layout, drawn from the icon of as many pixels as that covers: 48 at a
    // scale of 1.5, 64 at 2. The 32-pixel picture stretched would blur.
    const QSize size = ui_->programIcon->size();
    ui_->programIcon->setPixmap(programIcon_.pixmap(size, devicePixelRatioF()));
}

void AboutDialog::showEvent(QShowEvent* event) {
    // Only now is the dialog's screen known for sure; it may move to one of another scale.
    if (setUp_) {
        showProgramIcon();
    }
    if (QWindow* window = windowHandle()) {
        connect(window, &QWindow::screenChanged, this, &AboutDialog::showProgramIcon,
                Qt::UniqueConnection);
    }
    QDialog::showEvent(event);
}

void AboutDialog::keyPressEvent(QKeyEvent* event) {
    // Esc closes the dialog, from the memo too, as on every desktop (QDialog's own answer).
    // The read-only memo does not use Enter and so passes it on; it must not press the button
    // from there.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && ui_->helpText->hasFocus()) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

// The address is a plain label that answers the mouse here rather than a QLabel link, whose
// anchors have no pressed colour: the panel's address turns red while the button is held on
// it and blue again on release, and opens only on a left click that ends on it.
bool AboutDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched != ui_->linkLabel) {
        return QDialog::eventFilter(watched, event);
    }
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        // The second press of a double click turns the link red but opens nothing again.
        const auto* mouse = static_cast<QMouseEvent*>(event);
        linkLeftDown_ =
            event->type() == QEvent::MouseButtonPress && mouse->button() == Qt::LeftButton;
        setLinkPressed(true);
        return true;
    }
    case QEvent::MouseButtonRelease: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // A click is a left press and release both on the link; the click comes before the
        // link turns blue again.
        const bool click = linkLeftDown_ && mouse->button() == Qt::LeftButton &&
                           ui_->linkLabel->rect().contains(mouse->position().toPoint());
        linkLeftDown_ = false;
        if (click) {
            openLink();
        }
        setLinkPressed(false);
        return true;
    }
    default:
        return QDialog::eventFilter(watched, event);
    }
}

void AboutDialog::openLink() {
    // Only a web address goes to the desktop: the label's text is what is opened, and nothing
    // else (a file or a program) may be started from here. Whether a browser opened is not
    // our concern; a failure shows nothing.
    const QUrl url(ui_->linkLabel->text(), QUrl::StrictMode);
    const QString scheme = url.scheme();
    if (url.isValid() && !url.host().isEmpty() &&
        (scheme == QLatin1String("http") || scheme == QLatin1String("https"))) {
        QDesktopServices::openUrl(url);
    }
}

void AboutDialog::setLinkPressed(bool pressed) {
    linkPressed_ = pressed;
    const TextColours colours = textColoursFor(QApplication::palette(this));
    setTextColour(ui_->linkLabel, pressed ? colours.pressedLink : colours.link);
}

void AboutDialog::applyColours() {
    applyingColours_ = true;
    const TextColours colours = textColoursFor(QApplication::palette(this));
    if (colours.classic) {
        setTextColour(this, colours.text);
        setTextColour(ui_->okButton, colours.text);
    } else {
        // The palette's own colours throughout, as every other window of the desktop has.
        setPalette(QPalette());
        ui_->okButton->setPalette(QPalette());
    }
    setTextColour(ui_->copyrightLabel, colours.faint);
    setLinkPressed(linkPressed_);
    applyingColours_ = false;
}

void AboutDialog::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange) {
        scaleToText();
    }
    // The desktop may turn dark or light while the program runs.
    if ((event->type() == QEvent::ApplicationPaletteChange ||
         event->type() == QEvent::PaletteChange) &&
        !applyingColours_) {
        applyColours();
    }
    QDialog::changeEvent(event);
}

} // namespace kalvoro
