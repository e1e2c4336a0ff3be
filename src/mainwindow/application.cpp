#include "mainwindow/application.h"

#include "mainwindow/errorbox.h"
#include "mainwindow/hints.h"

#include <QFontDatabase>
#include <QIcon>

namespace kalvoro {

namespace {

// Reading the system's font list takes several milliseconds the first time any text is
// measured. A helper thread reads it while the window is being built, which spends much of
// its time waiting for the display server and the session bus. The font database may be used
// from any thread; whoever asks while the list is being read waits for it.
std::future<void> readFontListAside() {
#ifdef Q_OS_WIN
    // The Windows platform creates its font database object on first use, without a lock, so
    // the list is read there where it is first needed.
    return {};
#else
    return std::async(std::launch::async | std::launch::deferred,
                      [] { QFontDatabase::families(); });
#endif
}

} // namespace

Application::Application(int& argc, char** argv)
    : QApplication(argc, argv), fontList_(readFontListAside()) {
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
