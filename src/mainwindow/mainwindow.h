#pragma once

#include <QMainWindow>
#include <QSize>
#include <QString>

class QAction;
class QCloseEvent;
class QDragEnterEvent;
class QDropEvent;
class QLineEdit;
class QKeyEvent;

namespace kalvoro {

struct EnterOutcome;
class AboutDialog;
class Announcer;
class CoolBar;
class FlatToolBar;
class RowListModel;
class RowListView;
class SearchBox;
class SortIndicator;
class StatusBar;
class TextZoom;

// The main window: the search box, the list of postcodes and the tool bar. It loads the data
// file and its details when it is created, then creates its Info and Help dialog, and answers
// the search box's keys. It opens where it was closed the last time, with the cool bar's
// bands as they were.
class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    // The program's folder is where postc.dat is looked for; tests may name another one.
    explicit MainWindow(const QString& programFolder = defaultProgramFolder(),
                        QWidget* parent = nullptr);
    ~MainWindow() override;

    static QString defaultProgramFolder();

    // Puts the text into the search box and searches for it, as if it were typed and Enter
    // pressed; an empty text does nothing.
    void searchFor(const QString& text);

    // Opens "Lijst controleren" on a list of addresses (Ctrl+O, or a file dropped on the window).
    void checkList(const QString& file);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private Q_SLOTS:
    void showHelp();
    void showInfo();
    void openListToCheck();
    // Searches for the search box's text from the row after the current one; an empty box
    // has nothing to search for.
    void searchNext();
    void hideSortIndicator();
    // Names the current row's place in the status bar.
    void noteCurrentPlace(const QModelIndex& current);
    // Letters or digits typed in the list, as if typed in the search box.
    void typeIntoSearchBox(const QString& text);

private:
    void createActions();
    void createToolBar();
    void createSearchBox();
    void createList();
    void createStatusBar();
    void loadRows(const QString& programFolder);
    // The window's size and place and the bands' places, from the last run and for the next.
    void restorePlace();
    void savePlace() const;
    // The window's least size for its text, and its size grown or shrunk with the text: as
    // many rows in sight as before and the text as wide, within its screen.
    void fitToText();
    // The window's least height for the status bar's note as it now is, whole.
    void keepNoteWhole();

    // Shows the sort indicator and plays frames 12 to 23 once; false when its clip cannot be
    // read.
    bool startSortIndicator();
    // The current row of the list, the one the user sees selected; -1 for none.
    int currentRow() const;
    // Selects a row and scrolls it into view; a row outside the list leaves none selected.
    void setCurrentRow(int row);
    // Makes a found row current; one that was not wholly in sight comes to the middle of the
    // list, so that the next matches show below it.
    void showFoundRow(int row);
    // Moves the current row by Up, Down, Page Up or Page Down, within the list.
    void moveCurrentRow(int key);
    // Up and Down stop at the search box; Page Up and Page Down go on to it, which ignores
    // them. Returns whether the key stops here.
    bool searchBoxKeyPressed(const QKeyEvent* key);
    // Tells a screen reader the current row, leaving its focus in the search box.
    void announceCurrentRow();
    // Says in the status bar what the search did: where the place it found lies, or that it
    // found nothing (and the list's new order when the search switched it, and the nearest
    // name, if any); a screen reader hears a miss as it reads.
    // Ends the note of the last search, at the user's next key.
    void dropNote();
    void noteOutcome(const EnterOutcome& outcome, const QString& text, bool orderSwitched);

    RowListModel* model_ = nullptr;

    QAction* helpAction_ = nullptr;
    QAction* infoAction_ = nullptr;
    QAction* exitAction_ = nullptr;
    QAction* checkListAction_ = nullptr;
    CoolBar* coolBar_ = nullptr;
    FlatToolBar* toolBar_ = nullptr;
    SortIndicator* sortIndicator_ = nullptr;
    SearchBox* searchBox_ = nullptr;
    RowListView* placeList_ = nullptr;
    StatusBar* statusBar_ = nullptr;
    Announcer* announcer_ = nullptr;
    AboutDialog* aboutDialog_ = nullptr;
    TextZoom* textZoom_ = nullptr;
    // The text the window was last fitted to: its size in pixels, the list's row height and
    // the bars' heights with a one-line status bar; no pixels before the first fit.
    struct Fitted {
        int pixels = 0;
        int rowHeight = 0;
        int bars = 0;
    };
    Fitted fitted_;
    int leastHeight_ = 0; // with a note of one line
    // The size the last fit gave the window, and its width and the list's inside height before
    // they were rounded to pixels.
    QSize sizeGiven_;
    double exactWidth_ = 0;
    double exactView_ = 0;
    // The text of the last Enter when it named a nearest place or went there; null otherwise.
    QString nearestOfferedFor_;
};

} // namespace kalvoro
