#pragma once

#include <QString>
#include <QStringList>
#include <QTranslator>

namespace kalvoro {

// The program speaks Dutch, French and German. Its texts are written in Dutch (the error
// messages in English, as they have always read), so Dutch needs no catalogue of our own;
// French and German come from the catalogues compiled in under ":/i18n/".
namespace language {

inline const QString dutch = QStringLiteral("nl");
inline const QString french = QStringLiteral("fr");
inline const QString german = QStringLiteral("de");

// The first of Dutch, French and German among the given languages (most wanted first, as
// "fr-BE", "de_DE" or "nl"), Walloon counting as French; Dutch when none of them is there.
QString choose(const QStringList& uiLanguages);

// The language for this desktop: choose() over QLocale::system().uiLanguages(), in which
// LANGUAGE, LC_ALL, LC_MESSAGES and LANG count on Unix.
QString ofDesktop();

// Loads the program's own catalogue for a language into the translator; false for Dutch,
// which needs none, or when the catalogue is missing.
bool loadProgramCatalogue(QTranslator& translator, const QString& language);

// Loads Qt's own translations (qtbase_<language>.qm from Qt's translations folder, or compiled
// in under ":/i18n/" in the Windows program) into the translator, so that standard texts such
// as the search box's context menu speak the same language; false where Qt's translations are
// not installed.
bool loadQtCatalogue(QTranslator& translator, const QString& language);

} // namespace language

// The program's and Qt's catalogues for one language, installed on the application for as
// long as this object lives. Texts set before it was made keep their language.
class Translations {
public:
    explicit Translations(const QString& language);
    ~Translations();
    Translations(const Translations&) = delete;
    Translations& operator=(const Translations&) = delete;

    QString language() const { return language_; }

private:
    QString language_;
    QTranslator program_;
    QTranslator qt_;
};

} // namespace kalvoro
