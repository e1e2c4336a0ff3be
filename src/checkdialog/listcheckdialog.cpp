/*
 * Runs the check of one list in a window and saves the result. checkFile reads the file, builds
 * the list and its model and starts a timer; each tick checks rows for a short while, shows them
 * and returns to the event loop, until all rows are done or the user stops. The running timer is
 * the only mark that a check is going on, and finish() is where every run ends, failed reads
 * included. The table sees the model through a filter, so the filter must let go before the model
 * is dropped, and the model must be dropped before the list it refers to.
 */
#include "checkdialog/listcheckdialog.h"

#include "checkdialog/checkedrowsmodel.h"
#include "checkdialog/needslookfilter.h"
#include "checktexts/checktexts.h"
#include "core/datafile.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFile>
#if QT_CONFIG(filedialog)
#include <QFileDialog>
#else
#include <QDir>
#include <QInputDialog>
#include <QLineEdit>
#endif
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSaveFile>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include <filesystem>

namespace kalvoro {

namespace {

// How long one step of the check may hold the event loop, and the pause between steps in which
// the window draws and answers keys and clicks (a timer of no pause leaves drawing behind).
constexpr int stepMilliseconds = 20;
constexpr int pauseMilliseconds = 5;
// The clock is read once per batch, so a step can overrun its time by the length of one batch.
constexpr std::size_t rowsBetweenClockReads = 64;

std::filesystem::path toPath(const QString& file) {
#ifdef _WIN32
    // Windows paths are wide characters; elsewhere a path is bytes in the encoding Qt uses for
    // file names.
    return std::filesystem::path(file.toStdWString());
#else
    return std::filesystem::path(QFile::encodeName(file).toStdString());
#endif
}

// Compares the files themselves, so two different paths to one file count as the same. A target
// that does not exist yet cannot be the list, and an error in the comparison counts as "not the
// same".
bool sameFile(const QString& a, const QString& b) {
    std::error_code error;
    return QFileInfo::exists(a) && QFileInfo::exists(b) &&
           std::filesystem::equivalent(toPath(a), toPath(b), error);
}

} // namespace

ListCheckDialog::ListCheckDialog(const PostcodeList& list, const DetailsTable& details,
                                 const QString& language, QWidget* parent)
    : QDialog(parent), postcodes_(list), checker_(list, details), language_(language) {
    setObjectName(QStringLiteral("listCheckDialog"));
    setWindowTitle(tr("Lijst controleren"));

    summary_ = new QLabel();
    summary_->setObjectName(QStringLiteral("summary"));
    summary_->setWordWrap(true);
    summary_->setTextInteractionFlags(Qt::TextSelectableByMouse);

    progress_ = new QProgressBar();
    progress_->setObjectName(QStringLiteral("progress"));
    progress_->setAccessibleName(tr("Voortgang"));

    onlyNeedsLook_ = new QCheckBox(tr("&Alleen de rijen om na te kijken"));
    onlyNeedsLook_->setObjectName(QStringLiteral("onlyNeedsLook"));

    rows_ = new QTableView();
    rows_->setObjectName(QStringLiteral("checkedRows"));
    rows_->setAccessibleName(tr("Nagekeken rijen"));
    rows_->setSelectionBehavior(QAbstractItemView::SelectRows);
    rows_->setSelectionMode(QAbstractItemView::SingleSelection);
    rows_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    rows_->setTabKeyNavigation(false);
    rows_->setWordWrap(false);
    rows_->verticalHeader()->hide();
    // One line a row, as the main list has them.
    rows_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Set from the font, so that a larger font gets taller rows.
    rows_->verticalHeader()->setDefaultSectionSize(rows_->fontMetrics().height() + 6);
    rows_->horizontalHeader()->setStretchLastSection(true);
    filter_ = new NeedsLookFilter(this);
    rows_->setModel(filter_);
    connect(rows_, &QAbstractItemView::activated, this, &ListCheckDialog::showRow);
    connect(onlyNeedsLook_, &QCheckBox::toggled, filter_, &NeedsLookFilter::setOnlyNeedsLook);

    auto* buttons = new QDialogButtonBox();
    saveButton_ = buttons->addButton(tr("&Opslaan als…"), QDialogButtonBox::ActionRole);
    saveButton_->setObjectName(QStringLiteral("saveAs"));
    saveButton_->setEnabled(false);
    stopButton_ = buttons->addButton(tr("Sto&ppen"), QDialogButtonBox::ActionRole);
    stopButton_->setObjectName(QStringLiteral("stop"));
    QPushButton* close = buttons->addButton(QDialogButtonBox::Close);
    close->setObjectName(QStringLiteral("close"));
    // Enter in the table shows the row's place; no button takes it.
    for (QPushButton* button : {saveButton_, stopButton_, close}) {
        // Qt makes push buttons in a dialog auto-default, so both properties have to be turned
        // off.
        button->setAutoDefault(false);
        button->setDefault(false);
    }
    connect(saveButton_, &QPushButton::clicked, this, &ListCheckDialog::saveAs);
    connect(stopButton_, &QPushButton::clicked, this, &ListCheckDialog::stopChecking);
    // The Close button has the reject role, so it ends the dialog the same way as Escape.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(summary_);
    layout->addWidget(progress_);
    layout->addWidget(onlyNeedsLook_);
    layout->addWidget(rows_, 1);
    layout->addWidget(buttons);
    resize(640, 420);

    stepTimer_ = new QTimer(this);
    stepTimer_->setInterval(pauseMilliseconds);
    connect(stepTimer_, &QTimer::timeout, this, &ListCheckDialog::checkSomeRows);
}

// The model is a member and is destroyed when this body ends, while the filter and the table are
// child objects that the base class deletes later. Without this they would still point at a model
// that is gone.
ListCheckDialog::~ListCheckDialog() {
    // The views let go of the model before it goes.
    filter_->setSourceModel(nullptr);
}

bool ListCheckDialog::checking() const {
    // The timer repeats until finish() or a new file stops it, so it stays active between steps
    // too.
    return stepTimer_->isActive();
}

void ListCheckDialog::say(const QString& text) {
    summary_->setText(text);
    // The label's text is given as its accessible name as well, so assistive technology reads the
    // current message.
    summary_->setAccessibleName(text);
}

void ListCheckDialog::checkFile(const QString& file) {
    // The order matters: no step may run on a list being replaced, the filter lets go of the
    // model, and the model goes before the list. With the list gone, finish() only tidies the
    // window.
    stepTimer_->stop();
    filter_->setSourceModel(nullptr);
    model_.reset();
    list_.reset();
    file_ = file;
    saveButton_->setEnabled(false);
    const QString name = QFileInfo(file).fileName();
    std::optional<std::string> bytes = readRegularFile(toPath(file));
    if (!bytes) {
        // Called before the message: without a list finish() hides the progress bar and Stop
        // button and says nothing, so the error text stands.
        finish(true);
        say(checktexts::cannotRead(name));
        return;
    }
    auto read = check::CheckedList::read(std::move(*bytes));
    if (const auto* error = std::get_if<check::ListError>(&read)) {
        finish(true);
        say(checktexts::errorText(*error, name));
        return;
    }
    // The list has to be in its final place before the model is made, since the model keeps a
    // reference to it.
    list_.emplace(std::get<check::CheckedList>(std::move(read)));
    model_ = std::make_unique<CheckedRowsModel>(*list_, checker_);
    filter_->setSourceModel(model_.get());
    rows_->horizontalHeader()->resizeSection(CheckedRowsModel::Line, 60);
    rows_->horizontalHeader()->resizeSection(CheckedRowsModel::Postcode, 95);
    rows_->horizontalHeader()->resizeSection(CheckedRowsModel::Place, 150);
    rows_->horizontalHeader()->resizeSection(CheckedRowsModel::Status, 140);
    // With no rows the range is 0 to 0, which Qt draws as a busy bar until the first step ends the
    // check.
    progress_->setRange(0, static_cast<int>(list_->rowCount()));
    progress_->setValue(0);
    progress_->show();
    stopButton_->show();
    stopButton_->setEnabled(true);
    //: %1 is the list's file name.
    say(tr("%1 wordt nagekeken…").arg(name));
    // The first step comes from the event loop after the pause, so the window can draw this
    // message first.
    stepTimer_->start();
}

void ListCheckDialog::checkSomeRows() {
    QElapsedTimer clock;
    clock.start();
    // The list itself remembers how far it got, so each step resumes there. 130 rows go as 0 to
    // 64, 64 to 128 and 128 to 130, the end not included.
    std::size_t from = list_->checkedRows();
    while (from < list_->rowCount() && clock.elapsed() < stepMilliseconds) {
        const std::size_t to = std::min(from + rowsBetweenClockReads, list_->rowCount());
        list_->check(checker_, from, to);
        from = to;
    }
    // The rows have to be in the model before finish(), which selects the first one the filter
    // lets through.
    model_->showCheckedRows();
    progress_->setValue(static_cast<int>(from));
    if (from == list_->rowCount()) {
        finish(false);
    }
}

void ListCheckDialog::stopChecking() {
    // Without this test a late call would relabel a completed check as stopped.
    if (checking()) {
        finish(true);
    }
}

void ListCheckDialog::finish(bool stopped) {
    stepTimer_->stop();
    progress_->hide();
    stopButton_->hide();
    // No list means the file could not be read or was refused; the caller words that.
    if (!list_) {
        return;
    }
    const QString name = QFileInfo(file_).fileName();
    // The counts cover the rows checked so far, so a stopped check gets a true, partial summary.
    const QString summary = checktexts::summary(list_->counts(), checktexts::localeFor(language_));
    if (stopped) {
        //: %1 is the file, %2 what was checked before the check was stopped.
        say(tr("%1, gestopt: %2").arg(name, summary));
        return;
    }
    // Only a list checked whole is saved: a row not checked has no status.
    saveButton_->setEnabled(true);
    //: %1 is the file, %2 the summary of its check.
    say(tr("%1: %2").arg(name, summary));
    // A row the user has already chosen during the check keeps the selection. The filter may also
    // hide every row, and then there is none to select.
    if (rows_->currentIndex().isValid() || filter_->rowCount() == 0) {
        return;
    }
    rows_->setCurrentIndex(filter_->index(0, 0));
}

void ListCheckDialog::showRow(const QModelIndex& index) {
    // The index comes from the table and so belongs to the filter; a proxy passes a role it does
    // not handle on to the model, which gives the suggestion or the row's own fields.
    const QString place = index.data(CheckedRowsModel::ShowRole).toString();
    if (!place.isEmpty()) {
        Q_EMIT showPlace(place);
    }
}

void ListCheckDialog::saveAs() {
    const QFileInfo list(file_);
    //: The name the checked copy is offered under: the list's name and this.
    const QString offered = list.absolutePath() + u'/' + list.completeBaseName() +
                            tr("-nagekeken") + QStringLiteral(".csv");
#if QT_CONFIG(filedialog)
    const QString file =
        QFileDialog::getSaveFileName(this, tr("Opslaan als"), offered, tr("CSV-lijsten (*.csv)"));
#else
    // A Qt built without its file dialog (the Windows build's, for now): the path is typed.
    const QString file =
        QInputDialog::getText(this, tr("Opslaan als"), tr("Bestand:"), QLineEdit::Normal,
                              QDir::toNativeSeparators(offered));
#endif
    // An empty name means the user cancelled, and nothing is said.
    if (!file.isEmpty()) {
        saveTo(file);
    }
}

bool ListCheckDialog::saveTo(const QString& file) {
    // Tested here as well as by the disabled button, because a row still to be checked has no
    // status to write.
    if (!list_ || list_->checkedRows() < list_->rowCount()) {
        return false;
    }
    const QString name = QFileInfo(file).fileName();
    // The list itself is never the target: picking it, even by another path, gives a message and
    // leaves it as it was.
    if (sameFile(file, file_)) {
        say(checktexts::writeOverList(name));
        return false;
    }
    // A temporary file beside it, renamed over it once whole.
    QSaveFile out(file);
    // The chain stops at the first failure, so commit() is reached only when every piece was
    // written. Without a commit QSaveFile discards its temporary file and a file already under
    // that name keeps its contents.
    const bool written =
        out.open(QIODevice::WriteOnly) &&
        list_->write(checker_, checktexts::addedHeader(),
                     [&](std::string_view piece) {
                         // A piece written only in part counts as failed, and the false returned
                         // here makes the list stop handing out pieces.
                         return out.write(piece.data(), static_cast<qint64>(piece.size())) ==
                                static_cast<qint64>(piece.size());
                     }) &&
        out.commit();
    //: %1 is the file the checked copy was saved to.
    say(written ? tr("Opgeslagen in %1.").arg(name) : checktexts::cannotWrite(name));
    return written;
}

} // namespace kalvoro
