<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv">
<context>
    <name>Accessibility</name>
    <message>
        <source> Typed: </source>
        <translation> Inskrivet: </translation>
    </message>
    <message>
        <source>Reads the design file picked with Get file</source>
        <translation>Läser mönsterfilen som valts med Hämta fil</translation>
    </message>
    <message>
        <source>Accept colour numbers</source>
        <translation>Godta färgnumren</translation>
    </message>
    <message>
        <source>Takes the colour numbers and redraws the rug</source>
        <translation>Tar färgnumren och ritar om mattan</translation>
    </message>
    <message>
        <source>Cancel colour numbers</source>
        <translation>Avbryt färgnumren</translation>
    </message>
    <message>
        <source>Puts back the colour numbers as they were</source>
        <translation>Återställer färgnumren som de var</translation>
    </message>
    <message>
        <source>Accept segment sizes</source>
        <translation>Godta avsnittens storlekar</translation>
    </message>
    <message>
        <source>Takes the segment sizes and redraws the rug</source>
        <translation>Tar avsnittens storlekar och ritar om mattan</translation>
    </message>
    <message>
        <source>Cancel segment sizes</source>
        <translation>Avbryt avsnittens storlekar</translation>
    </message>
    <message>
        <source>Puts back the segment sizes as they were</source>
        <translation>Återställer avsnittens storlekar som de var</translation>
    </message>
    <message>
        <source>Accept reversal points</source>
        <translation>Godta vändpunkterna</translation>
    </message>
    <message>
        <source>Takes the reversal points and redraws the rug</source>
        <translation>Tar vändpunkterna och ritar om mattan</translation>
    </message>
    <message>
        <source>Cancel reversal points</source>
        <translation>Avbryt vändpunkterna</translation>
    </message>
    <message>
        <source>Puts back the reversal points as they were</source>
        <translation>Återställer vändpunkterna som de var</translation>
    </message>
    <message>
        <source>Colour numbers</source>
        <translation>Färgnummer</translation>
    </message>
    <message>
        <source>Segment sizes</source>
        <translation>Avsnittens storlekar</translation>
    </message>
    <message>
        <source>Reversal points</source>
        <translation>Vändpunkter</translation>
    </message>
    <message>
        <source>The repeats after which the ZigZag reverses, separated by blanks</source>
        <translation>Rapporterna efter vilka sicksacken vänder, åtskilda av blanksteg</translation>
    </message>
    <message>
        <source>Welcome text</source>
        <translation>Välkomsttext</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Meddelande</translation>
    </message>
    <message>
        <source>Reversal points editor</source>
        <translation>Vändpunkter att redigera</translation>
    </message>
    <message>
        <source>Frame of the reversal points editor</source>
        <translation>Ram kring vändpunkterna</translation>
    </message>
    <message>
        <source>Segment sizes editor</source>
        <translation>Avsnittens storlekar att redigera</translation>
    </message>
    <message>
        <source>Frame of the segment sizes editor</source>
        <translation>Ram kring avsnittens storlekar</translation>
    </message>
    <message>
        <source>Colour numbers editor</source>
        <translation>Färgnummer att redigera</translation>
    </message>
    <message>
        <source>Frame of the colour numbers editor</source>
        <translation>Ram kring färgnumren</translation>
    </message>
    <message>
        <source>Prompt of the reversal points editor</source>
        <translation>Uppmaning för vändpunkterna</translation>
    </message>
    <message>
        <source>Prompt of the segment sizes editor</source>
        <translation>Uppmaning för avsnittens storlekar</translation>
    </message>
    <message>
        <source>Prompt of the colour numbers editor</source>
        <translation>Uppmaning för färgnumren</translation>
    </message>
    <message>
        <source>Colour chart</source>
        <translation>Färgkarta</translation>
    </message>
    <message>
        <source>Design</source>
        <translation>Mönster</translation>
    </message>
    <message>
        <source>The design summary and the woven rug, or the Fabric plan</source>
        <translation>Mönstrets sammanfattning och den vävda mattan, eller tygplanen</translation>
    </message>
    <message>
        <source>Menu bar</source>
        <translation>Menyrad</translation>
    </message>
    <message>
        <source>Pick a design file to open</source>
        <translation>Välj en mönsterfil att öppna</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Enhet</translation>
    </message>
    <message>
        <source>The mounted file system to look in</source>
        <translation>Det monterade filsystemet att leta i</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Mappar</translation>
    </message>
    <message>
        <source>Design files</source>
        <translation>Mönsterfiler</translation>
    </message>
    <message>
        <source>The design files of the open folder; click one to pick it</source>
        <translation>Mönsterfilerna i den öppna mappen; klicka på en för att välja den</translation>
    </message>
    <message>
        <source>Cancel picking a file</source>
        <translation>Avbryt filvalet</translation>
    </message>
    <message>
        <source>Closes the picker without picking a file</source>
        <translation>Stänger väljaren utan att välja någon fil</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Anvisningar</translation>
    </message>
    <message>
        <source>Weftora: the design summary on the left, the woven rug on the right, the parameter buttons at the left edge. A right click or Shift+F10 opens more commands.</source>
        <translation>Weftora: mönstrets sammanfattning till vänster, den vävda mattan till höger, knapparna för värdena vid vänsterkanten. Högerklick eller Skift+F10 öppnar fler kommandon.</translation>
    </message>
    <message>
        <source>Rug width</source>
        <translation>Mattans bredd</translation>
    </message>
    <message>
        <source>Change the rug width</source>
        <translation>Ändra mattans bredd</translation>
    </message>
    <message>
        <source>Rug length</source>
        <translation>Mattans längd</translation>
    </message>
    <message>
        <source>Change the rug length</source>
        <translation>Ändra mattans längd</translation>
    </message>
    <message>
        <source>Picks per inch</source>
        <translation>Inslag per tum</translation>
    </message>
    <message>
        <source>Change the picks per inch</source>
        <translation>Ändra inslag per tum</translation>
    </message>
    <message>
        <source>Unwoven weft width</source>
        <translation>Bredd på ovävt inslag</translation>
    </message>
    <message>
        <source>Change the width of the unwoven weft</source>
        <translation>Ändra bredden på det ovävda inslaget</translation>
    </message>
    <message>
        <source>Repeat ratio</source>
        <translation>Rapportförhållande</translation>
    </message>
    <message>
        <source>Change the ratio of the repeat length to the rug width</source>
        <translation>Ändra förhållandet mellan rapportens längd och mattans bredd</translation>
    </message>
    <message>
        <source>Shwoosh increment</source>
        <translation>Shwoosh-ökning</translation>
    </message>
    <message>
        <source>Change the Shwoosh increment</source>
        <translation>Ändra shwoosh-ökningen</translation>
    </message>
    <message>
        <source>Edit the segment sizes</source>
        <translation>Redigera avsnittens storlekar</translation>
    </message>
    <message>
        <source>Segment colours</source>
        <translation>Avsnittens färger</translation>
    </message>
    <message>
        <source>Edit the segment colour numbers</source>
        <translation>Redigera avsnittens färgnummer</translation>
    </message>
    <message>
        <source>Edit the ZigZag reversal points</source>
        <translation>Redigera sicksackens vändpunkter</translation>
    </message>
    <message>
        <source>The size of each segment in percent of the repeat, separated by blanks; they must total 100</source>
        <translation>Varje avsnitts storlek i procent av rapporten, åtskilda av blanksteg; summan ska bli 100</translation>
    </message>
    <message>
        <source>Exit, the three pattern kinds, Fabric, Get file, Save file and Print</source>
        <translation>Avsluta, de tre mönstertyperna, Tyg, Hämta fil, Spara fil och Skriv ut</translation>
    </message>
    <message>
        <source>The way down to the open folder and the folders in it; double-click one to open it</source>
        <translation>Vägen ner till den öppna mappen och mapparna i den; dubbelklicka på en för att öppna den</translation>
    </message>
    <message>
        <source>The 90 palette colours in ten rows of nine numbered cells; each cell&apos;s tooltip gives its number, colour name and RGB.</source>
        <translation>Palettens 90 färger i tio rader med nio numrerade rutor; varje rutas verktygstips ger dess nummer, färgnamn och RGB.</translation>
    </message>
    <message>
        <source>One colour number from the chart, 1 to 90, for each segment, separated by blanks.</source>
        <translation>Ett färgnummer från färgkartan, 1 till 90, för varje avsnitt, åtskilda av blanksteg.</translation>
    </message>
    <message>
        <source>%1 %2, RGB %3, %4, %5</source>
        <translation>%1 %2, RGB %3, %4, %5</translation>
    </message>
    <message>
        <source>%1 percent</source>
        <translation>%1 procent</translation>
    </message>
    <message>
        <source>Focus frame</source>
        <translation>Fokusram</translation>
    </message>
    <message>
        <source>Marks the item that has the focus</source>
        <translation>Markerar det som har fokus</translation>
    </message>
</context>
<context>
    <name>ColourCheck</name>
    <message>
        <source>Colour check</source>
        <translation>Färgkontroll</translation>
    </message>
    <message>
        <source>How far apart the colours of neighbouring segments are (CIEDE2000)</source>
        <translation>Hur långt isär grannavsnittens färger ligger (CIEDE2000)</translation>
    </message>
    <message>
        <source>What the table shows</source>
        <translation>Vad tabellen visar</translation>
    </message>
    <message>
        <source>Neighbouring pairs</source>
        <translation>Grannpar</translation>
    </message>
    <message>
        <source>One line for each pair of neighbouring segments</source>
        <translation>En rad för varje par av grannavsnitt</translation>
    </message>
    <message>
        <source>Segment colours</source>
        <translation>Avsnittens färger</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Closes the colour check</source>
        <translation>Stänger färgkontrollen</translation>
    </message>
    <message>
        <source>Segment %1: %2</source>
        <translation>Avsnitt %1: %2</translation>
    </message>
    <message>
        <source>Each segment&apos;s colour as a swatch, its number, name and RGB</source>
        <translation>Varje avsnitts färg som provbit, dess nummer, namn och RGB</translation>
    </message>
    <message>
        <source>Colours to cut instead</source>
        <translation>Färger att klippa i stället</translation>
    </message>
    <message>
        <source>Segments</source>
        <translation>Avsnitt</translation>
    </message>
    <message>
        <source>For pairs too alike, cut instead</source>
        <translation>För par som är för lika, klipp i stället</translation>
    </message>
    <message>
        <source>No pair is too alike.</source>
        <translation>Inget par är för likt.</translation>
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
        <translation>Färger</translation>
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
        <translation>samma färg</translation>
    </message>
    <message>
        <source>WARNING below 10:</source>
        <translation>VARNING under 10:</translation>
    </message>
    <message>
        <source>No neighbouring segments: the design has fewer than two.</source>
        <translation>Inga grannavsnitt: mönstret har färre än två.</translation>
    </message>
    <message>
        <source>How far apart the colours of neighbouring segments are (CIEDE2000), for normal vision and as seen with protanopia, deuteranopia and tritanopia. The last segment meets the first in the next repeat. Below 10 two colours are hard to tell apart.</source>
        <translation>Hur långt isär färgerna i angränsande avsnitt ligger (CIEDE2000), för normalt färgseende och så som de ses vid protanopi, deuteranopi och tritanopi. Det sista avsnittet möter det första i nästa rapport. Under 10 är två färger svåra att skilja åt.</translation>
    </message>
    <message>
        <source>For each pair too alike, the nearest chart colour every eye tells apart from its neighbour</source>
        <translation>För varje par som är för likt: den närmaste färgen i färgkartan som varje öga skiljer från grannen</translation>
    </message>
    <message>
        <source>Segments %1-%2: no chart colour stands 10 apart from colour %3 for every eye</source>
        <translation>Avsnitt %1-%2: ingen färg i färgkartan ligger 10 från färg %3 för varje öga</translation>
    </message>
    <message>
        <source>Segments %1-%2: colour %3 (%4) for segment %5 in place of colour %6, %7 from it</source>
        <translation>Avsnitt %1-%2: färg %3 (%4) för avsnitt %5 i stället för färg %6, %7 från den</translation>
    </message>
