<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_BE" sourcelanguage="nl">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Snel Belgische postcodes en gemeenten opzoeken</source>
        <translation>Belgische Postleitzahlen und Gemeinden schnell finden</translation>
    </message>
    <message>
        <source>Dit programma is gratis en werd gemaakt tijdens een reeks programmeercursussen. Meer informatie vindt u op de website van Kalvoro:</source>
        <translation>Dieses Programm ist kostenlos und entstand im Rahmen einer Reihe von Programmierkursen. Mehr dazu finden Sie auf der Website von Kalvoro:</translation>
    </message>
    <message>
        <source>© 2026 Kalvoro. Alle rechten voorbehouden.</source>
        <translation>© 2026 Kalvoro. Alle Rechte vorbehalten.</translation>
    </message>
</context>
<context>
    <name>kalvoro::AboutDialog</name>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Versie %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Uitleg bij het zoeken</source>
        <translation>Hinweise zur Suche</translation>
    </message>
    <message>
        <source>link naar %1</source>
        <translation>Link zu %1</translation>
    </message>
    <message>
        <source>Postcodes: %1, %2</source>
        <translation>Postleitzahlen: %1, %2</translation>
    </message>
    <message>
        <source>uitgave onbekend</source>
        <translation>Stand unbekannt</translation>
    </message>
    <message>
        <source>Postcodes: %1</source>
        <translation>Postleitzahlen: %1</translation>
    </message>
</context>
<context>
    <name>kalvoro::CheckedRowsModel</name>
    <message>
        <source>%1, voorstel %2</source>
        <extracomment>What a screen reader says of a checked row: its status, then the suggested place.</extracomment>
        <translation>%1, Vorschlag %2</translation>
    </message>
    <message>
        <source>Regel</source>
        <translation>Zeile</translation>
    </message>
    <message>
        <source>Postcode</source>
        <translation>PLZ</translation>
    </message>
    <message>
        <source>Gemeente</source>
        <translation>Gemeinde</translation>
    </message>
    <message>
        <source>Controle</source>
        <translation>Prüfung</translation>
    </message>
    <message>
        <source>Voorstel</source>
        <translation>Vorschlag</translation>
    </message>
</context>
<context>
    <name>kalvoro::CommandLine</name>
    <message>
        <source>kalvoro: onbekende optie %1
</source>
        <extracomment>%1 is the option as it was typed, such as --versoin.</extracomment>
        <translation>kalvoro: unbekannte Option %1
</translation>
    </message>
    <message>
        <source>Gebruik: kalvoro [optie] [tekst]
Belgische postcodes en gemeenten opzoeken.

  -h, --help     deze hulp tonen en stoppen
  -v, --version  de versie tonen en stoppen

  --check LIJST.csv [-o UIT.csv] [--postcode-column X]
                  [--place-column Y]
                 elke postcode en gemeente van een lijst nakijken:
                 de lijst met twee kolommen erbij (ok, place,
                 postcode, unknown of empty, en een voorstel) naar
                 de uitvoer of naar UIT.csv, een overzicht naar
                 stderr. Eindigt met 0 als elke rij juist is, 1 als
                 een rij nagekeken moet worden, 2 als de lijst niet
                 te lezen is. X en Y: nummer of kop van de kolom.

Zonder optie opent kalvoro het venster; het leest postc.dat uit
de map van het programma. Een tekst staat dan in het zoekvak en
is al gezocht, alsof hij getypt werd en ENTER ingedrukt:
kalvoro 9000, kalvoro gent.
</source>
        <translation>Aufruf: kalvoro [Option] [Text]
