#include "mainwindow/mainwindow.h"

#include "about/aboutdialog.h"
#include "checkdialog/listcheckdialog.h"
#include "core/datafile.h"
#include "core/enterstep.h"
#include "core/placedetails.h"
#include "mainwindow/announcer.h"
#include "mainwindow/application.h"
#include "mainwindow/codepage.h"
#include "mainwindow/coolbar.h"
#include "mainwindow/errorbox.h"
#include "mainwindow/flattoolbar.h"
#include "mainwindow/rowlistmodel.h"
#include "mainwindow/rowlistview.h"
#include "mainwindow/searchbox.h"
#include "mainwindow/sortindicator.h"
#include "mainwindow/statusbar.h"
#include "mainwindow/textzoom.h"
#include "mainwindow/tooltipstyle.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#if QT_CONFIG(filedialog)
#include <QFileDialog>
#else
#include <QInputDialog>
#endif
#include <QIcon>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLayout>
#include <QLineEdit>
#include <QMimeData>
#include <QScreen>
#include <QSettings>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>

namespace kalvoro {

namespace {

// The window's client area when it opens: the list 262 by 157 between a cool bar 77 high and
// a status bar 19 high, which is a window of 270 by 280 in a classic frame (8 pixels of frame
// across, 27 of caption and frame down).
constexpr QSize openingSize(262, 253);
// At least 270 by 180 with the frame: the list keeps 57 pixels, and at any text size two rows.
constexpr QSize smallestSize(262, 153);
constexpr int smallestListHeight = 57;
// The tool buttons as designed: 41 by 38, showing only their 25 by 25 picture.
constexpr QSize toolButtonSize(41, 38);
constexpr QSize pictureSize(25, 25);
// The tool bar as designed: three buttons of 41 and the 73-pixel gap, then the 44-pixel
// indicator, which ends at 240; the search box's band is as wide.
constexpr int toolBarWidth = 241;
constexpr int toolBarGapWidth = 73;
constexpr int sortIndicatorLeft = 196; // after the buttons and the gap: 3 * 41 + 73
// What a band keeps beside another: the whole tool bar (narrower, Qt's tool bar would put its
// last buttons away behind an extension button); room for a postcode and a few letters.
constexpr int smallestToolBarWidth = toolBarWidth;
constexpr int smallestSearchBoxWidth = 64;
// The clip's frames 12 to 23 (1-based) play while the list changes order.
constexpr int firstSortFrame = 12;
constexpr int lastSortFrame = 23;

const QString geometryKey = QStringLiteral("window/geometry");
const QString bandsKey = QStringLiteral("window/bands");
// The text's size in pixels.
const QString textSizeKey = QStringLiteral("window/textSize");

std::filesystem::path toPath(const QString& folder) {
#ifdef _WIN32
    return std::filesystem::path(folder.toStdWString());
#else
    return std::filesystem::path(QFile::encodeName(folder).toStdString());
#endif
}

// The language of the window's texts ("nl", "fr" or "de").
QString textLanguageName() {
    const auto* application = qobject_cast<const Application*>(QCoreApplication::instance());
    return application ? application->language() : language::dutch;
}

// The language of the window's texts, which names the municipalities too.
Language textLanguage() {
    const QString name = textLanguageName();
    if (name == language::french) {
        return Language::French;
    }
    return name == language::german ? Language::German : Language::Dutch;
}

// The towns abroad that a search may name, which the program carries within it.
TownsAbroad loadTownsAbroad() {
    QFile file(QStringLiteral(":/data/towns-abroad.tsv"));
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return TownsAbroad::parse(codepage::fromKeyboard(QString::fromUtf8(file.readAll())));
}

} // namespace

MainWindow::MainWindow(const QString& programFolder, QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("mainWindow"));
    setWindowTitle(tr("Belgische postcodes"));
    // The text size of every window: its commands are keys of this window and the dialog's.
    textZoom_ = new TextZoom(this);
    addActions(textZoom_->actions());
    setAcceptDrops(true); // a list of addresses dropped on the window is checked

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    setCentralWidget(central);

