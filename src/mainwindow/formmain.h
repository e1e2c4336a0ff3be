#pragma once

#include "core/postcodelookup.h"

#include <QList>
#include <QMainWindow>
#include <QPixmap>
#include <QString>

class QLineEdit;
class QStatusBar;
class QToolButton;
class TFormAbout;

namespace kalvoro {
class CoolBar;
class FlatToolBar;
class RowListModel;
class RowListView;
class SortIndicator;
} // namespace kalvoro

// The main window: the search box, the list of postcodes and the tool bar. It loads the data
// file when it is created and answers the search box's keys.
class TFormMain : public QMainWindow {
    Q_OBJECT

public:
    // The program's folder is where postc.dat is looked for; tests may name another one.
    explicit TFormMain(const QString& programFolder = defaultProgramFolder(),
                       QWidget* parent = nullptr);
    ~TFormMain() override;

    static QString defaultProgramFolder();

    // The Info and Help dialog, created after this window.
    TFormAbout* FormAbout = nullptr;

    // Controls, by the names the rest of the program and its tests know them by.
    kalvoro::CoolBar* CoolBar1;
    kalvoro::FlatToolBar* ToolBar1;
    QToolButton* tbHelp;
    QToolButton* tbInfo;
    QToolButton* tbExit;
    QWidget* ToolButton1;
    kalvoro::SortIndicator* Animate1;
    QLineEdit* Edit1;
    kalvoro::RowListView* LB1;
    QStatusBar* StatusBar1;
    QList<QPixmap> ImageList1; // the tool buttons' pictures, by index

    kalvoro::PostcodeLookup& lookup() { return lookup_; }
    const kalvoro::PostcodeLookup& lookup() const { return lookup_; }

    // The height of one row of the list, from its font.
    int ItemHeight() const;

    // Handlers.
    void FormCreate();
    void FormClose();
    void tbExitClick();
    void tbInfoClick();
    void tbHelpClick();
    void Animate1Stop();
    void Edit1KeyPress(QChar& key);
    void Edit1KeyDown(int& key, Qt::KeyboardModifiers shift);

    // Searches for the search box's text from the row after the current one.
    void SearchNext();

    // Starts the sort indicator: shows it and plays frames 12 to 23 once.
    void StartSortIndicator();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void showCurrentRow(int row);

    QString programFolder_;
    kalvoro::PostcodeLookup lookup_;
    kalvoro::RowListModel* model_ = nullptr;
    bool followingList_ = false; // the view is being made to show the current row
};