Belgische Postleitzahlen und Gemeinden nachschlagen.

  -h, --help     diese Hilfe anzeigen und beenden
  -v, --version  die Version anzeigen und beenden

  --check LISTE.csv [-o AUSGABE.csv] [--postcode-column X]
                  [--place-column Y]
                 Postleitzahl und Gemeinde jeder Zeile einer Liste
                 prüfen: die Liste mit zwei Spalten mehr (ok, place,
                 postcode, unknown oder empty und einem Vorschlag) auf
                 die Standardausgabe oder in AUSGABE.csv, eine
                 Übersicht auf stderr. Endet mit 0, wenn jede Zeile
                 stimmt, mit 1, wenn eine Zeile zu prüfen ist, mit 2,
                 wenn die Liste nicht lesbar ist. X und Y: Nummer
                 oder Überschrift der Spalte.

Ohne Option öffnet kalvoro sein Fenster; es liest postc.dat aus
dem Ordner des Programms. Ein angegebener Text wird ins Suchfeld
übernommen und sofort gesucht, als hätten Sie ihn eingegeben und
Enter gedrückt:
kalvoro 9000, kalvoro eupen.
</translation>
    </message>
    <message>
        <source>kalvoro: %1 hoort bij --check LIJST.csv
</source>
        <extracomment>%1 is an option of the check, such as -o, given without --check.</extracomment>
        <translation>kalvoro: %1 gehört zu --check LISTE.csv
</translation>
    </message>
    <message>
        <source>kalvoro: --check heeft een lijst nodig: kalvoro --check LIJST.csv
</source>
        <translation>kalvoro: --check braucht eine Liste: kalvoro --check LISTE.csv
</translation>
    </message>
</context>
<context>
    <name>kalvoro::HelpText</name>
    <message>
        <source> Typ (een gedeelte van) de naam van de gemeente of van de postcode 
 en druk ENTER.  Bij elke druk op ENTER verspringt de lijst naar de volgende 
 regel waarvan GEMEENTE of POSTCODE begint met wat u invoerde als 
 zoekcriterium.

 Wanneer u een nummer als zoekcriterium invoert, dan wordt de lijst 
 automatisch gesorteerd op POSTCODE. Zoekt u daarentegen een reeks 
 letters,  dan wordt de lijst gesorteerd op GEMEENTE.

 De zoekfunctie is niet gevoelig voor hoofd- of kleine letters. Varianten van 
 &quot;speciale&quot; tekens (é, è, ê,...) worden herleid tot de &quot;basisvorm&quot;. Zo zal u 
 bijvoorbeeld &quot;Liège&quot; vinden zowel bij invoer van Liège als: liège, LIEGE, liege 
 of zelfs liéGe en LiêgE.</source>
        <translation> Geben Sie den Namen der Gemeinde oder die Postleitzahl (oder einen 
 Teil davon) ein und drücken Sie ENTER. Bei jedem Druck auf ENTER 
 springt die Liste zur nächsten Zeile, deren GEMEINDE oder 
 POSTLEITZAHL mit dem Eingegebenen beginnt.

 Geben Sie eine Zahl ein, wird die Liste automatisch nach 
 POSTLEITZAHL sortiert. Suchen Sie dagegen eine Buchstabenfolge, 
 wird sie nach GEMEINDE sortiert.

 Groß- und Kleinschreibung spielen bei der Suche keine Rolle. 
 Varianten von „Sonderzeichen“ (é, è, ê ...) werden auf die „Grundform“ 
 zurückgeführt. So finden Sie zum Beispiel „Liège“ mit Liège, aber 
 auch mit liège, LIÈGE, LIEGE, liege oder sogar liéGe und LiêgE.</translation>
    </message>
