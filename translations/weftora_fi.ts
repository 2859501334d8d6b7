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
    <message>
        <source>The 90 palette colours in ten rows of nine numbered cells; each cell&apos;s tooltip gives its number, colour name and RGB.</source>
        <translation>Paletin 90 väriä kymmenessä rivissä, joissa kussakin yhdeksän numeroitua ruutua; kunkin ruudun työkaluvihje kertoo sen numeron, värin nimen ja RGB-arvon.</translation>
    </message>
    <message>
        <source>One colour number from the chart, 1 to 90, for each segment, separated by blanks.</source>
        <translation>Yksi värinumero värikartasta, 1–90, kullekin jaksolle, välilyönnein erotettuina.</translation>
    </message>
    <message>
        <source>%1 %2, RGB %3, %4, %5</source>
        <translation>%1 %2, RGB %3, %4, %5</translation>
    </message>
    <message>
        <source>%1 percent</source>
        <translation>%1 prosenttia</translation>
    </message>
    <message>
        <source>Focus frame</source>
        <translation>Kohdistuskehys</translation>
    </message>
    <message>
        <source>Marks the item that has the focus</source>
        <translation>Merkitsee kohdistetun kohteen</translation>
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
        <translation>normaali</translation>
    </message>
    <message>
        <source>Colours</source>
        <translation>Värit</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Norm.</translation>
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
        <translation>sama väri</translation>
    </message>
    <message>
        <source>WARNING below 10:</source>
        <translation>VAROITUS alle 10:</translation>
    </message>
    <message>
        <source>No neighbouring segments: the design has fewer than two.</source>
        <translation>Ei vierekkäisiä jaksoja: mallissa on alle kaksi.</translation>
    </message>
    <message>
        <source>How far apart the colours of neighbouring segments are (CIEDE2000), for normal vision and as seen with protanopia, deuteranopia and tritanopia. The last segment meets the first in the next repeat. Below 10 two colours are hard to tell apart.</source>
        <translation>Kuinka kaukana vierekkäisten jaksojen värit ovat toisistaan (CIEDE2000), normaalilla värinäöllä sekä protanopiassa, deuteranopiassa ja tritanopiassa nähtyinä. Viimeinen jakso kohtaa ensimmäisen seuraavassa toistossa. Alle 10:n kahta väriä on vaikea erottaa toisistaan.</translation>
    </message>
    <message>
        <source>For each pair too alike, the nearest chart colour every eye tells apart from its neighbour</source>
        <translation>Kullekin liian samankaltaiselle parille lähin värikartan väri, jonka jokainen silmä erottaa naapuristaan</translation>
    </message>
    <message>
        <source>Segments %1-%2: no chart colour stands 10 apart from colour %3 for every eye</source>
        <translation>Jaksot %1-%2: mikään värikartan väri ei ole 10:n päässä väristä %3 jokaiselle silmälle</translation>
    </message>
    <message>
        <source>Segments %1-%2: colour %3 (%4) for segment %5 in place of colour %6, %7 from it</source>
        <translation>Jaksot %1-%2: väri %3 (%4) jaksolle %5 värin %6 tilalle, %7 siitä</translation>
    </message>
