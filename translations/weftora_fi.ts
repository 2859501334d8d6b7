<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi">
<context>
    <name>Accessibility</name>
    <message>
        <source> Typed: </source>
        <translation> Kirjoitettu: </translation>
    </message>
    <message>
        <source>Reads the design file picked with Get file</source>
        <translation>Lukee Hae tiedosto -toiminnolla valitun mallitiedoston</translation>
    </message>
    <message>
        <source>Accept colour numbers</source>
        <translation>Hyväksy värinumerot</translation>
    </message>
    <message>
        <source>Takes the colour numbers and redraws the rug</source>
        <translation>Ottaa värinumerot käyttöön ja piirtää maton uudelleen</translation>
    </message>
    <message>
        <source>Cancel colour numbers</source>
        <translation>Peru värinumerot</translation>
    </message>
    <message>
        <source>Puts back the colour numbers as they were</source>
        <translation>Palauttaa värinumerot ennalleen</translation>
    </message>
    <message>
        <source>Accept segment sizes</source>
        <translation>Hyväksy jaksojen koot</translation>
    </message>
    <message>
        <source>Takes the segment sizes and redraws the rug</source>
        <translation>Ottaa jaksojen koot käyttöön ja piirtää maton uudelleen</translation>
    </message>
    <message>
        <source>Cancel segment sizes</source>
        <translation>Peru jaksojen koot</translation>
    </message>
    <message>
        <source>Puts back the segment sizes as they were</source>
        <translation>Palauttaa jaksojen koot ennalleen</translation>
    </message>
    <message>
        <source>Accept reversal points</source>
        <translation>Hyväksy kääntökohdat</translation>
    </message>
    <message>
        <source>Takes the reversal points and redraws the rug</source>
        <translation>Ottaa kääntökohdat käyttöön ja piirtää maton uudelleen</translation>
    </message>
    <message>
        <source>Cancel reversal points</source>
        <translation>Peru kääntökohdat</translation>
    </message>
    <message>
        <source>Puts back the reversal points as they were</source>
        <translation>Palauttaa kääntökohdat ennalleen</translation>
    </message>
    <message>
        <source>Colour numbers</source>
        <translation>Värinumerot</translation>
    </message>
    <message>
        <source>Segment sizes</source>
        <translation>Jaksojen koot</translation>
    </message>
    <message>
        <source>Reversal points</source>
        <translation>Kääntökohdat</translation>
    </message>
    <message>
        <source>The repeats after which the ZigZag reverses, separated by blanks</source>
        <translation>Raportit, joiden jälkeen siksak kääntyy, välilyönnein erotettuina</translation>
    </message>
    <message>
        <source>Welcome text</source>
        <translation>Tervetuloteksti</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Viesti</translation>
    </message>
    <message>
        <source>Reversal points editor</source>
        <translation>Kääntökohtien muokkain</translation>
    </message>
    <message>
        <source>Frame of the reversal points editor</source>
        <translation>Kääntökohtien muokkaimen kehys</translation>
    </message>
    <message>
        <source>Segment sizes editor</source>
        <translation>Jaksojen kokojen muokkain</translation>
    </message>
    <message>
        <source>Frame of the segment sizes editor</source>
        <translation>Jaksojen kokojen muokkaimen kehys</translation>
    </message>
    <message>
        <source>Colour numbers editor</source>
        <translation>Värinumeroiden muokkain</translation>
    </message>
    <message>
        <source>Frame of the colour numbers editor</source>
        <translation>Värinumeroiden muokkaimen kehys</translation>
    </message>
    <message>
        <source>Prompt of the reversal points editor</source>
        <translation>Kääntökohtien kehote</translation>
    </message>
    <message>
        <source>Prompt of the segment sizes editor</source>
        <translation>Jaksojen kokojen kehote</translation>
    </message>
    <message>
        <source>Prompt of the colour numbers editor</source>
        <translation>Värinumeroiden kehote</translation>
    </message>
    <message>
        <source>Colour chart</source>
        <translation>Värikartta</translation>
    </message>
    <message>
        <source>Design</source>
        <translation>Malli</translation>
    </message>
    <message>
        <source>The design summary and the woven rug, or the Fabric plan</source>
        <translation>Mallin yhteenveto ja kudottu matto tai kangassuunnitelma</translation>
    </message>
    <message>
        <source>Menu bar</source>
        <translation>Valikkorivi</translation>
    </message>
    <message>
        <source>Pick a design file to open</source>
        <translation>Valitse avattava mallitiedosto</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Asema</translation>
    </message>
    <message>
        <source>The mounted file system to look in</source>
        <translation>Liitetty tiedostojärjestelmä, josta etsitään</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Kansiot</translation>
    </message>
    <message>
        <source>Design files</source>
        <translation>Mallitiedostot</translation>
    </message>
    <message>
        <source>The design files of the open folder; click one to pick it</source>
        <translation>Avoimen kansion mallitiedostot; valitse napsauttamalla</translation>
    </message>
    <message>
        <source>Cancel picking a file</source>
        <translation>Peru tiedoston valinta</translation>
    </message>
    <message>
        <source>Closes the picker without picking a file</source>
        <translation>Sulkee valitsimen valitsematta tiedostoa</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Ohjeet</translation>
    </message>
    <message>
        <source>Weftora: the design summary on the left, the woven rug on the right, the parameter buttons at the left edge. A right click or Shift+F10 opens more commands.</source>
        <translation>Weftora: mallin yhteenveto vasemmalla, kudottu matto oikealla, arvojen painikkeet vasemmassa reunassa. Oikea napsautus tai Vaihto+F10 avaa lisää komentoja.</translation>
    </message>
    <message>
        <source>Rug width</source>
        <translation>Maton leveys</translation>
    </message>
    <message>
        <source>Change the rug width</source>
        <translation>Muuta maton leveyttä</translation>
    </message>
    <message>
        <source>Rug length</source>
        <translation>Maton pituus</translation>
    </message>
    <message>
        <source>Change the rug length</source>
        <translation>Muuta maton pituutta</translation>
    </message>
    <message>
        <source>Picks per inch</source>
        <translation>Kuteita tuumalla</translation>
    </message>
    <message>
        <source>Change the picks per inch</source>
        <translation>Muuta kuteita tuumalla</translation>
    </message>
    <message>
        <source>Unwoven weft width</source>
        <translation>Kutomattoman kuteen leveys</translation>
    </message>
    <message>
        <source>Change the width of the unwoven weft</source>
        <translation>Muuta kutomattoman kuteen leveyttä</translation>
    </message>
    <message>
        <source>Repeat ratio</source>
        <translation>Raporttisuhde</translation>
    </message>
    <message>
        <source>Change the ratio of the repeat length to the rug width</source>
        <translation>Muuta raportin pituuden ja maton leveyden suhdetta</translation>
    </message>
    <message>
        <source>Shwoosh increment</source>
        <translation>Shwoosh-lisäys</translation>
    </message>
    <message>
        <source>Change the Shwoosh increment</source>
        <translation>Muuta shwoosh-lisäystä</translation>
    </message>
    <message>
        <source>Edit the segment sizes</source>
        <translation>Muokkaa jaksojen kokoja</translation>
    </message>
    <message>
        <source>Segment colours</source>
        <translation>Jaksojen värit</translation>
    </message>
    <message>
        <source>Edit the segment colour numbers</source>
        <translation>Muokkaa jaksojen värinumeroita</translation>
    </message>
    <message>
        <source>Edit the ZigZag reversal points</source>
        <translation>Muokkaa siksakin kääntökohtia</translation>
    </message>
    <message>
        <source>The size of each segment in percent of the repeat, separated by blanks; they must total 100</source>
        <translation>Kunkin jakson koko prosentteina raportista välilyönnein erotettuina; summan on oltava 100</translation>
    </message>
    <message>
        <source>Exit, the three pattern kinds, Fabric, Get file, Save file and Print</source>
        <translation>Lopeta, kolme mallilajia, Kangas, Hae tiedosto, Tallenna ja Tulosta</translation>
    </message>
    <message>
        <source>The way down to the open folder and the folders in it; double-click one to open it</source>
        <translation>Polku avoimeen kansioon ja sen kansiot; avaa kansio kaksoisnapsauttamalla</translation>
    </message>