    // The cool bar: the tool bar on one band, the search box on another.
    coolBar_ = new CoolBar(central);
    coolBar_->setObjectName(QStringLiteral("coolBar"));
    coolBar_->setTexture(QImage(QStringLiteral(":/images/coolbar-texture.png")));
    layout->addWidget(coolBar_);

    model_ = new RowListModel(this);
    model_->setLanguage(textLanguage());
    model_->setTownsAbroad(loadTownsAbroad());
    createActions();
    createToolBar();
    createSearchBox();
    createList();
    layout->addWidget(placeList_, 1);
    createStatusBar();

    // Tab goes between the search box and the list only.
    searchBox_->setFocusPolicy(Qt::StrongFocus);
    placeList_->setFocusPolicy(Qt::StrongFocus);
    statusBar_->setFocusPolicy(Qt::NoFocus);
    setTabOrder(searchBox_, placeList_);
    searchBox_->setFocus();

    resize(openingSize);
    setMinimumSize(smallestSize);
    restorePlace();

    aboutDialog_ = new AboutDialog(this); // hidden until the tool bar asks for it
    aboutDialog_->addActions(textZoom_->actions());
    loadRows(programFolder);
    // From here on the status bar names the place of each row that becomes current, as after
    // a search.
    connect(placeList_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &MainWindow::noteCurrentPlace);
}

MainWindow::~MainWindow() = default;

QString MainWindow::defaultProgramFolder() {
    return QCoreApplication::applicationDirPath();
}

void MainWindow::loadRows(const QString& programFolder) {
    // A failure shows in the error box before the window, which then opens with an empty list.
    const std::filesystem::path file = dataFilePath(toPath(programFolder));
    std::optional<RowStore> rows = loadDataFile(file);
    if (!rows) {
        errorbox::show({Failure::Kind::CannotOpenFile, displayPath(file)});
        return;
    }
    if (rows->size() > RowListModel::maxRows) {
        errorbox::show({Failure::Kind::CannotListRows, {}});
        return;
    }
    if (rows->size() == 0) {
        // Said once the window shows, where the user and a screen reader meet it.
        const QString note = tr("De lijst is leeg: %1 bevat geen postcodes.")
                                 .arg(QString::fromStdString(displayPath(file)));
        QTimer::singleShot(0, this, [this, note] {
            statusBar_->setNote(note);
            announcer_->announce(note);
        });
    }
    const bool listed = rows->size() > 0;
    model_->setRows(PostcodeList(std::move(*rows)));
    // The details are an extra: a missing or broken file costs them alone. The status bar
    // says so once, or the status bar would stay blank at every row with nothing to say why.
    const std::filesystem::path detailsFile = detailsFilePath(toPath(programFolder));
    DetailsTable details = loadDetailsFile(detailsFile);
    if (details.empty() && listed) {
        std::error_code error;
        const QString name = QString::fromStdString(displayPath(detailsFile.filename()));
        const QString note =
            std::filesystem::exists(detailsFile, error)
                ? tr("Waar de plaatsen liggen, is onbekend: %1 is onleesbaar.").arg(name)
                : tr("Waar de plaatsen liggen, is onbekend: %1 ontbreekt.").arg(name);
        QTimer::singleShot(0, this, [this, note] { statusBar_->setNote(note); });
    }
    aboutDialog_->setListSource(codepage::toScreen(details.source()),
                                codepage::toScreen(details.edition()));
    model_->setDetails(std::move(details));
    setCurrentRow(0);
}

void MainWindow::restorePlace() {
    const QSettings settings;
    // The text first: the window's size was saved for it. The sizes above are those of the
    // normal text size, from which the window grows.
    const int step = TextZoom::startingStep(settings.value(textSizeKey));
    textZoom_->setStep(0);
    fitToText();
    textZoom_->setStep(step);
    // Qt brings a window saved on a screen that is gone back onto one that exists.
    restoreGeometry(settings.value(geometryKey).toByteArray());
    coolBar_->setBandPlaces(settings.value(bandsKey).toString());
}