</context>
<context>
    <name>Colours</name>
    <message>
        <source>alice blue</source>
        <translation>alicensininen</translation>
    </message>
    <message>
        <source>antique white</source>
        <translation>antiikinvalkoinen</translation>
    </message>
    <message>
        <source>aquamarine</source>
        <translation>akvamariini</translation>
    </message>
    <message>
        <source>azure</source>
        <translation>asuurinsininen</translation>
    </message>
    <message>
        <source>beige</source>
        <translation>beige</translation>
    </message>
    <message>
        <source>bisque</source>
        <translation>keksinvärinen</translation>
    </message>
    <message>
        <source>black</source>
        <translation>musta</translation>
    </message>
    <message>
        <source>blanched almond</source>
        <translation>kuorittu manteli</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>sininen</translation>
    </message>
    <message>
        <source>blue violet</source>
        <translation>sinivioletti</translation>
    </message>
    <message>
        <source>brown</source>
        <translation>ruskea</translation>
    </message>
    <message>
        <source>burlywood</source>
        <translation>vaalea puu</translation>
    </message>
    <message>
        <source>cadet blue</source>
        <translation>kadetinsininen</translation>
    </message>
    <message>
        <source>chartreuse</source>
        <translation>chartreuse</translation>
    </message>
    <message>
        <source>chocolate</source>
        <translation>suklaa</translation>
    </message>
    <message>
        <source>coral</source>
        <translation>koralli</translation>
    </message>
    <message>
        <source>cornflower blue</source>
        <translation>ruiskukansininen</translation>
    </message>
    <message>
        <source>cornsilk</source>
        <translation>maissinsilkki</translation>
    </message>
    <message>
        <source>crimson</source>
        <translation>karmiininpunainen</translation>
    </message>
    <message>
        <source>cyan</source>
        <translation>syaani</translation>
    </message>
    <message>
        <source>dark blue</source>
        <translation>tummansininen</translation>
    </message>
    <message>
        <source>dark cyan</source>
        <translation>tumma syaani</translation>
    </message>
    <message>
        <source>dark goldenrod</source>
        <translation>tumma kultapiisku</translation>
    </message>
    <message>
        <source>dark gray</source>
        <translation>tummanharmaa</translation>
    </message>
    <message>
        <source>dark green</source>
        <translation>tummanvihreä</translation>
    </message>
    <message>
        <source>dark khaki</source>
        <translation>tumma khaki</translation>
    </message>
    <message>
        <source>dark magenta</source>
        <translation>tumma magenta</translation>
    </message>
    <message>
        <source>dark olive green</source>
        <translation>tumma oliivinvihreä</translation>
    </message>
    <message>
        <source>dark orange</source>
        <translation>tummanoranssi</translation>
    </message>
    <message>
        <source>dark orchid</source>
        <translation>tumma orkidea</translation>
    </message>
    <message>
        <source>dark red</source>
        <translation>tummanpunainen</translation>
    </message>
    <message>
        <source>dark salmon</source>
        <translation>tumma lohenpunainen</translation>
    </message>
    <message>
        <source>dark sea green</source>
        <translation>tumma merenvihreä</translation>
    </message>
    <message>
        <source>dark slate blue</source>
        <translation>tumma liuskeensininen</translation>
    </message>
    <message>
        <source>dark slate gray</source>
        <translation>tumma liuskeenharmaa</translation>
    </message>
    <message>
        <source>dark turquoise</source>
        <translation>tumma turkoosi</translation>
    </message>
    <message>
        <source>dark violet</source>
        <translation>tummanvioletti</translation>
    </message>
    <message>
        <source>deep pink</source>
        <translation>syvä pinkki</translation>
    </message>
    <message>
        <source>deep sky blue</source>
        <translation>syvä taivaansininen</translation>
    </message>
    <message>
        <source>dim gray</source>
        <translation>himmeä harmaa</translation>
    </message>
    <message>
        <source>dodger blue</source>
        <translation>dodgerinsininen</translation>
    </message>
    <message>
        <source>firebrick</source>
        <translation>tiilenpunainen</translation>
    </message>
    <message>
        <source>floral white</source>
        <translation>kukanvalkoinen</translation>
    </message>
    <message>
        <source>forest green</source>
        <translation>metsänvihreä</translation>
    </message>
    <message>
        <source>gainsboro</source>
        <translation>gainsborough-harmaa</translation>
    </message>
    <message>
        <source>ghost white</source>
        <translation>aavevalkoinen</translation>
    </message>
    <message>
        <source>gold</source>
        <translation>kulta</translation>
    </message>
    <message>
        <source>goldenrod</source>
        <translation>kultapiisku</translation>
    </message>
    <message>
        <source>gray</source>
        <translation>harmaa</translation>
    </message>
    <message>
        <source>green</source>
        <translation>vihreä</translation>
    </message>
    <message>
        <source>green yellow</source>
        <translation>vihreänkeltainen</translation>
    </message>
    <message>
        <source>honeydew</source>
        <translation>hunajameloni</translation>
    </message>
    <message>
        <source>hot pink</source>
        <translation>kirkas pinkki</translation>
    </message>
    <message>
        <source>indian red</source>
        <translation>intianpunainen</translation>
    </message>
    <message>
        <source>indigo</source>
        <translation>indigo</translation>
    </message>
    <message>
        <source>ivory</source>
        <translation>norsunluu</translation>
    </message>
    <message>
        <source>khaki</source>
        <translation>khaki</translation>
    </message>
    <message>
        <source>lavender</source>
        <translation>laventeli</translation>
    </message>
    <message>
        <source>lavender blush</source>
        <translation>laventelinpuna</translation>
    </message>
    <message>
        <source>lawn green</source>
        <translation>nurmikonvihreä</translation>
    </message>
    <message>
        <source>lemon chiffon</source>
        <translation>sitruunasifonki</translation>
    </message>
    <message>
        <source>light blue</source>
        <translation>vaaleansininen</translation>
    </message>
    <message>
        <source>light coral</source>
        <translation>vaalea koralli</translation>
    </message>
    <message>
        <source>light cyan</source>
        <translation>vaalea syaani</translation>
    </message>
    <message>
        <source>light goldenrod yellow</source>
        <translation>vaalea kultapiiskunkeltainen</translation>
    </message>
    <message>
        <source>light gray</source>
        <translation>vaaleanharmaa</translation>
    </message>
    <message>
        <source>light green</source>
        <translation>vaaleanvihreä</translation>
    </message>
    <message>
        <source>light pink</source>
        <translation>vaaleanpunainen</translation>
    </message>
    <message>
        <source>light salmon</source>
        <translation>vaalea lohenpunainen</translation>
    </message>
    <message>
        <source>light sea green</source>
        <translation>vaalea merenvihreä</translation>
    </message>
    <message>
        <source>light sky blue</source>
        <translation>vaalea taivaansininen</translation>
    </message>
    <message>
        <source>light slate gray</source>
        <translation>vaalea liuskeenharmaa</translation>
    </message>
    <message>
        <source>light steel blue</source>
        <translation>vaalea teräksensininen</translation>
    </message>
    <message>
        <source>light yellow</source>
        <translation>vaaleankeltainen</translation>
    </message>
    <message>
        <source>lime</source>
        <translation>limetinvihreä</translation>
    </message>
    <message>
        <source>lime green</source>
        <translation>tumma limetinvihreä</translation>
    </message>
    <message>
        <source>linen</source>
        <translation>pellava</translation>
    </message>
    <message>
        <source>magenta</source>
        <translation>magenta</translation>
    </message>
    <message>
        <source>maroon</source>
        <translation>kastanjanruskea</translation>
    </message>
    <message>
        <source>medium aquamarine</source>
        <translation>keskiakvamariini</translation>
    </message>
    <message>
        <source>medium blue</source>
        <translation>keskisininen</translation>
    </message>
    <message>
        <source>medium orchid</source>
        <translation>keskiorkidea</translation>
    </message>
    <message>
        <source>medium purple</source>
        <translation>keskipurppura</translation>
    </message>
    <message>
        <source>medium sea green</source>
        <translation>keskimerenvihreä</translation>
    </message>
    <message>
        <source>medium slate blue</source>
        <translation>keskiliuskeensininen</translation>
    </message>
    <message>
        <source>medium spring green</source>
        <translation>keskikevään vihreä</translation>
    </message>
    <message>
        <source>medium turquoise</source>
        <translation>keskiturkoosi</translation>
    </message>
    <message>
        <source>medium violet red</source>
        <translation>keskivioletinpunainen</translation>
    </message>
    <message>
        <source>midnight blue</source>
        <translation>keskiyönsininen</translation>
    </message>
    <message>
        <source>mint cream</source>
        <translation>minttukerma</translation>
    </message>
    <message>
        <source>misty rose</source>
        <translation>usvainen ruusu</translation>
    </message>
    <message>
        <source>moccasin</source>
        <translation>mokkasiini</translation>
    </message>
    <message>
        <source>navajo white</source>
        <translation>navajonvalkoinen</translation>
    </message>
    <message>
        <source>navy</source>
        <translation>laivastonsininen</translation>
    </message>
    <message>
        <source>old lace</source>
        <translation>vanha pitsi</translation>
    </message>
    <message>
        <source>olive</source>
        <translation>oliivi</translation>
    </message>
    <message>
        <source>olive drab</source>
        <translation>oliivinharmaa</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>oranssi</translation>
    </message>
    <message>
        <source>orange red</source>
        <translation>oranssinpunainen</translation>
    </message>
    <message>
        <source>orchid</source>
        <translation>orkidea</translation>
    </message>
    <message>
        <source>pale goldenrod</source>
        <translation>haalea kultapiisku</translation>
    </message>
    <message>
        <source>pale green</source>
        <translation>haaleanvihreä</translation>
    </message>
    <message>
        <source>pale turquoise</source>
        <translation>haalea turkoosi</translation>
    </message>
    <message>
        <source>pale violet red</source>
        <translation>haalea violetinpunainen</translation>
    </message>
    <message>
        <source>papaya whip</source>
        <translation>papaijavaahto</translation>
    </message>
    <message>
        <source>peach puff</source>
        <translation>persikka</translation>
    </message>
    <message>
        <source>peru</source>
        <translation>peru</translation>
    </message>
    <message>
        <source>pink</source>
        <translation>pinkki</translation>
    </message>
    <message>
        <source>plum</source>
        <translation>luumu</translation>
    </message>
    <message>
        <source>powder blue</source>
        <translation>puuterinsininen</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>purppura</translation>
    </message>
    <message>
        <source>rebecca purple</source>
        <translation>rebeccanpurppura</translation>
    </message>
    <message>
        <source>red</source>
        <translation>punainen</translation>
    </message>
    <message>
        <source>rosy brown</source>
        <translation>ruusunruskea</translation>
    </message>
    <message>
        <source>royal blue</source>
        <translation>kuninkaansininen</translation>
    </message>
    <message>
        <source>saddle brown</source>
        <translation>satulanruskea</translation>
    </message>
    <message>
        <source>salmon</source>
        <translation>lohenpunainen</translation>
    </message>
    <message>
        <source>sandy brown</source>
        <translation>hiekanruskea</translation>
    </message>
    <message>
        <source>sea green</source>
        <translation>merenvihreä</translation>
    </message>
    <message>
        <source>seashell</source>
        <translation>simpukankuori</translation>
    </message>
    <message>
        <source>sienna</source>
        <translation>sienna</translation>
    </message>
    <message>
        <source>silver</source>
        <translation>hopea</translation>
    </message>
    <message>
        <source>sky blue</source>
        <translation>taivaansininen</translation>
    </message>
    <message>
        <source>slate blue</source>
        <translation>liuskeensininen</translation>
    </message>
    <message>
        <source>slate gray</source>
        <translation>liuskeenharmaa</translation>
    </message>
    <message>
        <source>snow</source>
        <translation>lumi</translation>
    </message>
    <message>
        <source>spring green</source>
        <translation>kevään vihreä</translation>
    </message>
    <message>
        <source>steel blue</source>
        <translation>teräksensininen</translation>
    </message>
    <message>
        <source>tan</source>
        <translation>kellanruskea</translation>
    </message>
    <message>
        <source>teal</source>
        <translation>sinivihreä</translation>
    </message>
    <message>
        <source>thistle</source>
        <translation>ohdake</translation>
    </message>
    <message>
        <source>tomato</source>
        <translation>tomaatinpunainen</translation>
    </message>
    <message>
        <source>turquoise</source>
        <translation>turkoosi</translation>
    </message>
    <message>
        <source>violet</source>
        <translation>violetti</translation>
    </message>
    <message>
        <source>wheat</source>
        <translation>vehnä</translation>
    </message>
    <message>
        <source>white</source>
        <translation>valkoinen</translation>
    </message>
    <message>
        <source>white smoke</source>
        <translation>savunvalkoinen</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>keltainen</translation>
    </message>
    <message>
        <source>yellow green</source>
        <translation>keltavihreä</translation>
    </message>
    <message>
        <source>Colour %1: %2, RGB %3, %4, %5</source>
        <translation>Väri %1: %2, RGB %3, %4, %5</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: weftora </source>
        <translation>Käyttö: weftora </translation>
    </message>
    <message>
        <source>Weftora designs rag rugs woven with one continuous strip of pieced fabric. With
