<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Accessibility</name>
    <message>
        <source> Typed: </source>
        <translation> Eingegeben: </translation>
    </message>
    <message>
        <source>Reads the design file picked with Get file</source>
        <translation>Liest die mit „Datei holen“ gewählte Musterdatei</translation>
    </message>
    <message>
        <source>Accept colour numbers</source>
        <translation>Farbnummern übernehmen</translation>
    </message>
    <message>
        <source>Takes the colour numbers and redraws the rug</source>
        <translation>Übernimmt die Farbnummern und zeichnet den Teppich neu</translation>
    </message>
    <message>
        <source>Cancel colour numbers</source>
        <translation>Farbnummern verwerfen</translation>
    </message>
    <message>
        <source>Puts back the colour numbers as they were</source>
        <translation>Stellt die Farbnummern wieder her, wie sie waren</translation>
    </message>
    <message>
        <source>Accept segment sizes</source>
        <translation>Abschnittsgrößen übernehmen</translation>
    </message>
    <message>
        <source>Takes the segment sizes and redraws the rug</source>
        <translation>Übernimmt die Abschnittsgrößen und zeichnet den Teppich neu</translation>
    </message>
    <message>
        <source>Cancel segment sizes</source>
        <translation>Abschnittsgrößen verwerfen</translation>
    </message>
    <message>
        <source>Puts back the segment sizes as they were</source>
        <translation>Stellt die Abschnittsgrößen wieder her, wie sie waren</translation>
    </message>
    <message>
        <source>Accept reversal points</source>
        <translation>Wendepunkte übernehmen</translation>
    </message>
    <message>
        <source>Takes the reversal points and redraws the rug</source>
        <translation>Übernimmt die Wendepunkte und zeichnet den Teppich neu</translation>
    </message>
    <message>
        <source>Cancel reversal points</source>
        <translation>Wendepunkte verwerfen</translation>
    </message>
    <message>
        <source>Puts back the reversal points as they were</source>
        <translation>Stellt die Wendepunkte wieder her, wie sie waren</translation>
    </message>
    <message>
        <source>Colour numbers</source>
        <translation>Farbnummern</translation>
    </message>
    <message>
        <source>Segment sizes</source>
        <translation>Abschnittsgrößen</translation>
    </message>
    <message>
        <source>Reversal points</source>
        <translation>Wendepunkte</translation>
    </message>
    <message>
        <source>The repeats after which the ZigZag reverses, separated by blanks</source>
        <translation>Die Rapporte, nach denen der Zickzack wendet, durch Leerzeichen getrennt</translation>
    </message>
    <message>
        <source>Welcome text</source>
        <translation>Begrüßungstext</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Meldung</translation>
    </message>
    <message>
        <source>Reversal points editor</source>
        <translation>Wendepunkte bearbeiten</translation>
    </message>
    <message>
        <source>Frame of the reversal points editor</source>
        <translation>Rahmen der Wendepunkte</translation>
    </message>
    <message>
        <source>Segment sizes editor</source>
        <translation>Abschnittsgrößen bearbeiten</translation>
    </message>
    <message>
        <source>Frame of the segment sizes editor</source>
        <translation>Rahmen der Abschnittsgrößen</translation>
    </message>
    <message>
        <source>Colour numbers editor</source>
        <translation>Farbnummern bearbeiten</translation>
    </message>
    <message>
        <source>Frame of the colour numbers editor</source>
        <translation>Rahmen der Farbnummern</translation>
    </message>
    <message>
        <source>Prompt of the reversal points editor</source>
        <translation>Hinweis zu den Wendepunkten</translation>
    </message>
    <message>
        <source>Prompt of the segment sizes editor</source>
        <translation>Hinweis zu den Abschnittsgrößen</translation>
    </message>
    <message>
        <source>Prompt of the colour numbers editor</source>
        <translation>Hinweis zu den Farbnummern</translation>
    </message>
    <message>
        <source>Colour chart</source>
        <translation>Farbkarte</translation>
    </message>
    <message>
        <source>Design</source>
        <translation>Muster</translation>
    </message>
    <message>
        <source>The design summary and the woven rug, or the Fabric plan</source>
        <translation>Die Übersicht des Musters und der gewebte Teppich, oder der Stoffplan</translation>
    </message>
    <message>
        <source>Menu bar</source>
        <translation>Menüleiste</translation>
    </message>
    <message>
        <source>Pick a design file to open</source>
        <translation>Eine Musterdatei zum Öffnen wählen</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Laufwerk</translation>
    </message>
    <message>
        <source>The mounted file system to look in</source>
        <translation>Das eingehängte Dateisystem, in dem gesucht wird</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Design files</source>
        <translation>Musterdateien</translation>
    </message>
    <message>
        <source>The design files of the open folder; click one to pick it</source>
        <translation>Die Musterdateien des offenen Ordners; zum Wählen eine anklicken</translation>
    </message>
    <message>
        <source>Cancel picking a file</source>
        <translation>Dateiwahl abbrechen</translation>
    </message>
    <message>
        <source>Closes the picker without picking a file</source>
        <translation>Schließt die Auswahl, ohne eine Datei zu wählen</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Anleitung</translation>
    </message>
    <message>
        <source>Weftora: the design summary on the left, the woven rug on the right, the parameter buttons at the left edge. A right click or Shift+F10 opens more commands.</source>
        <translation>Weftora: die Übersicht des Musters links, der gewebte Teppich rechts, die Knöpfe für die Werte am linken Rand. Ein Rechtsklick oder Umschalt+F10 öffnet weitere Befehle.</translation>
    </message>
    <message>
        <source>Rug width</source>
        <translation>Teppichbreite</translation>
    </message>
    <message>
        <source>Change the rug width</source>
        <translation>Die Teppichbreite ändern</translation>
    </message>
    <message>
        <source>Rug length</source>
        <translation>Teppichlänge</translation>
    </message>
    <message>
        <source>Change the rug length</source>
        <translation>Die Teppichlänge ändern</translation>
    </message>
    <message>
        <source>Picks per inch</source>
        <translation>Schüsse pro Zoll</translation>
    </message>
    <message>
        <source>Change the picks per inch</source>
        <translation>Die Schüsse pro Zoll ändern</translation>
    </message>
    <message>
        <source>Unwoven weft width</source>
        <translation>Breite des ungewebten Schusses</translation>
    </message>
    <message>
        <source>Change the width of the unwoven weft</source>
        <translation>Die Breite des ungewebten Schusses ändern</translation>
    </message>
    <message>
        <source>Repeat ratio</source>
        <translation>Rapportverhältnis</translation>
    </message>
    <message>
        <source>Change the ratio of the repeat length to the rug width</source>
        <translation>Das Verhältnis von Rapportlänge zu Teppichbreite ändern</translation>
    </message>
    <message>
        <source>Shwoosh increment</source>
        <translation>Shwoosh-Zunahme</translation>
    </message>
    <message>
        <source>Change the Shwoosh increment</source>
        <translation>Die Shwoosh-Zunahme ändern</translation>
    </message>
    <message>
        <source>Edit the segment sizes</source>
        <translation>Die Abschnittsgrößen bearbeiten</translation>
    </message>
    <message>
        <source>Segment colours</source>
        <translation>Farben der Abschnitte</translation>
    </message>
    <message>
        <source>Edit the segment colour numbers</source>
        <translation>Die Farbnummern der Abschnitte bearbeiten</translation>
    </message>
    <message>
        <source>Edit the ZigZag reversal points</source>
        <translation>Die Wendepunkte des Zickzacks bearbeiten</translation>
    </message>
    <message>
        <source>The size of each segment in percent of the repeat, separated by blanks; they must total 100</source>
        <translation>Die Größe jedes Abschnitts in Prozent des Rapports, durch Leerzeichen getrennt; zusammen 100</translation>
    </message>
    <message>
        <source>Exit, the three pattern kinds, Fabric, Get file, Save file and Print</source>
        <translation>Beenden, die drei Musterarten, Stoff, Datei holen, Speichern und Drucken</translation>
    </message>
    <message>
        <source>The way down to the open folder and the folders in it; double-click one to open it</source>
        <translation>Der Weg zum offenen Ordner und die Ordner darin; zum Öffnen einen doppelt anklicken</translation>
    </message>
    <message>
        <source>The 90 palette colours in ten rows of nine numbered cells; each cell&apos;s tooltip gives its number, colour name and RGB.</source>
        <translation>Die 90 Farben der Palette in zehn Reihen zu neun nummerierten Feldern; der Tooltip jedes Feldes nennt Nummer, Farbname und RGB.</translation>
    </message>
    <message>
        <source>One colour number from the chart, 1 to 90, for each segment, separated by blanks.</source>
        <translation>Eine Farbnummer der Farbkarte, 1 bis 90, für jeden Abschnitt, durch Leerzeichen getrennt.</translation>
    </message>
    <message>
        <source>%1 %2, RGB %3, %4, %5</source>
        <translation>%1 %2, RGB %3, %4, %5</translation>
    </message>
    <message>
        <source>%1 percent</source>
        <translation>%1 Prozent</translation>
    </message>
    <message>
        <source>Focus frame</source>
        <translation>Fokusrahmen</translation>
    </message>
    <message>
        <source>Marks the item that has the focus</source>
        <translation>Markiert das Element mit dem Fokus</translation>
    </message>
</context>
<context>
    <name>ColourCheck</name>
    <message>
        <source>Colour check</source>
        <translation>Farbprüfung</translation>
    </message>
    <message>
        <source>How far apart the colours of neighbouring segments are (CIEDE2000)</source>
        <translation>Wie weit die Farben benachbarter Abschnitte auseinanderliegen (CIEDE2000)</translation>
    </message>
    <message>
        <source>What the table shows</source>
        <translation>Was die Tabelle zeigt</translation>
    </message>
    <message>
        <source>Neighbouring pairs</source>
        <translation>Benachbarte Paare</translation>
    </message>
    <message>
        <source>One line for each pair of neighbouring segments</source>
        <translation>Eine Zeile für jedes Paar benachbarter Abschnitte</translation>
    </message>
    <message>
        <source>Segment colours</source>
        <translation>Farben der Abschnitte</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Closes the colour check</source>
        <translation>Schließt die Farbprüfung</translation>
    </message>
    <message>
        <source>Segment %1: %2</source>
        <translation>Abschnitt %1: %2</translation>
    </message>
    <message>
        <source>Each segment&apos;s colour as a swatch, its number, name and RGB</source>
        <translation>Die Farbe jedes Abschnitts als Muster, ihre Nummer, ihr Name und RGB</translation>
    </message>
    <message>
        <source>Colours to cut instead</source>
        <translation>Farben, die stattdessen geschnitten werden</translation>
    </message>
    <message>
        <source>Segments</source>
        <translation>Abschnitte</translation>
    </message>
    <message>
        <source>For pairs too alike, cut instead</source>
        <translation>Für zu ähnliche Paare stattdessen schneiden</translation>
    </message>
    <message>
        <source>No pair is too alike.</source>
        <translation>Kein Paar ist zu ähnlich.</translation>
    </message>
    <message>
        <source>protan</source>
        <translation>protan</translation>
    </message>
    <message>
        <source>deutan</source>
        <translation>deutan</translation>
    </message>
    <message>
        <source>tritan</source>
        <translation>tritan</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>Colours</source>
        <translation>Farben</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Protan</source>
        <translation>Protan</translation>
    </message>
    <message>
        <source>Deutan</source>
        <translation>Deutan</translation>
    </message>
    <message>
        <source>Tritan</source>
        <translation>Tritan</translation>
    </message>
    <message>
        <source>same colour</source>
        <translation>gleiche Farbe</translation>
    </message>
    <message>
        <source>WARNING below 10:</source>
        <translation>WARNUNG unter 10:</translation>
    </message>
    <message>
        <source>No neighbouring segments: the design has fewer than two.</source>
        <translation>Keine benachbarten Abschnitte: das Muster hat weniger als zwei.</translation>
    </message>
    <message>
        <source>How far apart the colours of neighbouring segments are (CIEDE2000), for normal vision and as seen with protanopia, deuteranopia and tritanopia. The last segment meets the first in the next repeat. Below 10 two colours are hard to tell apart.</source>
        <translation>Wie weit die Farben benachbarter Abschnitte auseinanderliegen (CIEDE2000), bei normalem Farbsehen und wie sie bei Protanopie, Deuteranopie und Tritanopie erscheinen. Der letzte Abschnitt trifft im nächsten Rapport auf den ersten. Unter 10 sind zwei Farben schwer zu unterscheiden.</translation>
    </message>
    <message>
        <source>For each pair too alike, the nearest chart colour every eye tells apart from its neighbour</source>
        <translation>Für jedes zu ähnliche Paar die nächste Farbe der Farbkarte, die jedes Auge vom Nachbarn unterscheidet</translation>
    </message>
    <message>
        <source>Segments %1-%2: no chart colour stands 10 apart from colour %3 for every eye</source>
        <translation>Abschnitte %1-%2: keine Farbe der Farbkarte liegt für jedes Auge 10 von Farbe %3 entfernt</translation>
    </message>
    <message>
        <source>Segments %1-%2: colour %3 (%4) for segment %5 in place of colour %6, %7 from it</source>
        <translation>Abschnitte %1-%2: Farbe %3 (%4) für Abschnitt %5 statt Farbe %6, %7 davon entfernt</translation>
    </message>
