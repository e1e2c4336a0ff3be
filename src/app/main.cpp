#include "app/commandline.h"
#include "app/runningmark.h"
#include "mainwindow/application.h"
#include "mainwindow/mainwindow.h"

int main(int argc, char* argv[]) {
    if (const auto exitCode = kalvoro::answerCommandLine(argc, argv)) {
        return *exitCode; // --help or --version
    }
    kalvoro::markRunning(); // from here on a setup would ask to close the program first
    kalvoro::Application app(argc, argv);
    kalvoro::MainWindow window; // loads the data, then creates its dialog
    window.show();
    // Searched once shown, so that a found row comes to the middle of the list as it is.
    window.searchFor(kalvoro::searchTextOf(QCoreApplication::arguments()));
    return app.exec();
}