void MainWindow::savePlace() const {
    QSettings settings;
    settings.setValue(geometryKey, saveGeometry());
    settings.setValue(bandsKey, coolBar_->bandPlaces());
    settings.setValue(textSizeKey, textZoom_->pixelSize());
}

void MainWindow::changeEvent(QEvent* event) {
    // The controls have fitted themselves to the new text already: Qt tells a window's
    // children before the window.
    if (event->type() == QEvent::FontChange) {
        fitToText();
    }
    QMainWindow::changeEvent(event);
}

void MainWindow::keepNoteWhole() {
    // Where the list has given up all it can, the window grows for the rest of the note; it
    // keeps that size when the note is short again.
    if (leastHeight_ == 0) {
        return; // not fitted to its text yet
    }
    // The bar's layout learns of a new note's lines once it is laid out again.
    QCoreApplication::sendPostedEvents(statusBar_, QEvent::LayoutRequest);
    statusBar_->layout()->activate();
    const int needed =
        coolBar_->height() + placeList_->minimumHeight() + statusBar_->heightForWidth(width());
    const int least = std::max(leastHeight_, needed);
    if (least != minimumHeight()) {
        setMinimumHeight(least);
    }
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    keepNoteWhole();
}

void MainWindow::fitToText() {
    // The status bar counts its line's height anew when its layout asks again.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    const int pixels = QFontInfo(font()).pixelSize();
    const int rowHeight = placeList_->rowHeight();
    const int frames = 2 * placeList_->frameWidth();
    const int statusLine = statusBar_->minimumSizeHint().height();
    const int bars = coolBar_->height() + statusLine;
    // The least window shows the search box, two rows of the list and the status bar whole;
    // at the smallest width the cool bar's bands stand one above the other.
    // A note of more lines takes them from the list, down to its two rows.
    const int leastList = std::max(smallestListHeight, 2 * rowHeight + frames);
    placeList_->setMinimumHeight(2 * rowHeight + frames);
    leastHeight_ =
        std::max(smallestSize.height(), coolBar_->stackedHeight() + leastList + statusLine);
    setMinimumSize(smallestSize.width(), leastHeight_);
    keepNoteWhole();

    const Fitted before = fitted_;
    fitted_ = {pixels, rowHeight, bars};
    if (before.pixels == 0 || before.pixels == pixels ||
        (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))) {
        return; // the first fit, the same text, or a size the desktop decides
    }
    // As many rows as before, and as wide a text; steps up and down again, with no resizing by
    // hand in between, come back to the size they started from.
    const QSize now = size();
    if (now != sizeGiven_) {
        exactWidth_ = now.width();
        exactView_ = std::max(0, now.height() - before.bars - frames);
    }
    exactWidth_ = exactWidth_ * pixels / before.pixels;
    exactView_ = exactView_ * rowHeight / before.rowHeight;
    QSize grown(int(std::lround(exactWidth_)),
                bars + std::max(int(std::lround(exactView_)) + frames, leastList));
    grown = grown.expandedTo(minimumSize());

    // Within the screen, frame and all; a shown window moves back onto it where it grew off.
    if (const QScreen* screen = this->screen()) {
        const QRect room = screen->availableGeometry();
        const QSize frame = frameGeometry().size() - size();
        grown = grown.boundedTo(room.size() - frame).expandedTo(minimumSize());
        if (isVisible()) {
            QRect place(frameGeometry().topLeft(), grown + frame);
            place.moveRight(std::min(place.right(), room.right()));
            place.moveBottom(std::min(place.bottom(), room.bottom()));
            place.moveLeft(std::max(place.left(), room.left()));
            place.moveTop(std::max(place.top(), room.top()));
            move(place.topLeft());
        }
    }
    resize(grown);
    sizeGiven_ = grown;
}

void MainWindow::closeEvent(QCloseEvent* event) {
    savePlace();
    QMainWindow::closeEvent(event);
}