</context>
<context>
    <name>Colours</name>
    <message>
        <source>alice blue</source>
        <translation>aliceblå</translation>
    </message>
    <message>
        <source>antique white</source>
        <translation>antikvit</translation>
    </message>
    <message>
        <source>aquamarine</source>
        <translation>akvamarin</translation>
    </message>
    <message>
        <source>azure</source>
        <translation>azurblå</translation>
    </message>
    <message>
        <source>beige</source>
        <translation>beige</translation>
    </message>
    <message>
        <source>bisque</source>
        <translation>biskvi</translation>
    </message>
    <message>
        <source>black</source>
        <translation>svart</translation>
    </message>
    <message>
        <source>blanched almond</source>
        <translation>blancherad mandel</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>blå</translation>
    </message>
    <message>
        <source>blue violet</source>
        <translation>blåviolett</translation>
    </message>
    <message>
        <source>brown</source>
        <translation>brun</translation>
    </message>
    <message>
        <source>burlywood</source>
        <translation>ljust trä</translation>
    </message>
    <message>
        <source>cadet blue</source>
        <translation>kadettblå</translation>
    </message>
    <message>
        <source>chartreuse</source>
        <translation>chartreuse</translation>
    </message>
    <message>
        <source>chocolate</source>
        <translation>choklad</translation>
    </message>
    <message>
        <source>coral</source>
        <translation>korall</translation>
    </message>
    <message>
        <source>cornflower blue</source>
        <translation>blåklintsblå</translation>
    </message>
    <message>
        <source>cornsilk</source>
        <translation>majssilke</translation>
    </message>
    <message>
        <source>crimson</source>
        <translation>karmosin</translation>
    </message>
    <message>
        <source>cyan</source>
        <translation>cyan</translation>
    </message>
    <message>
        <source>dark blue</source>
        <translation>mörkblå</translation>
    </message>
    <message>
        <source>dark cyan</source>
        <translation>mörk cyan</translation>
    </message>
    <message>
        <source>dark goldenrod</source>
        <translation>mörk gullris</translation>
    </message>
    <message>
        <source>dark gray</source>
        <translation>mörkgrå</translation>
    </message>
    <message>
        <source>dark green</source>
        <translation>mörkgrön</translation>
    </message>
    <message>
        <source>dark khaki</source>
        <translation>mörk kaki</translation>
    </message>
    <message>
        <source>dark magenta</source>
        <translation>mörk magenta</translation>
    </message>
    <message>
        <source>dark olive green</source>
        <translation>mörk olivgrön</translation>
    </message>
    <message>
        <source>dark orange</source>
        <translation>mörkorange</translation>
    </message>
    <message>
        <source>dark orchid</source>
        <translation>mörk orkidé</translation>
    </message>
    <message>
        <source>dark red</source>
        <translation>mörkröd</translation>
    </message>
    <message>
        <source>dark salmon</source>
        <translation>mörk laxrosa</translation>
    </message>
    <message>
        <source>dark sea green</source>
        <translation>mörk havsgrön</translation>
    </message>
    <message>
        <source>dark slate blue</source>
        <translation>mörk skifferblå</translation>
    </message>
    <message>
        <source>dark slate gray</source>
        <translation>mörk skiffergrå</translation>
    </message>
    <message>
        <source>dark turquoise</source>
        <translation>mörkturkos</translation>
    </message>
    <message>
        <source>dark violet</source>
        <translation>mörkviolett</translation>
    </message>
    <message>
        <source>deep pink</source>
        <translation>djuprosa</translation>
    </message>
    <message>
        <source>deep sky blue</source>
        <translation>djup himmelsblå</translation>
    </message>
    <message>
        <source>dim gray</source>
        <translation>dunkelgrå</translation>
    </message>
    <message>
        <source>dodger blue</source>
        <translation>dodgerblå</translation>
    </message>
    <message>
        <source>firebrick</source>
        <translation>tegelröd</translation>
    </message>
    <message>
        <source>floral white</source>
        <translation>blomvit</translation>
    </message>
    <message>
        <source>forest green</source>
        <translation>skogsgrön</translation>
    </message>
    <message>
        <source>gainsboro</source>
        <translation>gainsborough-grå</translation>
    </message>
    <message>
        <source>ghost white</source>
        <translation>spökvit</translation>
    </message>
    <message>
        <source>gold</source>
        <translation>guld</translation>
    </message>
    <message>
        <source>goldenrod</source>
        <translation>gullris</translation>
    </message>
    <message>
        <source>gray</source>
        <translation>grå</translation>
    </message>
    <message>
        <source>green</source>
        <translation>grön</translation>
    </message>
    <message>
        <source>green yellow</source>
        <translation>grängul</translation>
    </message>
    <message>
        <source>honeydew</source>
        <translation>honungsmelon</translation>
    </message>
    <message>
        <source>hot pink</source>
        <translation>klarrosa</translation>
    </message>
    <message>
        <source>indian red</source>
        <translation>indiskt röd</translation>
    </message>
    <message>
        <source>indigo</source>
        <translation>indigo</translation>
    </message>
    <message>
        <source>ivory</source>
        <translation>elfenben</translation>
    </message>
    <message>
        <source>khaki</source>
        <translation>kaki</translation>
    </message>
    <message>
        <source>lavender</source>
        <translation>lavendel</translation>
    </message>
    <message>
        <source>lavender blush</source>
        <translation>lavendelrodnad</translation>
    </message>
    <message>
        <source>lawn green</source>
        <translation>gräsgrön</translation>
    </message>
    <message>
        <source>lemon chiffon</source>
        <translation>citronchiffong</translation>
    </message>
    <message>
        <source>light blue</source>
        <translation>ljusblå</translation>
    </message>
    <message>
        <source>light coral</source>
        <translation>ljus korall</translation>
    </message>
    <message>
        <source>light cyan</source>
        <translation>ljus cyan</translation>
    </message>
    <message>
        <source>light goldenrod yellow</source>
        <translation>ljust gullrisgul</translation>
    </message>
    <message>
        <source>light gray</source>
        <translation>ljusgrå</translation>
    </message>
    <message>
        <source>light green</source>
        <translation>ljusgrön</translation>
    </message>
    <message>
        <source>light pink</source>
        <translation>ljusrosa</translation>
    </message>
    <message>
        <source>light salmon</source>
        <translation>ljus laxrosa</translation>
    </message>
    <message>
        <source>light sea green</source>
        <translation>ljus havsgrön</translation>
    </message>
    <message>
        <source>light sky blue</source>
        <translation>ljus himmelsblå</translation>
    </message>
    <message>
        <source>light slate gray</source>
        <translation>ljus skiffergrå</translation>
    </message>
    <message>
        <source>light steel blue</source>
        <translation>ljus stålblå</translation>
    </message>
    <message>
        <source>light yellow</source>
        <translation>ljusgul</translation>
    </message>
    <message>
        <source>lime</source>
        <translation>limegrön</translation>
    </message>
    <message>
        <source>lime green</source>
        <translation>mörk limegrön</translation>
    </message>
    <message>
        <source>linen</source>
        <translation>linne</translation>
    </message>
    <message>
        <source>magenta</source>
        <translation>magenta</translation>
    </message>
    <message>
        <source>maroon</source>
        <translation>rödbrun</translation>
    </message>
    <message>
        <source>medium aquamarine</source>
        <translation>mellan akvamarin</translation>
    </message>
    <message>
        <source>medium blue</source>
        <translation>mellanblå</translation>
    </message>
    <message>
        <source>medium orchid</source>
        <translation>mellan orkidé</translation>
    </message>
    <message>
        <source>medium purple</source>
        <translation>mellanlila</translation>
    </message>
    <message>
        <source>medium sea green</source>
        <translation>mellan havsgrön</translation>
    </message>
    <message>
        <source>medium slate blue</source>
        <translation>mellan skifferblå</translation>
    </message>
    <message>
        <source>medium spring green</source>
        <translation>mellan vårgrön</translation>
    </message>
    <message>
        <source>medium turquoise</source>
        <translation>mellanturkos</translation>
    </message>
    <message>
        <source>medium violet red</source>
        <translation>mellan violettröd</translation>
    </message>
    <message>
        <source>midnight blue</source>
        <translation>midnattsblå</translation>
    </message>
    <message>
        <source>mint cream</source>
        <translation>mintgrädde</translation>
    </message>
    <message>
        <source>misty rose</source>
        <translation>disig ros</translation>
    </message>
    <message>
        <source>moccasin</source>
        <translation>mockasin</translation>
    </message>
    <message>
        <source>navajo white</source>
        <translation>navajovit</translation>
    </message>
    <message>
        <source>navy</source>
        <translation>marinblå</translation>
    </message>
    <message>
        <source>old lace</source>
        <translation>gammal spets</translation>
    </message>
    <message>
        <source>olive</source>
        <translation>oliv</translation>
    </message>
    <message>
        <source>olive drab</source>
        <translation>olivgrå</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>orange</translation>
    </message>
    <message>
        <source>orange red</source>
        <translation>orangeröd</translation>
    </message>
    <message>
        <source>orchid</source>
        <translation>orkidé</translation>
    </message>
    <message>
        <source>pale goldenrod</source>
        <translation>blek gullris</translation>
    </message>
    <message>
        <source>pale green</source>
        <translation>blekgrön</translation>
    </message>
    <message>
        <source>pale turquoise</source>
        <translation>blekturkos</translation>
    </message>
    <message>
        <source>pale violet red</source>
        <translation>blek violettröd</translation>
    </message>
    <message>
        <source>papaya whip</source>
        <translation>papayakräm</translation>
    </message>
    <message>
        <source>peach puff</source>
        <translation>persika</translation>
    </message>
    <message>
        <source>peru</source>
        <translation>peru</translation>
    </message>
    <message>
        <source>pink</source>
        <translation>rosa</translation>
    </message>
    <message>
        <source>plum</source>
        <translation>plommon</translation>
    </message>
    <message>
        <source>powder blue</source>
        <translation>puderblå</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>lila</translation>
    </message>
    <message>
        <source>rebecca purple</source>
        <translation>rebeccalila</translation>
    </message>
    <message>
        <source>red</source>
        <translation>röd</translation>
    </message>
    <message>
        <source>rosy brown</source>
        <translation>rosabrun</translation>
    </message>
    <message>
        <source>royal blue</source>
        <translation>kungsblå</translation>
    </message>
    <message>
        <source>saddle brown</source>
        <translation>sadelbrun</translation>
    </message>
    <message>
        <source>salmon</source>
        <translation>laxrosa</translation>
    </message>
    <message>
        <source>sandy brown</source>
        <translation>sandbrun</translation>
    </message>
    <message>
        <source>sea green</source>
        <translation>havsgrön</translation>
    </message>
    <message>
        <source>seashell</source>
        <translation>snäckskal</translation>
    </message>
    <message>
        <source>sienna</source>
        <translation>siena</translation>
    </message>
    <message>
        <source>silver</source>
        <translation>silver</translation>
    </message>
    <message>
        <source>sky blue</source>
        <translation>himmelsblå</translation>
    </message>
    <message>
        <source>slate blue</source>
        <translation>skifferblå</translation>
    </message>
    <message>
        <source>slate gray</source>
        <translation>skiffergrå</translation>
    </message>
    <message>
        <source>snow</source>
        <translation>snövit</translation>
    </message>
    <message>
        <source>spring green</source>
        <translation>vårgrön</translation>
    </message>
    <message>
        <source>steel blue</source>
        <translation>stålblå</translation>
    </message>
    <message>
        <source>tan</source>
        <translation>ljusbrun</translation>
    </message>
    <message>
        <source>teal</source>
        <translation>blågrön</translation>
    </message>
    <message>
        <source>thistle</source>
        <translation>tistel</translation>
    </message>
    <message>
        <source>tomato</source>
        <translation>tomatröd</translation>
    </message>
    <message>
        <source>turquoise</source>
        <translation>turkos</translation>
    </message>
    <message>
        <source>violet</source>
        <translation>violett</translation>
    </message>
    <message>
        <source>wheat</source>
        <translation>vete</translation>
    </message>
    <message>
        <source>white</source>
        <translation>vit</translation>
    </message>
    <message>
        <source>white smoke</source>
        <translation>rökvit</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>gul</translation>
    </message>
    <message>
        <source>yellow green</source>
        <translation>gulgrön</translation>
    </message>
    <message>
        <source>Colour %1: %2, RGB %3, %4, %5</source>
        <translation>Färg %1: %2, RGB %3, %4, %5</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: weftora </source>
        <translation>Användning: weftora </translation>
    </message>
    <message>
        <source>Weftora designs rag rugs woven with one continuous strip of pieced fabric. With
