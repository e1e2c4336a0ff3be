#pragma once

#include "language/translations.h"

#include <QApplication>

#include <memory>

namespace kalvoro {

// The application object: named "Kalvoro" for its settings, and speaking the program's language.
class Application : public QApplication {
    Q_OBJECT

public:
    Application(int& argc, char** argv);

    // Speaks the language ("nl", "fr" or "de") from here on: the program's texts and Qt's
    // own. At start it is the desktop's; windows made before a change keep their texts.
    void setLanguage(const QString& language);
    QString language() const { return translations_->language(); }

private:
    std::unique_ptr<Translations> translations_;
};

} // namespace kalvoro
