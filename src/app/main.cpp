#include "mainwindow/application.h"
#include "mainwindow/mainwindow.h"

int main(int argc, char* argv[]) {
    kalvoro::Application app(argc, argv); // its title is "Postcodes"
    kalvoro::MainWindow window;           // loads the data, then creates its dialog
    window.show();
    return app.exec();
}
