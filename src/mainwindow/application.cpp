#include "mainwindow/application.h"

#include "about/programicon.h"
#include "mainwindow/hints.h"

namespace kalvoro {

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
    // The title: the error box's caption and the name the desktop shows. (Not a display name:
    // on X11 that would be appended to every window's caption.)
    setLanguage(language::ofDesktop());
    setOrganizationName(QStringLiteral("Kalvoro"));
    setDesktopFileName(QStringLiteral("be.kalvoro.Kalvoro"));
    setStyle(new HintStyle());
    // The program icon, for the main window's title bar and the task bar, at every size the
    // desktop may ask for.
    setWindowIcon(programIcon());
}

void Application::setLanguage(const QString& language) {
    translations_.reset();
    translations_ = std::make_unique<Translations>(language);
    setApplicationName(tr("Postcodes"));
}

} // namespace kalvoro
