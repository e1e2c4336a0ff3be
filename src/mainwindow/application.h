#pragma once

#include <QApplication>

namespace kalvoro {

// The application object: its title is "Postcodes", and a failure that leaves any event
// handler is shown in the error box instead of ending the program.
class Application : public QApplication {
    Q_OBJECT

public:
    Application(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;
};

} // namespace kalvoro