void MainWindow::createActions() {
    const auto makeAction = [this](const char* name, const char* picture) {
        auto* action = new QAction(toolIcon(QLatin1String(picture)), QString(), this);
        action->setObjectName(QLatin1String(name));
        // Keys for the commands, while the focus is anywhere in the window.
        action->setShortcutContext(Qt::WindowShortcut);
        addAction(action);
        return action;
    };
    helpAction_ = makeAction("helpAction", "tool-help");
    helpAction_->setText(tr("&Help"));
    helpAction_->setToolTip(tr("Help"));
    helpAction_->setStatusTip(tr("Gebruik van de zoekfunctie"));
    helpAction_->setShortcut(QKeySequence(Qt::Key_F1));
    connect(helpAction_, &QAction::triggered, this, &MainWindow::showHelp);

    infoAction_ = makeAction("infoAction", "tool-info");
    infoAction_->setText(tr("&Info"));
    infoAction_->setToolTip(tr("Info"));
    infoAction_->setStatusTip(tr("Informatie over dit programma"));
    infoAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_I));
    connect(infoAction_, &QAction::triggered, this, &MainWindow::showInfo);

    exitAction_ = makeAction("exitAction", "tool-exit");
    exitAction_->setText(tr("E&xit"));
    exitAction_->setToolTip(tr("Exit"));
    exitAction_->setStatusTip(tr("Verlaat dit programma"));
    exitAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    // Closing takes the path of the close box.
    connect(exitAction_, &QAction::triggered, this, &MainWindow::close);

    // The check of a whole list has a key and no tool button: the tool bar keeps its look.
    checkListAction_ = new QAction(tr("&Lijst controleren…"), this);
    checkListAction_->setObjectName(QStringLiteral("checkListAction"));
    checkListAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    checkListAction_->setShortcutContext(Qt::WindowShortcut);
    addAction(checkListAction_);
    connect(checkListAction_, &QAction::triggered, this, &MainWindow::openListToCheck);
}

void MainWindow::createToolBar() {
    toolBar_ = new FlatToolBar();
    toolBar_->setObjectName(QStringLiteral("toolBar"));
    toolBar_->setFixedHeight(toolButtonSize.height());
    // The buttons take their names, tips and keys from the actions.
    const std::pair<QAction*, const char*> buttons[] = {
        {helpAction_, "helpButton"}, {infoAction_, "infoButton"}, {exitAction_, "exitButton"}};
    for (const auto& [action, name] : buttons) {
        QToolButton* button =
            toolBar_->addPictureButton(action, QLatin1String(name), toolButtonSize, pictureSize);
        button->setToolTipDuration(kalvoro::toolTipDuration);
    }
    toolBar_->addGap(QStringLiteral("toolBarGap"), toolBarGapWidth, toolButtonSize.height());

    // The sort indicator sits on the tool bar at a fixed place after the gap; it shows and
    // hides itself, so the tool bar's layout does not manage it.
    sortIndicator_ = new SortIndicator(toolBar_);
    sortIndicator_->setObjectName(QStringLiteral("sortIndicator"));
    sortIndicator_->setAccessibleName(tr("Sorteren"));
    sortIndicator_->move(sortIndicatorLeft, 0);
    sortIndicator_->hide();
    connect(sortIndicator_, &SortIndicator::stopped, this, &MainWindow::hideSortIndicator);
    coolBar_->addBand(toolBar_, toolBarWidth, smallestToolBarWidth);
}

void MainWindow::createSearchBox() {
    searchBox_ = new SearchBox();
    searchBox_->setObjectName(QStringLiteral("searchBox"));
    searchBox_->setToolTip(tr("Zoek postcode of gemeente"));
    searchBox_->setToolTipDuration(kalvoro::toolTipDuration);
    searchBox_->setStatusTip(tr("Typ (gedeelte van) het gezochte en druk ENTER"));
    // The box has no label: a screen reader names it by its tip and explains it by its
    // status tip.
    searchBox_->setAccessibleName(searchBox_->toolTip());
    searchBox_->setAccessibleDescription(searchBox_->statusTip());
    // The movement keys are taken before the box sees them; Enter comes as the box's signal.
    searchBox_->installEventFilter(this);
    connect(searchBox_, &QLineEdit::returnPressed, this, &MainWindow::searchNext);
    coolBar_->addBand(searchBox_, toolBarWidth, smallestSearchBoxWidth);
}

