#include "mainwindow/application.h"

#include "about/programicon.h"
#include "mainwindow/tooltipstyle.h"

#include <QSettings>
#include <QTimer>

namespace kalvoro {

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
    // The names the settings are kept under, in every language. The user's settings are an
    // INI file on every system (on Windows in the user's roaming application data), where
    // tests can put them aside.
    setOrganizationName(QStringLiteral("Kalvoro"));
    setApplicationName(QStringLiteral("Kalvoro"));
    QSettings::setDefaultFormat(QSettings::IniFormat);
    setLanguage(language::ofDesktop());
    setDesktopFileName(QStringLiteral("be.kalvoro.Kalvoro"));
    setStyle(new ToolTipStyle());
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
}

} // namespace kalvoro
