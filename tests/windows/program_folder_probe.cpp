// The program's start-up as far as the data file: the main window finds postc.dat in the
// folder of the running program file, loads it, and shows any failure in the error box. This
// probe is copied into folders of all kinds by the tests and prints, in UTF-8, each text the
// error box would show ("error: ..."), the number of rows loaded ("rows: N"), and the list's
// row height with the family that the window's font (Arial, 12 pixels) resolved to.
#include "mainwindow/application.h"
#include "mainwindow/errorbox.h"
#include "mainwindow/mainwindow.h"

#include <QAbstractItemView>
#include <QFontInfo>
#include <QStringList>

#include <cstdio>

int main(int argc, char** argv) {
    kalvoro::Application app(argc, argv);
    QStringList errors;
    kalvoro::errorbox::setPresenter([&](const QString& text) { errors.append(text); });
    const kalvoro::MainWindow window;
    for (const QString& text : errors) {
        std::printf("error: %s\n", text.toUtf8().constData());
    }
    const auto* list = window.findChild<QAbstractItemView*>(QStringLiteral("placeList"));
    std::printf("rows: %d\n", list->model()->rowCount());
    // The height the view lays its rows out at (a size hint is only what a row would ask for).
    const QModelIndex first = list->model()->index(0, 0);
    std::printf("row height: %d\n", first.isValid() ? list->visualRect(first).height() : 0);
    std::printf("font: %s\n", QFontInfo(window.font()).family().toUtf8().constData());
    return 0;
}