</context>
<context>
    <name>ColourCheck</name>
    <message>
        <source>Colour check</source>
        <translation>Väritarkistus</translation>
    </message>
    <message>
        <source>How far apart the colours of neighbouring segments are (CIEDE2000)</source>
        <translation>Kuinka kaukana vierekkäisten jaksojen värit ovat toisistaan (CIEDE2000)</translation>
    </message>
    <message>
        <source>What the table shows</source>
        <translation>Mitä taulukko näyttää</translation>
    </message>
    <message>
        <source>Neighbouring pairs</source>
        <translation>Vierekkäiset parit</translation>
    </message>
    <message>
        <source>One line for each pair of neighbouring segments</source>
        <translation>Yksi rivi kutakin vierekkäisten jaksojen paria kohti</translation>
    </message>
    <message>
        <source>Segment colours</source>
        <translation>Jaksojen värit</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sulje</translation>
    </message>
    <message>
        <source>Closes the colour check</source>
        <translation>Sulkee väritarkistuksen</translation>
    </message>
    <message>
        <source>Segment %1: %2</source>
        <translation>Jakso %1: %2</translation>
    </message>
    <message>
        <source>Each segment&apos;s colour as a swatch, its number, name and RGB</source>
        <translation>Kunkin jakson väri näytteenä, sen numero, nimi ja RGB</translation>
    </message>
    <message>
        <source>Colours to cut instead</source>
        <translation>Värit, jotka leikataan tilalle</translation>
    </message>
    <message>
        <source>Segments</source>
        <translation>Jaksot</translation>
    </message>
    <message>
        <source>For pairs too alike, cut instead</source>
        <translation>Liian samankaltaisille pareille leikkaa tilalle</translation>
    </message>
    <message>
        <source>No pair is too alike.</source>
        <translation>Mikään pari ei ole liian samankaltainen.</translation>
    </message>
</context>
<context>
    <name>CuttingList</name>
    <message>
        <source>Cutting list</source>
        <translation>Leikkuulista</translation>
    </message>
    <message>
        <source>inches</source>
        <translation>tuumaa</translation>
    </message>
    <message>
        <source>centimetres</source>
        <translation>senttimetriä</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopioi</translation>
    </message>
    <message>
        <source>Save as CSV...</source>
        <translation>Tallenna CSV-muodossa...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sulje</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Yksiköt</translation>
    </message>
    <message>
        <source>Inches or centimetres for every length of the list</source>
        <translation>Tuumat tai senttimetrit listan kaikille pituuksille</translation>
    </message>
    <message>
        <source>Fabric width</source>
        <translation>Kankaan leveys</translation>
    </message>
    <message>
        <source>Seam allowance</source>
        <translation>Saumanvara</translation>
    </message>
    <message>
        <source>The cutting list</source>
        <translation>Leikkuulista</translation>
    </message>
    <message>
        <source>Every panel&apos;s width and the length of fabric to buy</source>
        <translation>Kunkin palan leveys ja ostettavan kankaan pituus</translation>
    </message>
    <message>
        <source>Copies the list as text</source>
        <translation>Kopioi listan tekstinä</translation>
    </message>
    <message>
        <source>Save as CSV</source>
        <translation>Tallenna CSV-muodossa</translation>
    </message>
    <message>
        <source>Saves the list as a CSV file</source>
        <translation>Tallentaa listan CSV-tiedostoksi</translation>
    </message>
    <message>
        <source>Closes the cutting list</source>
        <translation>Sulkee leikkuulistan</translation>
    </message>
    <message>
        <source>Seam allowance (each sewn edge)</source>
        <translation>Saumanvara (kukin ommeltu reuna)</translation>
    </message>
    <message>
        <source>
The list could not be saved as </source>
        <translation>