</context>
<context>
    <name>Colours</name>
    <message>
        <source>alice blue</source>
        <translation>Aliceblau</translation>
    </message>
    <message>
        <source>antique white</source>
        <translation>Antikweiß</translation>
    </message>
    <message>
        <source>aquamarine</source>
        <translation>Aquamarin</translation>
    </message>
    <message>
        <source>azure</source>
        <translation>Azurblau</translation>
    </message>
    <message>
        <source>beige</source>
        <translation>Beige</translation>
    </message>
    <message>
        <source>bisque</source>
        <translation>Biskuit</translation>
    </message>
    <message>
        <source>black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>blanched almond</source>
        <translation>Mandelweiß</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>blue violet</source>
        <translation>Blauviolett</translation>
    </message>
    <message>
        <source>brown</source>
        <translation>Braun</translation>
    </message>
    <message>
        <source>burlywood</source>
        <translation>Holzbraun</translation>
    </message>
    <message>
        <source>cadet blue</source>
        <translation>Kadettblau</translation>
    </message>
    <message>
        <source>chartreuse</source>
        <translation>Chartreuse</translation>
    </message>
    <message>
        <source>chocolate</source>
        <translation>Schokolade</translation>
    </message>
    <message>
        <source>coral</source>
        <translation>Koralle</translation>
    </message>
    <message>
        <source>cornflower blue</source>
        <translation>Kornblumenblau</translation>
    </message>
    <message>
        <source>cornsilk</source>
        <translation>Maisseide</translation>
    </message>
    <message>
        <source>crimson</source>
        <translation>Karmesinrot</translation>
    </message>
    <message>
        <source>cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>dark blue</source>
        <translation>Dunkelblau</translation>
    </message>
    <message>
        <source>dark cyan</source>
        <translation>Dunkelcyan</translation>
    </message>
    <message>
        <source>dark goldenrod</source>
        <translation>Dunkles Goldrute</translation>
    </message>
    <message>
        <source>dark gray</source>
        <translation>Dunkelgrau</translation>
    </message>
    <message>
        <source>dark green</source>
        <translation>Dunkelgrün</translation>
    </message>
    <message>
        <source>dark khaki</source>
        <translation>Dunkelkhaki</translation>
    </message>
    <message>
        <source>dark magenta</source>
        <translation>Dunkelmagenta</translation>
    </message>
    <message>
        <source>dark olive green</source>
        <translation>Dunkles Olivgrün</translation>
    </message>
    <message>
        <source>dark orange</source>
        <translation>Dunkelorange</translation>
    </message>
    <message>
        <source>dark orchid</source>
        <translation>Dunkle Orchidee</translation>
    </message>
    <message>
        <source>dark red</source>
        <translation>Dunkelrot</translation>
    </message>
    <message>
        <source>dark salmon</source>
        <translation>Dunkles Lachsrosa</translation>
    </message>
    <message>
        <source>dark sea green</source>
        <translation>Dunkles Seegrün</translation>
    </message>
    <message>
        <source>dark slate blue</source>
        <translation>Dunkles Schieferblau</translation>
    </message>
    <message>
        <source>dark slate gray</source>
        <translation>Dunkles Schiefergrau</translation>
    </message>
    <message>
        <source>dark turquoise</source>
        <translation>Dunkeltürkis</translation>
    </message>
    <message>
        <source>dark violet</source>
        <translation>Dunkelviolett</translation>
    </message>
    <message>
        <source>deep pink</source>
        <translation>Tiefrosa</translation>
    </message>
    <message>
        <source>deep sky blue</source>
        <translation>Tiefes Himmelblau</translation>
    </message>
    <message>
        <source>dim gray</source>
        <translation>Trübgrau</translation>
    </message>
    <message>
        <source>dodger blue</source>
        <translation>Dodgerblau</translation>
    </message>
    <message>
        <source>firebrick</source>
        <translation>Ziegelrot</translation>
    </message>
    <message>
        <source>floral white</source>
        <translation>Blütenweiß</translation>
    </message>
    <message>
        <source>forest green</source>
        <translation>Waldgrün</translation>
    </message>
    <message>
        <source>gainsboro</source>
        <translation>Gainsboro-Grau</translation>
    </message>
    <message>
        <source>ghost white</source>
        <translation>Geisterweiß</translation>
    </message>
    <message>
        <source>gold</source>
        <translation>Gold</translation>
    </message>
    <message>
        <source>goldenrod</source>
        <translation>Goldrute</translation>
    </message>
    <message>
        <source>gray</source>
        <translation>Grau</translation>
    </message>
    <message>
        <source>green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>green yellow</source>
        <translation>Grüngelb</translation>
    </message>
    <message>
        <source>honeydew</source>
        <translation>Honigmelone</translation>
    </message>
    <message>
        <source>hot pink</source>
        <translation>Leuchtrosa</translation>
    </message>
    <message>
        <source>indian red</source>
        <translation>Indischrot</translation>
    </message>
    <message>
        <source>indigo</source>
        <translation>Indigo</translation>
    </message>
    <message>
        <source>ivory</source>
        <translation>Elfenbein</translation>
    </message>
    <message>
        <source>khaki</source>
        <translation>Khaki</translation>
    </message>
    <message>
        <source>lavender</source>
        <translation>Lavendel</translation>
    </message>
    <message>
        <source>lavender blush</source>
        <translation>Lavendelrosa</translation>
    </message>
    <message>
        <source>lawn green</source>
        <translation>Rasengrün</translation>
    </message>
    <message>
        <source>lemon chiffon</source>
        <translation>Zitronenchiffon</translation>
    </message>
    <message>
        <source>light blue</source>
        <translation>Hellblau</translation>
    </message>
    <message>
        <source>light coral</source>
        <translation>Helles Korallrot</translation>
    </message>
    <message>
        <source>light cyan</source>
        <translation>Hellcyan</translation>
    </message>
    <message>
        <source>light goldenrod yellow</source>
        <translation>Helles Goldrutengelb</translation>
    </message>
    <message>
        <source>light gray</source>
        <translation>Hellgrau</translation>
    </message>
    <message>
        <source>light green</source>
        <translation>Hellgrün</translation>
    </message>
    <message>
        <source>light pink</source>
        <translation>Hellrosa</translation>
    </message>
    <message>
        <source>light salmon</source>
        <translation>Helles Lachsrosa</translation>
    </message>
    <message>
        <source>light sea green</source>
        <translation>Helles Seegrün</translation>
    </message>
    <message>
        <source>light sky blue</source>
        <translation>Helles Himmelblau</translation>
    </message>
    <message>
        <source>light slate gray</source>
        <translation>Helles Schiefergrau</translation>
    </message>
    <message>
        <source>light steel blue</source>
        <translation>Helles Stahlblau</translation>
    </message>
    <message>
        <source>light yellow</source>
        <translation>Hellgelb</translation>
    </message>
    <message>
        <source>lime</source>
        <translation>Limettengrün</translation>
    </message>
    <message>
        <source>lime green</source>
        <translation>Limonengrün</translation>
    </message>
    <message>
        <source>linen</source>
        <translation>Leinen</translation>
    </message>
    <message>
        <source>magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>maroon</source>
        <translation>Kastanienbraun</translation>
    </message>
    <message>
        <source>medium aquamarine</source>
        <translation>Mittleres Aquamarin</translation>
    </message>
    <message>
        <source>medium blue</source>
        <translation>Mittelblau</translation>
    </message>
    <message>
        <source>medium orchid</source>
        <translation>Mittlere Orchidee</translation>
    </message>
    <message>
        <source>medium purple</source>
        <translation>Mittleres Lila</translation>
    </message>
    <message>
        <source>medium sea green</source>
        <translation>Mittleres Seegrün</translation>
    </message>
    <message>
        <source>medium slate blue</source>
        <translation>Mittleres Schieferblau</translation>
    </message>
    <message>
        <source>medium spring green</source>
        <translation>Mittleres Frühlingsgrün</translation>
    </message>
    <message>
        <source>medium turquoise</source>
        <translation>Mittleres Türkis</translation>
    </message>
    <message>
        <source>medium violet red</source>
        <translation>Mittleres Violettrot</translation>
    </message>
    <message>
        <source>midnight blue</source>
        <translation>Mitternachtsblau</translation>
    </message>
    <message>
        <source>mint cream</source>
        <translation>Minzcreme</translation>
    </message>
    <message>
        <source>misty rose</source>
        <translation>Altrosa</translation>
    </message>
    <message>
        <source>moccasin</source>
        <translation>Mokassin</translation>
    </message>
    <message>
        <source>navajo white</source>
        <translation>Navajoweiß</translation>
    </message>
    <message>
        <source>navy</source>
        <translation>Marineblau</translation>
    </message>
    <message>
        <source>old lace</source>
        <translation>Altspitze</translation>
    </message>
    <message>
        <source>olive</source>
        <translation>Oliv</translation>
    </message>
    <message>
        <source>olive drab</source>
        <translation>Olivgrau</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>orange red</source>
        <translation>Orangerot</translation>
    </message>
    <message>
        <source>orchid</source>
        <translation>Orchidee</translation>
    </message>
    <message>
        <source>pale goldenrod</source>
        <translation>Blasse Goldrute</translation>
    </message>
    <message>
        <source>pale green</source>
        <translation>Blassgrün</translation>
    </message>
    <message>
        <source>pale turquoise</source>
        <translation>Blasstürkis</translation>
    </message>
    <message>
        <source>pale violet red</source>
        <translation>Blasses Violettrot</translation>
    </message>
    <message>
        <source>papaya whip</source>
        <translation>Papayacreme</translation>
    </message>
    <message>
        <source>peach puff</source>
        <translation>Pfirsich</translation>
    </message>
    <message>
        <source>peru</source>
        <translation>Peru</translation>
    </message>
    <message>
        <source>pink</source>
        <translation>Rosa</translation>
    </message>
    <message>
        <source>plum</source>
        <translation>Pflaume</translation>
    </message>
    <message>
        <source>powder blue</source>
        <translation>Puderblau</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>Lila</translation>
    </message>
    <message>
        <source>rebecca purple</source>
        <translation>Rebeccalila</translation>
    </message>
    <message>
        <source>red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>rosy brown</source>
        <translation>Rosabraun</translation>
    </message>
    <message>
        <source>royal blue</source>
        <translation>Königsblau</translation>
    </message>
    <message>
        <source>saddle brown</source>
        <translation>Sattelbraun</translation>
    </message>
    <message>
        <source>salmon</source>
        <translation>Lachsrosa</translation>
    </message>
    <message>
        <source>sandy brown</source>
        <translation>Sandbraun</translation>
    </message>
    <message>
        <source>sea green</source>
        <translation>Seegrün</translation>
    </message>
    <message>
        <source>seashell</source>
        <translation>Muschelweiß</translation>
    </message>
    <message>
        <source>sienna</source>
        <translation>Siena</translation>
    </message>
    <message>
        <source>silver</source>
        <translation>Silber</translation>
    </message>
    <message>
        <source>sky blue</source>
        <translation>Himmelblau</translation>
    </message>
    <message>
        <source>slate blue</source>
        <translation>Schieferblau</translation>
    </message>
    <message>
        <source>slate gray</source>
        <translation>Schiefergrau</translation>
    </message>
    <message>
        <source>snow</source>
        <translation>Schneeweiß</translation>
    </message>
    <message>
        <source>spring green</source>
        <translation>Frühlingsgrün</translation>
    </message>
    <message>
        <source>steel blue</source>
        <translation>Stahlblau</translation>
    </message>
    <message>
        <source>tan</source>
        <translation>Hellbraun</translation>
    </message>
    <message>
        <source>teal</source>
        <translation>Blaugrün</translation>
    </message>
    <message>
        <source>thistle</source>
        <translation>Distel</translation>
    </message>
    <message>
        <source>tomato</source>
        <translation>Tomatenrot</translation>
    </message>
    <message>
        <source>turquoise</source>
        <translation>Türkis</translation>
    </message>
    <message>
        <source>violet</source>
        <translation>Violett</translation>
    </message>
    <message>
        <source>wheat</source>
        <translation>Weizen</translation>
    </message>
    <message>
        <source>white</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>white smoke</source>
        <translation>Rauchweiß</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>yellow green</source>
        <translation>Gelbgrün</translation>
    </message>
    <message>
        <source>Colour %1: %2, RGB %3, %4, %5</source>
        <translation>Farbe %1: %2, RGB %3, %4, %5</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: weftora </source>
        <translation>Aufruf: weftora </translation>
    </message>
    <message>
        <source>Weftora designs rag rugs woven with one continuous strip of pieced fabric. With