</context>
<context>
    <name>kalvoro::ListCheckDialog</name>
    <message>
        <source>Lijst controleren</source>
        <translation>Liste prüfen</translation>
    </message>
    <message>
        <source>Voortgang</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>&amp;Alleen de rijen om na te kijken</source>
        <translation>&amp;Nur die zu prüfenden Zeilen</translation>
    </message>
    <message>
        <source>Nagekeken rijen</source>
        <translation>Geprüfte Zeilen</translation>
    </message>
    <message>
        <source>&amp;Opslaan als…</source>
        <translation>Speichern &amp;unter…</translation>
    </message>
    <message>
        <source>%1 wordt nagekeken…</source>
        <extracomment>%1 is the list&apos;s file name.</extracomment>
        <translation>%1 wird geprüft…</translation>
    </message>
    <message>
        <source>%1, gestopt: %2</source>
        <extracomment>%1 is the file, %2 what was checked before the check was stopped.</extracomment>
        <translation>%1, angehalten: %2</translation>
    </message>
    <message>
        <source>-nagekeken</source>
        <extracomment>The name the checked copy is offered under: the list&apos;s name and this.</extracomment>
        <translation>-geprueft</translation>
    </message>
    <message>
        <source>Opslaan als</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>CSV-lijsten (*.csv)</source>
        <translation>CSV-Listen (*.csv)</translation>
    </message>
    <message>
        <source>Opgeslagen in %1.</source>
        <extracomment>%1 is the file the checked copy was saved to.</extracomment>
        <translation>Gespeichert in %1.</translation>
    </message>
    <message>
        <source>Sto&amp;ppen</source>
        <translation>&amp;Anhalten</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is the file, %2 the summary of its check.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Bestand:</source>
        <translation>Datei:</translation>
    </message>