no command it opens the design window (on DESIGN.dmd when one is named); the
window needs a display. The commands need none:
</source>
        <translation>Weftora ritar trasmattor vävda med en enda obruten remsa skarvat tyg. Utan
kommando öppnar det mönsterfönstret (med DESIGN.dmd när ett anges); fönstret
behöver en skärm. Kommandona behöver ingen:
</translation>
    </message>
    <message>
        <source>weftora COMMAND --help tells what each option means and its default.
</source>
        <translation>weftora KOMMANDO --help berättar vad varje flagga betyder och dess förval.
</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Flaggor:</translation>
    </message>
    <message>
        <source>print this help and exit</source>
        <translation>skriv ut denna hjälp och avsluta</translation>
    </message>
    <message>
        <source>print the version and exit</source>
        <translation>skriv ut versionen och avsluta</translation>
    </message>
    <message>
        <source>end the options: the word after it is the design to open</source>
        <translation>avsluta flaggorna: ordet efter är mönstret som ska öppnas</translation>
    </message>
    <message>
        <source>Exit status:
  0  done
  1  bad usage: an unknown command or option, a bad value, a refused output
     name, or no display for the window
  2  the design could not be read or was refused
  3  the output could not be written (the system&apos;s reason is given)
</source>
        <translation>Slutstatus:
  0  klart
  1  fel användning: ett okänt kommando eller en okänd flagga, ett felaktigt
     värde, ett avvisat utdatanamn, eller ingen skärm för fönstret
  2  mönstret kunde inte läsas eller avvisades
  3  utdata kunde inte skrivas (systemets skäl anges)
</translation>
    </message>
    <message>
        <source>unknown command or option &apos;%1&apos;</source>
        <translation>okänt kommando eller okänd flagga &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Prints the colour check of a design: the neighbouring colours that are hard to tell apart, as the Colour check window shows them.</source>
        <translation>Skriver ut färgkontrollen för ett mönster: de grannfärger som är svåra att skilja åt, som fönstret Färgkontroll visar dem.</translation>
    </message>
    <message>
        <source>the form of the check</source>
        <translation>kontrollens form</translation>
    </message>
    <message>
        <source>where the check goes: a file, or - for standard output</source>
        <translation>vart kontrollen går: en fil, eller - för standard ut</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>standard in</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is the design itself; name another file for the output</source>
        <translation>&apos;%1&apos; är själva mönstret; ange en annan fil för utdata</translation>
    </message>
    <message>
        <source> or </source>
        <translation> eller </translation>
    </message>
    <message>
        <source>the output must end in %1 (or be - for standard output): &apos;%2&apos;</source>
        <translation>utdata måste sluta på %1 (eller vara - för standard ut): &apos;%2&apos;</translation>
    </message>
    <message>
        <source>could not write standard output</source>
        <translation>kunde inte skriva till standard ut</translation>
    </message>
    <message>
        <source>could not write %1: %2</source>
        <translation>kunde inte skriva %1: %2</translation>
    </message>
    <message>
        <source>cm, or in where the locale measures in inches</source>
        <translation>cm, eller in där språkinställningen mäter i tum</translation>
    </message>
    <message>
        <source>Prints where the colours of a design stand away from their places when the strip is cut some percent short and some percent long.</source>
        <translation>Skriver ut var ett mönsters färger glider från sina platser när remsan klipps några procent för kort och några procent för lång.</translation>
    </message>
    <message>
        <source>how much shorter and longer the strip is, in percent</source>
        <translation>hur mycket kortare och längre remsan är, i procent</translation>
    </message>
    <message>
        <source>the units of the figures</source>
        <translation>figurernas enheter</translation>
    </message>
    <message>
        <source>the form of the figures</source>
        <translation>figurernas form</translation>
    </message>
    <message>
        <source>where the figures goes: a file, or - for standard output</source>
        <translation>vart figurerna går: en fil, eller - för standard ut</translation>
    </message>
    <message>
        <source>Draws the ratio explorer&apos;s row of rugs of a design, each woven at another repeat ratio, as a PNG picture.</source>
        <translation>Ritar utforskarens rad av mattor för ett mönster, var och en vävd med ett annat rapportförhållande, som en PNG-bild.</translation>
    </message>
    <message>
        <source>the first ratio of the row (0.51 at the least)</source>
        <translation>radens första förhållande (minst 0.51)</translation>
    </message>
    <message>
        <source>the design&apos;s ratio less 0.3</source>
        <translation>mönstrets förhållande minus 0.3</translation>
    </message>
    <message>
        <source>the last ratio of the row</source>
        <translation>radens sista förhållande</translation>
    </message>
    <message>
        <source>the design&apos;s ratio plus 0.3</source>
        <translation>mönstrets förhållande plus 0.3</translation>
    </message>
    <message>
        <source>how many rugs the row has, from 1 to 100</source>
        <translation>hur många mattor raden har, från 1 till 100</translation>
    </message>
    <message>
        <source>--from must not be above --to (%1 is above %2)</source>
        <translation>--from får inte vara över --to (%1 är över %2)</translation>
    </message>
    <message>
        <source>the rug of %1 has less than one pixel per pick; there is nothing to draw</source>
        <translation>mattan i %1 har mindre än en bildpunkt per inslag; det finns inget att rita</translation>
    </message>
    <message>
        <source>could not make the picture of %1</source>
        <translation>kunde inte göra bilden av %1</translation>
    </message>
    <message>
        <source>Draws a design as the window shows it, or as Print would print it, into a PNG, SVG or PDF file, with no window and no display. The picture&apos;s form is the output&apos;s extension.</source>
        <translation>Ritar ett mönster som fönstret visar det, eller som Skriv ut skulle skriva ut det, i en PNG-, SVG- eller PDF-fil, utan fönster och utan skärm. Bildens form är utdatans filändelse.</translation>
    </message>
    <message>
        <source>what is drawn: the rug window, the fabric plan, or the printed sheet (PDF only)</source>
        <translation>vad som ritas: mattfönstret, tygplanen eller det utskrivna arket (endast PDF)</translation>
    </message>
    <message>
        <source>rug for a picture, sheet for a PDF</source>
        <translation>rug för en bild, sheet för en PDF</translation>
    </message>
    <message>
        <source>the size of the screen the window is drawn for, in pixels</source>
        <translation>storleken på skärmen som fönstret ritas för, i bildpunkter</translation>
    </message>
    <message>
        <source>the picture&apos;s pixels per screen pixel (PNG only)</source>
        <translation>bildens bildpunkter per skärmbildpunkt (endast PNG)</translation>
    </message>
    <message>
        <source>the colours as seen with that colour vision, as View as shows them</source>
        <translation>färgerna som de ses med det färgseendet, som Visa som visar dem</translation>
    </message>
    <message>
        <source>the picture&apos;s form</source>
        <translation>bildens form</translation>
    </message>
    <message>
        <source>the output&apos;s extension; png for -</source>
        <translation>utdatans filändelse; png för -</translation>
    </message>
    <message>
        <source>--screen must be WIDTHxHEIGHT in pixels (100 to %1 each), not &apos;%2&apos;</source>
        <translation>--screen måste vara BREDDxHÖJD i bildpunkter (100 till %1 vardera), inte &apos;%2&apos;</translation>
    </message>
    <message>
        <source>--format %1 is not the form of &apos;%2&apos;</source>
        <translation>--format %1 är inte formen för &apos;%2&apos;</translation>
    </message>
    <message>
        <source>--view sheet is the printed page: name an OUT.pdf</source>
        <translation>--view sheet är den utskrivna sidan: ange en UT.pdf</translation>
    </message>
    <message>
        <source>--scale is for PNG pictures</source>
        <translation>--scale gäller PNG-bilder</translation>
    </message>
    <message>
        <source>could not make the picture for %1 in the temporary folder %2</source>
        <translation>kunde inte göra bilden för %1 i den tillfälliga mappen %2</translation>
    </message>
    <message>
        <source>Prints the weaving guide&apos;s card for one pick of a design: its colour, where it lies and what comes next.</source>
        <translation>Skriver ut vävguidens kort för ett inslag i ett mönster: dess färg, var det ligger och vad som kommer sedan.</translation>
    </message>
    <message>
        <source>the pick, counted from 1 at the start of the rug</source>
        <translation>inslaget, räknat från 1 i början av mattan</translation>
    </message>
    <message>
        <source>the form of the card</source>
        <translation>kortets form</translation>
    </message>
    <message>
        <source>where the card goes: a file, or - for standard output</source>
        <translation>vart kortet går: en fil, eller - för standard ut</translation>
    </message>
    <message>
        <source>--pick must be a whole number from 1, not &apos;%1&apos;</source>
        <translation>--pick måste vara ett heltal från 1, inte &apos;%1&apos;</translation>
    </message>
    <message>
        <source>the rug has %1 picks; --pick %2 is beyond it</source>
        <translation>mattan har %1 inslag; --pick %2 ligger bortom den</translation>
    </message>
    <message>
        <source>above %1 and below %2</source>
        <translation>över %1 och under %2</translation>
    </message>
    <message>
        <source>above %1 and at most %2</source>
        <translation>över %1 och högst %2</translation>
    </message>
    <message>
        <source>from %1 and below %2</source>
        <translation>från %1 och under %2</translation>
    </message>
    <message>
        <source>from %1 to %2</source>
        <translation>från %1 till %2</translation>
    </message>
    <message>
        <source>a whole number %1</source>
        <translation>ett heltal %1</translation>
    </message>
    <message>
        <source>a number %1</source>
        <translation>ett tal %1</translation>
    </message>
    <message>
        <source> (required)</source>
        <translation> (krävs)</translation>
    </message>
    <message>
        <source> (default: %1)</source>
        <translation> (förval: %1)</translation>
    </message>
    <message>
        <source>end the options: every word after it is a file</source>
        <translation>avsluta flaggorna: varje ord efter är en fil</translation>
    </message>
    <message>
        <source>A DESIGN.dmd of - is read from standard input; an output of - is written to
standard output.
</source>
        <translation>Ett DESIGN.dmd som är - läses från standard in; en utdata som är - skrivs till
standard ut.
</translation>
    </message>
    <message>
        <source>Exit status:
  0  done
  1  bad usage: an unknown option, a bad value, a refused output name
  2  the design could not be read or was refused
  3  the output could not be written (the system&apos;s reason is given)
</source>
        <translation>Slutstatus:
  0  klart
  1  fel användning: en okänd flagga, ett felaktigt värde, ett avvisat
     utdatanamn
  2  mönstret kunde inte läsas eller avvisades
  3  utdata kunde inte skrivas (systemets skäl anges)
