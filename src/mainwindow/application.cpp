#include "mainwindow/application.h"

#include "mainwindow/errorbox.h"
#include "mainwindow/hints.h"

#include <QFontDatabase>
#include <QIcon>

namespace kalvoro {

Application::Application(int& argc, char** argv)
    : QApplication(argc, argv),
      // Reading the system's font list takes several milliseconds the first time any text is
      // measured. A helper thread reads it while the window is being built, which spends much
      // of its time waiting for the display server and the session bus. The font database
      // may be used from any thread; a caller that comes first waits for the reading to end.
      fontList_(std::async(std::launch::async, [] { QFontDatabase::families(); })) {
    // The title: the error box's caption and the name the desktop shows. (Not a display name:
    // on X11 that would be appended to every window's caption.)
    setApplicationName(QStringLiteral("Postcodes"));
    setOrganizationName(QStringLiteral("Kalvoro"));
    setDesktopFileName(QStringLiteral("be.kalvoro.Kalvoro"));
    setStyle(new HintStyle());
    // The program icon, for the main window's title bar and the task bar.
    setWindowIcon(QIcon(QStringLiteral(":/images/kalvoro-icon.png")));
}

bool Application::notify(QObject* receiver, QEvent* event) {
    bool handled = false;
    errorbox::guard([&] { handled = QApplication::notify(receiver, event); });
    return handled;
}

} // namespace kalvoro