Listaa ei voitu tallentaa nimellä </translation>
    </message>
    <message>
        <source>Cutting list...</source>
        <translation>Leikkuulista...</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Tulosta</translation>
    </message>
    <message>
        <source>For each colour the length to buy and how to cut it</source>
        <translation>Kunkin värin ostettava pituus ja miten se leikataan</translation>
    </message>
    <message>
        <source>The width of the fabric, selvedge to selvedge</source>
        <translation>Kankaan leveys hulpiosta hulpioon</translation>
    </message>
    <message>
        <source>Selvedge trim</source>
        <translation>Hulpion leikkuuvara</translation>
    </message>
    <message>
        <source>What is cut off each selvedge before cutting</source>
        <translation>Mitä kummastakin hulpiosta leikataan pois ennen leikkaamista</translation>
    </message>
    <message>
        <source>The allowance on each sewn edge of a panel</source>
        <translation>Saumanvara palan kussakin ommellussa reunassa</translation>
    </message>
    <message>
        <source>Join allowance</source>
        <translation>Jatkosvara</translation>
    </message>
    <message>
        <source>The allowance on each end of a piece joined to another</source>
        <translation>Vara kunkin toiseen jatkettavan palan päässä</translation>
    </message>
    <message>
        <source>Extra percent</source>
        <translation>Lisäprosentti</translation>
    </message>
    <message>
        <source>Added to each length for shrinking and straightening</source>
        <translation>Lisätään kuhunkin pituuteen kutistumista ja oikaisua varten</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Viesti</translation>
    </message>
    <message>
        <source>What is wrong with a field, or where the print went</source>
        <translation>Mikä kentässä on vialla tai minne tuloste meni</translation>
    </message>
    <message>
        <source>Cutting diagrams</source>
        <translation>Leikkuukaaviot</translation>
    </message>
    <message>
        <source>Each colour&apos;s swatch, length to buy and cutting diagram</source>
        <translation>Kunkin värin näyte, ostettava pituus ja leikkuukaavio</translation>
    </message>
    <message>
        <source>Scrolls through the cutting diagrams</source>
        <translation>Vierittää leikkuukaavioita</translation>
    </message>
    <message>
        <source>Prints the list and the cutting diagrams</source>
        <translation>Tulostaa listan ja leikkuukaaviot</translation>
    </message>
    <message>
        <source>Selvedge trim (each side)</source>
        <translation>Hulpion leikkuuvara (kumpikin puoli)</translation>
    </message>
    <message>
        <source>Join allowance (each joined end)</source>
        <translation>Jatkosvara (kukin jatkettu pää)</translation>
    </message>
    <message>
        <source>Extra (percent)</source>
        <translation>Lisää (prosenttia)</translation>
    </message>
    <message>
        <source>Sheet and list</source>
        <translation>Kaavio ja lista</translation>
    </message>
    <message>
        <source>The cutting diagrams above the list as text</source>
        <translation>Leikkuukaaviot listan yläpuolella tekstinä</translation>
    </message>
    <message>
        <source>The fabric width must be a number, not &apos;%1&apos;.</source>
        <translation>Kankaan leveyden on oltava luku, ei &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>The selvedge trim must be a number, not &apos;%1&apos;.</source>
        <translation>Hulpion leikkuuvaran on oltava luku, ei &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>The seam allowance must be a number, not &apos;%1&apos;.</source>
        <translation>Saumanvaran on oltava luku, ei &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>The join allowance must be a number, not &apos;%1&apos;.</source>
        <translation>Jatkosvaran on oltava luku, ei &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>The extra must be a number, not &apos;%1&apos;.</source>
        <translation>Lisän on oltava luku, ei &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>The cutting list was printed.</source>
        <translation>Leikkuulista tulostettiin.</translation>
    </message>
    <message>
        <source>No printer found. The cutting list was saved as %1</source>
        <translation>Tulostinta ei löytynyt. Leikkuulista tallennettiin nimellä %1</translation>
    </message>
    <message>
        <source>The printer did not take the cutting list. It was saved as %1</source>
        <translation>Tulostin ei ottanut leikkuulistaa vastaan. Se tallennettiin nimellä %1</translation>
    </message>
    <message>
        <source>No printer took the cutting list, and it could not be saved as %1</source>
        <translation>Mikään tulostin ei ottanut leikkuulistaa, eikä sitä voitu tallentaa nimellä %1</translation>
    </message>
    <message>
        <source>There was not enough memory for the whole cutting list. It is incomplete: %1</source>
        <translation>Muisti ei riittänyt koko leikkuulistalle. Se on vajaa: %1</translation>
    </message>
    <message>
        <source>A length of the design is too large to cut from fabric.</source>
        <translation>Jokin mallin pituus on liian suuri leikattavaksi kankaasta.</translation>
    </message>
</context>
<context>
    <name>Drift</name>
    <message>
        <source>Strip %1 percent short: the colours hold to the end of the rug</source>
        <translation>Kude %1 prosenttia liian lyhyt: värit pysyvät maton loppuun</translation>
    </message>
    <message>
        <source>Strip %1 percent long: the colours hold to the end of the rug</source>
        <translation>Kude %1 prosenttia liian pitkä: värit pysyvät maton loppuun</translation>
    </message>
    <message>
        <source>Strip %1 percent short: the colours stand away at pick %2, %3 woven</source>
        <translation>Kude %1 prosenttia liian lyhyt: värit erkanevat kudekerralla %2, %3 kudottu</translation>
    </message>
    <message>
        <source>Strip %1 percent long: the colours stand away at pick %2, %3 woven</source>
        <translation>Kude %1 prosenttia liian pitkä: värit erkanevat kudekerralla %2, %3 kudottu</translation>
    </message>
</context>
<context>
    <name>DriftPreview</name>
    <message>
        <source>Drift preview</source>
        <translation>Siirtymän esikatselu</translation>
    </message>
    <message>
        <source>Strip off by</source>
        <translation>Kudesuikale poikkeaa</translation>
    </message>
    <message>
        <source>inches</source>
        <translation>tuumaa</translation>
    </message>
    <message>
        <source>As designed</source>
        <translation>Suunnitelman mukaan</translation>
    </message>
    <message>
        <source>Explore ratios</source>
        <translation>Tutki suhteita</translation>
    </message>
    <message>
        <source>Click a rug to take its ratio.</source>
        <translation>Napsauta mattoa ottaaksesi sen suhteen.</translation>
    </message>
    <message>
        <source>Drift preview...</source>
        <translation>Siirtymän esikatselu...</translation>
    </message>
    <message>
        <source>Explore ratios...</source>
        <translation>Tutki suhteita...</translation>
    </message>
    <message>
        <source>Centre on this ratio</source>
        <translation>Keskitä tähän suhteeseen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sulje</translation>
    </message>
    <message>
        <source>Builds the row anew with the design&apos;s ratio in its middle</source>
        <translation>Rakentaa rivin uudelleen niin, että mallin suhde on keskellä</translation>
    </message>
    <message>
        <source>Closes the ratio explorer</source>
        <translation>Sulkee suhteiden tutkimisen</translation>
    </message>
    <message>
        <source>The design&apos;s ratio, %1, is framed in red.</source>
        <translation>Mallin suhde, %1, on kehystetty punaisella.</translation>
    </message>
    <message>
        <source>The design&apos;s ratio is not in this row.</source>
        <translation>Mallin suhde ei ole tällä rivillä.</translation>
    </message>
    <message>
        <source>Strip off by, percent</source>
        <translation>Kudesuikale poikkeaa, prosenttia</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Yksiköt</translation>
    </message>
    <message>
        <source>Rugs of nearby ratios</source>
        <translation>Matot lähellä olevilla suhteilla</translation>
    </message>
    <message>
        <source>Ratio %1, %2</source>
        <translation>Suhde %1, %2</translation>
    </message>
    <message>
        <source>Ratio %1 taken.</source>
        <translation>Suhde %1 otettu.</translation>
    </message>
    <message>
        <source>Ratio %1 refused.</source>
        <translation>Suhde %1 hylätty.</translation>
    </message>