</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>okänd flagga &apos;%1&apos;</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; takes no value</source>
        <translation>flaggan &apos;%1&apos; tar inget värde</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>flaggan &apos;%1&apos; behöver ett värde</translation>
    </message>
    <message>
        <source>%1 must be %2, not &apos;%3&apos;</source>
        <translation>%1 måste vara %2, inte &apos;%3&apos;</translation>
    </message>
    <message>
        <source>%1 is needed</source>
        <translation>%1 krävs</translation>
    </message>
    <message>
        <source>too few files named</source>
        <translation>för få filer angivna</translation>
    </message>
    <message>
        <source>too many files named</source>
        <translation>för många filer angivna</translation>
    </message>
    <message>
        <source>Prints the cutting and sewing plan of a design: the panels of each banner and, for each colour, the pieces to cut laid out on its fabric and the length to buy, as the Cutting list window shows it.</source>
        <translation>Skriver ut klipp- och sömnadsplanen för ett mönster: varje banas delar och, för varje färg, bitarna att klippa utlagda på dess tyg och längden att köpa, som fönstret Klipplista visar den.</translation>
    </message>
    <message>
        <source>the width of the fabric, selvedge to selvedge, in the units</source>
        <translation>tygets bredd, från stadkant till stadkant, i enheterna</translation>
    </message>
    <message>
        <source>44 in or 112 cm</source>
        <translation>44 in eller 112 cm</translation>
    </message>
    <message>
        <source>the trim cut off each selvedge, in the units</source>
        <translation>det som klipps bort från varje stadkant, i enheterna</translation>
    </message>
    <message>
        <source>1/2 in or 1 cm</source>
        <translation>1/2 in eller 1 cm</translation>
    </message>
    <message>
        <source>the seam allowance on each sewn edge of a panel, in the units</source>
        <translation>sömsmånen på varje sydd kant av en del, i enheterna</translation>
    </message>
    <message>
        <source>1/4 in or 0.6 cm</source>
        <translation>1/4 in eller 0.6 cm</translation>
    </message>
    <message>
        <source>the allowance on each end of a piece joined to another, in the units</source>
        <translation>mån på varje ände av en bit som skarvas till en annan, i enheterna</translation>
    </message>
    <message>
        <source>the seam allowance</source>
        <translation>sömsmånen</translation>
    </message>
    <message>
        <source>percent added to each length for shrinking and straightening</source>
        <translation>procent som läggs till varje längd för krympning och rätning</translation>
    </message>
    <message>
        <source>the shop sells multiples of this length, in the units</source>
        <translation>butiken säljer multiplar av denna längd, i enheterna</translation>
    </message>
    <message>
        <source>4.5 in (1/8 yd) or 10 cm</source>
        <translation>4.5 in (1/8 yd) eller 10 cm</translation>
    </message>
    <message>
        <source>the form of the plan</source>
        <translation>planens form</translation>
    </message>
    <message>
        <source>also writes the cutting diagrams as a picture, OUT.svg or OUT.png</source>
        <translation>skriver också klippskisserna som en bild, UT.svg eller UT.png</translation>
    </message>
    <message>
        <source>no picture</source>
        <translation>ingen bild</translation>
    </message>
    <message>
        <source>where the plan goes: a file, or - for standard output</source>
        <translation>vart planen går: en fil, eller - för standard ut</translation>
    </message>
    <message>
        <source>the diagram must end in .svg or .png: &apos;%1&apos;</source>
        <translation>skissen måste sluta på .svg eller .png: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Cannot plan %1: a length of the design is too large to cut from fabric.</source>
        <translation>Kan inte planera %1: en längd i mönstret är för stor för att klippas ur tyg.</translation>
    </message>
    <message>
        <source>could not write %1: the picture could not be made</source>
        <translation>kunde inte skriva %1: bilden kunde inte göras</translation>
    </message>
    <message>
        <source>the design window needs a display; the commands work without one (weftora --help lists them)</source>
        <translation>mönsterfönstret behöver en skärm; kommandona fungerar utan (weftora --help listar dem)</translation>
    </message>
</context>
<context>
    <name>CuttingList</name>
    <message>
        <source>Cutting list</source>
        <translation>Klipplista</translation>
    </message>
    <message>
        <source>inches</source>
        <translation>tum</translation>
    </message>
    <message>
        <source>centimetres</source>
        <translation>centimeter</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiera</translation>
    </message>
    <message>
        <source>Save as CSV...</source>
        <translation>Spara som CSV...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Enheter</translation>
    </message>
    <message>
        <source>Inches or centimetres for every length of the list</source>
        <translation>Tum eller centimeter för varje längd i listan</translation>
    </message>
    <message>
        <source>Fabric width</source>
        <translation>Tygbredd</translation>
    </message>
    <message>
        <source>Seam allowance</source>
        <translation>Sömsmån</translation>
    </message>
    <message>
        <source>The cutting list</source>
        <translation>Klipplistan</translation>
    </message>
    <message>
        <source>Every panel&apos;s width and the length of fabric to buy</source>
        <translation>Varje dels bredd och hur mycket tyg som ska köpas</translation>
    </message>
    <message>
        <source>Copies the list as text</source>
        <translation>Kopierar listan som text</translation>
    </message>
    <message>
        <source>Save as CSV</source>
        <translation>Spara som CSV</translation>
    </message>
    <message>
        <source>Saves the list as a CSV file</source>
        <translation>Sparar listan som en CSV-fil</translation>
    </message>
    <message>
        <source>Closes the cutting list</source>
        <translation>Stänger klipplistan</translation>
    </message>
    <message>
        <source>Seam allowance (each sewn edge)</source>
        <translation>Sömsmån (varje sydd kant)</translation>
    </message>
    <message>
        <source>
The list could not be saved as </source>
        <translation>
Listan kunde inte sparas som </translation>
    </message>
    <message>
        <source>Cutting list...</source>
        <translation>Klipplista...</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Skriv ut</translation>
    </message>
    <message>
        <source>For each colour the length to buy and how to cut it</source>
        <translation>För varje färg längden att köpa och hur den klipps</translation>
    </message>
    <message>
        <source>The width of the fabric, selvedge to selvedge</source>
        <translation>Tygets bredd, från stadkant till stadkant</translation>
    </message>
    <message>
        <source>Selvedge trim</source>
        <translation>Stadkantsrensning</translation>
    </message>
    <message>
        <source>What is cut off each selvedge before cutting</source>
        <translation>Det som klipps bort från varje stadkant före klippningen</translation>
    </message>
    <message>
        <source>The allowance on each sewn edge of a panel</source>
        <translation>Sömsmånen på varje sydd kant av en del</translation>
    </message>
    <message>
        <source>Join allowance</source>
        <translation>Skarvmån</translation>
    </message>
    <message>
        <source>The allowance on each end of a piece joined to another</source>
        <translation>Mån på varje ände av en bit som skarvas till en annan</translation>
    </message>
    <message>
        <source>Extra percent</source>
        <translation>Extra procent</translation>
    </message>
    <message>
        <source>Added to each length for shrinking and straightening</source>
        <translation>Läggs till varje längd för krympning och rätning</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Meddelande</translation>
    </message>
    <message>
        <source>What is wrong with a field, or where the print went</source>
        <translation>Vad som är fel i ett fält, eller vart utskriften tog vägen</translation>
    </message>
    <message>
        <source>Cutting diagrams</source>
        <translation>Klippskisser</translation>
    </message>
    <message>
        <source>Each colour&apos;s swatch, length to buy and cutting diagram</source>
        <translation>Varje färgs provbit, längd att köpa och klippskiss</translation>
    </message>
    <message>
        <source>Scrolls through the cutting diagrams</source>
        <translation>Rullar genom klippskisserna</translation>
    </message>
    <message>
        <source>Prints the list and the cutting diagrams</source>
        <translation>Skriver ut listan och klippskisserna</translation>
    </message>
    <message>
        <source>Selvedge trim (each side)</source>
        <translation>Stadkant bort (varje sida)</translation>
    </message>
    <message>
        <source>Join allowance (each joined end)</source>
        <translation>Skarvmån (varje skarvad ände)</translation>
    </message>
    <message>
        <source>Extra (percent)</source>
        <translation>Extra (procent)</translation>
    </message>
    <message>
        <source>Sheet and list</source>
        <translation>Skiss och lista</translation>
    </message>
    <message>
        <source>The cutting diagrams above the list as text</source>
        <translation>Klippskisserna ovanför listan som text</translation>
    </message>
    <message>
        <source>The fabric width must be a number, not &apos;%1&apos;.</source>
        <translation>Tygbredden måste vara ett tal, inte &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>The selvedge trim must be a number, not &apos;%1&apos;.</source>
        <translation>Stadkanten som klipps bort måste vara ett tal, inte &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>The seam allowance must be a number, not &apos;%1&apos;.</source>
        <translation>Sömsmånen måste vara ett tal, inte &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>The join allowance must be a number, not &apos;%1&apos;.</source>
        <translation>Skarvmånen måste vara ett tal, inte &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>The extra must be a number, not &apos;%1&apos;.</source>
        <translation>Extra måste vara ett tal, inte &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>The cutting list was printed.</source>
        <translation>Klipplistan skrevs ut.</translation>
    </message>
    <message>
        <source>No printer found. The cutting list was saved as %1</source>
        <translation>Ingen skrivare hittades. Klipplistan sparades som %1</translation>
    </message>
    <message>
        <source>The printer did not take the cutting list. It was saved as %1</source>
        <translation>Skrivaren tog inte emot klipplistan. Den sparades som %1</translation>
    </message>
    <message>
        <source>No printer took the cutting list, and it could not be saved as %1</source>
        <translation>Ingen skrivare tog emot klipplistan, och den kunde inte sparas som %1</translation>
    </message>
    <message>
        <source>There was not enough memory for the whole cutting list. It is incomplete: %1</source>
        <translation>Minnet räckte inte till hela klipplistan. Den är ofullständig: %1</translation>
    </message>
    <message>
        <source>A length of the design is too large to cut from fabric.</source>
        <translation>En längd i mönstret är för stor för att klippas ur tyg.</translation>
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
        <translation>Tygplanen räknar %1 remsor; mattan på skärmen väver %2; listan gäller mattan på skärmen</translation>
    </message>
    <message>
        <source>%1 is wider than the fabric</source>
        <translation>%1 är bredare än tyget</translation>
    </message>
    <message>
        <source>left panel %1</source>
        <translation>vänster del %1</translation>
    </message>
    <message>
        <source>right panel %1</source>
        <translation>höger del %1</translation>
    </message>
    <message>
        <source>panel %1</source>
        <translation>del %1</translation>
    </message>
    <message>
        <source>Cutting diagrams: SHWOOSH rug</source>
        <translation>Klippskisser: SHWOOSH-MATTA</translation>
    </message>
    <message>
        <source>Cutting diagrams: ZIGZAG rug</source>
        <translation>Klippskisser: SICKSACKMATTA</translation>
    </message>
    <message>
        <source>Cutting diagrams: DIAMOND rug</source>
        <translation>Klippskisser: DIAMANTMATTA</translation>
    </message>
    <message>
        <source>Cutting list: SHWOOSH rug</source>
        <translation>Klipplista: SHWOOSH-MATTA</translation>
    </message>
    <message>
        <source>Cutting list: ZIGZAG rug</source>
        <translation>Klipplista: SICKSACKMATTA</translation>
    </message>
    <message>
        <source>Cutting list: DIAMOND rug</source>
        <translation>Klipplista: DIAMANTMATTA</translation>
    </message>
    <message>
        <source>, file %1</source>
        <translation>, fil %1</translation>
    </message>
    <message>
        <source>Note: %1</source>
        <translation>Obs: %1</translation>
    </message>
    <message>
        <source>The fabric width must be a number above 0.</source>
        <translation>Tygbredden måste vara ett tal över 0.</translation>
    </message>
    <message>
        <source>The selvedge trim must be a number of 0 or more.</source>
        <translation>Stadkanten som klipps bort måste vara ett tal på 0 eller mer.</translation>
    </message>
    <message>
        <source>The seam allowance must be a number of 0 or more.</source>
        <translation>Sömsmånen måste vara ett tal på 0 eller mer.</translation>
    </message>
    <message>
        <source>The join allowance must be a number of 0 or more.</source>
        <translation>Skarvmånen måste vara ett tal på 0 eller mer.</translation>
    </message>
    <message>
        <source>The extra must be a percentage of 0 or more.</source>
        <translation>Extra måste vara en procentsats på 0 eller mer.</translation>
    </message>
    <message>
        <source>The shop&apos;s step must be a number above 0.</source>
        <translation>Butikens steg måste vara ett tal över 0.</translation>
    </message>
    <message>
        <source>The fabric less its selvedge trim leaves no room for a panel between its seams.</source>
        <translation>Tyget utan den bortklippta stadkanten lämnar inget utrymme för en del mellan sömmarna.</translation>
    </message>
    <message>
        <source>Strips %1 wide; fabric %2 wide, %3 between the selvedge trims of %4</source>
        <translation>Remsor %1 breda; tyg %2 brett, %3 mellan de bortklippta stadkanterna på %4</translation>
    </message>
    <message>
        <source>Seam allowance %1 on each sewn edge, %2 on each joined end; %3 percent extra; sold in steps of %4</source>
        <translation>Sömsmån %1 på varje sydd kant, %2 på varje skarvad ände; %3 procent extra; säljs i steg om %4</translation>
    </message>
    <message>
        <source>Left banner: %1 panels, length %2, %3 strips</source>
        <translation>Vänster bana: %1 delar, längd %2, %3 remsor</translation>
    </message>
    <message>
        <source>Right banner: %1 panels, length %2, %3 strips</source>
        <translation>Höger bana: %1 delar, längd %2, %3 remsor</translation>
    </message>
    <message>
        <source>Banner: %1 panels, length %2, %3 strips</source>
        <translation>Bana: %1 delar, längd %2, %3 remsor</translation>
    </message>
    <message>
        <source>Panel</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Färg</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Bredd</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Överst</translation>
    </message>
    <message>
        <source>(%1, without seam allowances)</source>
        <translation>(%1, utan sömsmån)</translation>
    </message>
    <message>
        <source>Fabric to buy (%1 wide)</source>
        <translation>Tyg att köpa (%1 brett)</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Yta</translation>
    </message>
    <message>
        <source>Needed (%1)</source>
        <translation>Behövs (%1)</translation>
    </message>
    <message>
        <source>Buy (%1)</source>
        <translation>Köp (%1)</translation>
    </message>
    <message>
        <source>In the shop</source>
        <translation>I butiken</translation>
    </message>
    <message>
        <source>selvedge to selvedge</source>
        <translation>stadkant till stadkant</translation>
    </message>
    <message>
        <source>along the bolt</source>
        <translation>längs med rullen</translation>
    </message>
    <message>
        <source>Colour %1 (%2): cut %3 piece from %4 %5 (across x along the fabric; corner from the trim and the cut end)</source>
        <translation>Färg %1 (%2): klipp %3 bit ur %4 %5 (tvärs x längs tyget; hörnet räknat från stadkantsrensningen och den klippta änden)</translation>
    </message>
    <message>
        <source>Colour %1 (%2): cut %3 pieces from %4 %5 (across x along the fabric; corner from the trim and the cut end)</source>
        <translation>Färg %1 (%2): klipp %3 bitar ur %4 %5 (tvärs x längs tyget; hörnet räknat från stadkantsrensningen och den klippta änden)</translation>
    </message>
    <message>
        <source>at %1, %2</source>
        <translation>vid %1; %2</translation>
    </message>
    <message>
        <source>Fabric %1 wide, %2 between the selvedge trims (grey); seams %3, joins %4</source>
        <translation>Tyg %1 brett, %2 mellan de bortklippta stadkanterna (grå); sömmar %3, skarvar %4</translation>
    </message>
    <message>
        <source>Colour %1, %2: buy %3 (%4)</source>
        <translation>Färg %1, %2: köp %3 (%4)</translation>
    </message>
    <message>
        <source>%1 piece from %2 of fabric</source>
        <translation>%1 bit ur %2 tyg</translation>
    </message>
    <message>
        <source>%1 pieces from %2 of fabric</source>
        <translation>%1 bitar ur %2 tyg</translation>
    </message>
    <message>
        <source>Divider of the diagrams and the list</source>
        <translation>Avdelare mellan diagrammen och listan</translation>
    </message>
