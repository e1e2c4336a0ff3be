#pragma once

#include "check/listcheck.h"
#include "check/placecheck.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QString>

#include <memory>
#include <optional>

class QCheckBox;
class QLabel;
class QModelIndex;
class QProgressBar;
class QPushButton;
class QTableView;
class QTimer;

namespace kalvoro {

class CheckedRowsModel;
class NeedsLookFilter;

// "Lijst controleren": a list of addresses checked row by row against the postcode list, the
// rows in a table as they are checked (in steps from the event loop, so that the window stays
// responsive and the check can be stopped), only those that need a look if asked, a row's
// suggestion shown in the main list with Enter or a double click, and the checked copy saved
// as the command line writes it.
class ListCheckDialog : public QDialog {
    Q_OBJECT

public:
    // The postcode list and its details must outlive the dialog. `language` ("nl", "fr", "de")
    // writes the numbers.
    ListCheckDialog(const PostcodeList& list, const DetailsTable& details, const QString& language,
                    QWidget* parent = nullptr);
    ~ListCheckDialog() override;

    // Reads the list and starts checking it; a list that cannot be read is said in the dialog.
    void checkFile(const QString& file);

    // Writes the checked copy to the file, never over the list itself; false, with the reason
    // said in the dialog, when it cannot.
    bool saveTo(const QString& file);

    bool checking() const;

Q_SIGNALS:
    // The place to show in the main list: "8500 Kortrijk".
    void showPlace(const QString& place);

private Q_SLOTS:
    void checkSomeRows();
    void stopChecking();
    void saveAs();
    void showRow(const QModelIndex& index);

private:
    void finish(bool stopped);
    void say(const QString& text);

    const PostcodeList& postcodes_;
    check::PlaceChecker checker_;
    QString language_;
    QString file_;
    std::optional<check::CheckedList> list_;
    std::unique_ptr<CheckedRowsModel> model_;

    QLabel* summary_;
    QProgressBar* progress_;
    QCheckBox* onlyNeedsLook_;
    QTableView* rows_;
    NeedsLookFilter* filter_;
    QPushButton* stopButton_;
    QPushButton* saveButton_;
    QTimer* stepTimer_;
};

} // namespace kalvoro