no command it opens the design window (on DESIGN.dmd when one is named); the
window needs a display. The commands need none:
</source>
        <translation>Weftora entwirft Fleckerlteppiche, die aus einem einzigen durchgehenden
Streifen angestückten Stoffs gewebt werden. Ohne Befehl öffnet es das
Musterfenster (mit DESIGN.dmd, wenn eines genannt ist); das Fenster braucht
einen Bildschirm. Die Befehle brauchen keinen:
</translation>
    </message>
    <message>
        <source>weftora COMMAND --help tells what each option means and its default.
</source>
        <translation>weftora BEFEHL --help sagt, was jede Option bedeutet und was ihre Vorgabe ist.
</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Optionen:</translation>
    </message>
    <message>
        <source>print this help and exit</source>
        <translation>diese Hilfe ausgeben und beenden</translation>
    </message>
    <message>
        <source>print the version and exit</source>
        <translation>die Version ausgeben und beenden</translation>
    </message>
    <message>
        <source>end the options: the word after it is the design to open</source>
        <translation>beendet die Optionen: das Wort danach ist das zu öffnende Muster</translation>
    </message>
    <message>
        <source>Exit status:
  0  done
  1  bad usage: an unknown command or option, a bad value, a refused output
     name, or no display for the window
  2  the design could not be read or was refused
  3  the output could not be written (the system&apos;s reason is given)
</source>
        <translation>Rückgabewert:
  0  fertig
  1  falscher Aufruf: ein unbekannter Befehl oder eine unbekannte Option, ein
     falscher Wert, ein abgelehnter Ausgabename oder kein Bildschirm für das
     Fenster
  2  das Muster konnte nicht gelesen werden oder wurde abgelehnt
  3  die Ausgabe konnte nicht geschrieben werden (der Grund des Systems wird
     genannt)
</translation>
    </message>
    <message>
        <source>unknown command or option &apos;%1&apos;</source>
        <translation>unbekannter Befehl oder unbekannte Option &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Prints the colour check of a design: the neighbouring colours that are hard to tell apart, as the Colour check window shows them.</source>
        <translation>Gibt die Farbprüfung eines Musters aus: die benachbarten Farben, die schwer auseinanderzuhalten sind, wie das Fenster Farbprüfung sie zeigt.</translation>
    </message>
    <message>
        <source>the form of the check</source>
        <translation>die Form der Prüfung</translation>
    </message>
    <message>
        <source>where the check goes: a file, or - for standard output</source>
        <translation>wohin die Prüfung geht: eine Datei oder - für die Standardausgabe</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>Standardeingabe</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is the design itself; name another file for the output</source>
        <translation>&apos;%1&apos; ist das Muster selbst; eine andere Datei für die Ausgabe nennen</translation>
    </message>
    <message>
        <source> or </source>
        <translation> oder </translation>
    </message>
    <message>
        <source>the output must end in %1 (or be - for standard output): &apos;%2&apos;</source>
        <translation>die Ausgabe muss auf %1 enden (oder - für die Standardausgabe sein): &apos;%2&apos;</translation>
    </message>
    <message>
        <source>could not write standard output</source>
        <translation>konnte nicht auf die Standardausgabe schreiben</translation>
    </message>
    <message>
        <source>could not write %1: %2</source>
        <translation>konnte %1 nicht schreiben: %2</translation>
    </message>
    <message>
        <source>cm, or in where the locale measures in inches</source>
        <translation>cm, oder in, wo das Gebietsschema in Zoll misst</translation>
    </message>
    <message>
        <source>Prints where the colours of a design stand away from their places when the strip is cut some percent short and some percent long.</source>
        <translation>Gibt aus, wo die Farben eines Musters von ihren Plätzen abweichen, wenn der Streifen einige Prozent zu kurz und einige Prozent zu lang geschnitten wird.</translation>
    </message>
    <message>
        <source>how much shorter and longer the strip is, in percent</source>
        <translation>wie viel kürzer und länger der Streifen ist, in Prozent</translation>
    </message>
    <message>
        <source>the units of the figures</source>
        <translation>die Einheiten der Zahlen</translation>
    </message>
    <message>
        <source>the form of the figures</source>
        <translation>die Form der Zahlen</translation>
    </message>
    <message>
        <source>where the figures goes: a file, or - for standard output</source>
        <translation>wohin die Zahlen gehen: eine Datei oder - für die Standardausgabe</translation>
    </message>
    <message>
        <source>Draws the ratio explorer&apos;s row of rugs of a design, each woven at another repeat ratio, as a PNG picture.</source>
        <translation>Zeichnet die Reihe von Teppichen der Verhältniserkundung eines Musters, jeder mit einem anderen Rapportverhältnis gewebt, als PNG-Bild.</translation>
    </message>
    <message>
        <source>the first ratio of the row (0.51 at the least)</source>
        <translation>das erste Verhältnis der Reihe (mindestens 0.51)</translation>
    </message>
    <message>
        <source>the design&apos;s ratio less 0.3</source>
        <translation>das Verhältnis des Musters minus 0.3</translation>
    </message>
    <message>
        <source>the last ratio of the row</source>
        <translation>das letzte Verhältnis der Reihe</translation>
    </message>
    <message>
        <source>the design&apos;s ratio plus 0.3</source>
        <translation>das Verhältnis des Musters plus 0.3</translation>
    </message>
    <message>
        <source>how many rugs the row has, from 1 to 100</source>
        <translation>wie viele Teppiche die Reihe hat, von 1 bis 100</translation>
    </message>
    <message>
        <source>--from must not be above --to (%1 is above %2)</source>
        <translation>--from darf nicht über --to liegen (%1 liegt über %2)</translation>
    </message>
    <message>
        <source>the rug of %1 has less than one pixel per pick; there is nothing to draw</source>
        <translation>der Teppich von %1 hat weniger als ein Pixel pro Schuss; es gibt nichts zu zeichnen</translation>
    </message>
    <message>
        <source>could not make the picture of %1</source>
        <translation>konnte das Bild von %1 nicht machen</translation>
    </message>
    <message>
        <source>Draws a design as the window shows it, or as Print would print it, into a PNG, SVG or PDF file, with no window and no display. The picture&apos;s form is the output&apos;s extension.</source>
        <translation>Zeichnet ein Muster, wie das Fenster es zeigt oder wie Drucken es drucken würde, in eine PNG-, SVG- oder PDF-Datei, ohne Fenster und ohne Bildschirm. Die Form des Bildes ist die Endung der Ausgabe.</translation>
    </message>
    <message>
        <source>what is drawn: the rug window, the fabric plan, or the printed sheet (PDF only)</source>
        <translation>was gezeichnet wird: das Teppichfenster, der Stoffplan oder das gedruckte Blatt (nur PDF)</translation>
    </message>
    <message>
        <source>rug for a picture, sheet for a PDF</source>
        <translation>rug für ein Bild, sheet für ein PDF</translation>
    </message>
    <message>
        <source>the size of the screen the window is drawn for, in pixels</source>
        <translation>die Größe des Bildschirms, für den das Fenster gezeichnet wird, in Pixeln</translation>
    </message>
    <message>
        <source>the picture&apos;s pixels per screen pixel (PNG only)</source>
        <translation>die Pixel des Bildes pro Bildschirmpixel (nur PNG)</translation>
    </message>
    <message>
        <source>the colours as seen with that colour vision, as View as shows them</source>
        <translation>die Farben, wie sie mit diesem Farbsehen erscheinen, wie Ansicht als sie zeigt</translation>
    </message>
    <message>
        <source>the picture&apos;s form</source>
        <translation>die Form des Bildes</translation>
    </message>
    <message>
        <source>the output&apos;s extension; png for -</source>
        <translation>die Endung der Ausgabe; png für -</translation>
    </message>
    <message>
        <source>--screen must be WIDTHxHEIGHT in pixels (100 to %1 each), not &apos;%2&apos;</source>
        <translation>--screen muss BREITExHÖHE in Pixeln sein (je 100 bis %1), nicht &apos;%2&apos;</translation>
    </message>
    <message>
        <source>--format %1 is not the form of &apos;%2&apos;</source>
        <translation>--format %1 ist nicht die Form von &apos;%2&apos;</translation>
    </message>
    <message>
        <source>--view sheet is the printed page: name an OUT.pdf</source>
        <translation>--view sheet ist die gedruckte Seite: eine AUS.pdf nennen</translation>
    </message>
    <message>
        <source>--scale is for PNG pictures</source>
        <translation>--scale gilt für PNG-Bilder</translation>
    </message>
    <message>
        <source>could not make the picture for %1 in the temporary folder %2</source>
        <translation>konnte das Bild für %1 im temporären Ordner %2 nicht machen</translation>
    </message>
    <message>
        <source>Prints the weaving guide&apos;s card for one pick of a design: its colour, where it lies and what comes next.</source>
        <translation>Gibt die Karte der Webanleitung für einen Schuss eines Musters aus: seine Farbe, wo er liegt und was als Nächstes kommt.</translation>
    </message>
    <message>
        <source>the pick, counted from 1 at the start of the rug</source>
        <translation>der Schuss, gezählt ab 1 am Anfang des Teppichs</translation>
    </message>
    <message>
        <source>the form of the card</source>
        <translation>die Form der Karte</translation>
    </message>
    <message>
        <source>where the card goes: a file, or - for standard output</source>
        <translation>wohin die Karte geht: eine Datei oder - für die Standardausgabe</translation>
    </message>
    <message>
        <source>--pick must be a whole number from 1, not &apos;%1&apos;</source>
        <translation>--pick muss eine ganze Zahl ab 1 sein, nicht &apos;%1&apos;</translation>
    </message>
    <message>
        <source>the rug has %1 picks; --pick %2 is beyond it</source>
        <translation>der Teppich hat %1 Schüsse; --pick %2 liegt dahinter</translation>
    </message>
    <message>
        <source>above %1 and below %2</source>
        <translation>über %1 und unter %2</translation>
    </message>
    <message>
        <source>above %1 and at most %2</source>
        <translation>über %1 und höchstens %2</translation>
    </message>
    <message>
        <source>from %1 and below %2</source>
        <translation>ab %1 und unter %2</translation>
    </message>
    <message>
        <source>from %1 to %2</source>
        <translation>von %1 bis %2</translation>
    </message>
    <message>
        <source>a whole number %1</source>
        <translation>eine ganze Zahl %1</translation>
    </message>
    <message>
        <source>a number %1</source>
        <translation>eine Zahl %1</translation>
    </message>
    <message>
        <source> (required)</source>
        <translation> (erforderlich)</translation>
    </message>
    <message>
        <source> (default: %1)</source>
        <translation> (Vorgabe: %1)</translation>
    </message>
    <message>
        <source>end the options: every word after it is a file</source>
        <translation>beendet die Optionen: jedes Wort danach ist eine Datei</translation>
    </message>
    <message>
        <source>A DESIGN.dmd of - is read from standard input; an output of - is written to
standard output.
</source>
        <translation>Ein DESIGN.dmd von - wird von der Standardeingabe gelesen; eine Ausgabe von -
wird auf die Standardausgabe geschrieben.
</translation>
    </message>
    <message>
        <source>Exit status:
  0  done
  1  bad usage: an unknown option, a bad value, a refused output name
  2  the design could not be read or was refused
  3  the output could not be written (the system&apos;s reason is given)