</context>
<context>
    <name>DesignText</name>
    <message>
        <source>Shwoosh rug</source>
        <translation>Shwoosh-matta</translation>
    </message>
    <message>
        <source>ZigZag rug</source>
        <translation>Sicksackmatta</translation>
    </message>
    <message>
        <source>Diamond rug</source>
        <translation>Diamantmatta</translation>
    </message>
    <message>
        <source>Fabric plan of the Shwoosh rug</source>
        <translation>Tygplan för shwoosh-mattan</translation>
    </message>
    <message>
        <source>Fabric plan of the ZigZag rug</source>
        <translation>Tygplan för sicksackmattan</translation>
    </message>
    <message>
        <source>Fabric plan of the Diamond rug</source>
        <translation>Tygplan för diamantmattan</translation>
    </message>
    <message>
        <source>%1, file %2.</source>
        <translation>%1, fil %2.</translation>
    </message>
    <message>
        <source>%1 repeats.</source>
        <translation>%1 rapporter.</translation>
    </message>
    <message>
        <source>Width %1 inches.</source>
        <translation>Bredd %1 tum.</translation>
    </message>
    <message>
        <source>Length %1 inches.</source>
        <translation>Längd %1 tum.</translation>
    </message>
    <message>
        <source>%1 picks per inch.</source>
        <translation>%1 inslag per tum.</translation>
    </message>
    <message>
        <source>Ratio of first repeat to width %1.</source>
        <translation>Förhållande mellan första rapport och bredd %1.</translation>
    </message>
    <message>
        <source>Shwoosh increment %1.</source>
        <translation>Shwoosh-ökning %1.</translation>
    </message>
    <message>
        <source>%1 reversal.</source>
        <translation>%1 vändning.</translation>
    </message>
    <message>
        <source>%1 reversals.</source>
        <translation>%1 vändningar.</translation>
    </message>
    <message>
        <source>Segment sizes %1 percent; colours %2.</source>
        <translation>Avsnittens storlekar %1 procent; färger %2.</translation>
    </message>
    <message>
        <source>Width of unwoven weft %1.</source>
        <translation>Bredd på ovävt inslag %1.</translation>
    </message>
    <message>
        <source>%1 repeats for first ratio.</source>
        <translation>%1 rapporter för första förhållandet.</translation>
    </message>
    <message>
        <source>%1 repeats for second ratio.</source>
        <translation>%1 rapporter för andra förhållandet.</translation>
    </message>
    <message>
        <source>Starting at %1, ratio goes to %2 at first reversal point and back to %1 at next reversal.</source>
        <translation>Från %1 blir förhållandet %2 vid första vändpunkten och tillbaka till %1 vid nästa vändning.</translation>
    </message>
    <message>
        <source>Reversals at %1.</source>
        <translation>Vändningar vid %1.</translation>
    </message>
    <message>
        <source>Reversal at %1.</source>
        <translation>Vändning vid %1.</translation>
    </message>
    <message>
        <source>No reversals requested.</source>
        <translation>Inga vändningar begärda.</translation>
    </message>
    <message>
        <source>Two banners with %1 panels each.</source>
        <translation>Två banor med %1 våder vardera.</translation>
    </message>
    <message>
        <source>Left banner</source>
        <translation>Vänster bana</translation>
    </message>
    <message>
        <source>Right banner</source>
        <translation>Höger bana</translation>
    </message>
    <message>
        <source>Tapered banner with %1 panels</source>
        <translation>Avsmalnande bana med %1 våder</translation>
    </message>
    <message>
        <source>Banner with %1 panels</source>
        <translation>Bana med %1 våder</translation>
    </message>
    <message>
        <source>top width %1 inches, bottom width %2 inches</source>
        <translation>bredd upptill %1 tum, bredd nedtill %2 tum</translation>
    </message>
    <message>
        <source>%1 inches wide</source>
        <translation>%1 tum bred</translation>
    </message>
    <message>
        <source>%1, %2 plus seam allowances, %3 inches long, %4 repeats.</source>
        <translation>%1, %2 plus sömsmån, %3 tum lång, %4 rapporter.</translation>
    </message>
    <message>
        <source>panel %1, colour %2, bottom %3, top %4 inches</source>
        <translation>våd %1, färg %2, nedtill %3, upptill %4 tum</translation>
    </message>
    <message>
        <source>panel %1, colour %2, %3 inches</source>
        <translation>våd %1, färg %2, %3 tum</translation>
    </message>
    <message>
        <source>Panel widths from left, without seam allowances: %1; in all bottom %2, top %3 inches.</source>
        <translation>Vådbredder från vänster, utan sömsmån: %1; sammanlagt nedtill %2, upptill %3 tum.</translation>
    </message>
    <message>
        <source>Panel widths from left, without seam allowances: %1; in all %2 inches.</source>
        <translation>Vådbredder från vänster, utan sömsmån: %1; sammanlagt %2 tum.</translation>
    </message>
    <message>
        <source>Width of unwoven weft %1 inches.</source>
        <translation>Bredd på ovävt inslag %1 tum.</translation>
    </message>
    <message>
        <source>Width of unwoven weft %1 inch.</source>
        <translation>Bredd på ovävt inslag %1 tum.</translation>
    </message>
</context>
<context>
    <name>Drift</name>
    <message>
        <source>Strip %1 percent short: the colours hold to the end of the rug</source>
        <translation>Remsan %1 procent för kort: färgerna håller mattan ut</translation>
    </message>
    <message>
        <source>Strip %1 percent long: the colours hold to the end of the rug</source>
        <translation>Remsan %1 procent för lång: färgerna håller mattan ut</translation>
    </message>
    <message>
        <source>Strip %1 percent short: the colours stand away at pick %2, %3 woven</source>
        <translation>Remsan %1 procent för kort: färgerna glider isär vid inslag %2, %3 vävt</translation>
    </message>
    <message>
        <source>Strip %1 percent long: the colours stand away at pick %2, %3 woven</source>
        <translation>Remsan %1 procent för lång: färgerna glider isär vid inslag %2, %3 vävt</translation>
    </message>
