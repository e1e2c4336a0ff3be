#include "mainwindow/errorbox.h"

#include <QApplication>
#include <QMessageBox>

#include <exception>

namespace kalvoro::errorbox {

namespace {

Presenter& presenter() {
    static Presenter instance;
    return instance;
}

} // namespace

QString textFor(const QString& message) {
    if (message.isEmpty()) {
        return message;
    }
    // Compared as Windows-1252 bytes would be: every character beyond ASCII comes after ".".
    return message.back().unicode() > u'.' ? message + QLatin1Char('.') : message;
}

void show(const QString& message) {
    const QString text = textFor(message);
    if (presenter()) {
        presenter()(text);
        return;
    }
    QWidget* const active = QApplication::activeWindow();
    QMessageBox box(QMessageBox::Critical, QApplication::applicationName(), text, QMessageBox::Ok,
                    active);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
    if (active) {
        active->activateWindow();
    }
}

bool guard(const std::function<void()>& handler) {
    try {
        handler();
        return true;
    } catch (const std::exception& failure) {
        show(QString::fromUtf8(failure.what()));
    } catch (...) {
        show(QStringLiteral("Unknown failure"));
    }
    return false;
}

void setPresenter(Presenter replacement) {
    presenter() = std::move(replacement);
}

} // namespace kalvoro::errorbox
