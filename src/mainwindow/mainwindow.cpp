#include "mainwindow/mainwindow.h"

#include "about/aboutdialog.h"
#include "core/datafile.h"
#include "mainwindow/announcer.h"
#include "mainwindow/codepage.h"
#include "mainwindow/coolbar.h"
#include "mainwindow/errorbox.h"
#include "mainwindow/flattoolbar.h"
#include "mainwindow/hints.h"
#include "mainwindow/rowlistmodel.h"
#include "mainwindow/rowlistview.h"
#include "mainwindow/sortindicator.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFile>
#include <QFontMetrics>
#include <QIcon>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QStatusBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <string>

namespace kalvoro {

namespace {

// The window's client area when it opens: the list 262 by 157 between a cool bar 77 high and
// a status bar 19 high, which is a window of 270 by 280 in a classic frame.
constexpr QSize openingSize(262, 253);
constexpr QSize smallestSize(262, 153);
constexpr int statusBarHeight = 19;
constexpr QSize toolButtonSize(41, 38);
constexpr QSize pictureSize(25, 25);
constexpr int toolBarWidth = 241;
constexpr int toolBarGapWidth = 73;
constexpr int sortIndicatorLeft = 196;
constexpr int searchBoxHeight = 25;

std::filesystem::path toPath(const QString& folder) {
#ifdef _WIN32
    return std::filesystem::path(folder.toStdWString());
#else
    return std::filesystem::path(QFile::encodeName(folder).toStdString());
#endif
}

} // namespace

MainWindow::MainWindow(const QString& programFolder, QWidget* parent)
    : QMainWindow(parent), lookup_([this] { startSortIndicator(); }) {
    const std::filesystem::path dataFile = dataFilePath(toPath(programFolder));

    setObjectName(QStringLiteral("mainWindow"));
    setWindowTitle(QStringLiteral("Belgische postcodes"));
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(12);
    setFont(font);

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

    // A failure to load shows in the error box, and the window opens all the same.
    errorbox::guard([&] { loadData(dataFile); });
    aboutDialog_ = new AboutDialog(this); // hidden until the tool bar asks for it
}

MainWindow::~MainWindow() = default;

QString MainWindow::defaultProgramFolder() {
    return QCoreApplication::applicationDirPath();
}

std::function<void()> MainWindow::guarded(void (MainWindow::*slot)()) {
    return [this, slot] { errorbox::guard([this, slot] { (this->*slot)(); }); };
}

void MainWindow::createActions() {
    const auto makeAction = [this](const char* name, const char* picture, const QString& hint) {
        auto* action = new QAction(
            QIcon(QStringLiteral(":/images/%1.png").arg(QLatin1String(picture))), QString(), this);
        action->setObjectName(QLatin1String(name));
        hints::set(action, hint);
        return action;
    };
    helpAction_ =
        makeAction("helpAction", "tool-help", QStringLiteral("Help|Gebruik van de zoekfunctie"));
    infoAction_ =
        makeAction("infoAction", "tool-info", QStringLiteral("Info|Informatie over dit programma"));
    exitAction_ =
        makeAction("exitAction", "tool-exit", QStringLiteral("Exit|Verlaat dit programma"));
    connect(helpAction_, &QAction::triggered, this, guarded(&MainWindow::showHelp));
    connect(infoAction_, &QAction::triggered, this, guarded(&MainWindow::showInfo));
    // Closing takes the path of the close box; closeEvent guards what it runs.
    connect(exitAction_, &QAction::triggered, this, &MainWindow::close);

    // Keys for the commands, while the focus is anywhere in the window. They belong to the
    // actions, so a screen reader finds them as the buttons' key bindings.
    helpAction_->setShortcut(QKeySequence(Qt::Key_F1));
    infoAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_I));
    exitAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    for (QAction* action : {helpAction_, infoAction_, exitAction_}) {
        action->setShortcutContext(Qt::WindowShortcut);
        addAction(action);
    }
}

void MainWindow::createToolBar() {
    toolBar_ = new FlatToolBar();
    toolBar_->setObjectName(QStringLiteral("toolBar"));
    toolBar_->setFixedHeight(toolButtonSize.height());
    const std::pair<QAction*, const char*> buttons[] = {
        {helpAction_, "helpButton"}, {infoAction_, "infoButton"}, {exitAction_, "exitButton"}};
    for (const auto& [action, name] : buttons) {
        QToolButton* button =
            toolBar_->addPictureButton(action, QLatin1String(name), toolButtonSize, pictureSize);
        hints::followAction(button);
    }
    toolBarGap_ =
        toolBar_->addGap(QStringLiteral("toolBarGap"), toolBarGapWidth, toolButtonSize.height());

    // The sort indicator sits on the tool bar at a fixed place after the gap; it shows and
    // hides itself, so the tool bar's layout does not manage it.
    sortIndicator_ = new SortIndicator(toolBar_);
    sortIndicator_->setObjectName(QStringLiteral("sortIndicator"));
    sortIndicator_->setAccessibleName(QStringLiteral("Sorteren"));
    sortIndicator_->move(sortIndicatorLeft, 0);
    sortIndicator_->hide();
    connect(sortIndicator_, &SortIndicator::stopped, this, guarded(&MainWindow::hideSortIndicator));
    coolBar_->addBand(toolBar_, toolBarWidth);
}