</context>
<context>
    <name>DriftPreview</name>
    <message>
        <source>Drift preview</source>
        <translation>Förhandsvisning av förskjutning</translation>
    </message>
    <message>
        <source>Strip off by</source>
        <translation>Trasremsan avviker med</translation>
    </message>
    <message>
        <source>inches</source>
        <translation>tum</translation>
    </message>
    <message>
        <source>As designed</source>
        <translation>Som mönstrat</translation>
    </message>
    <message>
        <source>Explore ratios</source>
        <translation>Utforska förhållanden</translation>
    </message>
    <message>
        <source>Click a rug to take its ratio.</source>
        <translation>Klicka på en matta för att ta dess förhållande.</translation>
    </message>
    <message>
        <source>Drift preview...</source>
        <translation>Förhandsvisning av förskjutning...</translation>
    </message>
    <message>
        <source>Explore ratios...</source>
        <translation>Utforska förhållanden...</translation>
    </message>
    <message>
        <source>Centre on this ratio</source>
        <translation>Centrera på detta förhållande</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Builds the row anew with the design&apos;s ratio in its middle</source>
        <translation>Bygger raden på nytt med mönstrets förhållande i mitten</translation>
    </message>
    <message>
        <source>Closes the ratio explorer</source>
        <translation>Stänger utforskaren av förhållanden</translation>
    </message>
    <message>
        <source>The design&apos;s ratio, %1, is framed in red.</source>
        <translation>Mönstrets förhållande, %1, har röd ram.</translation>
    </message>
    <message>
        <source>The design&apos;s ratio is not in this row.</source>
        <translation>Mönstrets förhållande finns inte i denna rad.</translation>
    </message>
    <message>
        <source>Strip off by, percent</source>
        <translation>Trasremsan avviker med, procent</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Enheter</translation>
    </message>
    <message>
        <source>Rugs of nearby ratios</source>
        <translation>Mattor med närliggande förhållanden</translation>
    </message>
    <message>
        <source>Ratio %1, %2</source>
        <translation>Förhållande %1, %2</translation>
    </message>
    <message>
        <source>Ratio %1 taken.</source>
        <translation>Förhållande %1 taget.</translation>
    </message>
    <message>
        <source>Ratio %1 refused.</source>
        <translation>Förhållande %1 avvisat.</translation>
    </message>
</context>
<context>
    <name>Export</name>
    <message>
        <source>Export picture...</source>
        <translation>Exportera bild...</translation>
    </message>
    <message>
        <source>The picture was not saved: %1</source>
        <translation>Bilden sparades inte: %1</translation>
    </message>
    <message>
        <source>The picture was saved as %1</source>
        <translation>Bilden sparades som %1</translation>
    </message>
    <message>
        <source>The picture could not be saved as %1: %2</source>
        <translation>Bilden kunde inte sparas som %1: %2</translation>
    </message>
