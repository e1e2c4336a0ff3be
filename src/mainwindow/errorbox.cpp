/*
 * Turns a failure into translated text and puts it in front of the user. show() runs the whole
 * path: message() picks the wording by kind, textFor() finishes it, and the text goes either to an
 * installed presenter or to a message box that blocks until it is dismissed.
 */
#include "mainwindow/errorbox.h"

#include <QApplication>
#include <QMessageBox>

namespace kalvoro::errorbox {

namespace {

Presenter& presenter() {
    // Built on first use and empty until setPresenter() fills it, which show() takes as no
    // presenter.
    static Presenter instance;
    return instance;
}

} // namespace

QString message(const Failure& failure) {
    switch (failure.kind) {
    case Failure::Kind::CannotOpenFile:
        return QCoreApplication::translate("kalvoro::errorbox", "Cannot open file %1")
            .arg(QString::fromStdString(failure.argument));
    case Failure::Kind::CannotListRows:
        return QCoreApplication::translate("kalvoro::errorbox", "Unable to insert a line");
    case Failure::Kind::CannotOpenClip:
        return QCoreApplication::translate("kalvoro::errorbox", "Cannot open AVI");
    }
    return {};
}

QString caption() {
    return QCoreApplication::translate("kalvoro::errorbox", "Postcodes");
}

QString textFor(const QString& message) {
    // back() below needs at least one character.
    if (message.isEmpty()) {
        return message;
    }
    // Compared as Windows-1252 bytes would be: every character beyond ASCII comes after ".".
    return message.back().unicode() > u'.' ? message + QLatin1Char('.') : message;
}

void show(const Failure& failure) {
    const QString text = textFor(message(failure));
    if (presenter()) {
        presenter()(text);
        return;
    }
    // Taken before the box opens, because the box itself becomes the active window while exec()
    // runs.
    QWidget* const active = QApplication::activeWindow();
    QMessageBox box(QMessageBox::Critical, caption(), text, QMessageBox::Ok, active);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
    if (active) {
        active->activateWindow();
    }
}

void setPresenter(Presenter replacement) {
    presenter() = std::move(replacement);
}

} // namespace kalvoro::errorbox