</source>
        <translation>Rückgabewert:
  0  fertig
  1  falscher Aufruf: eine unbekannte Option, ein falscher Wert, ein
     abgelehnter Ausgabename
  2  das Muster konnte nicht gelesen werden oder wurde abgelehnt
  3  die Ausgabe konnte nicht geschrieben werden (der Grund des Systems wird
     genannt)
</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>unbekannte Option &apos;%1&apos;</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; takes no value</source>
        <translation>die Option &apos;%1&apos; nimmt keinen Wert</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>die Option &apos;%1&apos; braucht einen Wert</translation>
    </message>
    <message>
        <source>%1 must be %2, not &apos;%3&apos;</source>
        <translation>%1 muss %2 sein, nicht &apos;%3&apos;</translation>
    </message>
    <message>
        <source>%1 is needed</source>
        <translation>%1 wird gebraucht</translation>
    </message>
    <message>
        <source>too few files named</source>
        <translation>zu wenige Dateien genannt</translation>
    </message>
    <message>
        <source>too many files named</source>
        <translation>zu viele Dateien genannt</translation>
    </message>
    <message>
        <source>Prints the cutting and sewing plan of a design: the panels of each banner and, for each colour, the pieces to cut laid out on its fabric and the length to buy, as the Cutting list window shows it.</source>
        <translation>Gibt den Zuschnitt- und Nähplan eines Musters aus: die Teile jeder Bahn und für jede Farbe die zu schneidenden Stücke auf ihrem Stoff ausgelegt und die zu kaufende Länge, wie das Fenster Zuschnittliste ihn zeigt.</translation>
    </message>
    <message>
        <source>the width of the fabric, selvedge to selvedge, in the units</source>
        <translation>die Breite des Stoffs von Webkante zu Webkante, in den Einheiten</translation>
    </message>
    <message>
        <source>44 in or 112 cm</source>
        <translation>44 in oder 112 cm</translation>
    </message>
    <message>
        <source>the trim cut off each selvedge, in the units</source>
        <translation>der Beschnitt an jeder Webkante, in den Einheiten</translation>
    </message>
    <message>
        <source>1/2 in or 1 cm</source>
        <translation>1/2 in oder 1 cm</translation>
    </message>
    <message>
        <source>the seam allowance on each sewn edge of a panel, in the units</source>
        <translation>die Nahtzugabe an jeder genähten Kante eines Teils, in den Einheiten</translation>
    </message>
    <message>
        <source>1/4 in or 0.6 cm</source>
        <translation>1/4 in oder 0.6 cm</translation>
    </message>
    <message>
        <source>the allowance on each end of a piece joined to another, in the units</source>
        <translation>die Zugabe an jedem Ende eines Stücks, das an ein anderes angestückt wird, in den Einheiten</translation>
    </message>
    <message>
        <source>the seam allowance</source>
        <translation>die Nahtzugabe</translation>
    </message>
    <message>
        <source>percent added to each length for shrinking and straightening</source>
        <translation>Prozent, die jeder Länge für Einlaufen und Geradeschneiden zugegeben werden</translation>
    </message>
    <message>
        <source>the shop sells multiples of this length, in the units</source>
        <translation>der Laden verkauft Vielfache dieser Länge, in den Einheiten</translation>
    </message>
    <message>
        <source>4.5 in (1/8 yd) or 10 cm</source>
        <translation>4.5 in (1/8 yd) oder 10 cm</translation>
    </message>
    <message>
        <source>the form of the plan</source>
        <translation>die Form des Plans</translation>
    </message>
    <message>
        <source>also writes the cutting diagrams as a picture, OUT.svg or OUT.png</source>
        <translation>schreibt auch die Zuschnittpläne als Bild, AUS.svg oder AUS.png</translation>
    </message>
    <message>
        <source>no picture</source>
        <translation>kein Bild</translation>
    </message>
    <message>
        <source>where the plan goes: a file, or - for standard output</source>
        <translation>wohin der Plan geht: eine Datei oder - für die Standardausgabe</translation>
    </message>
    <message>
        <source>the diagram must end in .svg or .png: &apos;%1&apos;</source>
        <translation>der Plan muss auf .svg oder .png enden: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Cannot plan %1: a length of the design is too large to cut from fabric.</source>
        <translation>%1 lässt sich nicht planen: eine Länge des Musters ist zu groß, um sie aus Stoff zu schneiden.</translation>
    </message>
    <message>
        <source>could not write %1: the picture could not be made</source>
        <translation>konnte %1 nicht schreiben: das Bild ließ sich nicht machen</translation>
    </message>
    <message>
        <source>the design window needs a display; the commands work without one (weftora --help lists them)</source>
        <translation>das Musterfenster braucht einen Bildschirm; die Befehle gehen ohne (weftora --help listet sie)</translation>
    </message>
</context>
<context>
    <name>CuttingList</name>
    <message>
        <source>Cutting list</source>
        <translation>Zuschnittliste</translation>
    </message>
    <message>
        <source>inches</source>
        <translation>Zoll</translation>
    </message>
    <message>
        <source>centimetres</source>
        <translation>Zentimeter</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Save as CSV...</source>
        <translation>Als CSV speichern...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Einheiten</translation>
    </message>
    <message>
        <source>Inches or centimetres for every length of the list</source>
        <translation>Zoll oder Zentimeter für jede Länge der Liste</translation>
    </message>
    <message>
        <source>Fabric width</source>
        <translation>Stoffbreite</translation>
    </message>
    <message>
        <source>Seam allowance</source>
        <translation>Nahtzugabe</translation>
    </message>
    <message>
        <source>The cutting list</source>
        <translation>Die Zuschnittliste</translation>
    </message>
    <message>
        <source>Every panel&apos;s width and the length of fabric to buy</source>
        <translation>Die Breite jedes Teils und die Länge des zu kaufenden Stoffs</translation>
    </message>
    <message>
        <source>Copies the list as text</source>
        <translation>Kopiert die Liste als Text</translation>
    </message>
    <message>
        <source>Save as CSV</source>
        <translation>Als CSV speichern</translation>
    </message>
    <message>
        <source>Saves the list as a CSV file</source>
        <translation>Speichert die Liste als CSV-Datei</translation>
    </message>
    <message>
        <source>Closes the cutting list</source>
        <translation>Schließt die Zuschnittliste</translation>
    </message>
    <message>
        <source>Seam allowance (each sewn edge)</source>
        <translation>Nahtzugabe (jede genähte Kante)</translation>
    </message>
    <message>
        <source>
The list could not be saved as </source>
        <translation>
Die Liste konnte nicht gespeichert werden als </translation>
    </message>
    <message>
        <source>Cutting list...</source>
        <translation>Zuschnittliste...</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>For each colour the length to buy and how to cut it</source>
        <translation>Für jede Farbe die zu kaufende Länge und wie sie zugeschnitten wird</translation>
    </message>
    <message>
        <source>The width of the fabric, selvedge to selvedge</source>
        <translation>Die Breite des Stoffs von Webkante zu Webkante</translation>
    </message>
    <message>
        <source>Selvedge trim</source>
        <translation>Webkantenbeschnitt</translation>
    </message>
    <message>
        <source>What is cut off each selvedge before cutting</source>
        <translation>Was vor dem Zuschneiden von jeder Webkante abgeschnitten wird</translation>
    </message>
    <message>
        <source>The allowance on each sewn edge of a panel</source>
        <translation>Die Zugabe an jeder genähten Kante eines Teils</translation>
    </message>
    <message>
        <source>Join allowance</source>
        <translation>Zugabe für Anstückungen</translation>
    </message>
    <message>
        <source>The allowance on each end of a piece joined to another</source>
        <translation>Die Zugabe an jedem Ende eines angestückten Teils</translation>
    </message>
    <message>
        <source>Extra percent</source>
        <translation>Zugabe in Prozent</translation>
    </message>
    <message>
        <source>Added to each length for shrinking and straightening</source>
        <translation>Wird jeder Länge für Einlaufen und Geradeziehen zugegeben</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Meldung</translation>
    </message>
    <message>
        <source>What is wrong with a field, or where the print went</source>
        <translation>Was an einem Feld falsch ist oder wohin der Druck ging</translation>
    </message>
    <message>
        <source>Cutting diagrams</source>
        <translation>Zuschnittpläne</translation>
    </message>
    <message>
        <source>Each colour&apos;s swatch, length to buy and cutting diagram</source>
        <translation>Das Muster jeder Farbe, die zu kaufende Länge und der Zuschnittplan</translation>
    </message>
    <message>
        <source>Scrolls through the cutting diagrams</source>
        <translation>Blättert durch die Zuschnittpläne</translation>
    </message>
    <message>
        <source>Prints the list and the cutting diagrams</source>
        <translation>Druckt die Liste und die Zuschnittpläne</translation>
    </message>
    <message>
        <source>Selvedge trim (each side)</source>
        <translation>Webkante ab (jede Seite)</translation>
    </message>
    <message>
        <source>Join allowance (each joined end)</source>
        <translation>Anstückzugabe (jedes angesetzte Ende)</translation>
    </message>
    <message>
        <source>Extra (percent)</source>
        <translation>Zugabe (Prozent)</translation>
    </message>
    <message>
        <source>Sheet and list</source>
        <translation>Plan und Liste</translation>
    </message>
    <message>
        <source>The cutting diagrams above the list as text</source>
        <translation>Die Zuschnittpläne über der Liste als Text</translation>
    </message>
    <message>
        <source>The fabric width must be a number, not &apos;%1&apos;.</source>
        <translation>Die Stoffbreite muss eine Zahl sein, nicht &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>The selvedge trim must be a number, not &apos;%1&apos;.</source>
        <translation>Der Webkantenbeschnitt muss eine Zahl sein, nicht &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>The seam allowance must be a number, not &apos;%1&apos;.</source>
        <translation>Die Nahtzugabe muss eine Zahl sein, nicht &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>The join allowance must be a number, not &apos;%1&apos;.</source>
        <translation>Die Anstückzugabe muss eine Zahl sein, nicht &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>The extra must be a number, not &apos;%1&apos;.</source>
        <translation>Die Zugabe muss eine Zahl sein, nicht &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>The cutting list was printed.</source>
        <translation>Die Zuschnittliste wurde gedruckt.</translation>
    </message>
    <message>
        <source>No printer found. The cutting list was saved as %1</source>
        <translation>Kein Drucker gefunden. Die Zuschnittliste wurde gespeichert als %1</translation>
    </message>
    <message>
        <source>The printer did not take the cutting list. It was saved as %1</source>
        <translation>Der Drucker nahm die Zuschnittliste nicht an. Sie wurde gespeichert als %1</translation>
    </message>
    <message>
        <source>No printer took the cutting list, and it could not be saved as %1</source>
        <translation>Kein Drucker nahm die Zuschnittliste an, und sie konnte nicht gespeichert werden als %1</translation>
    </message>
    <message>
        <source>There was not enough memory for the whole cutting list. It is incomplete: %1</source>
        <translation>Der Speicher reichte nicht für die ganze Zuschnittliste. Sie ist unvollständig: %1</translation>
    </message>
    <message>
        <source>A length of the design is too large to cut from fabric.</source>
        <translation>Eine Länge des Musters ist zu groß, um sie aus Stoff zu schneiden.</translation>
    </message>
    <message>
        <source>%1 sq m</source>
        <translation>%1 m²</translation>
    </message>
    <message>
        <source>%1 sq yd</source>
        <translation>%1 yd²</translation>
    </message>
    <message>
        <source>The Fabric plan counts %1 strips; the rug on screen weaves %2; this list is for the rug on screen</source>
        <translation>Der Stoffplan zählt %1 Streifen; der Teppich auf dem Bildschirm webt %2; diese Liste gilt für den Teppich auf dem Bildschirm</translation>
    </message>
    <message>
        <source>%1 is wider than the fabric</source>
        <translation>%1 ist breiter als der Stoff</translation>
    </message>
    <message>
        <source>left panel %1</source>
        <translation>linkes Teil %1</translation>
    </message>
    <message>
        <source>right panel %1</source>
        <translation>rechtes Teil %1</translation>
    </message>
    <message>
        <source>panel %1</source>
        <translation>Teil %1</translation>
    </message>
    <message>
        <source>Cutting diagrams: SHWOOSH rug</source>
        <translation>Zuschnittpläne: SHWOOSH-TEPPICH</translation>
    </message>
    <message>
        <source>Cutting diagrams: ZIGZAG rug</source>
        <translation>Zuschnittpläne: ZICKZACKTEPPICH</translation>
    </message>
    <message>
        <source>Cutting diagrams: DIAMOND rug</source>
        <translation>Zuschnittpläne: RAUTENTEPPICH</translation>
    </message>
    <message>
        <source>Cutting list: SHWOOSH rug</source>
        <translation>Zuschnittliste: SHWOOSH-TEPPICH</translation>
    </message>
    <message>
        <source>Cutting list: ZIGZAG rug</source>
        <translation>Zuschnittliste: ZICKZACKTEPPICH</translation>
    </message>
    <message>
        <source>Cutting list: DIAMOND rug</source>
        <translation>Zuschnittliste: RAUTENTEPPICH</translation>
    </message>
    <message>
        <source>, file %1</source>
        <translation>, Datei %1</translation>
    </message>
    <message>
        <source>Note: %1</source>
        <translation>Hinweis: %1</translation>
    </message>
    <message>
        <source>The fabric width must be a number above 0.</source>
        <translation>Die Stoffbreite muss eine Zahl über 0 sein.</translation>
    </message>
    <message>
        <source>The selvedge trim must be a number of 0 or more.</source>
        <translation>Der Webkantenbeschnitt muss eine Zahl von 0 oder mehr sein.</translation>
    </message>
    <message>
        <source>The seam allowance must be a number of 0 or more.</source>
        <translation>Die Nahtzugabe muss eine Zahl von 0 oder mehr sein.</translation>
    </message>
    <message>
        <source>The join allowance must be a number of 0 or more.</source>
        <translation>Die Zugabe für Anstückungen muss eine Zahl von 0 oder mehr sein.</translation>
    </message>
    <message>
        <source>The extra must be a percentage of 0 or more.</source>
        <translation>Die Zugabe muss ein Prozentsatz von 0 oder mehr sein.</translation>
    </message>
    <message>
        <source>The shop&apos;s step must be a number above 0.</source>
        <translation>Der Verkaufsschritt des Ladens muss eine Zahl über 0 sein.</translation>
    </message>
    <message>
        <source>The fabric less its selvedge trim leaves no room for a panel between its seams.</source>
        <translation>Der Stoff ohne den Webkantenbeschnitt lässt zwischen den Nähten keinen Platz für ein Teil.</translation>
    </message>
    <message>
        <source>Strips %1 wide; fabric %2 wide, %3 between the selvedge trims of %4</source>
        <translation>Streifen %1 breit; Stoff %2 breit, %3 zwischen den Webkantenbeschnitten von %4</translation>
    </message>
    <message>
        <source>Seam allowance %1 on each sewn edge, %2 on each joined end; %3 percent extra; sold in steps of %4</source>
        <translation>Nahtzugabe %1 an jeder genähten Kante, %2 an jedem angestückten Ende; %3 Prozent Zugabe; verkauft in Schritten von %4</translation>
    </message>
    <message>
        <source>Left banner: %1 panels, length %2, %3 strips</source>
        <translation>Linke Bahn: %1 Teile, Länge %2, %3 Streifen</translation>
    </message>
    <message>
        <source>Right banner: %1 panels, length %2, %3 strips</source>
        <translation>Rechte Bahn: %1 Teile, Länge %2, %3 Streifen</translation>
    </message>
    <message>
        <source>Banner: %1 panels, length %2, %3 strips</source>
        <translation>Bahn: %1 Teile, Länge %2, %3 Streifen</translation>
    </message>
    <message>
        <source>Panel</source>
        <translation>Teil</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Oben</translation>
    </message>
    <message>
        <source>(%1, without seam allowances)</source>
        <translation>(%1, ohne Nahtzugaben)</translation>
    </message>
    <message>
        <source>Fabric to buy (%1 wide)</source>
        <translation>Zu kaufender Stoff (%1 breit)</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Fläche</translation>
    </message>
    <message>
        <source>Needed (%1)</source>
        <translation>Benötigt (%1)</translation>
    </message>
    <message>
        <source>Buy (%1)</source>
        <translation>Kaufen (%1)</translation>
    </message>
    <message>
        <source>In the shop</source>
        <translation>Im Laden</translation>
    </message>
    <message>
        <source>selvedge to selvedge</source>
        <translation>Webkante zu Webkante</translation>
    </message>
    <message>
        <source>along the bolt</source>
        <translation>längs der Stoffbahn</translation>
    </message>
    <message>
        <source>Colour %1 (%2): cut %3 piece from %4 %5 (across x along the fabric; corner from the trim and the cut end)</source>
        <translation>Farbe %1 (%2): %3 Stück aus %4 %5 schneiden (quer x längs des Stoffs; Ecke vom Beschnitt und vom geschnittenen Ende)</translation>
    </message>
    <message>
        <source>Colour %1 (%2): cut %3 pieces from %4 %5 (across x along the fabric; corner from the trim and the cut end)</source>
        <translation>Farbe %1 (%2): %3 Stücke aus %4 %5 schneiden (quer x längs des Stoffs; Ecke vom Beschnitt und vom geschnittenen Ende)</translation>
    </message>
    <message>
        <source>at %1, %2</source>
        <translation>bei %1; %2</translation>
    </message>
    <message>
        <source>Fabric %1 wide, %2 between the selvedge trims (grey); seams %3, joins %4</source>
        <translation>Stoff %1 breit, %2 zwischen den Webkantenbeschnitten (grau); Nähte %3, Anstückungen %4</translation>
    </message>
    <message>
        <source>Colour %1, %2: buy %3 (%4)</source>
        <translation>Farbe %1, %2: %3 kaufen (%4)</translation>
    </message>
    <message>
        <source>%1 piece from %2 of fabric</source>
        <translation>%1 Stück aus %2 Stoff</translation>
    </message>
    <message>
        <source>%1 pieces from %2 of fabric</source>
        <translation>%1 Stücke aus %2 Stoff</translation>
    </message>
    <message>
        <source>Divider of the diagrams and the list</source>
        <translation>Trenner zwischen den Diagrammen und der Liste</translation>
    </message>