no command it opens the design window (on DESIGN.dmd when one is named); the
window needs a display. The commands need none:
</source>
        <translation>Weftora suunnittelee räsymattoja, jotka kudotaan yhdestä yhtenäisestä
jatkoskankaan suikaleesta. Ilman komentoa se avaa mallin ikkunan (DESIGN.dmd:n
kanssa, kun se annetaan); ikkuna tarvitsee näytön. Komennot eivät tarvitse:
</translation>
    </message>
    <message>
        <source>weftora COMMAND --help tells what each option means and its default.
</source>
        <translation>weftora KOMENTO --help kertoo, mitä kukin valitsin tarkoittaa ja sen oletuksen.
</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Valitsimet:</translation>
    </message>
    <message>
        <source>print this help and exit</source>
        <translation>tulosta tämä ohje ja lopeta</translation>
    </message>
    <message>
        <source>print the version and exit</source>
        <translation>tulosta versio ja lopeta</translation>
    </message>
    <message>
        <source>end the options: the word after it is the design to open</source>
        <translation>valitsimet päättyvät: sen jälkeinen sana on avattava malli</translation>
    </message>
    <message>
        <source>Exit status:
  0  done
  1  bad usage: an unknown command or option, a bad value, a refused output
     name, or no display for the window
  2  the design could not be read or was refused
  3  the output could not be written (the system&apos;s reason is given)
</source>
        <translation>Paluuarvo:
  0  valmis
  1  väärä käyttö: tuntematon komento tai valitsin, virheellinen arvo, hylätty
     tulosteen nimi tai ei näyttöä ikkunalle
  2  mallia ei voitu lukea tai se hylättiin
  3  tulostetta ei voitu kirjoittaa (järjestelmän syy kerrotaan)