</context>
<context>
    <name>kalvoro::MainWindow</name>
    <message>
        <source>Belgische postcodes</source>
        <translation>Belgische Postleitzahlen</translation>
    </message>
    <message>
        <source>Sorteren</source>
        <translation>Wird sortiert</translation>
    </message>
    <message>
        <source>Postcodes</source>
        <translation>Postleitzahlen</translation>
    </message>
    <message>
        <source>Niet gevonden: %1</source>
        <translation>Nicht gefunden: %1</translation>
    </message>
    <message>
        <source>Niet gevonden: %1 (nu op postcode)</source>
        <translation>Nicht gefunden: %1 (jetzt nach PLZ sortiert)</translation>
    </message>
    <message>
        <source>Niet gevonden: %1 (nu op gemeente)</source>
        <translation>Nicht gefunden: %1 (jetzt nach Gemeinde sortiert)</translation>
    </message>
    <message>
        <source>%1. Bedoelt u %2? Druk op ENTER.</source>
        <extracomment>%1 says that nothing was found, %2 is the nearest place (&quot;3500 Hasselt&quot;).</extracomment>
        <translation>%1. Meinten Sie %2? Drücken Sie ENTER.</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Gebruik van de zoekfunctie</source>
        <translation>So funktioniert die Suche</translation>
    </message>
    <message>
        <source>&amp;Info</source>
        <translation>&amp;Info</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Informatie over dit programma</source>
        <translation>Informationen zu diesem Programm</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Verlaat dit programma</source>
        <translation>Dieses Programm beenden</translation>
    </message>
    <message>
        <source>Zoek postcode of gemeente</source>
        <translation>Postleitzahl oder Gemeinde suchen</translation>
    </message>
    <message>
        <source>Typ (gedeelte van) het gezochte en druk ENTER</source>
        <translation>Anfang von PLZ oder Namen, dann ENTER</translation>
    </message>
    <message>
        <source>De lijst is leeg: %1 bevat geen postcodes.</source>
        <translation>Die Liste ist leer: %1 enthält keine Postleitzahlen.</translation>
    </message>
    <message>
        <source>Niets te zoeken: de lijst is leeg.</source>
        <translation>Suche nicht möglich: Die Liste ist leer.</translation>
    </message>
    <message>
        <source>%1. Een Belgische postcode heeft vier cijfers.</source>
        <extracomment>%1 says that nothing was found.</extracomment>
        <translation>%1. Eine belgische Postleitzahl hat vier Ziffern.</translation>
    </message>
    <message>
        <source>Waar de plaatsen liggen, is onbekend: %1 is onleesbaar.</source>
        <translation>Wo die Orte liegen, ist unbekannt: %1 ist nicht lesbar.</translation>
    </message>
    <message>
        <source>Waar de plaatsen liggen, is onbekend: %1 ontbreekt.</source>
        <translation>Wo die Orte liegen, ist unbekannt: %1 fehlt.</translation>
    </message>
    <message>
        <source>&amp;Lijst controleren…</source>
        <translation>&amp;Liste prüfen…</translation>
    </message>
    <message>
        <source>Lijst controleren</source>
        <translation>Liste prüfen</translation>
    </message>
    <message>
        <source>CSV-lijsten (*.csv *.txt)</source>
        <translation>CSV-Listen (*.csv *.txt)</translation>
    </message>
    <message>
        <source>Alle bestanden (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>%1. %2 ligt in Nederland.</source>
        <extracomment>%1 says that nothing was found, %2 is a town abroad (&quot;Maastricht&quot;).</extracomment>
        <translation>%1. %2 liegt in den Niederlanden.</translation>
    </message>
    <message>
        <source>%1. %2 ligt in Duitsland.</source>
        <extracomment>%1 says that nothing was found, %2 is a town abroad (&quot;Aken&quot;).</extracomment>
        <translation>%1. %2 liegt in Deutschland.</translation>
    </message>
    <message>
        <source>%1. %2 ligt in Frankrijk.</source>
        <extracomment>%1 says that nothing was found, %2 is a town abroad (&quot;Rijsel&quot;).</extracomment>
        <translation>%1. %2 liegt in Frankreich.</translation>
    </message>
    <message>
        <source>%1. %2 ligt in Luxemburg.</source>
        <extracomment>%1 says that nothing was found, %2 is a town abroad (&quot;Esch-sur-Alzette&quot;).</extracomment>
        <translation>%1. %2 liegt in Luxemburg.</translation>
    </message>
    <message>
        <source>Bestand:</source>
        <translation>Datei:</translation>
    </message>
</context>
<context>
    <name>kalvoro::RowListModel</name>
    <message>
        <source>Antwerpen</source>
        <translation>Antwerpen</translation>
    </message>
    <message>
        <source>Limburg</source>
        <translation>Limburg</translation>
    </message>
    <message>
        <source>Oost-Vlaanderen</source>
        <translation>Ostflandern</translation>
    </message>
    <message>
        <source>Vlaams-Brabant</source>
        <translation>Flämisch-Brabant</translation>
    </message>
    <message>
        <source>West-Vlaanderen</source>
        <translation>Westflandern</translation>
    </message>
    <message>
        <source>Waals-Brabant</source>
        <translation>Wallonisch-Brabant</translation>
    </message>
    <message>
        <source>Henegouwen</source>
        <translation>Hennegau</translation>
    </message>
    <message>
        <source>Luik</source>
        <translation>Lüttich</translation>
    </message>
    <message>
        <source>Luxemburg</source>
        <translation>Luxemburg</translation>
    </message>
    <message>
        <source>Namen</source>
        <translation>Namur</translation>
    </message>
    <message>
        <source>Brussels Hoofdstedelijk Gewest</source>
        <translation>Region Brüssel-Hauptstadt</translation>
    </message>
    <message>
        <source>Bijzondere postcode</source>
        <translation>Sonderpostleitzahl</translation>
    </message>
</context>
<context>
    <name>kalvoro::RowListView</name>
    <message>
        <source>Kopiëren</source>
        <translation>Kopieren</translation>
    </message>
</context>
<context>
    <name>kalvoro::TextZoom</name>
    <message>
        <source>Grotere tekst</source>
        <translation>Text vergrößern</translation>
    </message>
    <message>
        <source>Kleinere tekst</source>
        <translation>Text verkleinern</translation>
    </message>
    <message>
        <source>Normale grootte</source>
        <translation>Normale Größe</translation>
    </message>
</context>
<context>
    <name>kalvoro::checktexts</name>
    <message>
        <source>juist</source>
        <translation>richtig</translation>
    </message>
    <message>
        <source>verkeerde gemeente</source>
        <translation>falsche Gemeinde</translation>
    </message>
    <message>
        <source>verkeerde postcode</source>
        <translation>falsche Postleitzahl</translation>
    </message>
    <message>
        <source>onbekend</source>
        <translation>unbekannt</translation>
    </message>
    <message>
        <source>leeg</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>1 rij</source>
        <extracomment>%1 is the number of rows (more than one).</extracomment>
        <translation>1 Zeile</translation>
    </message>
    <message>
        <source>%1 rijen</source>
        <translation>%1 Zeilen</translation>
    </message>
    <message>
        <source>: %1 juist, %2 verkeerde postcode, %3 verkeerde gemeente, %4 onbekend</source>
        <extracomment>The counts after the number of rows: right, wrong postcode, wrong place, unknown.</extracomment>
        <translation>: %1 richtig, %2 mit falscher Postleitzahl, %3 mit falscher Gemeinde, %4 unbekannt</translation>
    </message>
    <message>
        <source>, %1 leeg</source>
        <translation>, %1 leer</translation>
    </message>
    <message>
        <source>Controle</source>
        <extracomment>The header of the added column that holds each row&apos;s status (ok, place...).</extracomment>
        <translation>Prüfung</translation>
    </message>
    <message>
        <source>Voorstel</source>
        <extracomment>The header of the added column that holds the suggested postcode and place.</extracomment>
        <translation>Vorschlag</translation>
    </message>
    <message>
        <source>%1 is leeg.</source>
        <translation>%1 ist leer.</translation>
    </message>
    <message>
        <source>%1 is geen lijst in tekst. Bewaar de lijst als CSV.</source>
        <translation>%1 ist keine Liste in Textform. Speichern Sie die Liste als CSV.</translation>
    </message>
    <message>
        <source>%1 is te groot om na te kijken.</source>
        <translation>%1 ist zu groß für eine Prüfung.</translation>
    </message>
    <message>
        <source>%1, regel %2: de regel is te lang voor een adres.</source>
        <extracomment>%1 is the file, %2 the line.</extracomment>
        <translation>%1, Zeile %2: Die Zeile ist zu lang für eine Adresse.</translation>
    </message>
    <message>
        <source>%1, regel %2: een aanhalingsteken (&quot;) wordt niet gesloten.</source>
        <extracomment>%1 is the file, %2 the line.</extracomment>
        <translation>%1, Zeile %2: Ein Anführungszeichen (&quot;) wird nicht geschlossen.</translation>
    </message>
    <message>
        <source>%1 heeft meer dan %2 rijen, meer dan een rekenblad houdt.</source>
        <extracomment>%2 is the most rows a list may have.</extracomment>
        <translation>%1 hat mehr als %2 Zeilen und damit mehr, als ein Tabellenblatt fasst.</translation>
    </message>
    <message>
        <source>%1: geen kolom met postcodes gevonden.</source>
        <translation>%1: Keine Spalte mit Postleitzahlen gefunden.</translation>
    </message>
    <message>
        <source>%1: er is geen kolom %2.</source>
        <extracomment>%2 is the column as asked for, a number or a header.</extracomment>
        <translation>%1: Es gibt keine Spalte %2.</translation>
    </message>
    <message>
        <source>%1 kan niet gelezen worden.</source>
        <translation>%1 kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>%1 kan niet geschreven worden.</source>
        <translation>%1 kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>%1 is de lijst zelf: die blijft zoals ze is. Kies een ander bestand.</source>
        <translation>%1 ist die Liste selbst, und diese bleibt unverändert. Wählen Sie eine andere Datei.</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Die Datei %1 kann nicht geöffnet werden</translation>
    </message>
</context>
<context>
    <name>kalvoro::errorbox</name>
    <message>
        <source>Cannot open file %1</source>
        <translation>Die Datei %1 kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Unable to insert a line</source>
        <translation>Eine Zeile kann nicht eingefügt werden</translation>
    </message>
    <message>
        <source>Cannot open AVI</source>
        <translation>Die AVI-Animation kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Postcodes</source>
        <translation>Postleitzahlen</translation>
    </message>
</context>
</TS>
