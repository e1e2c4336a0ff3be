#include "about/helptext.h"

#include <QCoreApplication>

namespace kalvoro {

QString helpText() {
    // The blanks at the line starts and ends are part of the text as the user has always seen
    // it (and as it is copied out of the memo), in every language; editors that trim trailing
    // blanks must leave this raw string alone. The test checks the blanks.
    static const char text[] = QT_TRANSLATE_NOOP(
        "kalvoro::HelpText", R"( Typ (een gedeelte van) de naam van de gemeente of van de postcode 
 en druk ENTER.  Bij elke druk op ENTER verspringt de lijst naar de volgende 
 regel waarvan GEMEENTE of POSTCODE begint met wat u invoerde als 
 zoekcriterium.

 Wanneer u een nummer als zoekcriterium invoert, dan wordt de lijst 
 automatisch gesorteerd op POSTCODE. Zoekt u daarentegen een reeks 
 letters,  dan wordt de lijst gesorteerd op GEMEENTE.

 De zoekfunctie is niet gevoelig voor hoofd- of kleine letters. Varianten van 
 "speciale" tekens (é, è, ê,...) worden herleid tot de "basisvorm". Zo zal u 
 bijvoorbeeld "Liège" vinden zowel bij invoer van Liège als: liège, LIEGE, liege 
 of zelfs liéGe en LiêgE.)");
    return QCoreApplication::translate("kalvoro::HelpText", text);
}

} // namespace kalvoro