</translation>
    </message>
    <message>
        <source>unknown command or option &apos;%1&apos;</source>
        <translation>tuntematon komento tai valitsin &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Prints the colour check of a design: the neighbouring colours that are hard to tell apart, as the Colour check window shows them.</source>
        <translation>Tulostaa mallin väritarkistuksen: vierekkäiset värit, joita on vaikea erottaa toisistaan, niin kuin Väritarkistus-ikkuna ne näyttää.</translation>
    </message>
    <message>
        <source>the form of the check</source>
        <translation>tarkistuksen muoto</translation>
    </message>
    <message>
        <source>where the check goes: a file, or - for standard output</source>
        <translation>minne tarkistus menee: tiedosto, tai - vakiotulosteelle</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>vakiosyöte</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is the design itself; name another file for the output</source>
        <translation>&apos;%1&apos; on itse malli; anna tulosteelle toinen tiedosto</translation>
    </message>
    <message>
        <source> or </source>
        <translation> tai </translation>
    </message>
    <message>
        <source>the output must end in %1 (or be - for standard output): &apos;%2&apos;</source>
        <translation>tulosteen on päätyttävä %1 (tai oltava - vakiotulosteelle): &apos;%2&apos;</translation>
    </message>
    <message>
        <source>could not write standard output</source>
        <translation>vakiotulosteeseen ei voitu kirjoittaa</translation>
    </message>
    <message>
        <source>could not write %1: %2</source>
        <translation>tiedostoa %1 ei voitu kirjoittaa: %2</translation>
    </message>
    <message>
        <source>cm, or in where the locale measures in inches</source>
        <translation>cm, tai in, jos alueasetus mittaa tuumina</translation>
    </message>
    <message>
        <source>Prints where the colours of a design stand away from their places when the strip is cut some percent short and some percent long.</source>
        <translation>Tulostaa, missä mallin värit erkanevat paikoiltaan, kun kude leikataan muutaman prosentin liian lyhyeksi ja muutaman prosentin liian pitkäksi.</translation>
    </message>
    <message>
        <source>how much shorter and longer the strip is, in percent</source>
        <translation>kuinka paljon lyhyempi ja pidempi kude on, prosentteina</translation>
    </message>
    <message>
        <source>the units of the figures</source>
        <translation>lukujen yksiköt</translation>
    </message>
    <message>
        <source>the form of the figures</source>
        <translation>lukujen muoto</translation>
    </message>
    <message>
        <source>where the figures goes: a file, or - for standard output</source>
        <translation>minne luvut menevät: tiedosto, tai - vakiotulosteelle</translation>
    </message>
    <message>
        <source>Draws the ratio explorer&apos;s row of rugs of a design, each woven at another repeat ratio, as a PNG picture.</source>
        <translation>Piirtää suhteiden tutkimisen mattorivin mallista, kukin kudottuna eri raporttisuhteella, PNG-kuvana.</translation>
    </message>
    <message>
        <source>the first ratio of the row (0.51 at the least)</source>
        <translation>rivin ensimmäinen suhde (vähintään 0.51)</translation>
    </message>
    <message>
        <source>the design&apos;s ratio less 0.3</source>
        <translation>mallin suhde miinus 0.3</translation>
    </message>
    <message>
        <source>the last ratio of the row</source>
        <translation>rivin viimeinen suhde</translation>
    </message>
    <message>
        <source>the design&apos;s ratio plus 0.3</source>
        <translation>mallin suhde plus 0.3</translation>
    </message>
    <message>
        <source>how many rugs the row has, from 1 to 100</source>
        <translation>kuinka monta mattoa rivillä on, 1–100</translation>
    </message>
    <message>
        <source>--from must not be above --to (%1 is above %2)</source>
        <translation>--from ei saa olla suurempi kuin --to (%1 on suurempi kuin %2)</translation>
    </message>
    <message>
        <source>the rug of %1 has less than one pixel per pick; there is nothing to draw</source>
        <translation>tiedoston %1 matossa on alle yksi pikseli kudekertaa kohti; piirrettävää ei ole</translation>
    </message>
    <message>
        <source>could not make the picture of %1</source>
        <translation>kuvaa tiedostosta %1 ei voitu tehdä</translation>
    </message>
    <message>
        <source>Draws a design as the window shows it, or as Print would print it, into a PNG, SVG or PDF file, with no window and no display. The picture&apos;s form is the output&apos;s extension.</source>
        <translation>Piirtää mallin niin kuin ikkuna sen näyttää tai niin kuin Tulosta sen tulostaisi PNG-, SVG- tai PDF-tiedostoon ilman ikkunaa ja ilman näyttöä. Kuvan muoto on tulosteen tiedostopääte.</translation>
    </message>
    <message>
        <source>what is drawn: the rug window, the fabric plan, or the printed sheet (PDF only)</source>
        <translation>mitä piirretään: maton ikkuna, kangassuunnitelma tai tulostettu arkki (vain PDF)</translation>
    </message>
    <message>
        <source>rug for a picture, sheet for a PDF</source>
        <translation>rug kuvalle, sheet PDF:lle</translation>
    </message>
    <message>
        <source>the size of the screen the window is drawn for, in pixels</source>
        <translation>sen näytön koko, jolle ikkuna piirretään, pikseleinä</translation>
    </message>
    <message>
        <source>the picture&apos;s pixels per screen pixel (PNG only)</source>
        <translation>kuvan pikselit näytön pikseliä kohti (vain PNG)</translation>
    </message>
    <message>
        <source>the colours as seen with that colour vision, as View as shows them</source>
        <translation>värit sellaisina kuin ne nähdään sillä värinäöllä, kuten Näytä näkönä näyttää ne</translation>
    </message>
    <message>
        <source>the picture&apos;s form</source>
        <translation>kuvan muoto</translation>
    </message>
    <message>
        <source>the output&apos;s extension; png for -</source>
        <translation>tulosteen tiedostopääte; png, kun -</translation>
    </message>
    <message>
        <source>--screen must be WIDTHxHEIGHT in pixels (100 to %1 each), not &apos;%2&apos;</source>
        <translation>--screen:n on oltava LEVEYSxKORKEUS pikseleinä (kumpikin 100–%1), ei &apos;%2&apos;</translation>
    </message>
    <message>
        <source>--format %1 is not the form of &apos;%2&apos;</source>
        <translation>--format %1 ei ole tiedoston &apos;%2&apos; muoto</translation>
    </message>
    <message>
        <source>--view sheet is the printed page: name an OUT.pdf</source>
        <translation>--view sheet on tulostettu sivu: anna OUT.pdf</translation>
    </message>
    <message>
        <source>--scale is for PNG pictures</source>
        <translation>--scale on PNG-kuville</translation>
    </message>
    <message>
        <source>could not make the picture for %1 in the temporary folder %2</source>
        <translation>kuvaa tiedostolle %1 ei voitu tehdä väliaikaiskansioon %2</translation>
    </message>
    <message>
        <source>Prints the weaving guide&apos;s card for one pick of a design: its colour, where it lies and what comes next.</source>
        <translation>Tulostaa kudontaoppaan kortin mallin yhdelle kudekerralle: sen värin, missä se on ja mitä tulee seuraavaksi.</translation>
    </message>
    <message>
        <source>the pick, counted from 1 at the start of the rug</source>
        <translation>kudekerta laskettuna 1:stä maton alusta</translation>
    </message>
    <message>
        <source>the form of the card</source>
        <translation>kortin muoto</translation>
    </message>
    <message>
        <source>where the card goes: a file, or - for standard output</source>
        <translation>minne kortti menee: tiedosto, tai - vakiotulosteelle</translation>
    </message>
    <message>
        <source>--pick must be a whole number from 1, not &apos;%1&apos;</source>
        <translation>--pick:n on oltava kokonaisluku 1:stä alkaen, ei &apos;%1&apos;</translation>
    </message>
    <message>
        <source>the rug has %1 picks; --pick %2 is beyond it</source>
        <translation>matossa on %1 kudekertaa; --pick %2 on sen ulkopuolella</translation>
    </message>
    <message>
        <source>above %1 and below %2</source>
        <translation>yli %1 ja alle %2</translation>
    </message>
    <message>
        <source>above %1 and at most %2</source>
        <translation>yli %1 ja enintään %2</translation>
    </message>
    <message>
        <source>from %1 and below %2</source>
        <translation>vähintään %1 ja alle %2</translation>
    </message>
    <message>
        <source>from %1 to %2</source>
        <translation>%1–%2</translation>
    </message>
    <message>
        <source>a whole number %1</source>
        <translation>kokonaisluku %1</translation>
    </message>
    <message>
        <source>a number %1</source>
        <translation>luku %1</translation>
    </message>
    <message>
        <source> (required)</source>
        <translation> (pakollinen)</translation>
    </message>
    <message>
        <source> (default: %1)</source>
        <translation> (oletus: %1)</translation>
    </message>
    <message>
        <source>end the options: every word after it is a file</source>
        <translation>valitsimet päättyvät: jokainen sana sen jälkeen on tiedosto</translation>
    </message>
    <message>
        <source>A DESIGN.dmd of - is read from standard input; an output of - is written to