void MainWindow::createList() {
    placeList_ = new RowListView(centralWidget());
    placeList_->setObjectName(QStringLiteral("placeList"));
    placeList_->setAccessibleName(tr("Postcodes"));
    placeList_->setModel(model_);
    placeList_->setMenuActions(textZoom_->actions());
    connect(placeList_, &RowListView::textTyped, this, &MainWindow::typeIntoSearchBox);
}

void MainWindow::createStatusBar() {
    statusBar_ = new StatusBar(this);
    statusBar_->setObjectName(QStringLiteral("statusBar"));
    statusBar_->setSizeGripEnabled(true);
    setStatusBar(statusBar_);
    // A hint hides the note for a while; both may need more room or less.
    connect(statusBar_, &StatusBar::noteChanged, this, &MainWindow::keepNoteWhole);
    connect(statusBar_, &QStatusBar::messageChanged, this, &MainWindow::keepNoteWhole);
    announcer_ = new Announcer(statusBar_);
    announcer_->setObjectName(QStringLiteral("announcer"));
}

void MainWindow::showInfo() {
    aboutDialog_->showInfo();
}

void MainWindow::openListToCheck() {
    // Qt's filter list: one filter a text, ";;" between them.
    const QString filters =
        tr("CSV-lijsten (*.csv *.txt)") + QStringLiteral(";;") + tr("Alle bestanden (*)");
#if QT_CONFIG(filedialog)
    const QString file =
        QFileDialog::getOpenFileName(this, tr("Lijst controleren"), QString(), filters);
#else
    // A Qt built without its file dialog (the Windows build's, for now): the path is typed.
    Q_UNUSED(filters)
    const QString file = QInputDialog::getText(this, tr("Lijst controleren"), tr("Bestand:"));
#endif
    if (!file.isEmpty()) {
        checkList(file);
    }
}

void MainWindow::checkList(const QString& file) {
    // Beside the window, not over it: the suggestions show in its list.
    auto* dialog = new ListCheckDialog(model_->list(), model_->details(), textLanguageName(), this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &ListCheckDialog::showPlace, this, &MainWindow::searchFor);
    dialog->show();
    dialog->checkFile(file);
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
    const QList<QUrl> urls = event->mimeData()->urls();
    if (urls.size() == 1 && urls.front().isLocalFile()) {
        event->acceptProposedAction();
    }
}

void MainWindow::dropEvent(QDropEvent* event) {
    const QList<QUrl> urls = event->mimeData()->urls();
    if (urls.size() == 1 && urls.front().isLocalFile()) {
        event->acceptProposedAction();
        checkList(urls.front().toLocalFile());
    }
}

void MainWindow::showHelp() {
    aboutDialog_->showHelp();
}

bool MainWindow::startSortIndicator() {
    if (!sortIndicator_->open()) {
        return false;
    }
    sortIndicator_->play(firstSortFrame, lastSortFrame);
    return true;
}

void MainWindow::hideSortIndicator() {
    sortIndicator_->hide();
}

void MainWindow::searchFor(const QString& text) {
    if (text.isEmpty()) {
        return;
    }
    searchBox_->setText(text);
    searchNext();
}

int MainWindow::currentRow() const {
    const QModelIndex current = placeList_->currentIndex();
    return current.isValid() ? current.row() : -1;
}

void MainWindow::setCurrentRow(int row) {
    if (row < 0 || row >= model_->rowCount()) {
        placeList_->selectionModel()->clear();
        return;
    }
    // The view scrolls to a new current row by itself. (It does not when the user clicks a
    // row: under the mouse the row stays where it was picked, and scrolling it would select
    // the row that comes under the pointer instead.)
    placeList_->selectionModel()->setCurrentIndex(model_->index(row),
                                                  QItemSelectionModel::ClearAndSelect);
}

