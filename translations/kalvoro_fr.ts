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

Zonder optie opent kalvoro het venster; het leest postc.dat uit
de map van het programma. Een tekst staat dan in het zoekvak en
is al gezocht, alsof hij getypt werd en ENTER ingedrukt:
kalvoro 9000, kalvoro gent.
</source>
        <translation>Usage&#xa0;: kalvoro [option] [texte]
Rechercher les codes postaux et les communes de Belgique.

  -h, --help     afficher cette aide et quitter
  -v, --version  afficher la version et quitter

Sans option, kalvoro ouvre sa fenêtre&#xa0;; il lit postc.dat dans
le dossier du programme. Un texte donné est placé dans la zone de
recherche et aussitôt recherché, comme si vous l&apos;aviez tapé avant
d&apos;appuyer sur Entrée&#xa0;:
kalvoro 9000, kalvoro liège.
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