standard output.
</source>
        <translation>DESIGN.dmd - luetaan vakiosyötteestä; tuloste - kirjoitetaan vakiotulosteeseen.
</translation>
    </message>
    <message>
        <source>Exit status:
  0  done
  1  bad usage: an unknown option, a bad value, a refused output name
  2  the design could not be read or was refused
  3  the output could not be written (the system&apos;s reason is given)
</source>
        <translation>Paluuarvo:
  0  valmis
  1  väärä käyttö: tuntematon valitsin, virheellinen arvo, hylätty tulosteen
     nimi
  2  mallia ei voitu lukea tai se hylättiin
  3  tulostetta ei voitu kirjoittaa (järjestelmän syy kerrotaan)
</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>tuntematon valitsin &apos;%1&apos;</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; takes no value</source>
        <translation>valitsin &apos;%1&apos; ei ota arvoa</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>valitsin &apos;%1&apos; tarvitsee arvon</translation>
    </message>
    <message>
        <source>%1 must be %2, not &apos;%3&apos;</source>
        <translation>%1:n on oltava %2, ei &apos;%3&apos;</translation>
    </message>
    <message>
        <source>%1 is needed</source>
        <translation>%1 tarvitaan</translation>
    </message>
    <message>
        <source>too few files named</source>
        <translation>liian vähän tiedostoja annettu</translation>
    </message>
    <message>
        <source>too many files named</source>
        <translation>liian monta tiedostoa annettu</translation>
    </message>
    <message>
        <source>Prints the cutting and sewing plan of a design: the panels of each banner and, for each colour, the pieces to cut laid out on its fabric and the length to buy, as the Cutting list window shows it.</source>
        <translation>Tulostaa mallin leikkuu- ja ompelusuunnitelman: kunkin kaistan palat ja jokaiselle värille leikattavat kappaleet sijoiteltuina sen kankaalle sekä ostettavan pituuden, niin kuin Leikkuulista-ikkuna sen näyttää.</translation>
    </message>
    <message>
        <source>the width of the fabric, selvedge to selvedge, in the units</source>
        <translation>kankaan leveys hulpiosta hulpioon, yksiköissä</translation>
    </message>
    <message>
        <source>44 in or 112 cm</source>
        <translation>44 in tai 112 cm</translation>
    </message>
    <message>
        <source>the trim cut off each selvedge, in the units</source>
        <translation>kummastakin hulpiosta leikattava vara, yksiköissä</translation>
    </message>
    <message>
        <source>1/2 in or 1 cm</source>
        <translation>1/2 in tai 1 cm</translation>
    </message>
    <message>
        <source>the seam allowance on each sewn edge of a panel, in the units</source>
        <translation>saumanvara palan jokaisessa ommellussa reunassa, yksiköissä</translation>
    </message>
    <message>
        <source>1/4 in or 0.6 cm</source>
        <translation>1/4 in tai 0.6 cm</translation>
    </message>
    <message>
        <source>the allowance on each end of a piece joined to another, in the units</source>
        <translation>vara kappaleen jokaisessa päässä, joka jatketaan toiseen, yksiköissä</translation>
    </message>
    <message>
        <source>the seam allowance</source>
        <translation>saumanvara</translation>
    </message>
    <message>
        <source>percent added to each length for shrinking and straightening</source>
        <translation>prosentit, jotka lisätään kuhunkin pituuteen kutistumista ja suoristusta varten</translation>
    </message>
    <message>
        <source>the shop sells multiples of this length, in the units</source>
        <translation>kauppa myy tämän pituuden monikertoja, yksiköissä</translation>
    </message>
    <message>
        <source>4.5 in (1/8 yd) or 10 cm</source>
        <translation>4.5 in (1/8 yd) tai 10 cm</translation>
    </message>
    <message>
        <source>the form of the plan</source>
        <translation>suunnitelman muoto</translation>
    </message>
    <message>
        <source>also writes the cutting diagrams as a picture, OUT.svg or OUT.png</source>
        <translation>kirjoittaa myös leikkuukaaviot kuvaksi, OUT.svg tai OUT.png</translation>
    </message>
    <message>
        <source>no picture</source>
        <translation>ei kuvaa</translation>
    </message>
    <message>
        <source>where the plan goes: a file, or - for standard output</source>
        <translation>minne suunnitelma menee: tiedosto, tai - vakiotulosteelle</translation>
    </message>
    <message>
        <source>the diagram must end in .svg or .png: &apos;%1&apos;</source>
        <translation>kaavion on päätyttävä .svg tai .png: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Cannot plan %1: a length of the design is too large to cut from fabric.</source>
        <translation>Tiedostoa %1 ei voi suunnitella: jokin mallin pituus on liian suuri leikattavaksi kankaasta.</translation>
    </message>
    <message>
        <source>could not write %1: the picture could not be made</source>
        <translation>tiedostoa %1 ei voitu kirjoittaa: kuvaa ei voitu tehdä</translation>
    </message>
    <message>
        <source>the design window needs a display; the commands work without one (weftora --help lists them)</source>
        <translation>mallin ikkuna tarvitsee näytön; komennot toimivat ilman (weftora --help luettelee ne)</translation>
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
        <translation>Kangassuunnitelma laskee %1 suikaletta; näytön matto kutoo %2; tämä lista on näytön matolle</translation>
    </message>
    <message>
        <source>%1 is wider than the fabric</source>
        <translation>%1 on kangasta leveämpi</translation>
    </message>
    <message>
        <source>left panel %1</source>
        <translation>vasen pala %1</translation>
    </message>
    <message>
        <source>right panel %1</source>
        <translation>oikea pala %1</translation>
    </message>
    <message>
        <source>panel %1</source>
        <translation>pala %1</translation>
    </message>
    <message>
        <source>Cutting diagrams: SHWOOSH rug</source>
        <translation>Leikkuukaaviot: SHWOOSH-MATTO</translation>
    </message>
    <message>
        <source>Cutting diagrams: ZIGZAG rug</source>
        <translation>Leikkuukaaviot: SIKSAKMATTO</translation>
    </message>
    <message>
        <source>Cutting diagrams: DIAMOND rug</source>
        <translation>Leikkuukaaviot: TIMANTTIMATTO</translation>
    </message>
    <message>
        <source>Cutting list: SHWOOSH rug</source>
        <translation>Leikkuulista: SHWOOSH-MATTO</translation>
    </message>
    <message>
        <source>Cutting list: ZIGZAG rug</source>
        <translation>Leikkuulista: SIKSAKMATTO</translation>
    </message>
    <message>
        <source>Cutting list: DIAMOND rug</source>
        <translation>Leikkuulista: TIMANTTIMATTO</translation>
    </message>
    <message>
        <source>, file %1</source>
        <translation>, tiedosto %1</translation>
    </message>
    <message>
        <source>Note: %1</source>
        <translation>Huom: %1</translation>
    </message>
    <message>
        <source>The fabric width must be a number above 0.</source>
        <translation>Kankaan leveyden on oltava luku, joka on yli 0.</translation>
    </message>
    <message>
        <source>The selvedge trim must be a number of 0 or more.</source>
        <translation>Hulpion leikkuuvaran on oltava luku, joka on 0 tai enemmän.</translation>
    </message>
    <message>
        <source>The seam allowance must be a number of 0 or more.</source>
        <translation>Saumanvaran on oltava luku, joka on 0 tai enemmän.</translation>
    </message>
    <message>
        <source>The join allowance must be a number of 0 or more.</source>
        <translation>Jatkosvaran on oltava luku, joka on 0 tai enemmän.</translation>
    </message>
    <message>
        <source>The extra must be a percentage of 0 or more.</source>
        <translation>Lisän on oltava prosenttiluku, joka on 0 tai enemmän.</translation>
    </message>
    <message>
        <source>The shop&apos;s step must be a number above 0.</source>
        <translation>Kaupan myyntiaskeleen on oltava luku, joka on yli 0.</translation>
    </message>
    <message>
        <source>The fabric less its selvedge trim leaves no room for a panel between its seams.</source>
        <translation>Kangas ilman hulpion leikkuuvaraa ei jätä tilaa palalle saumojen väliin.</translation>
    </message>
    <message>
        <source>Strips %1 wide; fabric %2 wide, %3 between the selvedge trims of %4</source>
        <translation>Suikaleet %1 leveitä; kangas %2 leveää, %3 hulpioiden %4 leikkuuvarojen välissä</translation>
    </message>
    <message>
        <source>Seam allowance %1 on each sewn edge, %2 on each joined end; %3 percent extra; sold in steps of %4</source>
        <translation>Saumanvara %1 jokaisessa ommellussa reunassa, %2 jokaisessa jatketussa päässä; %3 prosenttia lisää; myydään %4 askelin</translation>
    </message>
    <message>
        <source>Left banner: %1 panels, length %2, %3 strips</source>
        <translation>Vasen kaista: %1 palaa, pituus %2, %3 suikaletta</translation>
    </message>
    <message>
        <source>Right banner: %1 panels, length %2, %3 strips</source>
        <translation>Oikea kaista: %1 palaa, pituus %2, %3 suikaletta</translation>
    </message>
    <message>
        <source>Banner: %1 panels, length %2, %3 strips</source>
        <translation>Kaista: %1 palaa, pituus %2, %3 suikaletta</translation>
    </message>
    <message>
        <source>Panel</source>
        <translation>Pala</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Väri</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Leveys</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Ylhäällä</translation>
    </message>
    <message>
        <source>(%1, without seam allowances)</source>
        <translation>(%1, ilman saumanvaroja)</translation>
    </message>
    <message>
        <source>Fabric to buy (%1 wide)</source>
        <translation>Ostettava kangas (%1 leveä)</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nimi</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Pinta-ala</translation>
    </message>
    <message>
        <source>Needed (%1)</source>
        <translation>Tarvitaan (%1)</translation>
    </message>
    <message>
        <source>Buy (%1)</source>
        <translation>Osta (%1)</translation>
    </message>
    <message>
        <source>In the shop</source>
        <translation>Kaupassa</translation>
    </message>
    <message>
        <source>selvedge to selvedge</source>
        <translation>hulpiosta hulpioon</translation>
    </message>
    <message>
        <source>along the bolt</source>
        <translation>pakan suuntaan</translation>
    </message>
    <message>
        <source>Colour %1 (%2): cut %3 piece from %4 %5 (across x along the fabric; corner from the trim and the cut end)</source>
        <translation>Väri %1 (%2): leikkaa %3 kappale %4 %5 kankaasta (poikki x pitkin kangasta; kulma leikkuuvarasta ja leikatusta päästä)</translation>
    </message>
    <message>
        <source>Colour %1 (%2): cut %3 pieces from %4 %5 (across x along the fabric; corner from the trim and the cut end)</source>
        <translation>Väri %1 (%2): leikkaa %3 kappaletta %4 %5 kankaasta (poikki x pitkin kangasta; kulma leikkuuvarasta ja leikatusta päästä)</translation>
    </message>
    <message>
        <source>at %1, %2</source>
        <translation>kohdassa %1; %2</translation>
    </message>
    <message>
        <source>Fabric %1 wide, %2 between the selvedge trims (grey); seams %3, joins %4</source>
        <translation>Kangas %1 leveää, %2 hulpioiden leikkuuvarojen (harmaa) välissä; saumat %3, jatkokset %4</translation>
    </message>
    <message>
        <source>Colour %1, %2: buy %3 (%4)</source>
        <translation>Väri %1, %2: osta %3 (%4)</translation>
    </message>
    <message>
        <source>%1 piece from %2 of fabric</source>
        <translation>%1 kappale %2 kankaasta</translation>
    </message>
    <message>
        <source>%1 pieces from %2 of fabric</source>
        <translation>%1 kappaletta %2 kankaasta</translation>
    </message>
    <message>
        <source>Divider of the diagrams and the list</source>
        <translation>Kaavioiden ja luettelon välinen jakaja</translation>
    </message>
