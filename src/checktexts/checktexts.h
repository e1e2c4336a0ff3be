#pragma once

#include "check/listcheck.h"

#include <QLocale>
#include <QString>

// What the check of a list says, in the user's language, the same in the window and on the
// command line: the status of a row in words, the summary, the added columns' header and why a
// list cannot be checked.
namespace kalvoro::checktexts {

// The status in words ("verkeerde postcode"); the file itself has the fixed words of statusWord.
QString statusText(check::Status status);

// "1.234 rijen: 1.180 juist, 30 verkeerde postcode, 20 verkeerde gemeente, 4 onbekend", the
// numbers as the locale writes them; the empty rows added where there are any.
QString summary(const check::Counts& counts, const QLocale& locale);

// The two added columns' header ("Controle", "Voorstel"), in UTF-8.
check::AddedHeader addedHeader();

// Why a list cannot be checked, naming the file (as the user gave it) and the line.
QString errorText(const check::ListError& error, const QString& file);
QString cannotRead(const QString& file);
QString cannotWrite(const QString& file);
QString writeOverList(const QString& file);
QString cannotOpenData(const QString& file);

// The locale whose numbers the texts use: the language's, as written in Belgium.
QLocale localeFor(const QString& language);

} // namespace kalvoro::checktexts
