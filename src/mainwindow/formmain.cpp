#include "mainwindow/formmain.h"

#include "about/formabout.h"
#include "core/datafile.h"
#include "mainwindow/codepage.h"
#include "mainwindow/coolbar.h"
#include "mainwindow/errorbox.h"
#include "mainwindow/flattoolbar.h"
#include "mainwindow/hints.h"
#include "mainwindow/rowlistmodel.h"
#include "mainwindow/rowlistview.h"
#include "mainwindow/sortindicator.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFile>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStatusBar>
#include <QToolButton>
#include <QVBoxLayout>

using namespace kalvoro;

namespace {

// The window's client area when it opens: the list 262 by 157 between a cool bar 77 high and
// a status bar 19 high, which is a window of 270 by 280 in a classic frame.
constexpr QSize openingSize(262, 253);
constexpr QSize smallestSize(262, 153);
constexpr int statusBarHeight = 19;
constexpr QSize toolButtonSize(41, 38);
constexpr QSize pictureSize(25, 25);
constexpr int toolBarWidth = 241;
constexpr int searchBoxHeight = 25;

std::filesystem::path toPath(const QString& folder) {
#ifdef _WIN32
    return std::filesystem::path(folder.toStdWString());
#else
    return std::filesystem::path(QFile::encodeName(folder).toStdString());
#endif
}

} // namespace

TFormMain::TFormMain(const QString& programFolder, QWidget* parent)
    : QMainWindow(parent), programFolder_(programFolder),
      lookup_([this] { StartSortIndicator(); }) {
    setObjectName(QStringLiteral("FormMain"));
    setWindowTitle(QStringLiteral("Belgische postcodes"));
    buildControls();
    // Creation handler: a failure shows in the error box, and the window opens all the same.
    ErrorBox::guard([this] { FormCreate(); });
}

TFormMain::~TFormMain() = default;

QString TFormMain::defaultProgramFolder() {
    return QCoreApplication::applicationDirPath();
}

void TFormMain::buildControls() {
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(12);
    setFont(font);

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    setCentralWidget(central);

    // The cool bar: the tool bar on one band, the search box on another.
    CoolBar1 = new CoolBar(central);
    CoolBar1->setObjectName(QStringLiteral("CoolBar1"));
    CoolBar1->setTexture(QImage(QStringLiteral(":/images/coolbar-texture.png")));
    layout->addWidget(CoolBar1);

    for (const char* name : {"tool-info", "tool-help", "tool-exit"}) {
        ImageList1.append(QPixmap(QStringLiteral(":/images/%1.png").arg(QLatin1String(name))));
    }

    ToolBar1 = new FlatToolBar();
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    ToolBar1->setFixedHeight(toolButtonSize.height());
    tbHelp = ToolBar1->addPictureButton(QStringLiteral("tbHelp"), toolButtonSize, pictureSize);
    tbInfo = ToolBar1->addPictureButton(QStringLiteral("tbInfo"), toolButtonSize, pictureSize);
    tbExit = ToolBar1->addPictureButton(QStringLiteral("tbExit"), toolButtonSize, pictureSize);
    tbHelp->setIcon(ImageList1.value(1));
    tbInfo->setIcon(ImageList1.value(0));
    tbExit->setIcon(ImageList1.value(2));
    Hints::set(tbHelp, QStringLiteral("Help|Gebruik van de zoekfunctie"));
    Hints::set(tbInfo, QStringLiteral("Info|Informatie over dit programma"));
    Hints::set(tbExit, QStringLiteral("Exit|Verlaat dit programma"));
    connect(tbHelp, &QToolButton::clicked, this,
            [this] { ErrorBox::guard([this] { tbHelpClick(); }); });
    connect(tbInfo, &QToolButton::clicked, this,
            [this] { ErrorBox::guard([this] { tbInfoClick(); }); });
    connect(tbExit, &QToolButton::clicked, this,
            [this] { ErrorBox::guard([this] { tbExitClick(); }); });
    ToolButton1 = ToolBar1->addGap(QStringLiteral("ToolButton1"), 73, toolButtonSize.height());

    // The sort indicator sits on the tool bar at a fixed place after the gap; it shows and
    // hides itself, so the tool bar's layout does not manage it.
    Animate1 = new SortIndicator(ToolBar1);
    Animate1->setObjectName(QStringLiteral("Animate1"));
    Animate1->setAccessibleName(QStringLiteral("Sorteren"));
    Animate1->move(196, 0);
    Animate1->hide();
    connect(Animate1, &SortIndicator::stopped, this,
            [this] { ErrorBox::guard([this] { Animate1Stop(); }); });
    CoolBar1->addBand(ToolBar1, toolBarWidth);

    Edit1 = new QLineEdit();
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setFixedHeight(searchBoxHeight);
    Hints::set(
        Edit1,
        QStringLiteral("Zoek postcode of gemeente|Typ (gedeelte van) het gezochte en druk ENTER"));
    Edit1->installEventFilter(this);
    CoolBar1->addBand(Edit1, toolBarWidth);

    // The list of rows.
    LB1 = new RowListView(central);
    LB1->setObjectName(QStringLiteral("LB1"));
    LB1->setAccessibleName(QStringLiteral("Postcodes"));
    // The row height a list box gives this font: its character cell and one pixel between
    // rows (15 for Arial 12 px).
    LB1->setRowHeight(QFontMetrics(LB1->font()).height() + 1);
    model_ = new RowListModel(lookup_.list(), this);
    LB1->setModel(model_);
    layout->addWidget(LB1, 1);
    connect(model_, &RowListModel::currentRowMoved, this, &TFormMain::showCurrentRow);
    connect(model_, &RowListModel::itemsReplaced, this,
            [this] { showCurrentRow(lookup_.list().currentRow()); });
    connect(LB1->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) {
                // A row the user picks is the current row for the next search.
                if (!followingList_) {
                    lookup_.list().setCurrentRow(current.isValid() ? current.row() : -1);
                }
            });

    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setFixedHeight(statusBarHeight);
    StatusBar1->setSizeGripEnabled(true);
    setStatusBar(StatusBar1);
    new StatusHints(StatusBar1); // owned by the status bar

    // Tab goes between the search box and the list only.
    Edit1->setFocusPolicy(Qt::StrongFocus);
    LB1->setFocusPolicy(Qt::StrongFocus);
    StatusBar1->setFocusPolicy(Qt::NoFocus);
    setTabOrder(Edit1, LB1);
    Edit1->setFocus();

    resize(openingSize);
    setMinimumSize(smallestSize);
}

