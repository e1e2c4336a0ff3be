<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_BE" sourcelanguage="nl">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Snel Belgische postcodes en gemeenten opzoeken</source>
        <translation>Trouvez vite les codes postaux et les communes belges</translation>
    </message>
    <message>
        <source>Dit programma is gratis en werd gemaakt tijdens een reeks programmeercursussen. Meer informatie vindt u op de website van Kalvoro:</source>
        <translation>Ce programme est gratuit et a vu le jour lors d&apos;une série de cours de programmation. Pour en savoir plus, rendez-vous sur le site de Kalvoro&#xa0;:</translation>
    </message>
    <message>
        <source>© 2026 Kalvoro. Alle rechten voorbehouden.</source>
        <translation>© 2026 Kalvoro. Tous droits réservés.</translation>
    </message>
</context>
<context>
    <name>kalvoro::AboutDialog</name>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Infos</translation>
    </message>
    <message>
        <source>Versie %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Uitleg bij het zoeken</source>
        <translation>Comment chercher</translation>
    </message>
    <message>
        <source>link naar %1</source>
        <translation>lien vers %1</translation>
    </message>
    <message>
        <source>Postcodes: %1, %2</source>
        <translation>Codes postaux&#xa0;: %1, %2</translation>
    </message>
    <message>
        <source>uitgave onbekend</source>
        <translation>édition inconnue</translation>
    </message>
    <message>
        <source>Postcodes: %1</source>
        <translation>Codes postaux&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>kalvoro::CheckedRowsModel</name>
    <message>
        <source>%1, voorstel %2</source>
        <extracomment>What a screen reader says of a checked row: its status, then the suggested place.</extracomment>
        <translation>%1, suggestion %2</translation>
    </message>
    <message>
        <source>Regel</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>Postcode</source>
        <translation>Code postal</translation>
    </message>
    <message>
        <source>Gemeente</source>
        <translation>Commune</translation>
    </message>
    <message>
        <source>Controle</source>
        <translation>Contrôle</translation>
    </message>
    <message>
        <source>Voorstel</source>
        <translation>Suggestion</translation>
    </message>
</context>
<context>
    <name>kalvoro::CommandLine</name>
    <message>
        <source>kalvoro: onbekende optie %1
</source>
        <extracomment>%1 is the option as it was typed, such as --versoin.</extracomment>
        <translation>kalvoro&#xa0;: option inconnue %1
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
        <translation>Usage&#xa0;: kalvoro [option] [texte]
Rechercher les codes postaux et les communes de Belgique.

  -h, --help     afficher cette aide et quitter
  -v, --version  afficher la version et quitter

  --check LISTE.csv [-o SORTIE.csv] [--postcode-column X]
                  [--place-column Y]
                 vérifier le code postal et la commune de chaque
                 ligne d&apos;une liste&#xa0;: la liste avec deux colonnes
                 en plus (ok, place, postcode, unknown ou empty, et
                 une suggestion) sur la sortie standard ou dans
                 SORTIE.csv, un bilan sur stderr. Code de sortie 0
                 si chaque ligne est correcte, 1 si une ligne est à
                 revoir, 2 si la liste est illisible. X et Y&#xa0;:
                 numéro ou en-tête de la colonne.

Sans option, kalvoro ouvre sa fenêtre&#xa0;; il lit postc.dat dans
le dossier du programme. Un texte donné est placé dans la zone de
recherche et aussitôt recherché, comme si vous l&apos;aviez tapé avant
d&apos;appuyer sur Entrée&#xa0;:
kalvoro 9000, kalvoro liège.
</translation>
    </message>
    <message>
        <source>kalvoro: %1 hoort bij --check LIJST.csv
</source>
        <extracomment>%1 is an option of the check, such as -o, given without --check.</extracomment>
        <translation>kalvoro&#xa0;: %1 s&apos;utilise avec --check LISTE.csv
</translation>
    </message>
    <message>
        <source>kalvoro: --check heeft een lijst nodig: kalvoro --check LIJST.csv