</context>
<context>
    <name>DesignText</name>
    <message>
        <source>Shwoosh rug</source>
        <translation>Shwoosh-matto</translation>
    </message>
    <message>
        <source>ZigZag rug</source>
        <translation>Siksakmatto</translation>
    </message>
    <message>
        <source>Diamond rug</source>
        <translation>Timanttimatto</translation>
    </message>
    <message>
        <source>Fabric plan of the Shwoosh rug</source>
        <translation>Shwoosh-maton kangassuunnitelma</translation>
    </message>
    <message>
        <source>Fabric plan of the ZigZag rug</source>
        <translation>Siksakmaton kangassuunnitelma</translation>
    </message>
    <message>
        <source>Fabric plan of the Diamond rug</source>
        <translation>Timanttimaton kangassuunnitelma</translation>
    </message>
    <message>
        <source>%1, file %2.</source>
        <translation>%1, tiedosto %2.</translation>
    </message>
    <message>
        <source>%1 repeats.</source>
        <translation>%1 raporttia.</translation>
    </message>
    <message>
        <source>Width %1 inches.</source>
        <translation>Leveys %1 tuumaa.</translation>
    </message>
    <message>
        <source>Length %1 inches.</source>
        <translation>Pituus %1 tuumaa.</translation>
    </message>
    <message>
        <source>%1 picks per inch.</source>
        <translation>%1 kudetta tuumalla.</translation>
    </message>
    <message>
        <source>Ratio of first repeat to width %1.</source>
        <translation>Ensimmäisen raportin suhde leveyteen %1.</translation>
    </message>
    <message>
        <source>Shwoosh increment %1.</source>
        <translation>Shwoosh-lisäys %1.</translation>
    </message>
    <message>
        <source>%1 reversal.</source>
        <translation>%1 kääntö.</translation>
    </message>
    <message>
        <source>%1 reversals.</source>
        <translation>%1 kääntöä.</translation>
    </message>
    <message>
        <source>Segment sizes %1 percent; colours %2.</source>
        <translation>Jaksojen koot %1 prosenttia; värit %2.</translation>
    </message>
    <message>
        <source>Width of unwoven weft %1.</source>
        <translation>Kutomattoman kuteen leveys %1.</translation>
    </message>
    <message>
        <source>%1 repeats for first ratio.</source>
        <translation>%1 raporttia ensimmäiselle suhteelle.</translation>
    </message>
    <message>
        <source>%1 repeats for second ratio.</source>
        <translation>%1 raporttia toiselle suhteelle.</translation>
    </message>
    <message>
        <source>Starting at %1, ratio goes to %2 at first reversal point and back to %1 at next reversal.</source>
        <translation>Alkaen arvosta %1 suhde muuttuu arvoon %2 ensimmäisessä kääntökohdassa ja takaisin arvoon %1 seuraavassa käännössä.</translation>
    </message>
    <message>
        <source>Reversals at %1.</source>
        <translation>Käännöt kohdissa %1.</translation>
    </message>
    <message>
        <source>Reversal at %1.</source>
        <translation>Kääntö kohdassa %1.</translation>
    </message>
    <message>
        <source>No reversals requested.</source>
        <translation>Ei kääntöjä.</translation>
    </message>
    <message>
        <source>Two banners with %1 panels each.</source>
        <translation>Kaksi kaistaa, kummassakin %1 kaitaa.</translation>
    </message>
    <message>
        <source>Left banner</source>
        <translation>Vasen kaista</translation>
    </message>
    <message>
        <source>Right banner</source>
        <translation>Oikea kaista</translation>
    </message>
    <message>
        <source>Tapered banner with %1 panels</source>
        <translation>Kapeneva kaista, jossa %1 kaitaa</translation>
    </message>
    <message>
        <source>Banner with %1 panels</source>
        <translation>Kaista, jossa %1 kaitaa</translation>
    </message>
    <message>
        <source>top width %1 inches, bottom width %2 inches</source>
        <translation>yläleveys %1 tuumaa, alaleveys %2 tuumaa</translation>
    </message>
    <message>
        <source>%1 inches wide</source>
        <translation>%1 tuumaa leveä</translation>
    </message>
    <message>
        <source>%1, %2 plus seam allowances, %3 inches long, %4 repeats.</source>
        <translation>%1, %2 sekä saumanvarat, %3 tuumaa pitkä, %4 raporttia.</translation>
    </message>
    <message>
        <source>panel %1, colour %2, bottom %3, top %4 inches</source>
        <translation>kaita %1, väri %2, alhaalla %3, ylhäällä %4 tuumaa</translation>
    </message>
    <message>
        <source>panel %1, colour %2, %3 inches</source>
        <translation>kaita %1, väri %2, %3 tuumaa</translation>
    </message>
    <message>
        <source>Panel widths from left, without seam allowances: %1; in all bottom %2, top %3 inches.</source>
        <translation>Kaitojen leveydet vasemmalta, ilman saumanvaroja: %1; yhteensä alhaalla %2, ylhäällä %3 tuumaa.</translation>
    </message>
    <message>
        <source>Panel widths from left, without seam allowances: %1; in all %2 inches.</source>
        <translation>Kaitojen leveydet vasemmalta, ilman saumanvaroja: %1; yhteensä %2 tuumaa.</translation>
    </message>
    <message>
        <source>Width of unwoven weft %1 inches.</source>
        <translation>Kutomattoman kuteen leveys %1 tuumaa.</translation>
    </message>
    <message>
        <source>Width of unwoven weft %1 inch.</source>
        <translation>Kutomattoman kuteen leveys %1 tuuma.</translation>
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
    <message>
        <source>The design was saved as %1.</source>
        <translation>Malli tallennettiin nimellä %1.</translation>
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
    <message>
        <source>Double-click on drive letter (e.g., /) to choose new folder.    Then double-click on folder name.</source>
        <translation>Kaksoisnapsauta asemaa (esim. /) valitaksesi uuden kansion.    Kaksoisnapsauta sitten kansion nimeä.</translation>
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
    <name>Language</name>
    <message>
        <source>Kept. WEFTORA_LANGUAGE=%1 chooses the language while it is set.</source>
        <translation>Tallennettu. WEFTORA_LANGUAGE=%1 valitsee kielen niin kauan kuin se on asetettu.</translation>
    </message>
    <message>
        <source>The window speaks the desktop&apos;s language from its next start.</source>
        <translation>Ikkunan kieli on työpöydän kieli seuraavasta käynnistyksestä alkaen.</translation>
    </message>
    <message>
        <source>The window speaks %1 from its next start.</source>
        <translation>Ikkunan kieli on %1 seuraavasta käynnistyksestä alkaen.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Kieli</translation>
    </message>
    <message>
        <source>The language of the window&apos;s words from its next start</source>
        <translation>Ikkunan tekstien kieli seuraavasta käynnistyksestä alkaen</translation>
    </message>
    <message>
        <source>The desktop&apos;s</source>
        <translation>Työpöydän kieli</translation>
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
    <name>RatioExplorer</name>
    <message>
        <source>%1 repeats</source>
        <translation>%1 raporttia</translation>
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
        <translation>TIMANTTIMATTO:</translation>
    </message>
    <message>
        <source>SHWOOSH rug:</source>
        <translation>SHWOOSH-MATTO:</translation>
    </message>
    <message>
        <source>ZIGZAG rug:</source>
        <translation>SIKSAKMATTO:</translation>
    </message>
    <message>
        <source>DIAMOND rug:    </source>
        <translation>TIMANTTIMATTO:    </translation>
    </message>
    <message>
        <source>SHWOOSH rug:    </source>
        <translation>SHWOOSH-MATTO:    </translation>
    </message>
    <message>
        <source>ZIGZAG rug:     </source>
        <translation>SIKSAKMATTO:     </translation>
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
    <message>
        <source>ratio %1</source>
        <translation>suhde %1</translation>
    </message>
    <message>
        <source>Diamond</source>
        <translation>Timantti</translation>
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
        <source>Save file</source>
        <translation>Tallenna</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Tulosta</translation>
    </message>
    <message>
        <source>rug width</source>
        <translation>maton leveys</translation>
    </message>
    <message>
        <source>rug length</source>
        <translation>maton pituus</translation>
    </message>
    <message>
        <source>picks per inch</source>
        <translation>kuteita tuumalla</translation>
    </message>
    <message>
        <source>unwoven width</source>
        <translation>kutomaton leveys</translation>
    </message>
    <message>
        <source>repeat ratio</source>
        <translation>raporttisuhde</translation>
    </message>
    <message>
        <source>Shwoosh increment</source>
        <translation>Shwoosh-lisäys</translation>
    </message>
    <message>
        <source>segment sizes</source>
        <translation>jaksojen koot</translation>
    </message>
    <message>
        <source>segment colors</source>
        <translation>jaksojen värit</translation>
    </message>
    <message>
        <source>reversal points</source>
        <translation>kääntökohdat</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Avaa</translation>
    </message>
    <message>
        <source>strip correction</source>
        <translation>kuteen korjaus</translation>
    </message>
    <message>
        <source>Open %1</source>
        <translation>Avaa %1</translation>
    </message>
    <message>
        <source>restore unsaved design</source>
        <translation>palauta tallentamaton malli</translation>
    </message>
