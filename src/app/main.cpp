#include "about/formabout.h"
#include "app/commandline.h"
#include "mainwindow/application.h"
#include "mainwindow/formmain.h"

int main(int argc, char* argv[]) {
    if (const auto exitCode = kalvoro::answerCommandLine(argc, argv)) {
        return *exitCode; // --help or --version
    }
    kalvoro::Application app(argc, argv); // its title is "Postcodes"
    TFormMain formMain;                   // loads the data
    TFormAbout formAbout(&formMain);      // hidden until the tool bar asks for it
    formMain.FormAbout = &formAbout;
    formMain.show();
    return app.exec();
}