void MainWindow::showFoundRow(int row) {
    const QModelIndex index = model_->index(row);
    const bool inSight = placeList_->viewport()->rect().contains(placeList_->visualRect(index));
    setCurrentRow(row);
    if (!inSight) {
        placeList_->scrollTo(index, QAbstractItemView::PositionAtCenter);
    }
}

void MainWindow::searchNext() {
    const QString text = searchBox_->text();
    const EnterOutcome outcome =
        model_->enterStep(currentRow(), codepage::fromKeyboard(text),
                          !nearestOfferedFor_.isNull() && text == nearestOfferedFor_);
    if (!outcome.searched) {
        return; // an empty box or blanks alone: nothing to look for
    }
    const bool switched = outcome.order != model_->order();
    if (switched) {
        // Should the indicator fail, the order stays as it is and the search goes no further.
        if (!startSortIndicator()) {
            errorbox::show({Failure::Kind::CannotOpenClip, {}});
            return;
        }
        model_->setOrder(outcome.order);
        setCurrentRow(0);
    }
    if (outcome.foundBy != FoundBy::Nothing) {
        showFoundRow(outcome.current);
        announceCurrentRow();
    }
    // A miss that names a nearest place, and the Enter that went there, leave the text to go
    // there (again) by Enter.
    const bool nearestOffered = outcome.foundBy == FoundBy::NearestName ||
                                (outcome.foundBy == FoundBy::Nothing && outcome.nearest.row >= 0);
    nearestOfferedFor_ = nearestOffered ? text : QString();
    noteOutcome(outcome, text, switched);
}

void MainWindow::announceCurrentRow() {
    const int row = currentRow();
    if (row >= 0) {
        // The row, then where it lies: a reader speaks the description after the name.
        const QModelIndex index = model_->index(row);
        announcer_->announce(index.data(Qt::AccessibleTextRole).toString(),
                             index.data(Qt::AccessibleDescriptionRole).toString());
    }
}

void MainWindow::noteOutcome(const EnterOutcome& outcome, const QString& text, bool switched) {
    if (outcome.foundBy != FoundBy::Nothing) {
        // Also where the found row was current already, and the view said nothing.
        noteCurrentPlace(placeList_->currentIndex());
        return;
    }
    if (outcome.miss == MissReason::NoRows) {
        const QString nothing = tr("Niets te zoeken: de lijst is leeg.");
        announcer_->announce(nothing);
        statusBar_->setNote(nothing);
        return;
    }
    QString note;
    if (!switched) {
        note = tr("Niet gevonden: %1").arg(text);
    } else if (model_->order() == SortOrder::Postcode) {
        // The first row is current now and might pass for an answer.
        note = tr("Niet gevonden: %1 (nu op postcode)").arg(text);
    } else {
        note = tr("Niet gevonden: %1 (nu op gemeente)").arg(text);
    }
    // A screen reader hears the miss, without the order it can tell from the rows.
    QString heard = tr("Niet gevonden: %1").arg(text);
    if (outcome.miss == MissReason::TooManyDigits) {
        //: %1 says that nothing was found.
        const QString fourDigits = tr("%1. Een Belgische postcode heeft vier cijfers.");
        note = fourDigits.arg(note);
        heard = fourDigits.arg(heard);
    }
    if (outcome.abroad.town >= 0) {
        // Where the town lies, in a sentence of each country: its preposition differs.
        QString liesAbroad;
        switch (model_->townAbroadCountry(outcome.abroad.town)) {
        case Country::Netherlands:
            //: %1 says that nothing was found, %2 is a town abroad ("Maastricht").
            liesAbroad = tr("%1. %2 ligt in Nederland.");
            break;
        case Country::Germany:
            //: %1 says that nothing was found, %2 is a town abroad ("Aken").
            liesAbroad = tr("%1. %2 ligt in Duitsland.");
            break;
        case Country::France:
            //: %1 says that nothing was found, %2 is a town abroad ("Rijsel").
            liesAbroad = tr("%1. %2 ligt in Frankrijk.");
            break;
        case Country::Luxembourg:
            //: %1 says that nothing was found, %2 is a town abroad ("Esch-sur-Alzette").
            liesAbroad = tr("%1. %2 ligt in Luxemburg.");
            break;
        }
        const QString town = model_->townAbroadName(outcome.abroad.town);
        note = liesAbroad.arg(note, town);
        heard = liesAbroad.arg(heard, town);
    }
    if (outcome.nearest.row >= 0) {
        // The place as a person writes it, "3500 Hasselt"; the list is in name order, where
        // a row's place is its number.
        const QString place =
            model_->index(outcome.nearest.row).data(Qt::AccessibleTextRole).toString();
        //: %1 says that nothing was found, %2 is the nearest place ("3500 Hasselt").
        const QString nearest = tr("%1. Bedoelt u %2? Druk op ENTER.");
        note = nearest.arg(note, place);
        heard = nearest.arg(heard, place);
    }
    announcer_->announce(heard);
    statusBar_->setNote(note);
}