</source>
        <translation>kalvoro&#xa0;: --check demande une liste&#xa0;: kalvoro --check LISTE.csv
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
        <translation> Tapez le nom de la commune ou le code postal (ou leur début), 
 puis appuyez sur ENTRÉE. À chaque appui sur ENTRÉE, la liste saute 
 à la ligne suivante dont la COMMUNE ou le CODE POSTAL commence 
 par ce que vous avez tapé.

 Si vous tapez un nombre, la liste est automatiquement triée par 
 CODE POSTAL. Si vous tapez plutôt une suite de lettres, elle est 
 triée par COMMUNE.

 La recherche ne fait pas de différence entre majuscules et 
 minuscules. Les caractères «&#xa0;spéciaux&#xa0;» (é, è, ê...) sont ramenés à leur 
 «&#xa0;forme de base&#xa0;». Vous trouverez ainsi «&#xa0;Liège&#xa0;» en tapant Liège, mais 
 aussi liège, LIÈGE, LIEGE, liege ou même liéGe et LiêgE.</translation>
    </message>
</context>
<context>
    <name>kalvoro::ListCheckDialog</name>
    <message>
        <source>Lijst controleren</source>
        <translation>Vérifier une liste</translation>
    </message>
    <message>
        <source>Voortgang</source>
        <translation>Progression</translation>
    </message>
    <message>
        <source>&amp;Alleen de rijen om na te kijken</source>
        <translation>Seulement les lignes à &amp;revoir</translation>
    </message>
    <message>
        <source>Nagekeken rijen</source>
        <translation>Lignes vérifiées</translation>
    </message>
    <message>
        <source>&amp;Opslaan als…</source>
        <translation>&amp;Enregistrer sous…</translation>
    </message>
    <message>
        <source>%1 wordt nagekeken…</source>
        <extracomment>%1 is the list&apos;s file name.</extracomment>
        <translation>Vérification de %1…</translation>
    </message>
    <message>
        <source>%1, gestopt: %2</source>
        <extracomment>%1 is the file, %2 what was checked before the check was stopped.</extracomment>
        <translation>%1, vérification arrêtée&#xa0;: %2</translation>
    </message>
    <message>
        <source>-nagekeken</source>
        <extracomment>The name the checked copy is offered under: the list&apos;s name and this.</extracomment>
        <translation>-verifie</translation>
    </message>
    <message>
        <source>Opslaan als</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>CSV-lijsten (*.csv)</source>
        <translation>Listes CSV (*.csv)</translation>
    </message>
    <message>
        <source>Opgeslagen in %1.</source>
        <extracomment>%1 is the file the checked copy was saved to.</extracomment>
        <translation>Enregistrée dans %1.</translation>
    </message>
    <message>
        <source>Sto&amp;ppen</source>
        <translation>&amp;Arrêter</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is the file, %2 the summary of its check.</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Bestand:</source>
        <translation>Fichier&#xa0;:</translation>
    </message>