int TFormMain::ItemHeight() const {
    return LB1->rowHeight();
}

void TFormMain::FormCreate() {
    const std::filesystem::path file = dataFilePath(toPath(programFolder_));
    lookup_.load(file);
}

void TFormMain::FormClose() {
    lookup_.release();
}

void TFormMain::closeEvent(QCloseEvent* event) {
    // Every way of closing comes here and none can be refused.
    ErrorBox::guard([this] { FormClose(); });
    event->accept();
}

void TFormMain::tbExitClick() {
    close();
}

void TFormMain::tbInfoClick() {
    if (FormAbout) {
        FormAbout->ShowInfo();
    }
}

void TFormMain::tbHelpClick() {
    if (FormAbout) {
        FormAbout->ShowHelp();
    }
}

void TFormMain::StartSortIndicator() {
    Animate1->open();
    Animate1->play(12, 23);
}

void TFormMain::Animate1Stop() {
    Animate1->hide();
}

void TFormMain::SearchNext() {
    lookup_.searchNext(CodePage::fromKeyboard(Edit1->text()));
}

void TFormMain::Edit1KeyPress(QChar& key) {
    if (key == QChar(u'\r') && !Edit1->text().isEmpty()) {
        SearchNext();
    }
}

void TFormMain::Edit1KeyDown(int& key, Qt::KeyboardModifiers) {
    if (key != Qt::Key_Down && key != Qt::Key_Up && key != Qt::Key_PageDown &&
        key != Qt::Key_PageUp) {
        return;
    }
    DisplayedList& list = lookup_.list();
    int i = list.currentRow();
    const int rows = LB1->height() / ItemHeight();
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
    default:
        i -= rows - 1;
        break;
    }
    if (i < 0) {
        i = 0;
    } else if (i > list.count() - 1) {
        i = list.count() - 1;
    }
    list.setCurrentRow(i);
    if (key == Qt::Key_Down || key == Qt::Key_Up) {
        key = 0; // the search box does not act on them
    }
}

bool TFormMain::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Edit1 && event->type() == QEvent::KeyPress) {
        auto* keyEvent = static_cast<QKeyEvent*>(event);
        int key = keyEvent->key();
        ErrorBox::guard([&] { Edit1KeyDown(key, keyEvent->modifiers()); });
        if (key == 0) {
            return true;
        }
        if (keyEvent->key() == Qt::Key_Return || keyEvent->key() == Qt::Key_Enter) {
            QChar typed(u'\r');
            ErrorBox::guard([&] { Edit1KeyPress(typed); });
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

bool TFormMain::event(QEvent* event) {
    // The status bar shows the hints of StatusHints alone, not Qt's own status tips.
    if (event->type() == QEvent::StatusTip) {
        return true;
    }
    return QMainWindow::event(event);
}

void TFormMain::showCurrentRow(int row) {
    followingList_ = true;
    if (row < 0) {
        LB1->selectionModel()->clear();
    } else {
        const QModelIndex index = model_->index(row);
        LB1->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
        LB1->scrollTo(index);
    }
    followingList_ = false;
}