</context>
<context>
    <name>FabricPlan</name>
    <message>
        <source>PANEL WIDTHS (from left) </source>
        <translation>VÅDBREDDER (från vänster) </translation>
    </message>
    <message>
        <source>  (without seam allowances)</source>
        <translation>  (utan sömsmån)</translation>
    </message>
    <message>
        <source>Width of unwoven weft = </source>
        <translation>Ovävt inslag, bredd = </translation>
    </message>
    <message>
        <source> inches</source>
        <translation> tum</translation>
    </message>
    <message>
        <source>Width in inches</source>
        <translation>Bredd i tum</translation>
    </message>
    <message>
        <source>Length in inches</source>
        <translation>Längd i tum</translation>
    </message>
    <message>
        <source>picks/inch</source>
        <translation>inslag/tum</translation>
    </message>
    <message>
        <source>Ratio of</source>
        <translation>Förhållande</translation>
    </message>
    <message>
        <source>first repeat to width</source>
        <translation>första rapport mot bredd</translation>
    </message>
    <message>
        <source>repeats</source>
        <translation>rapporter</translation>
    </message>
    <message>
        <source>inch</source>
        <translation>tum</translation>
    </message>
    <message>
        <source>BANNER WITH </source>
        <translation>BANA MED </translation>
    </message>
    <message>
        <source> PANELS</source>
        <translation> VÅDER</translation>
    </message>
    <message>
        <source>uniform width =</source>
        <translation>jämn bredd =</translation>
    </message>
    <message>
        <source> plus seam allowances</source>
        <translation> plus sömsmån</translation>
    </message>
    <message>
        <source>length =</source>
        <translation>längd =</translation>
    </message>
    <message>
        <source>Shwoosh</source>
        <translation>Shwoosh</translation>
    </message>
    <message>
        <source>No shwoosh requested</source>
        <translation>Ingen shwoosh begärd</translation>
    </message>
    <message>
        <source>NOTE:  All tapering is done </source>
        <translation>OBS:  All avsmalning görs </translation>
    </message>
    <message>
        <source>TAPERED BANNER WITH </source>
        <translation>AVSMALNANDE BANA MED </translation>
    </message>
    <message>
        <source>NON-TAPERED BANNER WITH </source>
        <translation>RAK BANA MED </translation>
    </message>
    <message>
        <source>top width =</source>
        <translation>bredd överst =</translation>
    </message>
    <message>
        <source>banner length =</source>
        <translation>banans längd =</translation>
    </message>
    <message>
        <source>bottom width =</source>
        <translation>bredd nederst =</translation>
    </message>
    <message>
        <source>No reversals requested</source>
        <translation>Inga vändningar begärda</translation>
    </message>
    <message>
        <source>repeats for left panel</source>
        <translation>rapporter för vänster våd</translation>
    </message>
    <message>
        <source>repeats for right panel</source>
        <translation>rapporter för höger våd</translation>
    </message>
    <message>
        <source> inch</source>
        <translation> tum</translation>
    </message>
    <message>
        <source>TWO NON-TAPERED BANNERS WITH </source>
        <translation>TVÅ RAKA BANOR MED </translation>
    </message>
    <message>
        <source> PANELS EACH</source>
        <translation> VÅDER VARDERA</translation>
    </message>
    <message>
        <source>Right banner:    width =</source>
        <translation>Höger bana:    bredd =</translation>
    </message>
    <message>
        <source>bottom</source>
        <translation>nederst</translation>
    </message>
    <message>
        <source>top</source>
        <translation>överst</translation>
    </message>
    <message>
        <source>  on left-hand panel (#1)</source>
        <translation>  på vänstra våden (#1)</translation>
    </message>
    <message>
        <source> inches     </source>
        <translation> tum     </translation>
    </message>
    <message>
        <source>Reversal at: </source>
        <translation>Vändning vid: </translation>
    </message>
    <message>
        <source>Reversals at: </source>
        <translation>Vändningar vid: </translation>
    </message>
    <message>
        <source>          left      right</source>
        <translation>          vänster   höger</translation>
    </message>
    <message>
        <source>Left banner:      width =</source>
        <translation>Vänster bana:      bredd =</translation>
    </message>
    <message>
        <source>       on left-hand panel (#1)</source>
        <translation>       på vänstra våden (#1)</translation>
    </message>
    <message>
        <source> inches    </source>
        <translation> tum    </translation>
    </message>
    <message>
        <source> Reversal at </source>
        <translation> Vändning vid </translation>
    </message>
    <message>
        <source> Reversals at </source>
        <translation> Vändningar vid </translation>
    </message>
    <message>
        <source>left</source>
        <translation>vänster</translation>
    </message>
    <message>
        <source>right</source>
        <translation>höger</translation>
    </message>
    <message>
        <source>Left banner:     width =</source>
        <translation>Vänster bana:     bredd =</translation>
    </message>
</context>
<context>
    <name>FileReading</name>
    <message>
        <source>it cannot be opened</source>
        <translation>den kan inte öppnas</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>det är ingen vanlig fil</translation>
    </message>
    <message>
        <source>zero is not allowed here</source>
        <translation>noll går inte här</translation>
    </message>
    <message>
        <source>the number is below 0:</source>
        <translation>talet är under 0:</translation>
    </message>
    <message>
        <source>a ratio at or below 0.5 cannot be drawn:</source>
        <translation>ett förhållande på 0.5 eller lägre kan inte ritas:</translation>
    </message>
    <message>
        <source>there are no colored segments</source>
        <translation>det finns inga färgade avsnitt</translation>
    </message>
    <message>
        <source>the segment widths total 0 or less</source>
        <translation>avsnittens bredder blir 0 eller mindre</translation>
    </message>
    <message>
        <source>the screen does not have enough pixels for an image of this rug</source>
        <translation>skärmen har för få bildpunkter för en bild av denna matta</translation>
    </message>
    <message>
        <source>it is too large for a design file</source>
        <translation>den är för stor för en mönsterfil</translation>
    </message>
    <message>
        <source>the line is too long</source>
        <translation>raden är för lång</translation>
    </message>
    <message>
        <source>the file ends early</source>
        <translation>filen tar slut för tidigt</translation>
    </message>
    <message>
        <source>a number is missing</source>
        <translation>ett tal saknas</translation>
    </message>
    <message>
        <source>not a number:</source>
        <translation>inte ett tal:</translation>
    </message>
    <message>
        <source>number out of range:</source>
        <translation>talet är utanför gränserna:</translation>
    </message>
    <message>
        <source>the count is not a whole number</source>
        <translation>antalet är inget heltal</translation>
    </message>
    <message>
        <source>the count is below 0</source>
        <translation>antalet är under 0</translation>
    </message>
    <message>
        <source>the count is above </source>
        <translation>antalet är över </translation>
    </message>
    <message>
        <source>color number outside 0 to 101:</source>
        <translation>färgnummer utanför 0 till 101:</translation>
    </message>
    <message>
        <source>pattern kind must be 0, 1 or 2, not</source>
        <translation>mönstertypen måste vara 0, 1 eller 2, inte</translation>
    </message>
    <message>
        <source>fewer entries than the count</source>
        <translation>färre värden än antalet</translation>
    </message>
    <message>
        <source>more entries than expected:</source>
        <translation>fler värden än väntat:</translation>
    </message>
    <message>
        <source>it is not a design file</source>
        <translation>det är ingen mönsterfil</translation>
    </message>
    <message>
        <source>Cannot read %1, line %2:  %3.  The design is unchanged.</source>
        <translation>Kan inte läsa %1, rad %2:  %3.  Mönstret är oförändrat.</translation>
    </message>
    <message>
        <source>Cannot read %1:  %2.  The design is unchanged.</source>
        <translation>Kan inte läsa %1:  %2.  Mönstret är oförändrat.</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>Open recent</source>
        <translation>Öppna senaste</translation>
    </message>
    <message>
        <source>The last ten designs opened or saved</source>
        <translation>De tio senast öppnade eller sparade mönstren</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>Spara som...</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Öppna...</translation>
    </message>
    <message>
        <source>The design was not saved: %1</source>
        <translation>Mönstret sparades inte: %1</translation>
    </message>
    <message>
        <source>The design could not be saved as %1: %2</source>
        <translation>Mönstret kunde inte sparas som %1: %2</translation>
    </message>
    <message>
        <source>The design was saved as %1.</source>
        <translation>Mönstret sparades som %1.</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Display %1</source>
        <translation>Visa %1</translation>
    </message>
    <message>
        <source> Weftora version of March 1, 2004 </source>
        <translation> Weftora version från 1 mars 2004 </translation>
    </message>
    <message>
        <source>Read and diplay this file</source>
        <translation>Läs och visa denna fil</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>no label</source>
        <translation>ingen etikett</translation>
    </message>
    <message>
        <source>Enter numbers</source>
        <translation>Skriv tal</translation>
    </message>
    <message>
        <source>enter data</source>
        <translation>skriv värden</translation>
    </message>
    <message>
        <source>Label8</source>
        <translation>Label8</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Avsluta</translation>
    </message>
    <message>
        <source>  Diamond   </source>
        <translation>  Diamant   </translation>
    </message>
    <message>
        <source>Shwoosh</source>
        <translation>Shwoosh</translation>
    </message>
    <message>
        <source>ZigZag</source>
        <translation>Sicksack</translation>
    </message>
    <message>
        <source>Fabric</source>
        <translation>Tyg</translation>
    </message>
    <message>
        <source>Get file</source>
        <translation>Hämta fil</translation>
    </message>
    <message>
        <source>Save file</source>
        <translation>Spara fil</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Skriv ut</translation>
    </message>
    <message>
        <source>Welcome!    Use buttons on left to edit this design Or Use any available item from menu along top of screen</source>
        <translation>Välkommen!    Ändra mönstret med knapparna till vänster eller välj något i menyn överst</translation>
    </message>
    <message>
        <source>Enter segment sizes in percents   (must total 100)</source>
        <translation>Skriv avsnittens storlek i procent   (summa 100)</translation>
    </message>
    <message>
        <source>Enter color numbers</source>
        <translation>Skriv färgnummer</translation>
    </message>
    <message>
        <source>Enter reversal points (in repeats) </source>
        <translation>Skriv vändpunkter (i rapporter) </translation>
    </message>
</context>
<context>
    <name>Form3</name>
    <message>
        <source>Select Weaving File</source>
        <translation>Välj vävfil</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Enhet</translation>
    </message>
    <message>
        <source>Single-click on a file name</source>
        <translation>Klicka en gång på ett filnamn</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Double-click on drive letter (e.g., /) to choose new folder.    Then double-click on folder name.</source>
        <translation>Dubbelklicka på en enhet (t.ex. /) för att välja ny mapp.    Dubbelklicka sedan på mappens namn.</translation>
    </message>
</context>
<context>
    <name>Keeping</name>
    <message>
        <source>Another unsaved design, of %1, was kept. To bring it back: Restore unsaved design in the right-click menu, or Ctrl+R.</source>
        <translation>Ännu ett osparat mönster, från %1, bevarades. Hämta tillbaka det: Återställ osparat mönster i högerklicksmenyn, eller Ctrl+R.</translation>
    </message>
    <message>
        <source>The unsaved design of %1, was kept. To bring it back: Restore unsaved design in the right-click menu, or Ctrl+R.</source>
        <translation>Det osparade mönstret från %1 bevarades. Hämta tillbaka det: Återställ osparat mönster i högerklicksmenyn, eller Ctrl+R.</translation>
    </message>
    <message>
        <source>Unsaved changes are being kept again.</source>
        <translation>Osparade ändringar bevaras igen.</translation>
    </message>
    <message>
        <source>Unsaved changes are not being kept: %1: %2.</source>
        <translation>Osparade ändringar bevaras inte: %1: %2.</translation>
    </message>
    <message>
        <source> It was removed.</source>
        <translation> Det togs bort.</translation>
    </message>
    <message>
        <source> It was set aside as %1.</source>
        <translation> Det lades åt sidan som %1.</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>Kept. WEFTORA_LANGUAGE=%1 chooses the language while it is set.</source>
        <translation>Sparat. WEFTORA_LANGUAGE=%1 väljer språket så länge den är satt.</translation>
    </message>
    <message>
        <source>The window speaks the desktop&apos;s language from its next start.</source>
        <translation>Fönstret talar skrivbordets språk från nästa start.</translation>
    </message>
    <message>
        <source>The window speaks %1 from its next start.</source>
        <translation>Fönstret talar %1 från nästa start.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Språk</translation>
    </message>
    <message>
        <source>The language of the window&apos;s words from its next start</source>
        <translation>Språket i fönstrets texter från nästa start</translation>
    </message>
    <message>
        <source>The desktop&apos;s</source>
        <translation>Skrivbordets</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Too many or too few color numbers:           Re-enter values       </source>
        <translation>För många eller för få färgnummer:           Skriv om värdena       </translation>
    </message>
    <message>
        <source>Color number is outside 1-90 range           Re-enter values         </source>
        <translation>Färgnumret ligger utanför 1-90           Skriv om värdena         </translation>
    </message>
    <message>
        <source>Segments do not sum to 100.  Try again.</source>
        <translation>Avsnitten blir inte 100 tillsammans.  Försök igen.</translation>
    </message>
    <message>
        <source>Add file name or press CANCEL</source>
        <translation>Lägg till filnamn eller tryck AVBRYT</translation>
    </message>
    <message>
        <source>SORRY!  Ratios at or below 0.5 cause can cause trouble.  Try a higher value.</source>
        <translation>TYVÄRR!  Förhållanden på 0.5 eller lägre kan ställa till besvär.  Försök med ett högre värde.</translation>
    </message>
    <message>
        <source>Letters or decimals not allowed.  Try again</source>
        <translation>Bokstäver eller decimaler är inte tillåtna.  Försök igen</translation>
    </message>
    <message>
        <source>SORRY!  Your screen does not have enough pixels to print an image of this rug.  Reduce WIDTH, LENGTH, or PICKS/INCH</source>
        <translation>TYVÄRR!  Skärmen har för få bildpunkter för en bild av denna matta.  Minska BREDD, LÄNGD eller INSLAG/TUM</translation>
    </message>
    <message>
        <source>File name too long (LIMIT OF 8 CHARACTERS).  Try again</source>
        <translation>Filnamnet är för långt (HÖGST 8 TECKEN).  Försök igen</translation>
    </message>
    <message>
        <source>Non-numeric characters not allowed (but decimals are OK)</source>
        <translation>Bara siffror är tillåtna (decimaler går bra)</translation>
    </message>
    <message>
        <source>Too many segment sizes (at most 400).  Try again</source>
        <translation>För många avsnittsstorlekar (högst 400).  Försök igen</translation>
    </message>
    <message>
        <source>Too many color numbers (at most 400).  Try again</source>
        <translation>För många färgnummer (högst 400).  Försök igen</translation>
    </message>
    <message>
        <source>Too many reversal points (at most 50).  Try again</source>
        <translation>För många vändpunkter (högst 50).  Försök igen</translation>
    </message>
    <message>
        <source>Segment size is too large.  Try again</source>
        <translation>Avsnittet är för stort.  Försök igen</translation>
    </message>
    <message>
        <source>Zero is not allowed here.  Enter a number greater than 0.</source>
        <translation>Noll går inte här.  Skriv ett tal större än 0.</translation>
    </message>
    <message>
        <source>No drive given.   Try again.</source>
        <translation>Ingen enhet angiven.   Försök igen.</translation>
    </message>
    <message>
        <source>Bad file name.       Press &apos;Save file&apos; again</source>
        <translation>Ogiltigt filnamn.       Tryck &apos;Spara fil&apos; igen</translation>
    </message>
    <message>
        <source>There was not enough memory to print the page.</source>
        <translation>Minnet räckte inte för att skriva ut sidan.</translation>
    </message>
    <message>
        <source>No printer found. The page was saved as %1</source>
        <translation>Ingen skrivare hittades. Sidan sparades som %1</translation>
    </message>
    <message>
        <source>The printer did not take the page. It was saved as %1</source>
        <translation>Skrivaren tog inte emot sidan. Den sparades som %1</translation>
    </message>
    <message>
        <source>No printer took the page, and it could not be saved as %1</source>
        <translation>Ingen skrivare tog emot sidan, och den kunde inte sparas som %1</translation>
    </message>
    <message>
        <source>There was not enough memory for the whole page. It is incomplete: %1</source>
        <translation>Minnet räckte inte till hela sidan. Den är ofullständig: %1</translation>
    </message>
</context>
<context>
    <name>Months</name>
    <message>
        <source>January</source>
        <translation>januari</translation>
    </message>
    <message>
        <source>February</source>
        <translation>februari</translation>
    </message>
    <message>
        <source>March</source>
        <translation>mars</translation>
    </message>
    <message>
        <source>April</source>
        <translation>april</translation>
    </message>
    <message>
        <source>May</source>
        <translation>maj</translation>
    </message>
    <message>
        <source>June</source>
        <translation>juni</translation>
    </message>
    <message>
        <source>July</source>
        <translation>juli</translation>
    </message>
    <message>
        <source>August</source>
        <translation>augusti</translation>
    </message>
    <message>
        <source>September</source>
        <translation>september</translation>
    </message>
    <message>
        <source>October</source>
        <translation>oktober</translation>
    </message>
    <message>
        <source>November</source>
        <translation>november</translation>
    </message>
    <message>
        <source>December</source>
        <translation>december</translation>
    </message>
</context>
<context>
    <name>PickCard</name>
    <message>
        <source>from the left selvedge</source>
        <translation>från vänstra stadkanten</translation>
    </message>
    <message>
        <source>from the right selvedge</source>
        <translation>från högra stadkanten</translation>
    </message>
    <message>
        <source>the strip runs as designed</source>
        <translation>remsan blir som mönstrat</translation>
    </message>
    <message>
        <source>the strip runs %1 percent long</source>
        <translation>remsan blir %1 procent för lång</translation>
    </message>
    <message>
        <source>the strip runs %1 percent short</source>
        <translation>remsan blir %1 procent för kort</translation>
    </message>
    <message>
        <source>pick %1 of %2, %3 woven</source>
        <translation>inslag %1 av %2, %3 vävt</translation>
    </message>
    <message>
        <source>colour %1 at %2</source>
        <translation>färg %1 vid %2</translation>
    </message>
</context>
<context>
    <name>Prompts</name>
    <message>
        <source>FILE SAVING</source>
        <translation>SPARA FIL</translation>
    </message>
    <message>
        <source>Write new file name (8-character limit -- NO SPACES)                            or HIT ENTER for no change</source>
        <translation>Skriv nytt filnamn (högst 8 tecken -- INGA MELLANSLAG)                            eller TRYCK ENTER för ingen ändring</translation>
    </message>
    <message>
        <source>Write new file name                                             No DMD extension needed                  8-character limit             -- NO SPACES --</source>
        <translation>Skriv nytt filnamn                                             Ingen DMD-ändelse behövs                  Högst 8 tecken             -- INGA MELLANSLAG --</translation>
    </message>
    <message>
        <source>HIT ENTER for no change</source>
        <translation>TRYCK ENTER för ingen ändring</translation>
    </message>
    <message>
        <source>RUG WIDTH (inches)</source>
        <translation>MATTANS BREDD (tum)</translation>
    </message>
    <message>
        <source>RUG LENGTH (inches)</source>
        <translation>MATTANS LÄNGD (tum)</translation>
    </message>
    <message>
        <source>PICKS PER INCH</source>
        <translation>INSLAG PER TUM</translation>
    </message>
    <message>
        <source>WIDTH OF UNWOVEN STRIPS (inches)</source>
        <translation>BREDD PÅ OVÄVDA REMSOR (tum)</translation>
    </message>
    <message>
        <source>REPEAT/RUG WIDTH RATIO</source>
        <translation>RAPPORT/MATTBREDD-FÖRHÅLLANDE</translation>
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
        <translation>%1 finns redan.
Vill du ersätta den?</translation>
    </message>
</context>
<context>
    <name>RatioExplorer</name>
    <message>
        <source>%1 repeats</source>
        <translation>%1 rapporter</translation>
    </message>
</context>
<context>
    <name>Shortcuts</name>
    <message>
        <source>Context menu</source>
        <translation>Snabbmeny</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Kortkommandon</translation>
    </message>
    <message>
        <source>Every command of the menu bar and the context menu with its keys</source>
        <translation>Varje kommando i menyraden och snabbmenyn med sina tangenter</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Kommando</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tangenter</translation>
    </message>
    <message>
        <source>One row for each command</source>
        <translation>En rad för varje kommando</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Closes the list of shortcuts</source>
        <translation>Stänger listan över kortkommandon</translation>
    </message>
    <message>
        <source>Shift+F10, then the arrow keys</source>
        <translation>Skift+F10, sedan piltangenterna</translation>
    </message>
    <message>
        <source>Colour check...</source>
        <translation>Färgkontroll...</translation>
    </message>
    <message>
        <source>View as</source>
        <translation>Visa som</translation>
    </message>
    <message>
        <source>Draws the rug and the plan as a colour-blind eye would see them</source>
        <translation>Ritar mattan och planen som ett färgblint öga skulle se dem</translation>
    </message>
</context>
<context>
    <name>Summary</name>
    <message>
        <source>Length in inches</source>
        <translation>Längd i tum</translation>
    </message>
    <message>
        <source>picks/inch</source>
        <translation>inslag/tum</translation>
    </message>
    <message>
        <source>Ratio of</source>
        <translation>Förhållande</translation>
    </message>
    <message>
        <source>first repeat to width</source>
        <translation>första rapport mot bredd</translation>
    </message>
    <message>
        <source>Colored segments</source>
        <translation>Färgade avsnitt</translation>
    </message>
    <message>
        <source>Shwoosh</source>
        <translation>Shwoosh</translation>
    </message>
    <message>
        <source>Reversals</source>
        <translation>Vändningar</translation>
    </message>
    <message>
        <source>No reversals requested</source>
        <translation>Inga vändningar begärda</translation>
    </message>
    <message>
        <source>Reversals at: </source>
        <translation>Vändningar vid: </translation>
    </message>
    <message>
        <source>Reversal at: </source>
        <translation>Vändning vid: </translation>
    </message>
    <message>
        <source>Segment sizes (percent)</source>
        <translation>Avsnittens storlek (procent)</translation>
    </message>
    <message>
        <source>Color numbers</source>
        <translation>Färgnummer</translation>
    </message>
    <message>
        <source>repeats</source>
        <translation>rapporter</translation>
    </message>
    <message>
        <source>repeats for second ratio</source>
        <translation>rapporter för andra förhållandet</translation>
    </message>
    <message>
        <source>Width in inches</source>
        <translation>Bredd i tum</translation>
    </message>
    <message>
        <source>Width of unwoven weft</source>
        <translation>Bredd på ovävt inslag</translation>
    </message>
    <message>
        <source>Starting at </source>
        <translation>Från </translation>
    </message>
    <message>
        <source>, ratio goes to </source>
        <translation>, förhållandet blir </translation>
    </message>
    <message>
        <source>at first </source>
        <translation>vid första </translation>
    </message>
    <message>
        <source>reversal point and back to</source>
        <translation>vändpunkten och tillbaka till</translation>
    </message>
    <message>
        <source> at next reversal</source>
        <translation> vid nästa vändning</translation>
    </message>
    <message>
        <source>Width of rug in inches</source>
        <translation>Mattans bredd i tum</translation>
    </message>
    <message>
        <source>Width of unwoven weft (inches) =</source>
        <translation>Bredd på ovävt inslag (tum) =</translation>
    </message>
    <message>
        <source>  Starting at </source>
        <translation>  Från </translation>
    </message>
    <message>
        <source>,  ratio goes to </source>
        <translation>,  förhållandet blir </translation>
    </message>
    <message>
        <source>reversal point, back to </source>
        <translation>vändpunkten, tillbaka till </translation>
    </message>
    <message>
        <source> at next reversal, etc.</source>
        <translation> vid nästa vändning osv.</translation>
    </message>
    <message>
        <source>DIAMOND rug:</source>
        <translation>DIAMANTMATTA:</translation>
    </message>
    <message>
        <source>SHWOOSH rug:</source>
        <translation>SHWOOSH-MATTA:</translation>
    </message>
    <message>
        <source>ZIGZAG rug:</source>
        <translation>SICKSACKMATTA:</translation>
    </message>
    <message>
        <source>DIAMOND rug:    </source>
        <translation>DIAMANTMATTA:    </translation>
    </message>
    <message>
        <source>SHWOOSH rug:    </source>
        <translation>SHWOOSH-MATTA:    </translation>
    </message>
    <message>
        <source>ZIGZAG rug:     </source>
        <translation>SICKSACKMATTA:     </translation>
    </message>
    <message>
        <source>FILE NAME IS: </source>
        <translation>FILNAMN: </translation>
    </message>
</context>
<context>
    <name>Undo</name>
    <message>
        <source>Undo</source>
        <translation>Ångra</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Gör om</translation>
    </message>
    <message>
        <source>Restore unsaved design</source>
        <translation>Återställ osparat mönster</translation>
    </message>
    <message>
        <source>A kept unsaved design is damaged: %1</source>
        <translation>Ett bevarat osparat mönster är skadat: %1</translation>
    </message>
    <message>
        <source>A kept unsaved design could not be read: %1</source>
        <translation>Ett bevarat osparat mönster kunde inte läsas: %1</translation>
    </message>
    <message>
        <source>ratio %1</source>
        <translation>förhållande %1</translation>
    </message>
    <message>
        <source>Diamond</source>
        <translation>Diamant</translation>
    </message>
    <message>
        <source>Shwoosh</source>
        <translation>Shwoosh</translation>
    </message>
    <message>
        <source>ZigZag</source>
        <translation>Sicksack</translation>
    </message>
    <message>
        <source>Fabric</source>
        <translation>Tyg</translation>
    </message>
    <message>
        <source>Save file</source>
        <translation>Spara fil</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Skriv ut</translation>
    </message>
    <message>
        <source>rug width</source>
        <translation>mattans bredd</translation>
    </message>
    <message>
        <source>rug length</source>
        <translation>mattans längd</translation>
    </message>
    <message>
        <source>picks per inch</source>
        <translation>inslag per tum</translation>
    </message>
    <message>
        <source>unwoven width</source>
        <translation>ovävd bredd</translation>
    </message>
    <message>
        <source>repeat ratio</source>
        <translation>rapportförhållande</translation>
    </message>
    <message>
        <source>Shwoosh increment</source>
        <translation>Shwoosh-ökning</translation>
    </message>
    <message>
        <source>segment sizes</source>
        <translation>avsnittens storlekar</translation>
    </message>
    <message>
        <source>segment colors</source>
        <translation>avsnittens färger</translation>
    </message>
    <message>
        <source>reversal points</source>
        <translation>vändpunkter</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öppna</translation>
    </message>
    <message>
        <source>strip correction</source>
        <translation>remsrättning</translation>
    </message>
    <message>
        <source>Open %1</source>
        <translation>Öppna %1</translation>
    </message>
    <message>
        <source>restore unsaved design</source>
        <translation>återställ osparat mönster</translation>
    </message>
</context>
<context>
    <name>Vision</name>
    <message>
        <source>Protanopia</source>
        <translation>Protanopi</translation>
    </message>
    <message>
        <source>Deuteranopia</source>
        <translation>Deuteranopi</translation>
    </message>
    <message>
        <source>Tritanopia</source>
        <translation>Tritanopi</translation>
    </message>
    <message>
        <source>Normal vision</source>
        <translation>Normalt färgseende</translation>
    </message>
    <message>
        <source>Seen as protanopia: Ctrl+Alt+0 for normal vision</source>
        <translation>Sett vid protanopi: Ctrl+Alt+0 för normalt färgseende</translation>
    </message>
    <message>
        <source>Seen as deuteranopia: Ctrl+Alt+0 for normal vision</source>
        <translation>Sett vid deuteranopi: Ctrl+Alt+0 för normalt färgseende</translation>
    </message>
    <message>
        <source>Seen as tritanopia: Ctrl+Alt+0 for normal vision</source>
        <translation>Sett vid tritanopi: Ctrl+Alt+0 för normalt färgseende</translation>
    </message>
    <message>
        <source>The page shows simulated colours, as protanopia sees them (Ctrl+Alt+0 for the true colours).</source>
        <translation>Sidan visar simulerade färger, så som de ses vid protanopi (Ctrl+Alt+0 för de sanna färgerna).</translation>
    </message>
    <message>
        <source>The page shows simulated colours, as deuteranopia sees them (Ctrl+Alt+0 for the true colours).</source>
        <translation>Sidan visar simulerade färger, så som de ses vid deuteranopi (Ctrl+Alt+0 för de sanna färgerna).</translation>
    </message>
    <message>
        <source>The page shows simulated colours, as tritanopia sees them (Ctrl+Alt+0 for the true colours).</source>
        <translation>Sidan visar simulerade färger, så som de ses vid tritanopi (Ctrl+Alt+0 för de sanna färgerna).</translation>
    </message>
    <message>
        <source>Simulated vision</source>
        <translation>Simulerat färgseende</translation>
    </message>
</context>
<context>
    <name>WeavingGuide</name>
    <message>
        <source>Weaving guide</source>
        <translation>Vävguide</translation>
    </message>
    <message>
        <source>inches</source>
        <translation>tum</translation>
    </message>
    <message>
        <source>Go to pick</source>
        <translation>Gå till inslag</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Byte</translation>
    </message>
    <message>
        <source>at the next selvedge</source>
        <translation>vid nästa stadkant</translation>
    </message>
    <message>
        <source>in the strip length per repeat</source>
        <translation>i remsans längd per rapport</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>Rätta</translation>
    </message>
    <message>
        <source>Adopt the corrected ratio</source>
        <translation>Ta det rättade förhållandet</translation>
    </message>
    <message>
        <source>pick %1 of %2</source>
        <translation>inslag %1 av %2</translation>
    </message>
    <message>
        <source>really lands at (%1 from the selvedge)</source>
        <translation>hamnar egentligen vid (%1 från stadkanten)</translation>
    </message>
    <message>
        <source>

as it will come out:
</source>
        <translation>

som det kommer att bli:
</translation>
    </message>
    <message>
        <source>No measurement yet: the picks come out as designed.</source>
        <translation>Ingen mätning ännu: inslagen blir som mönstrat.</translation>
    </message>
    <message>
        <source>Weaving guide...</source>
        <translation>Vävguide...</translation>
    </message>
    <message>
        <source>The pick to go to is a whole number from 1 to %1.</source>
        <translation>Inslaget att gå till är ett heltal från 1 till %1.</translation>
    </message>
    <message>
        <source>That measurement does not fit change %1 of this pick.</source>
        <translation>Mätningen passar inte byte %1 i detta inslag.</translation>
    </message>
    <message>
        <source>%1 (measured on pick %2)</source>
        <translation>%1 (mätt vid inslag %2)</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Enheter</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Mätningar</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Rensa alla</translation>
    </message>
    <message>
        <source>Forgets the measurement chosen in the list</source>
        <translation>Glömmer mätningen som valts i listan</translation>
    </message>
    <message>
        <source>Forgets every measurement of this design</source>
        <translation>Glömmer varje mätning av detta mönster</translation>
    </message>
    <message>
        <source>Each measurement taken: the pick, the change and where it landed</source>
        <translation>Varje mätning: inslaget, bytet och var det hamnade</translation>
    </message>
    <message>
        <source>Guide message</source>
        <translation>Guidens meddelande</translation>
    </message>
    <message>
        <source>A measurement is the distance from the selvedge, from 0 to %1.</source>
        <translation>En mätning är avståndet från stadkanten, från 0 till %1.</translation>
    </message>
    <message>
        <source>The ratio is now %1. Ctrl+Z undoes it.</source>
        <translation>Förhållandet är nu %1. Ctrl+Z ångrar det.</translation>
    </message>
    <message>
        <source>%1 woven</source>
        <translation>%1 vävt</translation>
    </message>
    <message>
        <source>take up %1 of strip at the end of this pick</source>
        <translation>ta upp %1 remsa i slutet av detta inslag</translation>
    </message>
    <message>
        <source>let out %1 of strip at the end of this pick</source>
        <translation>släpp ut %1 remsa i slutet av detta inslag</translation>
    </message>
    <message>
        <source>cut each repeat %1 shorter: ratio %2</source>
        <translation>klipp varje rapport %1 kortare: förhållande %2</translation>
    </message>
    <message>
        <source>cut each repeat %1 longer: ratio %2</source>
        <translation>klipp varje rapport %1 längre: förhållande %2</translation>
    </message>
    <message>
        <source>The rug around the pick</source>
        <translation>Mattan runt inslaget</translation>
    </message>
    <message>
        <source>The progress could not be kept in %1: %2</source>
        <translation>Framstegen kunde inte sparas i %1: %2</translation>
    </message>
    <message>
        <source>Pick %1 of %2</source>
        <translation>Inslag %1 av %2</translation>
    </message>
    <message>
        <source>pick %1, change %2 at %3</source>
        <translation>inslag %1, byte %2 vid %3</translation>
    </message>
</context>
</TS>