</context>
<context>
    <name>Export</name>
    <message>
        <source>Export picture...</source>
        <translation>Vie kuva...</translation>
    </message>
    <message>
        <source>The picture was not saved: %1</source>
        <translation>Kuvaa ei tallennettu: %1</translation>
    </message>
    <message>
        <source>The picture was saved as %1</source>
        <translation>Kuva tallennettiin nimellä %1</translation>
    </message>
    <message>
        <source>The picture could not be saved as %1: %2</source>
        <translation>Kuvaa ei voitu tallentaa nimellä %1: %2</translation>
    </message>
</context>
<context>
    <name>FabricPlan</name>
    <message>
        <source>PANEL WIDTHS (from left) </source>
        <translation>KAITOJEN LEVEYDET (vasemmalta) </translation>
    </message>
    <message>
        <source>  (without seam allowances)</source>
        <translation>  (ilman saumanvaroja)</translation>
    </message>
    <message>
        <source>Width of unwoven weft = </source>
        <translation>Kutomattoman kuteen leveys = </translation>
    </message>
    <message>
        <source> inches</source>
        <translation> tuumaa</translation>
    </message>
    <message>
        <source>Width in inches</source>
        <translation>Leveys tuumina</translation>
    </message>
    <message>
        <source>Length in inches</source>
        <translation>Pituus tuumina</translation>
    </message>
    <message>
        <source>picks/inch</source>
        <translation>kuteita/tuuma</translation>
    </message>
    <message>
        <source>Ratio of</source>
        <translation>Ensimmäisen</translation>
    </message>
    <message>
        <source>first repeat to width</source>
        <translation>raportin suhde leveyteen</translation>
    </message>
    <message>
        <source>repeats</source>
        <translation>raporttia</translation>
    </message>
    <message>
        <source>inch</source>
        <translation>tuuma</translation>
    </message>
    <message>
        <source>BANNER WITH </source>
        <translation>KAISTA, JOSSA </translation>
    </message>
    <message>
        <source> PANELS</source>
        <translation> KAITAA</translation>
    </message>
    <message>
        <source>uniform width =</source>
        <translation>tasainen leveys =</translation>
    </message>
    <message>
        <source> plus seam allowances</source>
        <translation> sekä saumanvarat</translation>
    </message>
    <message>
        <source>length =</source>
        <translation>pituus =</translation>
    </message>
    <message>
        <source>Shwoosh</source>
        <translation>Shwoosh</translation>
    </message>
    <message>
        <source>No shwoosh requested</source>
        <translation>Ei shwooshia</translation>
    </message>
    <message>
        <source>NOTE:  All tapering is done </source>
        <translation>HUOM:  Kaikki kavennus tehdään </translation>
    </message>
    <message>
        <source>TAPERED BANNER WITH </source>
        <translation>KAPENEVA KAISTA, JOSSA </translation>
    </message>
    <message>
        <source>NON-TAPERED BANNER WITH </source>
        <translation>SUORA KAISTA, JOSSA </translation>
    </message>
    <message>
        <source>top width =</source>
        <translation>leveys ylhäällä =</translation>
    </message>
    <message>
        <source>banner length =</source>
        <translation>kaistan pituus =</translation>
    </message>
    <message>
        <source>bottom width =</source>
        <translation>leveys alhaalla =</translation>
    </message>
    <message>
        <source>No reversals requested</source>
        <translation>Ei kääntöjä</translation>
    </message>
    <message>
        <source>repeats for left panel</source>
        <translation>raporttia vasemmalle kaidalle</translation>
    </message>
    <message>
        <source>repeats for right panel</source>
        <translation>raporttia oikealle kaidalle</translation>
    </message>
    <message>
        <source> inch</source>
        <translation> tuuma</translation>
    </message>
    <message>
        <source>TWO NON-TAPERED BANNERS WITH </source>
        <translation>KAKSI SUORAA KAISTAA, JOISSA </translation>
    </message>
    <message>
        <source> PANELS EACH</source>
        <translation> KAITAA KUMMASSAKIN</translation>
    </message>
    <message>
        <source>Right banner:    width =</source>
        <translation>Oikea kaista:    leveys =</translation>
    </message>
    <message>
        <source>bottom</source>
        <translation>alhaalla</translation>
    </message>
    <message>
        <source>top</source>
        <translation>ylhäällä</translation>
    </message>
    <message>
        <source>  on left-hand panel (#1)</source>
        <translation>  vasemmassa kaidassa (#1)</translation>
    </message>
    <message>
        <source> inches     </source>
        <translation> tuumaa     </translation>
    </message>
    <message>
        <source>Reversal at: </source>
        <translation>Kääntö kohdassa: </translation>
    </message>
    <message>
        <source>Reversals at: </source>
        <translation>Käännöt kohdissa: </translation>
    </message>
    <message>
        <source>          left      right</source>
        <translation>          vasen     oikea</translation>
    </message>
    <message>
        <source>Left banner:      width =</source>
        <translation>Vasen kaista:      leveys =</translation>
    </message>
    <message>
        <source>       on left-hand panel (#1)</source>
        <translation>       vasemmassa kaidassa (#1)</translation>
    </message>
    <message>
        <source> inches    </source>
        <translation> tuumaa    </translation>
    </message>
    <message>
        <source> Reversal at </source>
        <translation> Kääntö kohdassa </translation>
    </message>
    <message>
        <source> Reversals at </source>
        <translation> Käännöt kohdissa </translation>
    </message>
    <message>
        <source>left</source>
        <translation>vasen</translation>
    </message>
    <message>
        <source>right</source>
        <translation>oikea</translation>
    </message>
    <message>
        <source>Left banner:     width =</source>
        <translation>Vasen kaista:     leveys =</translation>
    </message>
</context>
<context>
    <name>FileReading</name>
    <message>
        <source>it cannot be opened</source>
        <translation>sitä ei voi avata</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>se ei ole tavallinen tiedosto</translation>
    </message>
    <message>
        <source>zero is not allowed here</source>
        <translation>nolla ei käy tässä</translation>
    </message>
    <message>
        <source>the number is below 0:</source>
        <translation>luku on alle 0:</translation>
    </message>
    <message>
        <source>a ratio at or below 0.5 cannot be drawn:</source>
        <translation>suhdetta 0.5 tai alle ei voi piirtää:</translation>
    </message>
    <message>
        <source>there are no colored segments</source>
        <translation>värillisiä jaksoja ei ole</translation>
    </message>
    <message>
        <source>the segment widths total 0 or less</source>
        <translation>jaksojen leveyksien summa on 0 tai alle</translation>
    </message>
    <message>
        <source>the screen does not have enough pixels for an image of this rug</source>
        <translation>näytössä ei ole tarpeeksi pikseleitä tämän maton kuvaan</translation>
    </message>
    <message>
        <source>it is too large for a design file</source>
        <translation>se on liian suuri mallitiedostoksi</translation>
    </message>
    <message>
        <source>the line is too long</source>
        <translation>rivi on liian pitkä</translation>
    </message>
    <message>
        <source>the file ends early</source>
        <translation>tiedosto loppuu kesken</translation>
    </message>
    <message>
        <source>a number is missing</source>
        <translation>luku puuttuu</translation>
    </message>
    <message>
        <source>not a number:</source>
        <translation>ei luku:</translation>
    </message>
    <message>
        <source>number out of range:</source>
        <translation>luku on sallitun alueen ulkopuolella:</translation>
    </message>
    <message>
        <source>the count is not a whole number</source>
        <translation>lukumäärä ei ole kokonaisluku</translation>
    </message>
    <message>
        <source>the count is below 0</source>
        <translation>lukumäärä on alle 0</translation>
    </message>
    <message>
        <source>the count is above </source>
        <translation>lukumäärä on yli </translation>
    </message>
    <message>
        <source>color number outside 0 to 101:</source>
        <translation>värinumero ei ole välillä 0–101:</translation>
    </message>
    <message>
        <source>pattern kind must be 0, 1 or 2, not</source>
        <translation>mallin lajin on oltava 0, 1 tai 2, ei</translation>
    </message>
    <message>
        <source>fewer entries than the count</source>
        <translation>vähemmän arvoja kuin lukumäärä</translation>
    </message>
    <message>
        <source>more entries than expected:</source>
        <translation>enemmän arvoja kuin odotettiin:</translation>
    </message>
    <message>
        <source>it is not a design file</source>
        <translation>se ei ole mallitiedosto</translation>
    </message>
    <message>
        <source>Cannot read %1, line %2:  %3.  The design is unchanged.</source>
        <translation>Tiedostoa %1 ei voi lukea, rivi %2:  %3.  Malli ei muuttunut.</translation>
    </message>
    <message>
        <source>Cannot read %1:  %2.  The design is unchanged.</source>
        <translation>Tiedostoa %1 ei voi lukea:  %2.  Malli ei muuttunut.</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>Open recent</source>
        <translation>Avaa viimeisimpiä</translation>
    </message>
    <message>
        <source>The last ten designs opened or saved</source>
        <translation>Kymmenen viimeksi avattua tai tallennettua mallia</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>Tallenna nimellä...</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Avaa...</translation>
    </message>
    <message>
        <source>The design was not saved: %1</source>
        <translation>Mallia ei tallennettu: %1</translation>
    </message>
    <message>
        <source>The design could not be saved as %1: %2</source>
        <translation>Mallia ei voitu tallentaa nimellä %1: %2</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Display %1</source>
        <translation>Näytä %1</translation>
    </message>
    <message>
        <source> Weftora version of March 1, 2004 </source>
        <translation> Weftora, versio 1. maaliskuuta 2004 </translation>
    </message>
    <message>
        <source>Read and diplay this file</source>
        <translation>Lue ja näytä tämä tiedosto</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peru</translation>
    </message>
    <message>
        <source>no label</source>
        <translation>ei nimiötä</translation>
    </message>
    <message>
        <source>Enter numbers</source>
        <translation>Kirjoita luvut</translation>
    </message>
    <message>
        <source>enter data</source>
        <translation>kirjoita arvot</translation>
    </message>
    <message>
        <source>Label8</source>
        <translation>Label8</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Lopeta</translation>
    </message>
    <message>
        <source>  Diamond   </source>
        <translation>  Timantti   </translation>
    </message>
    <message>
        <source>Shwoosh</source>
        <translation>Shwoosh</translation>
    </message>
    <message>
        <source>ZigZag</source>
        <translation>Siksak</translation>
    </message>
    <message>
        <source>Fabric</source>
        <translation>Kangas</translation>
    </message>
    <message>
        <source>Get file</source>
        <translation>Hae tiedosto</translation>
    </message>
    <message>
        <source>Save file</source>
        <translation>Tallenna</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Tulosta</translation>
    </message>
    <message>
        <source>Welcome!    Use buttons on left to edit this design Or Use any available item from menu along top of screen</source>
        <translation>Tervetuloa!    Muokkaa mallia vasemman reunan painikkeilla tai valitse jotain ylävalikosta</translation>
    </message>
    <message>
        <source>Enter segment sizes in percents   (must total 100)</source>
        <translation>Kirjoita jaksojen koot prosentteina   (yht. 100)</translation>
    </message>
    <message>
        <source>Enter color numbers</source>
        <translation>Kirjoita värinumerot</translation>
    </message>
    <message>
        <source>Enter reversal points (in repeats) </source>
        <translation>Kirjoita kääntökohdat (raportteina) </translation>
    </message>
</context>
<context>
    <name>Form3</name>
    <message>
        <source>Select Weaving File</source>
        <translation>Valitse kudontatiedosto</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Asema</translation>
    </message>
    <message>
        <source>Single-click on a file name</source>
        <translation>Napsauta kerran tiedoston nimeä</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peru</translation>
    </message>
</context>
<context>
    <name>Keeping</name>
    <message>
        <source>Another unsaved design, of %1, was kept. To bring it back: Restore unsaved design in the right-click menu, or Ctrl+R.</source>
        <translation>Toinen tallentamaton malli, ajalta %1, otettiin talteen. Palauta se: Palauta tallentamaton malli oikean napsautuksen valikosta tai Ctrl+R.</translation>
    </message>
    <message>
        <source>The unsaved design of %1, was kept. To bring it back: Restore unsaved design in the right-click menu, or Ctrl+R.</source>
        <translation>Tallentamaton malli ajalta %1 otettiin talteen. Palauta se: Palauta tallentamaton malli oikean napsautuksen valikosta tai Ctrl+R.</translation>
    </message>
    <message>
        <source>Unsaved changes are being kept again.</source>
        <translation>Tallentamattomat muutokset otetaan taas talteen.</translation>
    </message>
    <message>
        <source>Unsaved changes are not being kept: %1: %2.</source>
        <translation>Tallentamattomia muutoksia ei oteta talteen: %1: %2.</translation>
    </message>
    <message>
        <source> It was removed.</source>
        <translation> Se poistettiin.</translation>
    </message>
    <message>
        <source> It was set aside as %1.</source>
        <translation> Se siirrettiin syrjään nimellä %1.</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Too many or too few color numbers:           Re-enter values       </source>
        <translation>Liian monta tai liian vähän värinumeroita:           Kirjoita arvot uudelleen       </translation>
    </message>
    <message>
        <source>Color number is outside 1-90 range           Re-enter values         </source>
        <translation>Värinumero ei ole välillä 1-90           Kirjoita arvot uudelleen         </translation>
    </message>
    <message>
        <source>Segments do not sum to 100.  Try again.</source>
        <translation>Jaksojen summa ei ole 100.  Yritä uudelleen.</translation>
    </message>
    <message>
        <source>Add file name or press CANCEL</source>
        <translation>Lisää tiedoston nimi tai paina PERU</translation>
    </message>
    <message>
        <source>SORRY!  Ratios at or below 0.5 cause can cause trouble.  Try a higher value.</source>
        <translation>VALITETTAVASTI!  Suhteet 0.5 tai alle voivat aiheuttaa hankaluuksia.  Kokeile suurempaa arvoa.</translation>
    </message>
    <message>
        <source>Letters or decimals not allowed.  Try again</source>
        <translation>Kirjaimet ja desimaalit eivät käy.  Yritä uudelleen</translation>
    </message>
    <message>
        <source>SORRY!  Your screen does not have enough pixels to print an image of this rug.  Reduce WIDTH, LENGTH, or PICKS/INCH</source>
        <translation>VALITETTAVASTI!  Näytössä ei ole tarpeeksi pikseleitä tämän maton kuvaan.  Pienennä LEVEYTTÄ, PITUUTTA tai KUTEITA/TUUMA</translation>
    </message>
    <message>
        <source>File name too long (LIMIT OF 8 CHARACTERS).  Try again</source>
        <translation>Tiedoston nimi on liian pitkä (ENINTÄÄN 8 MERKKIÄ).  Yritä uudelleen</translation>
    </message>
    <message>
        <source>Non-numeric characters not allowed (but decimals are OK)</source>
        <translation>Vain numerot käyvät (desimaalit sallitaan)</translation>
    </message>
    <message>
        <source>Too many segment sizes (at most 400).  Try again</source>
        <translation>Liian monta jakson kokoa (enintään 400).  Yritä uudelleen</translation>
    </message>
    <message>
        <source>Too many color numbers (at most 400).  Try again</source>
        <translation>Liian monta värinumeroa (enintään 400).  Yritä uudelleen</translation>
    </message>
    <message>
        <source>Too many reversal points (at most 50).  Try again</source>
        <translation>Liian monta kääntökohtaa (enintään 50).  Yritä uudelleen</translation>
    </message>
    <message>
        <source>Segment size is too large.  Try again</source>
        <translation>Jakso on liian suuri.  Yritä uudelleen</translation>
    </message>
    <message>
        <source>Zero is not allowed here.  Enter a number greater than 0.</source>
        <translation>Nolla ei käy tässä.  Kirjoita lukua 0 suurempi luku.</translation>
    </message>
    <message>
        <source>No drive given.   Try again.</source>
        <translation>Asemaa ei annettu.   Yritä uudelleen.</translation>
    </message>
    <message>
        <source>Bad file name.       Press &apos;Save file&apos; again</source>
        <translation>Virheellinen tiedoston nimi.       Paina &apos;Tallenna&apos; uudelleen</translation>
    </message>
    <message>
        <source>There was not enough memory to print the page.</source>
        <translation>Muisti ei riittänyt sivun tulostamiseen.</translation>
    </message>
    <message>
        <source>No printer found. The page was saved as %1</source>
        <translation>Tulostinta ei löytynyt. Sivu tallennettiin nimellä %1</translation>
    </message>
    <message>
        <source>The printer did not take the page. It was saved as %1</source>
        <translation>Tulostin ei ottanut sivua vastaan. Se tallennettiin nimellä %1</translation>
    </message>
    <message>
        <source>No printer took the page, and it could not be saved as %1</source>
        <translation>Mikään tulostin ei ottanut sivua, eikä sitä voitu tallentaa nimellä %1</translation>
    </message>
    <message>
        <source>There was not enough memory for the whole page. It is incomplete: %1</source>
        <translation>Muisti ei riittänyt koko sivulle. Se on vajaa: %1</translation>
    </message>
</context>
<context>
    <name>Months</name>
    <message>
        <source>January</source>
        <translation>tammikuuta</translation>
    </message>
    <message>
        <source>February</source>
        <translation>helmikuuta</translation>
    </message>
    <message>
        <source>March</source>
        <translation>maaliskuuta</translation>
    </message>
    <message>
        <source>April</source>
        <translation>huhtikuuta</translation>
    </message>
    <message>
        <source>May</source>
        <translation>toukokuuta</translation>
    </message>
    <message>
        <source>June</source>
        <translation>kesäkuuta</translation>
    </message>
    <message>
        <source>July</source>
        <translation>heinäkuuta</translation>
    </message>
    <message>
        <source>August</source>
        <translation>elokuuta</translation>
    </message>
    <message>
        <source>September</source>
        <translation>syyskuuta</translation>
    </message>
    <message>
        <source>October</source>
        <translation>lokakuuta</translation>
    </message>
    <message>
        <source>November</source>
        <translation>marraskuuta</translation>
    </message>
    <message>
        <source>December</source>
        <translation>joulukuuta</translation>
    </message>
</context>
<context>
    <name>PickCard</name>
    <message>
        <source>from the left selvedge</source>
        <translation>vasemmasta reunasta</translation>
    </message>
    <message>
        <source>from the right selvedge</source>
        <translation>oikeasta reunasta</translation>
    </message>
    <message>
        <source>the strip runs as designed</source>
        <translation>kude on suunnitelman mukainen</translation>
    </message>
    <message>
        <source>the strip runs %1 percent long</source>
        <translation>kude on %1 prosenttia liian pitkä</translation>
    </message>
    <message>
        <source>the strip runs %1 percent short</source>
        <translation>kude on %1 prosenttia liian lyhyt</translation>
    </message>
    <message>
        <source>pick %1 of %2, %3 woven</source>
        <translation>kudekerta %1/%2, %3 kudottu</translation>
    </message>
    <message>
        <source>colour %1 at %2</source>
        <translation>väri %1 kohdassa %2</translation>
    </message>
</context>
<context>
    <name>Prompts</name>
    <message>
        <source>FILE SAVING</source>
        <translation>TIEDOSTON TALLENNUS</translation>
    </message>
    <message>
        <source>Write new file name (8-character limit -- NO SPACES)                            or HIT ENTER for no change</source>
        <translation>Kirjoita uusi tiedoston nimi (enintään 8 merkkiä -- EI VÄLILYÖNTEJÄ)                            tai PAINA ENTER, jos et muuta</translation>
    </message>
    <message>
        <source>Write new file name                                             No DMD extension needed                  8-character limit             -- NO SPACES --</source>
        <translation>Kirjoita uusi tiedoston nimi                                             DMD-päätettä ei tarvita                  Enintään 8 merkkiä             -- EI VÄLILYÖNTEJÄ --</translation>
    </message>
    <message>
        <source>HIT ENTER for no change</source>
        <translation>PAINA ENTER, jos et muuta</translation>
    </message>
    <message>
        <source>RUG WIDTH (inches)</source>
        <translation>MATON LEVEYS (tuumaa)</translation>
    </message>
    <message>
        <source>RUG LENGTH (inches)</source>
        <translation>MATON PITUUS (tuumaa)</translation>
    </message>
    <message>
        <source>PICKS PER INCH</source>
        <translation>KUTEITA TUUMALLA</translation>
    </message>
    <message>
        <source>WIDTH OF UNWOVEN STRIPS (inches)</source>
        <translation>KUTOMATTOMIEN KAISTALEIDEN LEVEYS (tuumaa)</translation>
    </message>
    <message>
        <source>REPEAT/RUG WIDTH RATIO</source>
        <translation>RAPORTIN JA MATON LEVEYDEN SUHDE</translation>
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
        <translation>%1 on jo olemassa.
Haluatko korvata sen?</translation>
    </message>
</context>
<context>
    <name>Shortcuts</name>
    <message>
        <source>Context menu</source>
        <translation>Pikavalikko</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Pikanäppäimet</translation>
    </message>
    <message>
        <source>Every command of the menu bar and the context menu with its keys</source>
        <translation>Valikkorivin ja pikavalikon kaikki komennot näppäimineen</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Komento</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Näppäimet</translation>
    </message>
    <message>
        <source>One row for each command</source>
        <translation>Yksi rivi kutakin komentoa kohti</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sulje</translation>
    </message>
    <message>
        <source>Closes the list of shortcuts</source>
        <translation>Sulkee pikanäppäinluettelon</translation>
    </message>
    <message>
        <source>Shift+F10, then the arrow keys</source>
        <translation>Vaihto+F10, sitten nuolinäppäimet</translation>
    </message>
    <message>
        <source>Colour check...</source>
        <translation>Väritarkistus...</translation>
    </message>
    <message>
        <source>View as</source>
        <translation>Näytä kuin</translation>
    </message>
    <message>
        <source>Draws the rug and the plan as a colour-blind eye would see them</source>
        <translation>Piirtää maton ja suunnitelman niin kuin värisokea silmä ne näkisi</translation>
    </message>
</context>
<context>
    <name>Summary</name>
    <message>
        <source>Length in inches</source>
        <translation>Pituus tuumina</translation>
    </message>
    <message>
        <source>picks/inch</source>
        <translation>kuteita/tuuma</translation>
    </message>
    <message>
        <source>Ratio of</source>
        <translation>Ensimmäisen</translation>
    </message>
    <message>
        <source>first repeat to width</source>
        <translation>raportin suhde leveyteen</translation>
    </message>
    <message>
        <source>Colored segments</source>
        <translation>Väritetyt jaksot</translation>
    </message>
    <message>
        <source>Shwoosh</source>
        <translation>Shwoosh</translation>
    </message>
    <message>
        <source>Reversals</source>
        <translation>Käännöt</translation>
    </message>
    <message>
        <source>No reversals requested</source>
        <translation>Ei kääntöjä</translation>
    </message>
    <message>
        <source>Reversals at: </source>
        <translation>Käännöt kohdissa: </translation>
    </message>
    <message>
        <source>Reversal at: </source>
        <translation>Kääntö kohdassa: </translation>
    </message>
    <message>
        <source>Segment sizes (percent)</source>
        <translation>Jaksojen koot (prosenttia)</translation>
    </message>
    <message>
        <source>Color numbers</source>
        <translation>Värinumerot</translation>
    </message>
    <message>
        <source>repeats</source>
        <translation>raporttia</translation>
    </message>
    <message>
        <source>repeats for second ratio</source>
        <translation>raporttia toiselle suhteelle</translation>
    </message>
    <message>
        <source>Width in inches</source>
        <translation>Leveys tuumina</translation>
    </message>
    <message>
        <source>Width of unwoven weft</source>
        <translation>Kutomattoman kuteen leveys</translation>
    </message>
    <message>
        <source>Starting at </source>
        <translation>Alkaen </translation>
    </message>
    <message>
        <source>, ratio goes to </source>
        <translation>, suhde muuttuu </translation>
    </message>
    <message>
        <source>at first </source>
        <translation>ensimmäisessä </translation>
    </message>
    <message>
        <source>reversal point and back to</source>
        <translation>kääntökohdassa ja takaisin</translation>
    </message>
    <message>
        <source> at next reversal</source>
        <translation> seuraavassa käännössä</translation>
    </message>
    <message>
        <source>Width of rug in inches</source>
        <translation>Maton leveys tuumina</translation>
    </message>
    <message>
        <source>Width of unwoven weft (inches) =</source>
        <translation>Kutomattoman kuteen leveys (tuumaa) =</translation>
    </message>
    <message>
        <source>  Starting at </source>
        <translation>  Alkaen </translation>
    </message>
    <message>
        <source>,  ratio goes to </source>
        <translation>,  suhde muuttuu </translation>
    </message>
    <message>
        <source>reversal point, back to </source>
        <translation>kääntökohdassa, takaisin </translation>
    </message>
    <message>
        <source> at next reversal, etc.</source>
        <translation> seuraavassa käännössä jne.</translation>
    </message>
    <message>
        <source>DIAMOND rug:</source>
        <translation>TIMANTTImatto:</translation>
    </message>
    <message>
        <source>SHWOOSH rug:</source>
        <translation>SHWOOSHmatto:</translation>
    </message>
    <message>
        <source>ZIGZAG rug:</source>
        <translation>SIKSAKmatto:</translation>
    </message>
    <message>
        <source>DIAMOND rug:    </source>
        <translation>TIMANTTImatto:    </translation>
    </message>
    <message>
        <source>SHWOOSH rug:    </source>
        <translation>SHWOOSHmatto:    </translation>
    </message>
    <message>
        <source>ZIGZAG rug:     </source>
        <translation>SIKSAKmatto:     </translation>
    </message>
    <message>
        <source>FILE NAME IS: </source>
        <translation>TIEDOSTO: </translation>
    </message>
</context>
<context>
    <name>Undo</name>
    <message>
        <source>Undo</source>
        <translation>Kumoa</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Tee uudelleen</translation>
    </message>
    <message>
        <source>Restore unsaved design</source>
        <translation>Palauta tallentamaton malli</translation>
    </message>
    <message>
        <source>A kept unsaved design is damaged: %1</source>
        <translation>Talteen otettu tallentamaton malli on vioittunut: %1</translation>
    </message>
    <message>
        <source>A kept unsaved design could not be read: %1</source>
        <translation>Talteen otettua tallentamatonta mallia ei voitu lukea: %1</translation>
    </message>
</context>
<context>
    <name>WeavingGuide</name>
    <message>
        <source>Weaving guide</source>
        <translation>Kudontaopas</translation>
    </message>
    <message>
        <source>inches</source>
        <translation>tuumaa</translation>
    </message>
    <message>
        <source>Go to pick</source>
        <translation>Siirry kudekertaan</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Vaihto</translation>
    </message>
    <message>
        <source>at the next selvedge</source>
        <translation>seuraavassa reunassa</translation>
    </message>
    <message>
        <source>in the strip length per repeat</source>
        <translation>kudesuikaleen pituudessa raporttia kohti</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>Korjaa</translation>
    </message>
    <message>
        <source>Adopt the corrected ratio</source>
        <translation>Ota korjattu suhde käyttöön</translation>
    </message>
    <message>
        <source>pick %1 of %2</source>
        <translation>kudekerta %1/%2</translation>
    </message>
    <message>
        <source>really lands at (%1 from the selvedge)</source>
        <translation>osuu todella kohtaan (%1 reunasta)</translation>
    </message>
    <message>
        <source>

as it will come out:
</source>
        <translation>

sellaisena kuin se tulee:
</translation>
    </message>
    <message>
        <source>No measurement yet: the picks come out as designed.</source>
        <translation>Ei vielä mittausta: kudekerrat tulevat suunnitelman mukaan.</translation>
    </message>
    <message>
        <source>Weaving guide...</source>
        <translation>Kudontaopas...</translation>
    </message>
    <message>
        <source>The pick to go to is a whole number from 1 to %1.</source>
        <translation>Kudekerta, johon siirrytään, on kokonaisluku 1–%1.</translation>
    </message>
    <message>
        <source>That measurement does not fit change %1 of this pick.</source>
        <translation>Mittaus ei sovi tämän kudekerran vaihtoon %1.</translation>
    </message>
    <message>
        <source>%1 (measured on pick %2)</source>
        <translation>%1 (mitattu kudekerralta %2)</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Yksiköt</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Mittaukset</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Poista</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Tyhjennä kaikki</translation>
    </message>
    <message>
        <source>Forgets the measurement chosen in the list</source>
        <translation>Unohtaa listasta valitun mittauksen</translation>
    </message>
    <message>
        <source>Forgets every measurement of this design</source>
        <translation>Unohtaa tämän mallin kaikki mittaukset</translation>
    </message>
    <message>
        <source>Each measurement taken: the pick, the change and where it landed</source>
        <translation>Jokainen mittaus: kudekerta, vaihto ja mihin se osui</translation>
    </message>
    <message>
        <source>Guide message</source>
        <translation>Oppaan viesti</translation>
    </message>
    <message>
        <source>A measurement is the distance from the selvedge, from 0 to %1.</source>
        <translation>Mittaus on etäisyys reunasta, 0–%1.</translation>
    </message>
    <message>
        <source>The ratio is now %1. Ctrl+Z undoes it.</source>
        <translation>Suhde on nyt %1. Ctrl+Z kumoaa sen.</translation>
    </message>
    <message>
        <source>%1 woven</source>
        <translation>%1 kudottu</translation>
    </message>
    <message>
        <source>take up %1 of strip at the end of this pick</source>
        <translation>kiristä %1 kudetta tämän kudekerran lopussa</translation>
    </message>
    <message>
        <source>let out %1 of strip at the end of this pick</source>
        <translation>päästä %1 kudetta löysemmälle tämän kudekerran lopussa</translation>
    </message>
    <message>
        <source>cut each repeat %1 shorter: ratio %2</source>
        <translation>leikkaa jokainen raportti %1 lyhyemmäksi: suhde %2</translation>
    </message>
    <message>
        <source>cut each repeat %1 longer: ratio %2</source>
        <translation>leikkaa jokainen raportti %1 pidemmäksi: suhde %2</translation>
    </message>
    <message>
        <source>The rug around the pick</source>
        <translation>Matto kudekerran ympäriltä</translation>
    </message>
    <message>
        <source>The progress could not be kept in %1: %2</source>
        <translation>Edistymistä ei voitu tallentaa tiedostoon %1: %2</translation>
    </message>
    <message>
        <source>Pick %1 of %2</source>
        <translation>Kudekerta %1/%2</translation>
    </message>
    <message>
        <source>pick %1, change %2 at %3</source>
        <translation>kudekerta %1, vaihto %2 kohdassa %3</translation>
    </message>
</context>
</TS>