</context>
<context>
    <name>DesignText</name>
    <message>
        <source>Shwoosh rug</source>
        <translation>Shwoosh-Teppich</translation>
    </message>
    <message>
        <source>ZigZag rug</source>
        <translation>Zickzackteppich</translation>
    </message>
    <message>
        <source>Diamond rug</source>
        <translation>Rautenteppich</translation>
    </message>
    <message>
        <source>Fabric plan of the Shwoosh rug</source>
        <translation>Stoffplan des Shwoosh-Teppichs</translation>
    </message>
    <message>
        <source>Fabric plan of the ZigZag rug</source>
        <translation>Stoffplan des Zickzackteppichs</translation>
    </message>
    <message>
        <source>Fabric plan of the Diamond rug</source>
        <translation>Stoffplan des Rautenteppichs</translation>
    </message>
    <message>
        <source>%1, file %2.</source>
        <translation>%1, Datei %2.</translation>
    </message>
    <message>
        <source>%1 repeats.</source>
        <translation>%1 Rapporte.</translation>
    </message>
    <message>
        <source>Width %1 inches.</source>
        <translation>Breite %1 Zoll.</translation>
    </message>
    <message>
        <source>Length %1 inches.</source>
        <translation>Länge %1 Zoll.</translation>
    </message>
    <message>
        <source>%1 picks per inch.</source>
        <translation>%1 Schüsse pro Zoll.</translation>
    </message>
    <message>
        <source>Ratio of first repeat to width %1.</source>
        <translation>Verhältnis erster Rapport zu Breite %1.</translation>
    </message>
    <message>
        <source>Shwoosh increment %1.</source>
        <translation>Shwoosh-Zunahme %1.</translation>
    </message>
    <message>
        <source>%1 reversal.</source>
        <translation>%1 Wende.</translation>
    </message>
    <message>
        <source>%1 reversals.</source>
        <translation>%1 Wenden.</translation>
    </message>
    <message>
        <source>Segment sizes %1 percent; colours %2.</source>
        <translation>Abschnittsgrößen %1 Prozent; Farben %2.</translation>
    </message>
    <message>
        <source>Width of unwoven weft %1.</source>
        <translation>Breite des ungewebten Schusses %1.</translation>
    </message>
    <message>
        <source>%1 repeats for first ratio.</source>
        <translation>%1 Rapporte für das erste Verhältnis.</translation>
    </message>
    <message>
        <source>%1 repeats for second ratio.</source>
        <translation>%1 Rapporte für das zweite Verhältnis.</translation>
    </message>
    <message>
        <source>Starting at %1, ratio goes to %2 at first reversal point and back to %1 at next reversal.</source>
        <translation>Ab %1 wird das Verhältnis %2 beim ersten Wendepunkt und zurück zu %1 bei der nächsten Wende.</translation>
    </message>
    <message>
        <source>Reversals at %1.</source>
        <translation>Wenden bei %1.</translation>
    </message>
    <message>
        <source>Reversal at %1.</source>
        <translation>Wende bei %1.</translation>
    </message>
    <message>
        <source>No reversals requested.</source>
        <translation>Keine Wenden verlangt.</translation>
    </message>
    <message>
        <source>Two banners with %1 panels each.</source>
        <translation>Zwei Bahnen mit je %1 Teilen.</translation>
    </message>
    <message>
        <source>Left banner</source>
        <translation>Linke Bahn</translation>
    </message>
    <message>
        <source>Right banner</source>
        <translation>Rechte Bahn</translation>
    </message>
    <message>
        <source>Tapered banner with %1 panels</source>
        <translation>Verjüngte Bahn mit %1 Teilen</translation>
    </message>
    <message>
        <source>Banner with %1 panels</source>
        <translation>Bahn mit %1 Teilen</translation>
    </message>
    <message>
        <source>top width %1 inches, bottom width %2 inches</source>
        <translation>oben %1 Zoll breit, unten %2 Zoll breit</translation>
    </message>
    <message>
        <source>%1 inches wide</source>
        <translation>%1 Zoll breit</translation>
    </message>
    <message>
        <source>%1, %2 plus seam allowances, %3 inches long, %4 repeats.</source>
        <translation>%1, %2 plus Nahtzugaben, %3 Zoll lang, %4 Rapporte.</translation>
    </message>
    <message>
        <source>panel %1, colour %2, bottom %3, top %4 inches</source>
        <translation>Teil %1, Farbe %2, unten %3, oben %4 Zoll</translation>
    </message>
    <message>
        <source>panel %1, colour %2, %3 inches</source>
        <translation>Teil %1, Farbe %2, %3 Zoll</translation>
    </message>
    <message>
        <source>Panel widths from left, without seam allowances: %1; in all bottom %2, top %3 inches.</source>
        <translation>Teilbreiten von links, ohne Nahtzugaben: %1; zusammen unten %2, oben %3 Zoll.</translation>
    </message>
    <message>
        <source>Panel widths from left, without seam allowances: %1; in all %2 inches.</source>
        <translation>Teilbreiten von links, ohne Nahtzugaben: %1; zusammen %2 Zoll.</translation>
    </message>
    <message>
        <source>Width of unwoven weft %1 inches.</source>
        <translation>Breite des ungewebten Schusses %1 Zoll.</translation>
    </message>
    <message>
        <source>Width of unwoven weft %1 inch.</source>
        <translation>Breite des ungewebten Schusses %1 Zoll.</translation>
    </message>
</context>
<context>
    <name>Drift</name>
    <message>
        <source>Strip %1 percent short: the colours hold to the end of the rug</source>
        <translation>Streifen %1 Prozent zu kurz: die Farben halten bis zum Ende des Teppichs</translation>
    </message>
    <message>
        <source>Strip %1 percent long: the colours hold to the end of the rug</source>
        <translation>Streifen %1 Prozent zu lang: die Farben halten bis zum Ende des Teppichs</translation>
    </message>
    <message>
        <source>Strip %1 percent short: the colours stand away at pick %2, %3 woven</source>
        <translation>Streifen %1 Prozent zu kurz: die Farben laufen bei Schuss %2 auseinander, %3 gewebt</translation>
    </message>
    <message>
        <source>Strip %1 percent long: the colours stand away at pick %2, %3 woven</source>
        <translation>Streifen %1 Prozent zu lang: die Farben laufen bei Schuss %2 auseinander, %3 gewebt</translation>
    </message>
