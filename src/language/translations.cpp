/*
 * Picks one of three languages from a list of wishes and keeps its catalogues installed for the
 * lifetime of a Translations object. A catalogue that fails to load is not installed, and its
 * texts stay as the source has them.
 */
#include "language/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

namespace kalvoro {

// The order of the list decides: "en-US", "de-DE", "fr-BE" gives German, since English is passed
// over.
QString language::choose(const QStringList& uiLanguages) {
    for (const QString& name : uiLanguages) {
        switch (QLocale(name).language()) {
        case QLocale::Dutch:
            return dutch;
        case QLocale::French:
        case QLocale::Walloon: // Wallonia reads French
            return french;
        case QLocale::German:
            return german;
        default:
            break;
        }
    }
    return dutch;
}

QString language::ofDesktop() {
    return choose(QLocale::system().uiLanguages());
}

bool language::loadProgramCatalogue(QTranslator& translator, const QString& language) {
    if (language == dutch) {
        return false;
    }
    return translator.load(QStringLiteral("kalvoro_") + language, QStringLiteral(":/i18n"));
}

bool language::loadQtCatalogue(QTranslator& translator, const QString& language) {
    const QString name = QStringLiteral("qtbase_") + language;
    // Qt's folder, or compiled in where Qt has none beside the program (Windows).
    return translator.load(name, QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
           translator.load(name, QStringLiteral(":/i18n"));
}

// The translators are members because the application keeps only pointers to them. Qt asks the
// last one installed first, so its own catalogue comes before the program's.
Translations::Translations(const QString& language) : language_(language) {
    if (language::loadProgramCatalogue(program_, language)) {
        QCoreApplication::installTranslator(&program_);
    }
    if (language::loadQtCatalogue(qt_, language)) {
        QCoreApplication::installTranslator(&qt_);
    }
}

// Removing a translator that was never installed, such as program_ for Dutch, does nothing.
Translations::~Translations() {
    QCoreApplication::removeTranslator(&qt_);
    QCoreApplication::removeTranslator(&program_);
}

} // namespace kalvoro
