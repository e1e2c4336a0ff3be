#include "about/formabout.h"

#include "about/helptext.h"
#include "app/version.h"
#include "ui_formabout.h"

#include <QColor>
#include <QDesktopServices>
#include <QFont>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPalette>
#include <QPixmap>
#include <QScreen>
#include <QStyle>
#include <QUrl>

namespace {

// The colours of the classic dialog; Qt's own "gray" is lighter than the one the labels use.
const QColor black(0, 0, 0);
const QColor gray(0x80, 0x80, 0x80);
const QColor blue(0, 0, 0xFF);
const QColor red(0xFF, 0, 0);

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
    const char16_t* caption;
    int panelHeight;
    int panelWidth;
    bool memoShown;
};

ModeSettings settingsFor(TFormAbout::Mode mode) {
    if (mode == TFormAbout::Mode::Help)
        return {u"Help", 260, 399, true};
    return {u"Info", 187, 301, false};
}

} // namespace

TFormAbout::TFormAbout(QWidget* parent) : QDialog(parent), ui(std::make_unique<Ui::FormAbout>()) {
    ui->setupUi(this);

    // A plain dialog frame: caption and close box, no help button, no minimise or maximise
    // box; the size is fixed by each show method, never by the user.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(size());

    setFont(arial(12));
    setTextColour(this, black);

    QFont buttonFont(QStringLiteral("MS Sans Serif"));
    buttonFont.setPixelSize(11);
    buttonFont.setBold(true);
    ui->btnOK->setFont(buttonFont);
    setTextColour(ui->btnOK, black);
    connect(ui->btnOK, &QPushButton::clicked, this, &QDialog::accept);

    const QPixmap icon(QStringLiteral(":/images/kalvoro-icon.png"));
    if (!icon.isNull()) {
        ui->ProgramIcon->setPixmap(icon);
        ui->ProgramIcon->resize(icon.size());
    }

    ui->lblProduct->setFont(arial(11, true));
    ui->lblVersie->setFont(arial(11, true));
    ui->lblVersie->setText(QStringLiteral("Versie " KALVORO_VERSION));
    ui->lblComments->setFont(arial(11));
    ui->lblComments2->setFont(arial(11));
    ui->LblURL->setFont(arial(11, true, true));
    ui->lblCopyright->setFont(arial(11, true));
    ui->Memo1->setFont(arial(11));
    setTextColour(ui->LblURL, blue);
    setTextColour(ui->lblCopyright, gray);

    ui->LblURL->setText(QString::fromUtf16(kalvoro::makerUrl));
    for (QLabel* label :
         {ui->lblProduct, ui->lblVersie, ui->lblComments, ui->LblURL, ui->lblCopyright})
        fitToText(label);

    ui->Memo1->setPlainText(kalvoro::helpText());
    // Keep the memo's text close to its frame, as in a classic memo box.
    ui->Memo1->document()->setDocumentMargin(1);

    ui->LblURL->installEventFilter(this);
}

TFormAbout::~TFormAbout() = default;

void TFormAbout::ShowInfo() {
    ShowModally(Mode::Info);
}

void TFormAbout::ShowHelp() {
    ShowModally(Mode::Help);
}

void TFormAbout::Prepare(Mode mode) {
    const ModeSettings settings = settingsFor(mode);
    setWindowTitle(QString::fromUtf16(settings.caption));
    ui->Panel1->resize(ui->Panel1->width(), settings.panelHeight);
    ui->Panel1->resize(settings.panelWidth, ui->Panel1->height());
    // A resize keeps the top left corner: the dialog grows or shrinks to the right and down.
    setFixedSize(width(), ui->Panel1->height() + 42);
    setFixedSize(ui->Panel1->width() + 12, height());
    // The button's place comes from the client size as it now is, not from the mode's values.
    ui->btnOK->move(width() / 2 - ui->btnOK->width() / 2, ui->btnOK->y());
    ui->btnOK->move(ui->btnOK->x(), height() - 32);
    ui->Memo1->setVisible(settings.memoShown);
    if (settings.memoShown) {
        ui->Memo1->move(ui->Memo1->x(), ui->lblComments->y());
        ui->Memo1->resize(ui->Memo1->width(), 200);
    }
    // The style's OK glyph comes from the icon theme, a look-up of several milliseconds: it is
    // fetched when the dialog is first set up for showing rather than at every start.
    if (ui->btnOK->icon().isNull()) {
        ui->btnOK->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton, nullptr, ui->btnOK));
    }
    ui->btnOK->setFocus();
}

void TFormAbout::ShowModally(Mode mode) {
    Prepare(mode);
    PlaceOnFirstShowing();
    exec();
}

void TFormAbout::PlaceOnFirstShowing() {
    if (placed)
        return;
    placed = true;
    // Centred on the monitor of the main window, not over the main window itself (Qt's own
    // choice); after this the dialog stays where it was last, wherever the user put it.
    QWidget* host = parentWidget() ? parentWidget()->window() : nullptr;
    QScreen* screen = host ? host->screen() : this->screen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    // The window frame is not known before the first showing; the main window's is the best
    // guess for it.
    QSize outer = size();
    if (host && host->isVisible())
        outer += host->frameGeometry().size() - host->geometry().size();
    move(area.x() + (area.width() - outer.width()) / 2,
         area.y() + (area.height() - outer.height()) / 2);
}

void TFormAbout::keyPressEvent(QKeyEvent* event) {
    // Esc closes nothing here, in the memo or elsewhere: the dialog closes by its button or
    // its close box only.
    if (event->matches(QKeySequence::Cancel)) {
        event->accept();
        return;
    }
    // The read-only memo does not use Enter and so passes it on; it must not press the button
    // from there.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && ui->Memo1->hasFocus()) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool TFormAbout::eventFilter(QObject* watched, QEvent* event) {
    if (watched != ui->LblURL)
        return QDialog::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        // The second press of a double click turns the link red but opens nothing again.
        const auto* mouse = static_cast<QMouseEvent*>(event);
        urlLeftDown =
            event->type() == QEvent::MouseButtonPress && mouse->button() == Qt::LeftButton;
        LblURLMouseDown();
        return true;
    }
    case QEvent::MouseButtonRelease: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // A click is a left press and release both on the link; the click comes before the
        // link turns blue again.
        const bool click = urlLeftDown && mouse->button() == Qt::LeftButton &&
                           ui->LblURL->rect().contains(mouse->position().toPoint());
        urlLeftDown = false;
        if (click)
            LblURLClick();
        LblURLMouseUp();
        return true;
    }
    default:
        return QDialog::eventFilter(watched, event);
    }
}

void TFormAbout::LblURLClick() {
    // Only a web address goes to the desktop: the label's text is what is opened, and nothing
    // else (a file or a program) may be started from here. Whether a browser opened is not
    // our concern; a failure shows nothing.
    const QUrl url(ui->LblURL->text(), QUrl::StrictMode);
    const QString scheme = url.scheme();
    if (url.isValid() && !url.host().isEmpty() &&
        (scheme == QLatin1String("http") || scheme == QLatin1String("https")))
        QDesktopServices::openUrl(url);
}

void TFormAbout::LblURLMouseDown() {
    setTextColour(ui->LblURL, red);
}

void TFormAbout::LblURLMouseUp() {
    setTextColour(ui->LblURL, blue);
}