</context>
<context>
    <name>DriftPreview</name>
    <message>
        <source>Drift preview</source>
        <translation>Vorschau der Verschiebung</translation>
    </message>
    <message>
        <source>Strip off by</source>
        <translation>Streifen weicht ab um</translation>
    </message>
    <message>
        <source>inches</source>
        <translation>Zoll</translation>
    </message>
    <message>
        <source>As designed</source>
        <translation>Wie entworfen</translation>
    </message>
    <message>
        <source>Explore ratios</source>
        <translation>Verhältnisse erkunden</translation>
    </message>
    <message>
        <source>Click a rug to take its ratio.</source>
        <translation>Einen Teppich anklicken, um sein Verhältnis zu übernehmen.</translation>
    </message>
    <message>
        <source>Drift preview...</source>
        <translation>Vorschau der Verschiebung...</translation>
    </message>
    <message>
        <source>Explore ratios...</source>
        <translation>Verhältnisse erkunden...</translation>
    </message>
    <message>
        <source>Centre on this ratio</source>
        <translation>Auf dieses Verhältnis zentrieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Builds the row anew with the design&apos;s ratio in its middle</source>
        <translation>Baut die Reihe neu, mit dem Verhältnis des Musters in der Mitte</translation>
    </message>
    <message>
        <source>Closes the ratio explorer</source>
        <translation>Schließt das Erkunden der Verhältnisse</translation>
    </message>
    <message>
        <source>The design&apos;s ratio, %1, is framed in red.</source>
        <translation>Das Verhältnis des Musters, %1, ist rot umrahmt.</translation>
    </message>
    <message>
        <source>The design&apos;s ratio is not in this row.</source>
        <translation>Das Verhältnis des Musters ist nicht in dieser Reihe.</translation>
    </message>
    <message>
        <source>Strip off by, percent</source>
        <translation>Streifen weicht ab um, Prozent</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Einheiten</translation>
    </message>
    <message>
        <source>Rugs of nearby ratios</source>
        <translation>Teppiche mit benachbarten Verhältnissen</translation>
    </message>
    <message>
        <source>Ratio %1, %2</source>
        <translation>Verhältnis %1, %2</translation>
    </message>
    <message>
        <source>Ratio %1 taken.</source>
        <translation>Verhältnis %1 übernommen.</translation>
    </message>
    <message>
        <source>Ratio %1 refused.</source>
        <translation>Verhältnis %1 abgelehnt.</translation>
    </message>
</context>
<context>
    <name>Export</name>
    <message>
        <source>Export picture...</source>
        <translation>Bild exportieren...</translation>
    </message>
    <message>
        <source>The picture was not saved: %1</source>
        <translation>Das Bild wurde nicht gespeichert: %1</translation>
    </message>
    <message>
        <source>The picture was saved as %1</source>
        <translation>Das Bild wurde gespeichert als %1</translation>
    </message>
    <message>
        <source>The picture could not be saved as %1: %2</source>
        <translation>Das Bild konnte nicht gespeichert werden als %1: %2</translation>
    </message>
