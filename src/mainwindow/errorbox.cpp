#include "mainwindow/errorbox.h"

#include <QApplication>
#include <QMessageBox>
#include <QRegularExpression>

#include <exception>

namespace kalvoro::errorbox {

namespace {

Presenter& presenter() {
    static Presenter instance;
    return instance;
}

// The failures the program itself reports, as the core words them (in English, whatever the
// language: that is how they have always read in Dutch), and the same in the program's
// language. The core knows nothing of languages, so its messages are recognised here.
struct KnownFailure {
    const char* pattern;     // the core's message; one group for the variable part, if any
    const char* translation; // to be translated, with %1 for that part
};

constexpr KnownFailure knownFailures[] = {
    {"Cannot open file (.*)", QT_TRANSLATE_NOOP("kalvoro::errorbox", "Cannot open file %1")},
    {"Unable to insert a line", QT_TRANSLATE_NOOP("kalvoro::errorbox", "Unable to insert a line")},
    {"List index out of bounds \\((-?[0-9]+)\\)",
     QT_TRANSLATE_NOOP("kalvoro::errorbox", "List index out of bounds (%1)")},
    {"Cannot open AVI", QT_TRANSLATE_NOOP("kalvoro::errorbox", "Cannot open AVI")},
};

} // namespace

QString translated(const QString& message) {
    for (const KnownFailure& failure : knownFailures) {
        const QRegularExpression pattern(
            QRegularExpression::anchoredPattern(QLatin1String(failure.pattern)),
            QRegularExpression::DotMatchesEverythingOption);
        const QRegularExpressionMatch match = pattern.match(message);
        if (match.hasMatch()) {
            QString text = QCoreApplication::translate("kalvoro::errorbox", failure.translation);
            return match.lastCapturedIndex() >= 1 ? text.arg(match.captured(1)) : text;
        }
    }
    return message;
}

QString textFor(const QString& message) {
    if (message.isEmpty()) {
        return message;
    }
    // Compared as Windows-1252 bytes would be: every character beyond ASCII comes after ".".
    return message.back().unicode() > u'.' ? message + QLatin1Char('.') : message;
}

void show(const QString& message) {
    const QString text = textFor(translated(message));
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
        show(QCoreApplication::translate("kalvoro::errorbox", "Unknown failure"));
    }
    return false;
}

void setPresenter(Presenter replacement) {
    presenter() = std::move(replacement);
}

} // namespace kalvoro::errorbox