</context>
<context>
    <name>kalvoro::MainWindow</name>
    <message>
        <source>Belgische postcodes</source>
        <translation>Codes postaux belges</translation>
    </message>
    <message>
        <source>Sorteren</source>
        <translation>Tri en cours</translation>
    </message>
    <message>
        <source>Postcodes</source>
        <translation>Codes postaux</translation>
    </message>
    <message>
        <source>Niet gevonden: %1</source>
        <translation>Introuvable&#xa0;: %1</translation>
    </message>
    <message>
        <source>Niet gevonden: %1 (nu op postcode)</source>
        <translation>Introuvable&#xa0;: %1 (tri par code postal)</translation>
    </message>
    <message>
        <source>Niet gevonden: %1 (nu op gemeente)</source>
        <translation>Introuvable&#xa0;: %1 (tri par commune)</translation>
    </message>
    <message>
        <source>%1. Bedoelt u %2? Druk op ENTER.</source>
        <extracomment>%1 says that nothing was found, %2 is the nearest place (&quot;3500 Hasselt&quot;).</extracomment>
        <translation>%1. Vouliez-vous dire %2&#xa0;? Appuyez sur ENTRÉE.</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Gebruik van de zoekfunctie</source>
        <translation>Comment utiliser la recherche</translation>
    </message>
    <message>
        <source>&amp;Info</source>
        <translation>&amp;Infos</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Infos</translation>
    </message>
    <message>
        <source>Informatie over dit programma</source>
        <translation>À propos de ce programme</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Verlaat dit programma</source>
        <translation>Fermer ce programme</translation>
    </message>
    <message>
        <source>Zoek postcode of gemeente</source>
        <translation>Chercher un code postal ou une commune</translation>
    </message>
    <message>
        <source>Typ (gedeelte van) het gezochte en druk ENTER</source>
        <translation>Début du code ou du nom, puis ENTRÉE</translation>
    </message>
    <message>
        <source>De lijst is leeg: %1 bevat geen postcodes.</source>
        <translation>La liste est vide&#xa0;: %1 ne contient aucun code postal.</translation>
    </message>
    <message>
        <source>Niets te zoeken: de lijst is leeg.</source>
        <translation>Recherche impossible&#xa0;: la liste est vide.</translation>
    </message>
    <message>
        <source>%1. Een Belgische postcode heeft vier cijfers.</source>
        <extracomment>%1 says that nothing was found.</extracomment>
        <translation>%1. Un code postal belge a quatre chiffres.</translation>
    </message>
    <message>
        <source>Waar de plaatsen liggen, is onbekend: %1 is onleesbaar.</source>
        <translation>On ignore où se trouvent les localités&#xa0;: %1 est illisible.</translation>
    </message>
    <message>
        <source>Waar de plaatsen liggen, is onbekend: %1 ontbreekt.</source>
        <translation>On ignore où se trouvent les localités&#xa0;: %1 est absent.</translation>
    </message>
    <message>
        <source>&amp;Lijst controleren…</source>
        <translation>&amp;Vérifier une liste…</translation>
    </message>
    <message>
        <source>Lijst controleren</source>
        <translation>Vérifier une liste</translation>
    </message>
    <message>
        <source>CSV-lijsten (*.csv *.txt)</source>
        <translation>Listes CSV (*.csv *.txt)</translation>
    </message>
    <message>
        <source>Alle bestanden (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>%1. %2 ligt in Nederland.</source>
        <extracomment>%1 says that nothing was found, %2 is a town abroad (&quot;Maastricht&quot;).</extracomment>
        <translation>%1. %2 se trouve aux Pays-Bas.</translation>
    </message>
    <message>
        <source>%1. %2 ligt in Duitsland.</source>
        <extracomment>%1 says that nothing was found, %2 is a town abroad (&quot;Aken&quot;).</extracomment>
        <translation>%1. %2 se trouve en Allemagne.</translation>
    </message>
    <message>
        <source>%1. %2 ligt in Frankrijk.</source>
        <extracomment>%1 says that nothing was found, %2 is a town abroad (&quot;Rijsel&quot;).</extracomment>
        <translation>%1. %2 se trouve en France.</translation>
    </message>
    <message>
        <source>%1. %2 ligt in Luxemburg.</source>
        <extracomment>%1 says that nothing was found, %2 is a town abroad (&quot;Esch-sur-Alzette&quot;).</extracomment>
        <translation>%1. %2 se trouve au Luxembourg.</translation>
    </message>
    <message>
        <source>Bestand:</source>
        <translation>Fichier&#xa0;:</translation>
    </message>
</context>
<context>
    <name>kalvoro::RowListModel</name>
    <message>
        <source>Antwerpen</source>
        <translation>Anvers</translation>
    </message>
    <message>
        <source>Limburg</source>
        <translation>Limbourg</translation>
    </message>
    <message>
        <source>Oost-Vlaanderen</source>
        <translation>Flandre-Orientale</translation>
    </message>
    <message>
        <source>Vlaams-Brabant</source>
        <translation>Brabant flamand</translation>
    </message>
    <message>
        <source>West-Vlaanderen</source>
        <translation>Flandre-Occidentale</translation>
    </message>
    <message>
        <source>Waals-Brabant</source>
        <translation>Brabant wallon</translation>
    </message>
    <message>
        <source>Henegouwen</source>
        <translation>Hainaut</translation>
    </message>
    <message>
        <source>Luik</source>
        <translation>Liège</translation>
    </message>
    <message>
        <source>Luxemburg</source>
        <translation>Luxembourg</translation>
    </message>
    <message>
        <source>Namen</source>
        <translation>Namur</translation>
    </message>
    <message>
        <source>Brussels Hoofdstedelijk Gewest</source>
        <translation>Région de Bruxelles-Capitale</translation>
    </message>
    <message>
        <source>Bijzondere postcode</source>
        <translation>Code postal spécial</translation>
    </message>
</context>
<context>
    <name>kalvoro::RowListView</name>
    <message>
        <source>Kopiëren</source>
        <translation>Copier</translation>
    </message>
</context>
<context>
    <name>kalvoro::TextZoom</name>
    <message>
        <source>Grotere tekst</source>
        <translation>Agrandir le texte</translation>
    </message>
    <message>
        <source>Kleinere tekst</source>
        <translation>Réduire le texte</translation>
    </message>
    <message>
        <source>Normale grootte</source>
        <translation>Taille normale</translation>
    </message>
</context>
<context>
    <name>kalvoro::checktexts</name>
    <message>
        <source>juist</source>
        <translation>correcte</translation>
    </message>
    <message>
        <source>verkeerde gemeente</source>
        <translation>commune erronée</translation>
    </message>
    <message>
        <source>verkeerde postcode</source>
        <translation>code postal erroné</translation>
    </message>
    <message>
        <source>onbekend</source>
        <translation>inconnue</translation>
    </message>
    <message>
        <source>leeg</source>
        <translation>vide</translation>
    </message>
    <message>
        <source>1 rij</source>
        <extracomment>%1 is the number of rows (more than one).</extracomment>
        <translation>1 ligne</translation>
    </message>
    <message>
        <source>%1 rijen</source>
        <translation>%1 lignes</translation>
    </message>
    <message>
        <source>: %1 juist, %2 verkeerde postcode, %3 verkeerde gemeente, %4 onbekend</source>
        <extracomment>The counts after the number of rows: right, wrong postcode, wrong place, unknown.</extracomment>
        <translation>&#xa0;: %1 correcte(s), %2 avec code postal erroné, %3 avec commune erronée, %4 inconnue(s)</translation>
    </message>
    <message>
        <source>, %1 leeg</source>
        <translation>, %1 vide(s)</translation>
    </message>
    <message>
        <source>Controle</source>
        <extracomment>The header of the added column that holds each row&apos;s status (ok, place...).</extracomment>
        <translation>Contrôle</translation>
    </message>
    <message>
        <source>Voorstel</source>
        <extracomment>The header of the added column that holds the suggested postcode and place.</extracomment>
        <translation>Suggestion</translation>
    </message>
    <message>
        <source>%1 is leeg.</source>
        <translation>%1 est vide.</translation>
    </message>
    <message>
        <source>%1 is geen lijst in tekst. Bewaar de lijst als CSV.</source>
        <translation>%1 n&apos;est pas une liste au format texte. Enregistrez la liste au format CSV.</translation>
    </message>
    <message>
        <source>%1 is te groot om na te kijken.</source>
        <translation>%1 est trop volumineux pour être vérifié.</translation>
    </message>
    <message>
        <source>%1, regel %2: de regel is te lang voor een adres.</source>
        <extracomment>%1 is the file, %2 the line.</extracomment>
        <translation>%1, ligne %2&#xa0;: la ligne est trop longue pour une adresse.</translation>
    </message>
    <message>
        <source>%1, regel %2: een aanhalingsteken (&quot;) wordt niet gesloten.</source>
        <extracomment>%1 is the file, %2 the line.</extracomment>
        <translation>%1, ligne %2&#xa0;: un guillemet (&quot;) n&apos;est pas refermé.</translation>
    </message>
    <message>
        <source>%1 heeft meer dan %2 rijen, meer dan een rekenblad houdt.</source>
        <extracomment>%2 is the most rows a list may have.</extracomment>
        <translation>%1 compte plus de %2 lignes, plus qu&apos;une feuille de calcul ne peut en contenir.</translation>
    </message>
    <message>
        <source>%1: geen kolom met postcodes gevonden.</source>
        <translation>%1&#xa0;: aucune colonne de codes postaux trouvée.</translation>
    </message>
    <message>
        <source>%1: er is geen kolom %2.</source>
        <extracomment>%2 is the column as asked for, a number or a header.</extracomment>
        <translation>%1&#xa0;: il n&apos;y a pas de colonne %2.</translation>
    </message>
    <message>
        <source>%1 kan niet gelezen worden.</source>
        <translation>%1 ne peut pas être lu.</translation>
    </message>
    <message>
        <source>%1 kan niet geschreven worden.</source>
        <translation>%1 ne peut pas être écrit.</translation>
    </message>
    <message>
        <source>%1 is de lijst zelf: die blijft zoals ze is. Kies een ander bestand.</source>
        <translation>%1 est la liste elle-même&#xa0;: elle reste telle quelle. Choisissez un autre fichier.</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Impossible d&apos;ouvrir le fichier %1</translation>
    </message>
</context>
<context>
    <name>kalvoro::errorbox</name>
    <message>
        <source>Cannot open file %1</source>
        <translation>Impossible d&apos;ouvrir le fichier %1</translation>
    </message>
    <message>
        <source>Unable to insert a line</source>
        <translation>Impossible d&apos;insérer une ligne</translation>
    </message>
    <message>
        <source>Cannot open AVI</source>
        <translation>Impossible d&apos;ouvrir l&apos;animation AVI</translation>
    </message>
    <message>
        <source>Postcodes</source>
        <translation>Codes postaux</translation>
    </message>
</context>
</TS>