</context>
<context>
    <name>FabricPlan</name>
    <message>
        <source>PANEL WIDTHS (from left) </source>
        <translation>TEILBREITEN (von links) </translation>
    </message>
    <message>
        <source>  (without seam allowances)</source>
        <translation>  (ohne Nahtzugaben)</translation>
    </message>
    <message>
        <source>Width of unwoven weft = </source>
        <translation>Breite des ungewebten Schusses = </translation>
    </message>
    <message>
        <source> inches</source>
        <translation> Zoll</translation>
    </message>
    <message>
        <source>Width in inches</source>
        <translation>Breite in Zoll</translation>
    </message>
    <message>
        <source>Length in inches</source>
        <translation>Länge in Zoll</translation>
    </message>
    <message>
        <source>picks/inch</source>
        <translation>Schüsse/Zoll</translation>
    </message>
    <message>
        <source>Ratio of</source>
        <translation>Verhältnis</translation>
    </message>
    <message>
        <source>first repeat to width</source>
        <translation>erster Rapport zu Breite</translation>
    </message>
    <message>
        <source>repeats</source>
        <translation>Rapporte</translation>
    </message>
    <message>
        <source>inch</source>
        <translation>Zoll</translation>
    </message>
    <message>
        <source>BANNER WITH </source>
        <translation>BAHN MIT </translation>
    </message>
    <message>
        <source> PANELS</source>
        <translation> TEILEN</translation>
    </message>
    <message>
        <source>uniform width =</source>
        <translation>gleiche Breite =</translation>
    </message>
    <message>
        <source> plus seam allowances</source>
        <translation> plus Nahtzugaben</translation>
    </message>
    <message>
        <source>length =</source>
        <translation>Länge =</translation>
    </message>
    <message>
        <source>Shwoosh</source>
        <translation>Shwoosh</translation>
    </message>
    <message>
        <source>No shwoosh requested</source>
        <translation>Kein Shwoosh verlangt</translation>
    </message>
    <message>
        <source>NOTE:  All tapering is done </source>
        <translation>HINWEIS:  Alle Verjüngung erfolgt </translation>
    </message>
    <message>
        <source>TAPERED BANNER WITH </source>
        <translation>VERJÜNGTE BAHN MIT </translation>
    </message>
    <message>
        <source>NON-TAPERED BANNER WITH </source>
        <translation>GERADE BAHN MIT </translation>
    </message>
    <message>
        <source>top width =</source>
        <translation>Breite oben =</translation>
    </message>
    <message>
        <source>banner length =</source>
        <translation>Bahnlänge =</translation>
    </message>
    <message>
        <source>bottom width =</source>
        <translation>Breite unten =</translation>
    </message>
    <message>
        <source>No reversals requested</source>
        <translation>Keine Wenden verlangt</translation>
    </message>
    <message>
        <source>repeats for left panel</source>
        <translation>Rapporte für den linken Teil</translation>
    </message>
    <message>
        <source>repeats for right panel</source>
        <translation>Rapporte für den rechten Teil</translation>
    </message>
    <message>
        <source> inch</source>
        <translation> Zoll</translation>
    </message>
    <message>
        <source>TWO NON-TAPERED BANNERS WITH </source>
        <translation>ZWEI GERADE BAHNEN MIT </translation>
    </message>
    <message>
        <source> PANELS EACH</source>
        <translation> TEILEN JE</translation>
    </message>
    <message>
        <source>Right banner:    width =</source>
        <translation>Rechte Bahn:    Breite =</translation>
    </message>
    <message>
        <source>bottom</source>
        <translation>unten</translation>
    </message>
    <message>
        <source>top</source>
        <translation>oben</translation>
    </message>
    <message>
        <source>  on left-hand panel (#1)</source>
        <translation>  am linken Teil (#1)</translation>
    </message>
    <message>
        <source> inches     </source>
        <translation> Zoll     </translation>
    </message>
    <message>
        <source>Reversal at: </source>
        <translation>Wende bei: </translation>
    </message>
    <message>
        <source>Reversals at: </source>
        <translation>Wenden bei: </translation>
    </message>
    <message>
        <source>          left      right</source>
        <translation>          links     rechts</translation>
    </message>
    <message>
        <source>Left banner:      width =</source>
        <translation>Linke Bahn:      Breite =</translation>
    </message>
    <message>
        <source>       on left-hand panel (#1)</source>
        <translation>       am linken Teil (#1)</translation>
    </message>
    <message>
        <source> inches    </source>
        <translation> Zoll    </translation>
    </message>
    <message>
        <source> Reversal at </source>
        <translation> Wende bei </translation>
    </message>
    <message>
        <source> Reversals at </source>
        <translation> Wenden bei </translation>
    </message>
    <message>
        <source>left</source>
        <translation>links</translation>
    </message>
    <message>
        <source>right</source>
        <translation>rechts</translation>
    </message>
    <message>
        <source>Left banner:     width =</source>
        <translation>Linke Bahn:     Breite =</translation>
    </message>
</context>
<context>
    <name>FileReading</name>
    <message>
        <source>it cannot be opened</source>
        <translation>sie lässt sich nicht öffnen</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>sie ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>zero is not allowed here</source>
        <translation>null ist hier nicht erlaubt</translation>
    </message>
    <message>
        <source>the number is below 0:</source>
        <translation>die Zahl ist unter 0:</translation>
    </message>
    <message>
        <source>a ratio at or below 0.5 cannot be drawn:</source>
        <translation>ein Verhältnis bis 0.5 lässt sich nicht zeichnen:</translation>
    </message>
    <message>
        <source>there are no colored segments</source>
        <translation>es gibt keine farbigen Abschnitte</translation>
    </message>
    <message>
        <source>the segment widths total 0 or less</source>
        <translation>die Abschnittsbreiten ergeben 0 oder weniger</translation>
    </message>
    <message>
        <source>the screen does not have enough pixels for an image of this rug</source>
        <translation>der Bildschirm hat zu wenige Pixel für ein Bild dieses Teppichs</translation>
    </message>
    <message>
        <source>it is too large for a design file</source>
        <translation>sie ist zu groß für eine Musterdatei</translation>
    </message>
    <message>
        <source>the line is too long</source>
        <translation>die Zeile ist zu lang</translation>
    </message>
    <message>
        <source>the file ends early</source>
        <translation>die Datei endet zu früh</translation>
    </message>
    <message>
        <source>a number is missing</source>
        <translation>eine Zahl fehlt</translation>
    </message>
    <message>
        <source>not a number:</source>
        <translation>keine Zahl:</translation>
    </message>
    <message>
        <source>number out of range:</source>
        <translation>Zahl außerhalb des Bereichs:</translation>
    </message>
    <message>
        <source>the count is not a whole number</source>
        <translation>die Anzahl ist keine ganze Zahl</translation>
    </message>
    <message>
        <source>the count is below 0</source>
        <translation>die Anzahl ist unter 0</translation>
    </message>
    <message>
        <source>the count is above </source>
        <translation>die Anzahl ist über </translation>
    </message>
    <message>
        <source>color number outside 0 to 101:</source>
        <translation>Farbnummer außerhalb von 0 bis 101:</translation>
    </message>
    <message>
        <source>pattern kind must be 0, 1 or 2, not</source>
        <translation>die Musterart muss 0, 1 oder 2 sein, nicht</translation>
    </message>
    <message>
        <source>fewer entries than the count</source>
        <translation>weniger Einträge als die Anzahl</translation>
    </message>
    <message>
        <source>more entries than expected:</source>
        <translation>mehr Einträge als erwartet:</translation>
    </message>
    <message>
        <source>it is not a design file</source>
        <translation>sie ist keine Musterdatei</translation>
    </message>
    <message>
        <source>Cannot read %1, line %2:  %3.  The design is unchanged.</source>
        <translation>%1 kann nicht gelesen werden, Zeile %2:  %3.  Das Muster ist unverändert.</translation>
    </message>
    <message>
        <source>Cannot read %1:  %2.  The design is unchanged.</source>
        <translation>%1 kann nicht gelesen werden:  %2.  Das Muster ist unverändert.</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>Open recent</source>
        <translation>Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>The last ten designs opened or saved</source>
        <translation>Die zehn zuletzt geöffneten oder gespeicherten Muster</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>Speichern unter...</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Öffnen...</translation>
    </message>
    <message>
        <source>The design was not saved: %1</source>
        <translation>Das Muster wurde nicht gespeichert: %1</translation>
    </message>
    <message>
        <source>The design could not be saved as %1: %2</source>
        <translation>Das Muster konnte nicht gespeichert werden als %1: %2</translation>
    </message>
    <message>
        <source>The design was saved as %1.</source>
        <translation>Das Muster wurde gespeichert als %1.</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Display %1</source>
        <translation>%1 zeigen</translation>
    </message>
    <message>
        <source> Weftora version of March 1, 2004 </source>
        <translation> Weftora, Version vom 1. März 2004 </translation>
    </message>
    <message>
        <source>Read and diplay this file</source>
        <translation>Diese Datei lesen und zeigen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbruch</translation>
    </message>
    <message>
        <source>no label</source>
        <translation>keine Beschriftung</translation>
    </message>
    <message>
        <source>Enter numbers</source>
        <translation>Zahlen eingeben</translation>
    </message>
    <message>
        <source>enter data</source>
        <translation>Werte eingeben</translation>
    </message>
    <message>
        <source>Label8</source>
        <translation>Label8</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>  Diamond   </source>
        <translation>  Raute   </translation>
    </message>
    <message>
        <source>Shwoosh</source>
        <translation>Shwoosh</translation>
    </message>
    <message>
        <source>ZigZag</source>
        <translation>Zickzack</translation>
    </message>
    <message>
        <source>Fabric</source>
        <translation>Stoff</translation>
    </message>
    <message>
        <source>Get file</source>
        <translation>Datei holen</translation>
    </message>
    <message>
        <source>Save file</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Welcome!    Use buttons on left to edit this design Or Use any available item from menu along top of screen</source>
        <translation>Willkommen!    Das Muster mit den Knöpfen links ändern oder etwas im Menü oben wählen</translation>
    </message>
    <message>
        <source>Enter segment sizes in percents   (must total 100)</source>
        <translation>Abschnittsgrößen in Prozent   (Summe 100)</translation>
    </message>
    <message>
        <source>Enter color numbers</source>
        <translation>Farbnummern eingeben</translation>
    </message>
    <message>
        <source>Enter reversal points (in repeats) </source>
        <translation>Wendepunkte (in Rapporten) </translation>
    </message>
</context>
<context>
    <name>Form3</name>
    <message>
        <source>Select Weaving File</source>
        <translation>Webdatei wählen</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Laufwerk</translation>
    </message>
    <message>
        <source>Single-click on a file name</source>
        <translation>Einmal auf einen Dateinamen klicken</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbruch</translation>
    </message>
    <message>
        <source>Double-click on drive letter (e.g., /) to choose new folder.    Then double-click on folder name.</source>
        <translation>Auf ein Laufwerk (z. B. /) doppelklicken, um einen neuen Ordner zu wählen.    Dann auf den Ordnernamen doppelklicken.</translation>
    </message>
</context>
<context>
    <name>Keeping</name>
    <message>
        <source>Another unsaved design, of %1, was kept. To bring it back: Restore unsaved design in the right-click menu, or Ctrl+R.</source>
        <translation>Ein weiteres ungespeichertes Muster vom %1 wurde aufbewahrt. Zurückholen: „Ungespeichertes Muster wiederherstellen“ im Rechtsklickmenü oder Strg+R.</translation>
    </message>
    <message>
        <source>The unsaved design of %1, was kept. To bring it back: Restore unsaved design in the right-click menu, or Ctrl+R.</source>
        <translation>Das ungespeicherte Muster vom %1 wurde aufbewahrt. Zurückholen: „Ungespeichertes Muster wiederherstellen“ im Rechtsklickmenü oder Strg+R.</translation>
    </message>
    <message>
        <source>Unsaved changes are being kept again.</source>
        <translation>Ungespeicherte Änderungen werden wieder aufbewahrt.</translation>
    </message>
    <message>
        <source>Unsaved changes are not being kept: %1: %2.</source>
        <translation>Ungespeicherte Änderungen werden nicht aufbewahrt: %1: %2.</translation>
    </message>
    <message>
        <source> It was removed.</source>
        <translation> Es wurde entfernt.</translation>
    </message>
    <message>
        <source> It was set aside as %1.</source>
        <translation> Es wurde beiseitegelegt als %1.</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>Kept. WEFTORA_LANGUAGE=%1 chooses the language while it is set.</source>
        <translation>Gespeichert. WEFTORA_LANGUAGE=%1 bestimmt die Sprache, solange es gesetzt ist.</translation>
    </message>
    <message>
        <source>The window speaks the desktop&apos;s language from its next start.</source>
        <translation>Das Fenster spricht ab dem nächsten Start die Sprache des Desktops.</translation>
    </message>
    <message>
        <source>The window speaks %1 from its next start.</source>
        <translation>Das Fenster spricht ab dem nächsten Start %1.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>The language of the window&apos;s words from its next start</source>
        <translation>Die Sprache der Texte im Fenster ab dem nächsten Start</translation>
    </message>
    <message>
        <source>The desktop&apos;s</source>
        <translation>Die des Desktops</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Too many or too few color numbers:           Re-enter values       </source>
        <translation>Zu viele oder zu wenige Farbnummern:           Werte neu eingeben       </translation>
    </message>
    <message>
        <source>Color number is outside 1-90 range           Re-enter values         </source>
        <translation>Farbnummer liegt nicht in 1-90           Werte neu eingeben         </translation>
    </message>
    <message>
        <source>Segments do not sum to 100.  Try again.</source>
        <translation>Die Abschnitte ergeben nicht 100.  Bitte erneut.</translation>
    </message>
    <message>
        <source>Add file name or press CANCEL</source>
        <translation>Dateinamen angeben oder ABBRUCH drücken</translation>
    </message>
    <message>
        <source>SORRY!  Ratios at or below 0.5 cause can cause trouble.  Try a higher value.</source>
        <translation>LEIDER!  Verhältnisse bis 0.5 können Ärger machen.  Einen höheren Wert versuchen.</translation>
    </message>
    <message>
        <source>Letters or decimals not allowed.  Try again</source>
        <translation>Buchstaben oder Dezimalstellen sind nicht erlaubt.  Bitte erneut</translation>
    </message>
    <message>
        <source>SORRY!  Your screen does not have enough pixels to print an image of this rug.  Reduce WIDTH, LENGTH, or PICKS/INCH</source>
        <translation>LEIDER!  Der Bildschirm hat zu wenige Pixel für ein Bild dieses Teppichs.  BREITE, LÄNGE oder SCHUSS/ZOLL verringern</translation>
    </message>
    <message>
        <source>File name too long (LIMIT OF 8 CHARACTERS).  Try again</source>
        <translation>Dateiname zu lang (HÖCHSTENS 8 ZEICHEN).  Bitte erneut</translation>
    </message>
    <message>
        <source>Non-numeric characters not allowed (but decimals are OK)</source>
        <translation>Nur Ziffern erlaubt (Dezimalstellen sind in Ordnung)</translation>
    </message>
    <message>
        <source>Too many segment sizes (at most 400).  Try again</source>
        <translation>Zu viele Abschnittsgrößen (höchstens 400).  Bitte erneut</translation>
    </message>
    <message>
        <source>Too many color numbers (at most 400).  Try again</source>
        <translation>Zu viele Farbnummern (höchstens 400).  Bitte erneut</translation>
    </message>
    <message>
        <source>Too many reversal points (at most 50).  Try again</source>
        <translation>Zu viele Wendepunkte (höchstens 50).  Bitte erneut</translation>
    </message>
    <message>
        <source>Segment size is too large.  Try again</source>
        <translation>Abschnitt ist zu groß.  Bitte erneut</translation>
    </message>
    <message>
        <source>Zero is not allowed here.  Enter a number greater than 0.</source>
        <translation>Null ist hier nicht erlaubt.  Eine Zahl über 0 eingeben.</translation>
    </message>
    <message>
        <source>No drive given.   Try again.</source>
        <translation>Kein Laufwerk angegeben.   Bitte erneut.</translation>
    </message>
    <message>
        <source>Bad file name.       Press &apos;Save file&apos; again</source>
        <translation>Ungültiger Dateiname.       &apos;Speichern&apos; erneut drücken</translation>
    </message>
    <message>
        <source>There was not enough memory to print the page.</source>
        <translation>Der Speicher reichte nicht, um die Seite zu drucken.</translation>
    </message>
    <message>
        <source>No printer found. The page was saved as %1</source>
        <translation>Kein Drucker gefunden. Die Seite wurde gespeichert als %1</translation>
    </message>
    <message>
        <source>The printer did not take the page. It was saved as %1</source>
        <translation>Der Drucker nahm die Seite nicht an. Sie wurde gespeichert als %1</translation>
    </message>
    <message>
        <source>No printer took the page, and it could not be saved as %1</source>
        <translation>Kein Drucker nahm die Seite an, und sie konnte nicht gespeichert werden als %1</translation>
    </message>
    <message>
        <source>There was not enough memory for the whole page. It is incomplete: %1</source>
        <translation>Der Speicher reichte nicht für die ganze Seite. Sie ist unvollständig: %1</translation>
    </message>
</context>
<context>
    <name>Months</name>
    <message>
        <source>January</source>
        <translation>Januar</translation>
    </message>
    <message>
        <source>February</source>
        <translation>Februar</translation>
    </message>
    <message>
        <source>March</source>
        <translation>März</translation>
    </message>
    <message>
        <source>April</source>
        <translation>April</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Juni</translation>
    </message>
    <message>
        <source>July</source>
        <translation>Juli</translation>
    </message>
    <message>
        <source>August</source>
        <translation>August</translation>
    </message>
    <message>
        <source>September</source>
        <translation>September</translation>
    </message>
    <message>
        <source>October</source>
        <translation>Oktober</translation>
    </message>
    <message>
        <source>November</source>
        <translation>November</translation>
    </message>
    <message>
        <source>December</source>
        <translation>Dezember</translation>
    </message>
</context>
<context>
    <name>PickCard</name>
    <message>
        <source>from the left selvedge</source>
        <translation>von der linken Webkante</translation>
    </message>
    <message>
        <source>from the right selvedge</source>
        <translation>von der rechten Webkante</translation>
    </message>
    <message>
        <source>the strip runs as designed</source>
        <translation>der Streifen läuft wie entworfen</translation>
    </message>
    <message>
        <source>the strip runs %1 percent long</source>
        <translation>der Streifen läuft %1 Prozent zu lang</translation>
    </message>
    <message>
        <source>the strip runs %1 percent short</source>
        <translation>der Streifen läuft %1 Prozent zu kurz</translation>
    </message>
    <message>
        <source>pick %1 of %2, %3 woven</source>
        <translation>Schuss %1 von %2, %3 gewebt</translation>
    </message>
    <message>
        <source>colour %1 at %2</source>
        <translation>Farbe %1 bei %2</translation>
    </message>
</context>
<context>
    <name>Prompts</name>
    <message>
        <source>FILE SAVING</source>
        <translation>DATEI SPEICHERN</translation>
    </message>
    <message>
        <source>Write new file name (8-character limit -- NO SPACES)                            or HIT ENTER for no change</source>
        <translation>Neuen Dateinamen schreiben (höchstens 8 Zeichen -- KEINE LEERZEICHEN)                            oder ENTER für keine Änderung</translation>
    </message>
    <message>
        <source>Write new file name                                             No DMD extension needed                  8-character limit             -- NO SPACES --</source>
        <translation>Neuen Dateinamen schreiben                                             Keine DMD-Endung nötig                  Höchstens 8 Zeichen             -- KEINE LEERZEICHEN --</translation>
    </message>
    <message>
        <source>HIT ENTER for no change</source>
        <translation>ENTER für keine Änderung</translation>
    </message>
    <message>
        <source>RUG WIDTH (inches)</source>
        <translation>TEPPICHBREITE (Zoll)</translation>
    </message>
    <message>
        <source>RUG LENGTH (inches)</source>
        <translation>TEPPICHLÄNGE (Zoll)</translation>
    </message>
    <message>
        <source>PICKS PER INCH</source>
        <translation>SCHÜSSE PRO ZOLL</translation>
    </message>
    <message>
        <source>WIDTH OF UNWOVEN STRIPS (inches)</source>
        <translation>BREITE DER UNGEWEBTEN STREIFEN (Zoll)</translation>
    </message>
    <message>
        <source>REPEAT/RUG WIDTH RATIO</source>
        <translation>VERHÄLTNIS RAPPORT/TEPPICHBREITE</translation>
    </message>
    <message>
        <source>SHWOOSH</source>
        <translation>SHWOOSH</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 existiert bereits.
Soll sie ersetzt werden?</translation>
    </message>
</context>
<context>
    <name>RatioExplorer</name>
    <message>
        <source>%1 repeats</source>
        <translation>%1 Rapporte</translation>
    </message>
</context>
<context>
    <name>Shortcuts</name>
    <message>
        <source>Context menu</source>
        <translation>Kontextmenü</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>Every command of the menu bar and the context menu with its keys</source>
        <translation>Jeder Befehl der Menüleiste und des Kontextmenüs mit seinen Tasten</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Befehl</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasten</translation>
    </message>
    <message>
        <source>One row for each command</source>
        <translation>Eine Zeile für jeden Befehl</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Closes the list of shortcuts</source>
        <translation>Schließt die Liste der Tastenkürzel</translation>
    </message>
    <message>
        <source>Shift+F10, then the arrow keys</source>
        <translation>Umschalt+F10, dann die Pfeiltasten</translation>
    </message>
    <message>
        <source>Colour check...</source>
        <translation>Farbprüfung...</translation>
    </message>
    <message>
        <source>View as</source>
        <translation>Ansicht als</translation>
    </message>
    <message>
        <source>Draws the rug and the plan as a colour-blind eye would see them</source>
        <translation>Zeichnet Teppich und Plan, wie ein farbenblindes Auge sie sähe</translation>
    </message>
</context>
<context>
    <name>Summary</name>
    <message>
        <source>Length in inches</source>
        <translation>Länge in Zoll</translation>
    </message>
    <message>
        <source>picks/inch</source>
        <translation>Schüsse/Zoll</translation>
    </message>
    <message>
        <source>Ratio of</source>
        <translation>Verhältnis</translation>
    </message>
    <message>
        <source>first repeat to width</source>
        <translation>erster Rapport zu Breite</translation>
    </message>
    <message>
        <source>Colored segments</source>
        <translation>Farbige Abschnitte</translation>
    </message>
    <message>
        <source>Shwoosh</source>
        <translation>Shwoosh</translation>
    </message>
    <message>
        <source>Reversals</source>
        <translation>Wenden</translation>
    </message>
    <message>
        <source>No reversals requested</source>
        <translation>Keine Wenden verlangt</translation>
    </message>
    <message>
        <source>Reversals at: </source>
        <translation>Wenden bei: </translation>
    </message>
    <message>
        <source>Reversal at: </source>
        <translation>Wende bei: </translation>
    </message>
    <message>
        <source>Segment sizes (percent)</source>
        <translation>Abschnittsgrößen (Prozent)</translation>
    </message>
    <message>
        <source>Color numbers</source>
        <translation>Farbnummern</translation>
    </message>
    <message>
        <source>repeats</source>
        <translation>Rapporte</translation>
    </message>
    <message>
        <source>repeats for second ratio</source>
        <translation>Rapporte für das zweite Verhältnis</translation>
    </message>
    <message>
        <source>Width in inches</source>
        <translation>Breite in Zoll</translation>
    </message>
    <message>
        <source>Width of unwoven weft</source>
        <translation>Breite des ungewebten Schusses</translation>
    </message>
    <message>
        <source>Starting at </source>
        <translation>Ab </translation>
    </message>
    <message>
        <source>, ratio goes to </source>
        <translation>, Verhältnis wird </translation>
    </message>
    <message>
        <source>at first </source>
        <translation>beim ersten </translation>
    </message>
    <message>
        <source>reversal point and back to</source>
        <translation>Wendepunkt und zurück zu</translation>
    </message>
    <message>
        <source> at next reversal</source>
        <translation> bei der nächsten Wende</translation>
    </message>
    <message>
        <source>Width of rug in inches</source>
        <translation>Teppichbreite in Zoll</translation>
    </message>
    <message>
        <source>Width of unwoven weft (inches) =</source>
        <translation>Breite des ungewebten Schusses (Zoll) =</translation>
    </message>
    <message>
        <source>  Starting at </source>
        <translation>  Ab </translation>
    </message>
    <message>
        <source>,  ratio goes to </source>
        <translation>,  Verhältnis wird </translation>
    </message>
    <message>
        <source>reversal point, back to </source>
        <translation>Wendepunkt, zurück zu </translation>
    </message>
    <message>
        <source> at next reversal, etc.</source>
        <translation> bei der nächsten Wende usw.</translation>
    </message>
    <message>
        <source>DIAMOND rug:</source>
        <translation>RAUTENTEPPICH:</translation>
    </message>
    <message>
        <source>SHWOOSH rug:</source>
        <translation>SHWOOSH-TEPPICH:</translation>
    </message>
    <message>
        <source>ZIGZAG rug:</source>
        <translation>ZICKZACKTEPPICH:</translation>
    </message>
    <message>
        <source>DIAMOND rug:    </source>
        <translation>RAUTENTEPPICH:    </translation>
    </message>
    <message>
        <source>SHWOOSH rug:    </source>
        <translation>SHWOOSH-TEPPICH:    </translation>
    </message>
    <message>
        <source>ZIGZAG rug:     </source>
        <translation>ZICKZACKTEPPICH:     </translation>
    </message>
    <message>
        <source>FILE NAME IS: </source>
        <translation>DATEINAME: </translation>
    </message>
</context>
<context>
    <name>Undo</name>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Restore unsaved design</source>
        <translation>Ungespeichertes Muster wiederherstellen</translation>
    </message>
    <message>
        <source>A kept unsaved design is damaged: %1</source>
        <translation>Ein aufbewahrtes ungespeichertes Muster ist beschädigt: %1</translation>
    </message>
    <message>
        <source>A kept unsaved design could not be read: %1</source>
        <translation>Ein aufbewahrtes ungespeichertes Muster ließ sich nicht lesen: %1</translation>
    </message>
    <message>
        <source>ratio %1</source>
        <translation>Verhältnis %1</translation>
    </message>
    <message>
        <source>Diamond</source>
        <translation>Raute</translation>
    </message>
    <message>
        <source>Shwoosh</source>
        <translation>Shwoosh</translation>
    </message>
    <message>
        <source>ZigZag</source>
        <translation>Zickzack</translation>
    </message>
    <message>
        <source>Fabric</source>
        <translation>Stoff</translation>
    </message>
    <message>
        <source>Save file</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>rug width</source>
        <translation>Teppichbreite</translation>
    </message>
    <message>
        <source>rug length</source>
        <translation>Teppichlänge</translation>
    </message>
    <message>
        <source>picks per inch</source>
        <translation>Schüsse pro Zoll</translation>
    </message>
    <message>
        <source>unwoven width</source>
        <translation>ungewebte Breite</translation>
    </message>
    <message>
        <source>repeat ratio</source>
        <translation>Rapportverhältnis</translation>
    </message>
    <message>
        <source>Shwoosh increment</source>
        <translation>Shwoosh-Zunahme</translation>
    </message>
    <message>
        <source>segment sizes</source>
        <translation>Abschnittsgrößen</translation>
    </message>
    <message>
        <source>segment colors</source>
        <translation>Abschnittsfarben</translation>
    </message>
    <message>
        <source>reversal points</source>
        <translation>Wendepunkte</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>strip correction</source>
        <translation>Streifenkorrektur</translation>
    </message>
    <message>
        <source>Open %1</source>
        <translation>Öffnen von %1</translation>
    </message>
    <message>
        <source>restore unsaved design</source>
        <translation>Wiederherstellen des ungespeicherten Musters</translation>
    </message>
</context>
<context>
    <name>Vision</name>
    <message>
        <source>Protanopia</source>
        <translation>Protanopie</translation>
    </message>
    <message>
        <source>Deuteranopia</source>
        <translation>Deuteranopie</translation>
    </message>
    <message>
        <source>Tritanopia</source>
        <translation>Tritanopie</translation>
    </message>
    <message>
        <source>Normal vision</source>
        <translation>Normales Farbsehen</translation>
    </message>
    <message>
        <source>Seen as protanopia: Ctrl+Alt+0 for normal vision</source>
        <translation>Gesehen mit Protanopie: Strg+Alt+0 für normales Farbsehen</translation>
    </message>
    <message>
        <source>Seen as deuteranopia: Ctrl+Alt+0 for normal vision</source>
        <translation>Gesehen mit Deuteranopie: Strg+Alt+0 für normales Farbsehen</translation>
    </message>
    <message>
        <source>Seen as tritanopia: Ctrl+Alt+0 for normal vision</source>
        <translation>Gesehen mit Tritanopie: Strg+Alt+0 für normales Farbsehen</translation>
    </message>
    <message>
        <source>The page shows simulated colours, as protanopia sees them (Ctrl+Alt+0 for the true colours).</source>
        <translation>Die Seite zeigt simulierte Farben, wie sie bei Protanopie erscheinen (Strg+Alt+0 für die echten Farben).</translation>
    </message>
    <message>
        <source>The page shows simulated colours, as deuteranopia sees them (Ctrl+Alt+0 for the true colours).</source>
        <translation>Die Seite zeigt simulierte Farben, wie sie bei Deuteranopie erscheinen (Strg+Alt+0 für die echten Farben).</translation>
    </message>
    <message>
        <source>The page shows simulated colours, as tritanopia sees them (Ctrl+Alt+0 for the true colours).</source>
        <translation>Die Seite zeigt simulierte Farben, wie sie bei Tritanopie erscheinen (Strg+Alt+0 für die echten Farben).</translation>
    </message>
    <message>
        <source>Simulated vision</source>
        <translation>Simuliertes Farbsehen</translation>
    </message>
</context>
<context>
    <name>WeavingGuide</name>
    <message>
        <source>Weaving guide</source>
        <translation>Webanleitung</translation>
    </message>
    <message>
        <source>inches</source>
        <translation>Zoll</translation>
    </message>
    <message>
        <source>Go to pick</source>
        <translation>Zum Schuss</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Wechsel</translation>
    </message>
    <message>
        <source>at the next selvedge</source>
        <translation>an der nächsten Webkante</translation>
    </message>
    <message>
        <source>in the strip length per repeat</source>
        <translation>in der Streifenlänge je Rapport</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>Korrigieren</translation>
    </message>
    <message>
        <source>Adopt the corrected ratio</source>
        <translation>Das korrigierte Verhältnis übernehmen</translation>
    </message>
    <message>
        <source>pick %1 of %2</source>
        <translation>Schuss %1 von %2</translation>
    </message>
    <message>
        <source>really lands at (%1 from the selvedge)</source>
        <translation>landet wirklich bei (%1 von der Webkante)</translation>
    </message>
    <message>
        <source>

as it will come out:
</source>
        <translation>

wie es herauskommen wird:
</translation>
    </message>
    <message>
        <source>No measurement yet: the picks come out as designed.</source>
        <translation>Noch keine Messung: die Schüsse kommen wie entworfen.</translation>
    </message>
    <message>
        <source>Weaving guide...</source>
        <translation>Webanleitung...</translation>
    </message>
    <message>
        <source>The pick to go to is a whole number from 1 to %1.</source>
        <translation>Der Schuss, zu dem es geht, ist eine ganze Zahl von 1 bis %1.</translation>
    </message>
    <message>
        <source>That measurement does not fit change %1 of this pick.</source>
        <translation>Diese Messung passt nicht zu Wechsel %1 dieses Schusses.</translation>
    </message>
    <message>
        <source>%1 (measured on pick %2)</source>
        <translation>%1 (gemessen bei Schuss %2)</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Einheiten</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Messungen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Alle löschen</translation>
    </message>
    <message>
        <source>Forgets the measurement chosen in the list</source>
        <translation>Vergisst die in der Liste gewählte Messung</translation>
    </message>
    <message>
        <source>Forgets every measurement of this design</source>
        <translation>Vergisst jede Messung dieses Musters</translation>
    </message>
    <message>
        <source>Each measurement taken: the pick, the change and where it landed</source>
        <translation>Jede Messung: der Schuss, der Wechsel und wo er landete</translation>
    </message>
    <message>
        <source>Guide message</source>
        <translation>Meldung der Anleitung</translation>
    </message>
    <message>
        <source>A measurement is the distance from the selvedge, from 0 to %1.</source>
        <translation>Eine Messung ist der Abstand von der Webkante, von 0 bis %1.</translation>
    </message>
    <message>
        <source>The ratio is now %1. Ctrl+Z undoes it.</source>
        <translation>Das Verhältnis ist jetzt %1. Strg+Z macht es rückgängig.</translation>
    </message>
    <message>
        <source>%1 woven</source>
        <translation>%1 gewebt</translation>
    </message>
    <message>
        <source>take up %1 of strip at the end of this pick</source>
        <translation>am Ende dieses Schusses %1 Streifen einholen</translation>
    </message>
    <message>
        <source>let out %1 of strip at the end of this pick</source>
        <translation>am Ende dieses Schusses %1 Streifen nachgeben</translation>
    </message>
    <message>
        <source>cut each repeat %1 shorter: ratio %2</source>
        <translation>jeden Rapport %1 kürzer schneiden: Verhältnis %2</translation>
    </message>
    <message>
        <source>cut each repeat %1 longer: ratio %2</source>
        <translation>jeden Rapport %1 länger schneiden: Verhältnis %2</translation>
    </message>
    <message>
        <source>The rug around the pick</source>
        <translation>Der Teppich um den Schuss</translation>
    </message>
    <message>
        <source>The progress could not be kept in %1: %2</source>
        <translation>Der Fortschritt konnte nicht in %1 gespeichert werden: %2</translation>
    </message>
    <message>
        <source>Pick %1 of %2</source>
        <translation>Schuss %1 von %2</translation>
    </message>
    <message>
        <source>pick %1, change %2 at %3</source>
        <translation>Schuss %1, Wechsel %2 bei %3</translation>
    </message>
</context>
</TS>
