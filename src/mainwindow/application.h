#pragma once

#include "language/translations.h"

#include <QApplication>

#include <memory>

namespace kalvoro {

// The application object: its title is "Postcodes" (in the program's language), the name the
// desktop shows and the error box's caption.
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