</context>
<context>
    <name>Vision</name>
    <message>
        <source>Protanopia</source>
        <translation>Protanopia</translation>
    </message>
    <message>
        <source>Deuteranopia</source>
        <translation>Deuteranopia</translation>
    </message>
    <message>
        <source>Tritanopia</source>
        <translation>Tritanopia</translation>
    </message>
    <message>
        <source>Normal vision</source>
        <translation>Normaali värinäkö</translation>
    </message>
    <message>
        <source>Seen as protanopia: Ctrl+Alt+0 for normal vision</source>
        <translation>Nähtynä protanopiassa: Ctrl+Alt+0 normaaliin värinäköön</translation>
    </message>
    <message>
        <source>Seen as deuteranopia: Ctrl+Alt+0 for normal vision</source>
        <translation>Nähtynä deuteranopiassa: Ctrl+Alt+0 normaaliin värinäköön</translation>
    </message>
    <message>
        <source>Seen as tritanopia: Ctrl+Alt+0 for normal vision</source>
        <translation>Nähtynä tritanopiassa: Ctrl+Alt+0 normaaliin värinäköön</translation>
    </message>
    <message>
        <source>The page shows simulated colours, as protanopia sees them (Ctrl+Alt+0 for the true colours).</source>
        <translation>Sivu näyttää simuloidut värit sellaisina kuin ne nähdään protanopiassa (Ctrl+Alt+0 todellisiin väreihin).</translation>
    </message>
    <message>
        <source>The page shows simulated colours, as deuteranopia sees them (Ctrl+Alt+0 for the true colours).</source>
        <translation>Sivu näyttää simuloidut värit sellaisina kuin ne nähdään deuteranopiassa (Ctrl+Alt+0 todellisiin väreihin).</translation>
    </message>
    <message>
        <source>The page shows simulated colours, as tritanopia sees them (Ctrl+Alt+0 for the true colours).</source>
        <translation>Sivu näyttää simuloidut värit sellaisina kuin ne nähdään tritanopiassa (Ctrl+Alt+0 todellisiin väreihin).</translation>
    </message>
    <message>
        <source>Simulated vision</source>
        <translation>Simuloitu värinäkö</translation>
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
