#include "mainwindow/application.h"

#include "about/programicon.h"
#include "mainwindow/hints.h"

#include <QTimer>

namespace kalvoro {

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
    // The title: the error box's caption and the name the desktop shows. (Not a display name:
    // on X11 that would be appended to every window's caption.)
    setLanguage(language::ofDesktop());
    setOrganizationName(QStringLiteral("Kalvoro"));
    setDesktopFileName(QStringLiteral("be.kalvoro.Kalvoro"));
    setStyle(new HintStyle());
    // The program icon, for the main window's title bar and the task bar, at every size the
    // desktop may ask for. Given once the event loop runs, after the main window has been
    // shown: on X11 every size of it is decoded and handed to the window manager with the
    // window, which held the window back by some milliseconds. (Windows shows the icon of the
    // program file until then.)
    QTimer::singleShot(0, this, [this] { setWindowIcon(programIcon()); });
}

void Application::setLanguage(const QString& language) {
    translations_.reset();
    translations_ = std::make_unique<Translations>(language);
    setApplicationName(tr("Postcodes"));
}

} // namespace kalvoro
