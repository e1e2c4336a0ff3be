#pragma once

#include "mainwindow/application.h"
#include "mainwindow/errorbox.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/rowlistview.h"
#include "mainwindow/statusbar.h"
#include "tempdir.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QSettings>
#include <QStringList>
#include <QTest>
#include <QTimer>

#include <memory>
#include <string>

using kalvoro::MainWindow;

// The window keeps its place in the user's settings; a test program keeps them in a folder of
// its own instead, empty when it starts, and never meets the user's.
class SettingsAside {
public:
    SettingsAside() {
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope,
                           QString::fromStdU16String(dir_.path().u16string()));
    }

private:
    kalvoro::test::TempDir dir_;
};

// What a window saved when it closed, forgotten again.
inline void forgetWindowSettings() {
    QSettings().clear();
}

// Runs a QtTest class under the program's own application object.
#define KALVORO_WINDOW_TEST_MAIN(TestClass)                                                        \
    int main(int argc, char** argv) {                                                              \
        kalvoro::Application app(argc, argv);                                                      \
        SettingsAside settings;                                                                    \
        TestClass test;                                                                            \
        return QTest::qExec(&test, argc, argv);                                                    \
    }

// A program folder of its own holding a postc.dat with the given rows (Windows-1252 bytes,
// CR LF), or none; and a details file when one is written.
class ProgramFolder {
public:
    explicit ProgramFolder(const QList<QByteArray>& rows) {
        std::string text;
        for (const QByteArray& row : rows) {
            text += row.toStdString() + "\r\n";
        }
        dir_.write("postc.dat", text);
    }
    ProgramFolder() = default; // no data file at all

    // postc-details.dat with exactly these bytes.
    void writeDetails(const QByteArray& bytes) const {
        dir_.write("postc-details.dat", bytes.toStdString());
    }

    QString path() const { return QString::fromStdU16String(dir_.path().u16string()); }

private:
    kalvoro::test::TempDir dir_;
};

// Collects what the error box would show.
class ErrorBoxCatcher {
public:
    ErrorBoxCatcher() {
        kalvoro::errorbox::setPresenter([this](const QString& text) { texts.append(text); });
    }
    ~ErrorBoxCatcher() { kalvoro::errorbox::setPresenter({}); }

    QStringList texts;
};

// A widget of the window by its object name; a missing one ends the test program.
template <typename T> T* part(const QWidget& window, const char* name) {
    T* widget = window.findChild<T*>(QString::fromLatin1(name));
    if (!widget) {
        qFatal("widget %s missing", name);
    }
    return widget;
}

inline QLineEdit* searchBox(const MainWindow& window) {
    return part<QLineEdit>(window, "searchBox");
}

inline kalvoro::RowListView* placeList(const MainWindow& window) {
    return part<kalvoro::RowListView>(window, "placeList");
}

// What the status bar shows: the hint under the pointer, or else the note of the last search.
inline QString statusText(const MainWindow& window) {
    return part<kalvoro::StatusBar>(window, "statusBar")->shownText();
}

// The text of row i of the list as the screen shows it.
inline QString rowText(const MainWindow& window, int row) {
    return placeList(window)->model()->index(row, 0).data().toString();
}

// The row of the list shown at a height of its viewport, -1 for none.
inline int rowAtHeight(const QAbstractItemView* list, int y) {
    return list->indexAt(QPoint(1, y)).row();
}

// The list's current row, -1 for none.
inline int currentRow(const MainWindow& window) {
    const QModelIndex current = placeList(window)->currentIndex();
    return current.isValid() ? current.row() : -1;
}

// Whether the list shows its rows by postcode: their codes, the first four characters, ascending.
inline bool codesAscending(const MainWindow& window) {
    for (int i = 1; i < placeList(window)->model()->rowCount(); ++i) {
        if (rowText(window, i - 1).left(4) > rowText(window, i).left(4)) {
            return false;
        }
    }
    return true;
}

// The row selected in the list view, -1 for none.
inline int selectedRow(const MainWindow& window) {
    const QModelIndexList selected = placeList(window)->selectionModel()->selectedIndexes();
    return selected.isEmpty() ? -1 : selected.first().row();
}

// Makes a row current in the list view as a click on it would (-1: none current).
inline void pickRow(const MainWindow& window, int row) {
    kalvoro::RowListView* list = placeList(window);
    if (row < 0) {
        list->selectionModel()->clear();
    } else {
        list->selectionModel()->setCurrentIndex(list->model()->index(row, 0),
                                                QItemSelectionModel::ClearAndSelect);
    }
}

inline void search(const MainWindow& window, const QString& text) {
    QLineEdit* box = searchBox(window);
    box->setFocus();
    box->setText(text);
    QTest::keyClick(box, Qt::Key_Return);
}

// Opens the list's right-click menu over a row, notes the texts it offers and picks the one
// named `pick` (none: closes it).
inline QStringList rightClickMenu(const MainWindow& window, int row, const QString& pick) {
    kalvoro::RowListView* list = placeList(window);
    const QPoint at = list->visualRect(list->model()->index(row, 0)).center();
    QStringList offered;
    bool opened = false;
    QTimer::singleShot(0, list, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu) {
            return;
        }
        opened = true;
        QAction* picked = nullptr;
        for (QAction* action : menu->actions()) {
            offered.append(action->text());
            if (action->text() == pick && action->isEnabled()) {
                picked = action;
            }
        }
        if (picked) {
            menu->setActiveAction(picked);
            QTest::keyClick(menu, Qt::Key_Return);
        } else {
            menu->close();
        }
    });
    QTest::mouseClick(list->viewport(), Qt::RightButton, {}, at);
    if (!opened) {
        // Not every platform turns a right click into a menu request on its own.
        QContextMenuEvent request(QContextMenuEvent::Mouse, at, list->viewport()->mapToGlobal(at));
        QApplication::sendEvent(list->viewport(), &request);
    }
    return offered;
}