void MainWindow::createSearchBox() {
    searchBox_ = new QLineEdit();
    searchBox_->setObjectName(QStringLiteral("searchBox"));
    searchBox_->setFixedHeight(searchBoxHeight);
    hints::set(
        searchBox_,
        QStringLiteral("Zoek postcode of gemeente|Typ (gedeelte van) het gezochte en druk ENTER"));
    // The movement keys are taken before the box sees them; Enter comes as the box's signal.
    searchBox_->installEventFilter(this);
    connect(searchBox_, &QLineEdit::returnPressed, this, guarded(&MainWindow::searchNext));
    coolBar_->addBand(searchBox_, toolBarWidth);
}

void MainWindow::createList() {
    placeList_ = new RowListView(centralWidget());
    placeList_->setObjectName(QStringLiteral("placeList"));
    placeList_->setAccessibleName(QStringLiteral("Postcodes"));
    // The row height a list box gives this font: its character cell and one pixel between
    // rows (15 for Arial 12 px).
    placeList_->setRowHeight(QFontMetrics(placeList_->font()).height() + 1);
    model_ = new RowListModel(lookup_.list(), this);
    placeList_->setModel(model_);
    connect(model_, &RowListModel::currentRowMoved, this, &MainWindow::showCurrentRow);
    connect(model_, &RowListModel::itemsReplaced, this,
            [this] { showCurrentRow(lookup_.list().currentRow()); });
    connect(placeList_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) {
                // A row the user picks is the current row for the next search.
                if (!followingList_) {
                    lookup_.list().setCurrentRow(current.isValid() ? current.row() : -1);
                }
            });
}

void MainWindow::createStatusBar() {
    statusBar_ = new QStatusBar(this);
    statusBar_->setObjectName(QStringLiteral("statusBar"));
    statusBar_->setFixedHeight(statusBarHeight);
    statusBar_->setSizeGripEnabled(true);
    setStatusBar(statusBar_);
    new StatusHints(statusBar_); // owned by the status bar
    announcer_ = new Announcer(statusBar_);
    announcer_->setObjectName(QStringLiteral("announcer"));
}

int MainWindow::rowHeight() const {
    return placeList_->rowHeight();
}

void MainWindow::loadData(const std::filesystem::path& file) {
    lookup_.load(file);
}

void MainWindow::releaseData() {
    lookup_.release();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // Every way of closing comes here and none can be refused.
    errorbox::guard([this] { releaseData(); });
    event->accept();
}

void MainWindow::showInfo() {
    aboutDialog_->showInfo();
}

void MainWindow::showHelp() {
    aboutDialog_->showHelp();
}

void MainWindow::startSortIndicator() {
    sortIndicator_->open();
    sortIndicator_->play(12, 23);
}

void MainWindow::hideSortIndicator() {
    sortIndicator_->hide();
}

void MainWindow::searchNext() {
    if (searchBox_->text().isEmpty()) {
        return;
    }
    const std::string key = codepage::fromKeyboard(searchBox_->text());
    // A search that stays on its only match finds nothing new, but the row is still the
    // answer and is told again.
    if (lookup_.searchNext(key) || lookup_.currentRowMatches(key)) {
        announceCurrentRow();
    } else {
        announceMiss(searchBox_->text());
    }
}

void MainWindow::announceCurrentRow() {
    const int row = lookup_.list().currentRow();
    if (row >= 0) {
        announcer_->announce(model_->index(row).data(Qt::AccessibleTextRole).toString());
    }
}

void MainWindow::announceMiss(const QString& text) {
    announcer_->announce(QStringLiteral("Niet gevonden: %1").arg(text));
}

void MainWindow::moveCurrentRow(int key) {
    DisplayedList& list = lookup_.list();
    int i = list.currentRow();
    const int rows = placeList_->height() / rowHeight();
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
    } else if (i > list.count() - 1) {
        i = list.count() - 1;
    }
    list.setCurrentRow(i);
    announceCurrentRow();
}

bool MainWindow::searchBoxKeyPressed(const QKeyEvent* key) {
    switch (key->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
        errorbox::guard([&] { moveCurrentRow(key->key()); });
        return true;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        errorbox::guard([&] { moveCurrentRow(key->key()); });
        return false;
    default:
        return false;
    }
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == searchBox_ && event->type() == QEvent::KeyPress) {
        return searchBoxKeyPressed(static_cast<const QKeyEvent*>(event));
    }
    return QMainWindow::eventFilter(watched, event);
}

bool MainWindow::event(QEvent* event) {
    // The status bar shows the hints of StatusHints alone, not Qt's own status tips.
    if (event->type() == QEvent::StatusTip) {
        return true;
    }
    return QMainWindow::event(event);
}

void MainWindow::showCurrentRow(int row) {
    followingList_ = true;
    if (row < 0) {
        placeList_->selectionModel()->clear();
    } else {
        const QModelIndex index = model_->index(row);
        placeList_->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
        placeList_->scrollTo(index);
    }
    followingList_ = false;
}

} // namespace kalvoro