void MainWindow::moveCurrentRow(int key) {
    int i = currentRow();
    // The rows in sight, at any text size.
    const int rows = placeList_->viewport()->height() / placeList_->rowHeight();
    switch (key) {
    case Qt::Key_Down:
        i += 1;
        break;
    case Qt::Key_Up:
        i -= 1;
        break;
    case Qt::Key_PageDown:
        i += rows - 1;
        break;
    case Qt::Key_PageUp:
        i -= rows - 1;
        break;
    default:
        return;
    }
    if (i < 0) {
        i = 0;
    } else if (i > model_->rowCount() - 1) {
        i = model_->rowCount() - 1;
    }
    setCurrentRow(i);
    announceCurrentRow();
}

bool MainWindow::searchBoxKeyPressed(const QKeyEvent* key) {
    // Ctrl+C with nothing selected in the box copies the current row, as in the list.
    if (key->matches(QKeySequence::Copy) && !searchBox_->hasSelectedText()) {
        placeList_->copyCurrentRow();
        return true;
    }
    switch (key->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
        moveCurrentRow(key->key());
        return true;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        moveCurrentRow(key->key());
        return false;
    default:
        return false;
    }
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == searchBox_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<const QKeyEvent*>(event);
        // What the last search did shows until the next key; Shift or Ctrl alone is none yet,
        // and Ctrl+C only copies what the box or the list shows.
        switch (key->key()) {
        case Qt::Key_Shift:
        case Qt::Key_Control:
        case Qt::Key_Alt:
        case Qt::Key_AltGr:
        case Qt::Key_Meta:
            break;
        default:
            if (!key->matches(QKeySequence::Copy)) {
                dropNote();
            }
            break;
        }
        return searchBoxKeyPressed(key);
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::noteCurrentPlace(const QModelIndex& current) {
    if (current.isValid()) {
        statusBar_->setNote(current.data(Qt::AccessibleDescriptionRole).toString());
    }
}

void MainWindow::typeIntoSearchBox(const QString& text) {
    // As if the user had gone to the box with Tab and typed there: the text replaces the box's
    // whole text, which Tab selects, and ends the note; the keys that follow go to the box.
    searchBox_->setFocus(Qt::TabFocusReason);
    dropNote();
    searchBox_->selectAll();
    searchBox_->insert(text);
}

void MainWindow::dropNote() {
    if (statusBar_->note().isEmpty()) {
        return;
    }
    statusBar_->setNote({});
    // The note showed over the hint of the control under the pointer; that hint is back.
    for (const QWidget* control : findChildren<QWidget*>()) {
        if (control->underMouse() && !control->statusTip().isEmpty()) {
            statusBar_->showMessage(control->statusTip());
        }
    }
}

} // namespace kalvoro
