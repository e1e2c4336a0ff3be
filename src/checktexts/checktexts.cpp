/*
 * Builds the sentences about a checked list from marked source texts, which one helper looks up at
 * run time before arg fills them in. No text is kept: each call translates anew and so follows the
 * translators installed at that moment. Counts in the summary are written by the locale the caller
 * passes, while line numbers and the row limit in error texts are plain digits.
 */
#include "checktexts/checktexts.h"

#include <QCoreApplication>

namespace kalvoro::checktexts {

namespace {

// Must equal the context literal in each QT_TRANSLATE_NOOP below: the macro only marks a text for
// extraction and yields the bare string, so with another context here the lookup would find no
// translation.
const char* const context = "kalvoro::checktexts";

// When no installed translation has the text, Qt returns the source text itself, so arg still
// finds its placeholders.
QString translated(const char* text) {
    return QCoreApplication::translate(context, text);
}

} // namespace

QString statusText(check::Status status) {
    switch (status) {
    case check::Status::Ok:
        return translated(QT_TRANSLATE_NOOP("kalvoro::checktexts", "juist"));
    case check::Status::Place:
        return translated(QT_TRANSLATE_NOOP("kalvoro::checktexts", "verkeerde gemeente"));
    case check::Status::Postcode:
        return translated(QT_TRANSLATE_NOOP("kalvoro::checktexts", "verkeerde postcode"));
    case check::Status::Unknown:
        return translated(QT_TRANSLATE_NOOP("kalvoro::checktexts", "onbekend"));
    // Leaves the switch for the final return, which also serves a value outside the enum; with no
    // default case, a compiler can warn about a status added without its text.
    case check::Status::Empty:
        break;
    }
    return translated(QT_TRANSLATE_NOOP("kalvoro::checktexts", "leeg"));
}

QString summary(const check::Counts& counts, const QLocale& locale) {
    using check::Status;
    // Groups the digits as the locale does: 1234 becomes "1.234" for Dutch in Belgium.
    const auto number = [&](std::size_t n) { return locale.toString(static_cast<qulonglong>(n)); };
    //: %1 is the number of rows (more than one).
    QString text = counts.rows == 1
                       ? translated(QT_TRANSLATE_NOOP("kalvoro::checktexts", "1 rij"))
                       : translated(QT_TRANSLATE_NOOP("kalvoro::checktexts", "%1 rijen"))
                             .arg(number(counts.rows));
    //: The counts after the number of rows: right, wrong postcode, wrong place, unknown.
    text +=
        translated(QT_TRANSLATE_NOOP("kalvoro::checktexts",
                                     ": %1 juist, %2 verkeerde postcode, %3 verkeerde gemeente, "
                                     "%4 onbekend"))
            .arg(number(counts.count(Status::Ok)), number(counts.count(Status::Postcode)),
                 number(counts.count(Status::Place)), number(counts.count(Status::Unknown)));
    // A separate piece, so that a list without empty rows does not end in ", 0 leeg"; two of them
    // add ", 2 leeg".
    if (const std::size_t empty = counts.count(Status::Empty); empty > 0) {
        text +=
            translated(QT_TRANSLATE_NOOP("kalvoro::checktexts", ", %1 leeg")).arg(number(empty));
    }
    return text;
}

check::AddedHeader addedHeader() {
    //: The header of the added column that holds each row's status (ok, place...).
    const QString status = translated(QT_TRANSLATE_NOOP("kalvoro::checktexts", "Controle"));
    //: The header of the added column that holds the suggested postcode and place.
    const QString suggestion = translated(QT_TRANSLATE_NOOP("kalvoro::checktexts", "Voorstel"));
    // The values are matched by position, so the status header must stay ahead of the suggestion.
    return {status.toStdString(), suggestion.toStdString()};
}

QString errorText(const check::ListError& error, const QString& file) {
    using Kind = check::ListError::Kind;
    const QString line = QString::number(error.line);
    switch (error.kind) {
    case Kind::Empty:
        return translated(QT_TRANSLATE_NOOP("kalvoro::checktexts", "%1 is leeg.")).arg(file);
    case Kind::NotText:
        return translated(QT_TRANSLATE_NOOP("kalvoro::checktexts",
                                            "%1 is geen lijst in tekst. Bewaar de lijst als CSV."))
            .arg(file);
    case Kind::TooLarge:
        return translated(
                   QT_TRANSLATE_NOOP("kalvoro::checktexts", "%1 is te groot om na te kijken."))
            .arg(file);
    // File and line go in with one arg call, which replaces both markers in a single pass: a file
    // named "a%2.csv" keeps its "%2", where chained calls would put the line number into the name.
    case Kind::LineTooLong:
        //: %1 is the file, %2 the line.
        return translated(QT_TRANSLATE_NOOP("kalvoro::checktexts",
                                            "%1, regel %2: de regel is te lang voor een adres."))
            .arg(file, line);
    case Kind::UnbalancedQuote:
        //: %1 is the file, %2 the line.
        return translated(
                   QT_TRANSLATE_NOOP("kalvoro::checktexts",
                                     "%1, regel %2: een aanhalingsteken (\") wordt niet gesloten."))
            .arg(file, line);
    case Kind::TooManyRows:
        //: %2 is the most rows a list may have.
        return translated(
                   QT_TRANSLATE_NOOP("kalvoro::checktexts",
                                     "%1 heeft meer dan %2 rijen, meer dan een rekenblad houdt."))
            .arg(file, QString::number(check::mostRows));
    case Kind::NoPostcodeColumn:
        return translated(QT_TRANSLATE_NOOP("kalvoro::checktexts",
                                            "%1: geen kolom met postcodes gevonden."))
            .arg(file);
    case Kind::NoSuchColumn:
        //: %2 is the column as asked for, a number or a header.
        return translated(QT_TRANSLATE_NOOP("kalvoro::checktexts", "%1: er is geen kolom %2."))
            .arg(file, QString::fromStdString(error.argument));
    }
    // A kind without a case above gives the bare file name.
    return file;
}

QString cannotRead(const QString& file) {
    return translated(QT_TRANSLATE_NOOP("kalvoro::checktexts", "%1 kan niet gelezen worden."))
        .arg(file);
}

QString cannotWrite(const QString& file) {
    return translated(QT_TRANSLATE_NOOP("kalvoro::checktexts", "%1 kan niet geschreven worden."))
        .arg(file);
}

QString writeOverList(const QString& file) {
    return translated(
               QT_TRANSLATE_NOOP("kalvoro::checktexts",
                                 "%1 is de lijst zelf: die blijft zoals ze is. Kies een ander "
                                 "bestand."))
        .arg(file);
}

QString cannotOpenData(const QString& file) {
    return translated(QT_TRANSLATE_NOOP("kalvoro::checktexts", "Cannot open file %1")).arg(file);
}

// Keeps only the language of the given name and sets the country itself: "nl" and "nl_NL" both
// give nl_BE.
QLocale localeFor(const QString& language) {
    return QLocale(QLocale(language).language(), QLocale::Belgium);
}

} // namespace kalvoro::checktexts
