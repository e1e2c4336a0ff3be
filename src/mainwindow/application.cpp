#include "application.h"

#include "errorbox.h"
#include "hints.h"

namespace kalvoro {

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
    // The title: the error box's caption and the name the desktop shows. (Not a display name:
    // on X11 that would be appended to every window's caption.)
    setApplicationName(QStringLiteral("Postcodes"));
    setOrganizationName(QStringLiteral("Kalvoro"));
    setDesktopFileName(QStringLiteral("kalvoro"));
    setStyle(new HintStyle());
}

bool Application::notify(QObject* receiver, QEvent* event) {
    bool handled = false;
    ErrorBox::guard([&] { handled = QApplication::notify(receiver, event); });
    return handled;
}

} // namespace kalvoro
