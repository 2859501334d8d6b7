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
        <translation>RAUTENteppich:</translation>
    </message>
    <message>
        <source>SHWOOSH rug:</source>
        <translation>SHWOOSHteppich:</translation>
    </message>
    <message>
        <source>ZIGZAG rug:</source>
        <translation>ZICKZACKteppich:</translation>
    </message>
    <message>
        <source>DIAMOND rug:    </source>
        <translation>RAUTENteppich:    </translation>
    </message>
    <message>
        <source>SHWOOSH rug:    </source>
        <translation>SHWOOSHteppich:    </translation>
    </message>
    <message>
        <source>ZIGZAG rug:     </source>
        <translation>ZICKZACKteppich:     </translation>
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
