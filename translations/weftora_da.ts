<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da">
<context>
    <name>Accessibility</name>
    <message>
        <source> Typed: </source>
        <translation> Indtastet: </translation>
    </message>
    <message>
        <source>Reads the design file picked with Get file</source>
        <translation>Læser mønsterfilen, der er valgt med Hent fil</translation>
    </message>
    <message>
        <source>Accept colour numbers</source>
        <translation>Godkend farvenumrene</translation>
    </message>
    <message>
        <source>Takes the colour numbers and redraws the rug</source>
        <translation>Tager farvenumrene og tegner tæppet igen</translation>
    </message>
    <message>
        <source>Cancel colour numbers</source>
        <translation>Annuller farvenumrene</translation>
    </message>
    <message>
        <source>Puts back the colour numbers as they were</source>
        <translation>Sætter farvenumrene tilbage, som de var</translation>
    </message>
    <message>
        <source>Accept segment sizes</source>
        <translation>Godkend feltstørrelserne</translation>
    </message>
    <message>
        <source>Takes the segment sizes and redraws the rug</source>
        <translation>Tager feltstørrelserne og tegner tæppet igen</translation>
    </message>
    <message>
        <source>Cancel segment sizes</source>
        <translation>Annuller feltstørrelserne</translation>
    </message>
    <message>
        <source>Puts back the segment sizes as they were</source>
        <translation>Sætter feltstørrelserne tilbage, som de var</translation>
    </message>
    <message>
        <source>Accept reversal points</source>
        <translation>Godkend vendepunkterne</translation>
    </message>
    <message>
        <source>Takes the reversal points and redraws the rug</source>
        <translation>Tager vendepunkterne og tegner tæppet igen</translation>
    </message>
    <message>
        <source>Cancel reversal points</source>
        <translation>Annuller vendepunkterne</translation>
    </message>
    <message>
        <source>Puts back the reversal points as they were</source>
        <translation>Sætter vendepunkterne tilbage, som de var</translation>
    </message>
    <message>
        <source>Colour numbers</source>
        <translation>Farvenumre</translation>
    </message>
    <message>
        <source>Segment sizes</source>
        <translation>Feltstørrelser</translation>
    </message>
    <message>
        <source>Reversal points</source>
        <translation>Vendepunkter</translation>
    </message>
    <message>
        <source>The repeats after which the ZigZag reverses, separated by blanks</source>
        <translation>Rapporterne, hvorefter zigzaggen vender, adskilt af mellemrum</translation>
    </message>
    <message>
        <source>Welcome text</source>
        <translation>Velkomsttekst</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Meddelelse</translation>
    </message>
    <message>
        <source>Reversal points editor</source>
        <translation>Redigering af vendepunkter</translation>
    </message>
    <message>
        <source>Frame of the reversal points editor</source>
        <translation>Ramme om vendepunkterne</translation>
    </message>
    <message>
        <source>Segment sizes editor</source>
        <translation>Redigering af feltstørrelser</translation>
    </message>
    <message>
        <source>Frame of the segment sizes editor</source>
        <translation>Ramme om feltstørrelserne</translation>
    </message>
    <message>
        <source>Colour numbers editor</source>
        <translation>Redigering af farvenumre</translation>
    </message>
    <message>
        <source>Frame of the colour numbers editor</source>
        <translation>Ramme om farvenumrene</translation>
    </message>
    <message>
        <source>Prompt of the reversal points editor</source>
        <translation>Vejledning til vendepunkterne</translation>
    </message>
    <message>
        <source>Prompt of the segment sizes editor</source>
        <translation>Vejledning til feltstørrelserne</translation>
    </message>
    <message>
        <source>Prompt of the colour numbers editor</source>
        <translation>Vejledning til farvenumrene</translation>
    </message>
    <message>
        <source>Colour chart</source>
        <translation>Farvekort</translation>
    </message>
    <message>
        <source>Design</source>
        <translation>Mønster</translation>
    </message>
    <message>
        <source>The design summary and the woven rug, or the Fabric plan</source>
        <translation>Mønstrets oversigt og det vævede tæppe, eller stofplanen</translation>
    </message>
    <message>
        <source>Menu bar</source>
        <translation>Menulinje</translation>
    </message>
    <message>
        <source>Pick a design file to open</source>
        <translation>Vælg en mønsterfil, der skal åbnes</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Drev</translation>
    </message>
    <message>
        <source>The mounted file system to look in</source>
        <translation>Det monterede filsystem, der søges i</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Mapper</translation>
    </message>
    <message>
        <source>Design files</source>
        <translation>Mønsterfiler</translation>
    </message>
    <message>
        <source>The design files of the open folder; click one to pick it</source>
        <translation>Mønsterfilerne i den åbne mappe; klik på en for at vælge den</translation>
    </message>
    <message>
        <source>Cancel picking a file</source>
        <translation>Annuller valg af fil</translation>
    </message>
    <message>
        <source>Closes the picker without picking a file</source>
        <translation>Lukker vælgeren uden at vælge en fil</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Vejledning</translation>
    </message>
    <message>
        <source>Weftora: the design summary on the left, the woven rug on the right, the parameter buttons at the left edge. A right click or Shift+F10 opens more commands.</source>
        <translation>Weftora: mønstrets oversigt til venstre, det vævede tæppe til højre, knapperne til værdierne ved venstre kant. Højreklik eller Skift+F10 åbner flere kommandoer.</translation>
    </message>
    <message>
        <source>Rug width</source>
        <translation>Tæppets bredde</translation>
    </message>
    <message>
        <source>Change the rug width</source>
        <translation>Ret tæppets bredde</translation>
    </message>
    <message>
        <source>Rug length</source>
        <translation>Tæppets længde</translation>
    </message>
    <message>
        <source>Change the rug length</source>
        <translation>Ret tæppets længde</translation>
    </message>
    <message>
        <source>Picks per inch</source>
        <translation>Skud pr. tomme</translation>
    </message>
    <message>
        <source>Change the picks per inch</source>
        <translation>Ret skud pr. tomme</translation>
    </message>
    <message>
        <source>Unwoven weft width</source>
        <translation>Bredde af uvævet islæt</translation>
    </message>
    <message>
        <source>Change the width of the unwoven weft</source>
        <translation>Ret bredden af det uvævede islæt</translation>
    </message>
    <message>
        <source>Repeat ratio</source>
        <translation>Rapportforhold</translation>
    </message>
    <message>
        <source>Change the ratio of the repeat length to the rug width</source>
        <translation>Ret forholdet mellem rapportens længde og tæppets bredde</translation>
    </message>
    <message>
        <source>Shwoosh increment</source>
        <translation>Shwoosh-forøgelse</translation>
    </message>
    <message>
        <source>Change the Shwoosh increment</source>
        <translation>Ret shwoosh-forøgelsen</translation>
    </message>
    <message>
        <source>Edit the segment sizes</source>
        <translation>Redigér feltstørrelserne</translation>
    </message>
    <message>
        <source>Segment colours</source>
        <translation>Felternes farver</translation>
    </message>
    <message>
        <source>Edit the segment colour numbers</source>
        <translation>Redigér felternes farvenumre</translation>
    </message>
    <message>
        <source>Edit the ZigZag reversal points</source>
        <translation>Redigér zigzaggens vendepunkter</translation>
    </message>
    <message>
        <source>The size of each segment in percent of the repeat, separated by blanks; they must total 100</source>
        <translation>Hvert felts størrelse i procent af rapporten, adskilt af mellemrum; summen skal være 100</translation>
    </message>
    <message>
        <source>Exit, the three pattern kinds, Fabric, Get file, Save file and Print</source>
        <translation>Afslut, de tre mønstertyper, Stof, Hent fil, Gem fil og Udskriv</translation>
    </message>
    <message>
        <source>The way down to the open folder and the folders in it; double-click one to open it</source>
        <translation>Vejen ned til den åbne mappe og mapperne i den; dobbeltklik på en for at åbne den</translation>
    </message>
    <message>
        <source>The 90 palette colours in ten rows of nine numbered cells; each cell&apos;s tooltip gives its number, colour name and RGB.</source>
        <translation>Palettens 90 farver i ti rækker med ni nummererede ruder; hver rudes værktøjstip giver dens nummer, farvenavn og RGB.</translation>
    </message>
    <message>
        <source>One colour number from the chart, 1 to 90, for each segment, separated by blanks.</source>
        <translation>Ét farvenummer fra farvekortet, 1 til 90, for hvert felt, adskilt af mellemrum.</translation>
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
        <translation>Fokusramme</translation>
    </message>
    <message>
        <source>Marks the item that has the focus</source>
        <translation>Markerer det, der har fokus</translation>
    </message>
</context>
<context>
    <name>ColourCheck</name>
    <message>
        <source>Colour check</source>
        <translation>Farvekontrol</translation>
    </message>
    <message>
        <source>How far apart the colours of neighbouring segments are (CIEDE2000)</source>
        <translation>Hvor langt fra hinanden nabofelternes farver ligger (CIEDE2000)</translation>
    </message>
    <message>
        <source>What the table shows</source>
        <translation>Hvad tabellen viser</translation>
    </message>
    <message>
        <source>Neighbouring pairs</source>
        <translation>Nabopar</translation>
    </message>
    <message>
        <source>One line for each pair of neighbouring segments</source>
        <translation>Én linje for hvert par nabofelter</translation>
    </message>
    <message>
        <source>Segment colours</source>
        <translation>Felternes farver</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Luk</translation>
    </message>
    <message>
        <source>Closes the colour check</source>
        <translation>Lukker farvekontrollen</translation>
    </message>
    <message>
        <source>Segment %1: %2</source>
        <translation>Felt %1: %2</translation>
    </message>
    <message>
        <source>Each segment&apos;s colour as a swatch, its number, name and RGB</source>
        <translation>Hvert felts farve som prøvestykke, nummer, navn og RGB</translation>
    </message>
    <message>
        <source>Colours to cut instead</source>
        <translation>Farver at klippe i stedet</translation>
    </message>
    <message>
        <source>Segments</source>
        <translation>Felter</translation>
    </message>
    <message>
        <source>For pairs too alike, cut instead</source>
        <translation>For par, der er for ens, klip i stedet</translation>
    </message>
    <message>
        <source>No pair is too alike.</source>
        <translation>Intet par er for ens.</translation>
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
        <translation>Farver</translation>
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
        <translation>samme farve</translation>
    </message>
    <message>
        <source>WARNING below 10:</source>
        <translation>ADVARSEL under 10:</translation>
    </message>
    <message>
        <source>No neighbouring segments: the design has fewer than two.</source>
        <translation>Ingen nabofelter: mønstret har færre end to.</translation>
    </message>
    <message>
        <source>How far apart the colours of neighbouring segments are (CIEDE2000), for normal vision and as seen with protanopia, deuteranopia and tritanopia. The last segment meets the first in the next repeat. Below 10 two colours are hard to tell apart.</source>
        <translation>Hvor langt fra hinanden farverne i nabofelter ligger (CIEDE2000), for normalt farvesyn og som de ses med protanopi, deuteranopi og tritanopi. Det sidste felt møder det første i næste rapport. Under 10 er to farver svære at skelne.</translation>
    </message>
    <message>
        <source>For each pair too alike, the nearest chart colour every eye tells apart from its neighbour</source>
        <translation>For hvert par, der er for ens: den nærmeste farve i farvekortet, som hvert øje skelner fra naboen</translation>
    </message>
    <message>
        <source>Segments %1-%2: no chart colour stands 10 apart from colour %3 for every eye</source>
        <translation>Felter %1-%2: ingen farve i farvekortet ligger 10 fra farve %3 for hvert øje</translation>
    </message>
    <message>
        <source>Segments %1-%2: colour %3 (%4) for segment %5 in place of colour %6, %7 from it</source>
        <translation>Felter %1-%2: farve %3 (%4) til felt %5 i stedet for farve %6, %7 fra den</translation>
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
        <translation>antikhvid</translation>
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
        <translation>kiks</translation>
    </message>
    <message>
        <source>black</source>
        <translation>sort</translation>
    </message>
    <message>
        <source>blanched almond</source>
        <translation>blancheret mandel</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>blå</translation>
    </message>
    <message>
        <source>blue violet</source>
        <translation>blåviolet</translation>
    </message>
    <message>
        <source>brown</source>
        <translation>brun</translation>
    </message>
    <message>
        <source>burlywood</source>
        <translation>lyst træ</translation>
    </message>
    <message>
        <source>cadet blue</source>
        <translation>kadetblå</translation>
    </message>
    <message>
        <source>chartreuse</source>
        <translation>chartreuse</translation>
    </message>
    <message>
        <source>chocolate</source>
        <translation>chokolade</translation>
    </message>
    <message>
        <source>coral</source>
        <translation>koral</translation>
    </message>
    <message>
        <source>cornflower blue</source>
        <translation>kornblomstblå</translation>
    </message>
    <message>
        <source>cornsilk</source>
        <translation>majssilke</translation>
    </message>
    <message>
        <source>crimson</source>
        <translation>karmoisin</translation>
    </message>
    <message>
        <source>cyan</source>
        <translation>cyan</translation>
    </message>
    <message>
        <source>dark blue</source>
        <translation>mørkeblå</translation>
    </message>
    <message>
        <source>dark cyan</source>
        <translation>mørk cyan</translation>
    </message>
    <message>
        <source>dark goldenrod</source>
        <translation>mørk gyldenris</translation>
    </message>
    <message>
        <source>dark gray</source>
        <translation>mørkegrå</translation>
    </message>
    <message>
        <source>dark green</source>
        <translation>mørkegrøn</translation>
    </message>
    <message>
        <source>dark khaki</source>
        <translation>mørk kaki</translation>
    </message>
    <message>
        <source>dark magenta</source>
        <translation>mørk magenta</translation>
    </message>
    <message>
        <source>dark olive green</source>
        <translation>mørk olivengrøn</translation>
    </message>
    <message>
        <source>dark orange</source>
        <translation>mørk orange</translation>
    </message>
    <message>
        <source>dark orchid</source>
        <translation>mørk orkidé</translation>
    </message>
    <message>
        <source>dark red</source>
        <translation>mørkerød</translation>
    </message>
    <message>
        <source>dark salmon</source>
        <translation>mørk laksefarve</translation>
    </message>
    <message>
        <source>dark sea green</source>
        <translation>mørk havgrøn</translation>
    </message>
    <message>
        <source>dark slate blue</source>
        <translation>mørk skiferblå</translation>
    </message>
    <message>
        <source>dark slate gray</source>
        <translation>mørk skifergrå</translation>
    </message>
    <message>
        <source>dark turquoise</source>
        <translation>mørk turkis</translation>
    </message>
    <message>
        <source>dark violet</source>
        <translation>mørkviolet</translation>
    </message>
    <message>
        <source>deep pink</source>
        <translation>dyb rosa</translation>
    </message>
    <message>
        <source>deep sky blue</source>
        <translation>dyb himmelblå</translation>
    </message>
    <message>
        <source>dim gray</source>
        <translation>dæmpet grå</translation>
    </message>
    <message>
        <source>dodger blue</source>
        <translation>dodgerblå</translation>
    </message>
    <message>
        <source>firebrick</source>
        <translation>teglrød</translation>
    </message>
    <message>
        <source>floral white</source>
        <translation>blomsterhvid</translation>
    </message>
    <message>
        <source>forest green</source>
        <translation>skovgrøn</translation>
    </message>
    <message>
        <source>gainsboro</source>
        <translation>gainsborough-grå</translation>
    </message>
    <message>
        <source>ghost white</source>
        <translation>spøgelseshvid</translation>
    </message>
    <message>
        <source>gold</source>
        <translation>guld</translation>
    </message>
    <message>
        <source>goldenrod</source>
        <translation>gyldenris</translation>
    </message>
    <message>
        <source>gray</source>
        <translation>grå</translation>
    </message>
    <message>
        <source>green</source>
        <translation>grøn</translation>
    </message>
    <message>
        <source>green yellow</source>
        <translation>grøngul</translation>
    </message>
    <message>
        <source>honeydew</source>
        <translation>honningmelon</translation>
    </message>
    <message>
        <source>hot pink</source>
        <translation>klar rosa</translation>
    </message>
    <message>
        <source>indian red</source>
        <translation>indisk rød</translation>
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
        <translation>lavendelrødme</translation>
    </message>
    <message>
        <source>lawn green</source>
        <translation>græsgrøn</translation>
    </message>
    <message>
        <source>lemon chiffon</source>
        <translation>citronchiffon</translation>
    </message>
    <message>
        <source>light blue</source>
        <translation>lyseblå</translation>
    </message>
    <message>
        <source>light coral</source>
        <translation>lys koral</translation>
    </message>
    <message>
        <source>light cyan</source>
        <translation>lys cyan</translation>
    </message>
    <message>
        <source>light goldenrod yellow</source>
        <translation>lys gyldenrisgul</translation>
    </message>
    <message>
        <source>light gray</source>
        <translation>lysegrå</translation>
    </message>
    <message>
        <source>light green</source>
        <translation>lysegrøn</translation>
    </message>
    <message>
        <source>light pink</source>
        <translation>lyserosa</translation>
    </message>
    <message>
        <source>light salmon</source>
        <translation>lys laksefarve</translation>
    </message>
    <message>
        <source>light sea green</source>
        <translation>lys havgrøn</translation>
    </message>
    <message>
        <source>light sky blue</source>
        <translation>lys himmelblå</translation>
    </message>
    <message>
        <source>light slate gray</source>
        <translation>lys skifergrå</translation>
    </message>
    <message>
        <source>light steel blue</source>
        <translation>lys stålblå</translation>
    </message>
    <message>
        <source>light yellow</source>
        <translation>lysegul</translation>
    </message>
    <message>
        <source>lime</source>
        <translation>limegrøn</translation>
    </message>
    <message>
        <source>lime green</source>
        <translation>mørk limegrøn</translation>
    </message>
    <message>
        <source>linen</source>
        <translation>hør</translation>
    </message>
    <message>
        <source>magenta</source>
        <translation>magenta</translation>
    </message>
    <message>
        <source>maroon</source>
        <translation>rødbrun</translation>
    </message>
    <message>
        <source>medium aquamarine</source>
        <translation>mellem akvamarin</translation>
    </message>
    <message>
        <source>medium blue</source>
        <translation>mellemblå</translation>
    </message>
    <message>
        <source>medium orchid</source>
        <translation>mellem orkidé</translation>
    </message>
    <message>
        <source>medium purple</source>
        <translation>mellemlilla</translation>
    </message>
    <message>
        <source>medium sea green</source>
        <translation>mellem havgrøn</translation>
    </message>
    <message>
        <source>medium slate blue</source>
        <translation>mellem skiferblå</translation>
    </message>
    <message>
        <source>medium spring green</source>
        <translation>mellem forårsgrøn</translation>
    </message>
    <message>
        <source>medium turquoise</source>
        <translation>mellem turkis</translation>
    </message>
    <message>
        <source>medium violet red</source>
        <translation>mellem violetrød</translation>
    </message>
    <message>
        <source>midnight blue</source>
        <translation>midnatsblå</translation>
    </message>
    <message>
        <source>mint cream</source>
        <translation>mintcreme</translation>
    </message>
    <message>
        <source>misty rose</source>
        <translation>diset rosa</translation>
    </message>
    <message>
        <source>moccasin</source>
        <translation>mokkasin</translation>
    </message>
    <message>
        <source>navajo white</source>
        <translation>navajohvid</translation>
    </message>
    <message>
        <source>navy</source>
        <translation>marineblå</translation>
    </message>
    <message>
        <source>old lace</source>
        <translation>gammel knipling</translation>
    </message>
    <message>
        <source>olive</source>
        <translation>oliven</translation>
    </message>
    <message>
        <source>olive drab</source>
        <translation>olivengrå</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>orange</translation>
    </message>
    <message>
        <source>orange red</source>
        <translation>orangerød</translation>
    </message>
    <message>
        <source>orchid</source>
        <translation>orkidé</translation>
    </message>
    <message>
        <source>pale goldenrod</source>
        <translation>bleg gyldenris</translation>
    </message>
    <message>
        <source>pale green</source>
        <translation>bleggrøn</translation>
    </message>
    <message>
        <source>pale turquoise</source>
        <translation>bleg turkis</translation>
    </message>
    <message>
        <source>pale violet red</source>
        <translation>bleg violetrød</translation>
    </message>
    <message>
        <source>papaya whip</source>
        <translation>papayacreme</translation>
    </message>
    <message>
        <source>peach puff</source>
        <translation>fersken</translation>
    </message>
    <message>
        <source>peru</source>
        <translation>peru</translation>
    </message>
    <message>
        <source>pink</source>
        <translation>lyserød</translation>
    </message>
    <message>
        <source>plum</source>
        <translation>blomme</translation>
    </message>
    <message>
        <source>powder blue</source>
        <translation>pudderblå</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>lilla</translation>
    </message>
    <message>
        <source>rebecca purple</source>
        <translation>rebeccalilla</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rød</translation>
    </message>
    <message>
        <source>rosy brown</source>
        <translation>rosabrun</translation>
    </message>
    <message>
        <source>royal blue</source>
        <translation>kongeblå</translation>
    </message>
    <message>
        <source>saddle brown</source>
        <translation>sadelbrun</translation>
    </message>
    <message>
        <source>salmon</source>
        <translation>laksefarve</translation>
    </message>
    <message>
        <source>sandy brown</source>
        <translation>sandbrun</translation>
    </message>
    <message>
        <source>sea green</source>
        <translation>havgrøn</translation>
    </message>
    <message>
        <source>seashell</source>
        <translation>muslingeskal</translation>
    </message>
    <message>
        <source>sienna</source>
        <translation>sienna</translation>
    </message>
    <message>
        <source>silver</source>
        <translation>sølv</translation>
    </message>
    <message>
        <source>sky blue</source>
        <translation>himmelblå</translation>
    </message>
    <message>
        <source>slate blue</source>
        <translation>skiferblå</translation>
    </message>
    <message>
        <source>slate gray</source>
        <translation>skifergrå</translation>
    </message>
    <message>
        <source>snow</source>
        <translation>snehvid</translation>
    </message>
    <message>
        <source>spring green</source>
        <translation>forårsgrøn</translation>
    </message>
    <message>
        <source>steel blue</source>
        <translation>stålblå</translation>
    </message>
    <message>
        <source>tan</source>
        <translation>lysebrun</translation>
    </message>
    <message>
        <source>teal</source>
        <translation>blågrøn</translation>
    </message>
    <message>
        <source>thistle</source>
        <translation>tidsel</translation>
    </message>
    <message>
        <source>tomato</source>
        <translation>tomatrød</translation>
    </message>
    <message>
        <source>turquoise</source>
        <translation>turkis</translation>
    </message>
    <message>
        <source>violet</source>
        <translation>violet</translation>
    </message>
    <message>
        <source>wheat</source>
        <translation>hvede</translation>
    </message>
    <message>
        <source>white</source>
        <translation>hvid</translation>
    </message>
    <message>
        <source>white smoke</source>
        <translation>røghvid</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>gul</translation>
    </message>
    <message>
        <source>yellow green</source>
        <translation>gulgrøn</translation>
    </message>
    <message>
        <source>Colour %1: %2, RGB %3, %4, %5</source>
        <translation>Farve %1: %2, RGB %3, %4, %5</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: weftora </source>
        <translation>Brug: weftora </translation>
    </message>
    <message>
        <source>Weftora designs rag rugs woven with one continuous strip of pieced fabric. With
no command it opens the design window (on DESIGN.dmd when one is named); the
window needs a display. The commands need none:
</source>
        <translation>Weftora tegner kludetæpper vævet med én sammenhængende strimmel samlet stof.
Uden kommando åbner det mønstervinduet (med DESIGN.dmd, når det er angivet);
vinduet kræver en skærm. Kommandoerne kræver ingen:
</translation>
    </message>
    <message>
        <source>weftora COMMAND --help tells what each option means and its default.
</source>
        <translation>weftora KOMMANDO --help fortæller, hvad hvert tilvalg betyder, og dets
standard.
</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Tilvalg:</translation>
    </message>
    <message>
        <source>print this help and exit</source>
        <translation>udskriv denne hjælp og afslut</translation>
    </message>
    <message>
        <source>print the version and exit</source>
        <translation>udskriv versionen og afslut</translation>
    </message>
    <message>
        <source>end the options: the word after it is the design to open</source>
        <translation>afslut tilvalgene: ordet efter er mønstret, der skal åbnes</translation>
    </message>
    <message>
        <source>Exit status:
  0  done
  1  bad usage: an unknown command or option, a bad value, a refused output
     name, or no display for the window
  2  the design could not be read or was refused
  3  the output could not be written (the system&apos;s reason is given)
</source>
        <translation>Afslutningsstatus:
  0  færdig
  1  forkert brug: en ukendt kommando eller et ukendt tilvalg, en ugyldig
     værdi, et afvist outputnavn, eller ingen skærm til vinduet
  2  mønstret kunne ikke læses eller blev afvist
  3  output kunne ikke skrives (systemets grund oplyses)
</translation>
    </message>
    <message>
        <source>unknown command or option &apos;%1&apos;</source>
        <translation>ukendt kommando eller tilvalg &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Prints the colour check of a design: the neighbouring colours that are hard to tell apart, as the Colour check window shows them.</source>
        <translation>Udskriver farvekontrollen for et mønster: de nabofarver, der er svære at skelne fra hinanden, som vinduet Farvekontrol viser dem.</translation>
    </message>
    <message>
        <source>the form of the check</source>
        <translation>kontrollens form</translation>
    </message>
    <message>
        <source>where the check goes: a file, or - for standard output</source>
        <translation>hvor kontrollen går hen: en fil, eller - for standard ud</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>standard ind</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is the design itself; name another file for the output</source>
        <translation>&apos;%1&apos; er selve mønstret; angiv en anden fil til output</translation>
    </message>
    <message>
        <source> or </source>
        <translation> eller </translation>
    </message>
    <message>
        <source>the output must end in %1 (or be - for standard output): &apos;%2&apos;</source>
        <translation>output skal ende på %1 (eller være - for standard ud): &apos;%2&apos;</translation>
    </message>
    <message>
        <source>could not write standard output</source>
        <translation>kunne ikke skrive til standard ud</translation>
    </message>
    <message>
        <source>could not write %1: %2</source>
        <translation>kunne ikke skrive %1: %2</translation>
    </message>
    <message>
        <source>cm, or in where the locale measures in inches</source>
        <translation>cm, eller in hvor landestandarden måler i tommer</translation>
    </message>
    <message>
        <source>Prints where the colours of a design stand away from their places when the strip is cut some percent short and some percent long.</source>
        <translation>Udskriver, hvor farverne i et mønster glider fra deres pladser, når strimlen klippes nogle procent for kort og nogle procent for lang.</translation>
    </message>
    <message>
        <source>how much shorter and longer the strip is, in percent</source>
        <translation>hvor meget kortere og længere strimlen er, i procent</translation>
    </message>
    <message>
        <source>the units of the figures</source>
        <translation>tallenes enheder</translation>
    </message>
    <message>
        <source>the form of the figures</source>
        <translation>tallenes form</translation>
    </message>
    <message>
        <source>where the figures goes: a file, or - for standard output</source>
        <translation>hvor tallene går hen: en fil, eller - for standard ud</translation>
    </message>
    <message>
        <source>Draws the ratio explorer&apos;s row of rugs of a design, each woven at another repeat ratio, as a PNG picture.</source>
        <translation>Tegner udforskningens række af tæpper for et mønster, hvert vævet med et andet rapportforhold, som et PNG-billede.</translation>
    </message>
    <message>
        <source>the first ratio of the row (0.51 at the least)</source>
        <translation>rækkens første forhold (mindst 0.51)</translation>
    </message>
    <message>
        <source>the design&apos;s ratio less 0.3</source>
        <translation>mønstrets forhold minus 0.3</translation>
    </message>
    <message>
        <source>the last ratio of the row</source>
        <translation>rækkens sidste forhold</translation>
    </message>
    <message>
        <source>the design&apos;s ratio plus 0.3</source>
        <translation>mønstrets forhold plus 0.3</translation>
    </message>
    <message>
        <source>how many rugs the row has, from 1 to 100</source>
        <translation>hvor mange tæpper rækken har, fra 1 til 100</translation>
    </message>
    <message>
        <source>--from must not be above --to (%1 is above %2)</source>
        <translation>--from må ikke være over --to (%1 er over %2)</translation>
    </message>
    <message>
        <source>the rug of %1 has less than one pixel per pick; there is nothing to draw</source>
        <translation>tæppet i %1 har mindre end én pixel pr. skud; der er intet at tegne</translation>
    </message>
    <message>
        <source>could not make the picture of %1</source>
        <translation>kunne ikke lave billedet af %1</translation>
    </message>
    <message>
        <source>Draws a design as the window shows it, or as Print would print it, into a PNG, SVG or PDF file, with no window and no display. The picture&apos;s form is the output&apos;s extension.</source>
        <translation>Tegner et mønster, som vinduet viser det, eller som Udskriv ville udskrive det, i en PNG-, SVG- eller PDF-fil, uden vindue og uden skærm. Billedets form er outputtets filendelse.</translation>
    </message>
    <message>
        <source>what is drawn: the rug window, the fabric plan, or the printed sheet (PDF only)</source>
        <translation>hvad der tegnes: tæppevinduet, stofplanen eller det udskrevne ark (kun PDF)</translation>
    </message>
    <message>
        <source>rug for a picture, sheet for a PDF</source>
        <translation>rug til et billede, sheet til en PDF</translation>
    </message>
    <message>
        <source>the size of the screen the window is drawn for, in pixels</source>
        <translation>størrelsen på den skærm, vinduet tegnes til, i pixel</translation>
    </message>
    <message>
        <source>the picture&apos;s pixels per screen pixel (PNG only)</source>
        <translation>billedets pixel pr. skærmpixel (kun PNG)</translation>
    </message>
    <message>
        <source>the colours as seen with that colour vision, as View as shows them</source>
        <translation>farverne, som de ses med det farvesyn, som Vis som viser dem</translation>
    </message>
    <message>
        <source>the picture&apos;s form</source>
        <translation>billedets form</translation>
    </message>
    <message>
        <source>the output&apos;s extension; png for -</source>
        <translation>outputtets filendelse; png for -</translation>
    </message>
    <message>
        <source>--screen must be WIDTHxHEIGHT in pixels (100 to %1 each), not &apos;%2&apos;</source>
        <translation>--screen skal være BREDDExHØJDE i pixel (100 til %1 hver), ikke &apos;%2&apos;</translation>
    </message>
    <message>
        <source>--format %1 is not the form of &apos;%2&apos;</source>
        <translation>--format %1 er ikke formen for &apos;%2&apos;</translation>
    </message>
    <message>
        <source>--view sheet is the printed page: name an OUT.pdf</source>
        <translation>--view sheet er den udskrevne side: angiv en UD.pdf</translation>
    </message>
    <message>
        <source>--scale is for PNG pictures</source>
        <translation>--scale gælder PNG-billeder</translation>
    </message>
    <message>
        <source>could not make the picture for %1 in the temporary folder %2</source>
        <translation>kunne ikke lave billedet til %1 i den midlertidige mappe %2</translation>
    </message>
    <message>
        <source>Prints the weaving guide&apos;s card for one pick of a design: its colour, where it lies and what comes next.</source>
        <translation>Udskriver væveguidens kort for ét skud i et mønster: dets farve, hvor det ligger, og hvad der kommer bagefter.</translation>
    </message>
    <message>
        <source>the pick, counted from 1 at the start of the rug</source>
        <translation>skuddet, talt fra 1 ved tæppets begyndelse</translation>
    </message>
    <message>
        <source>the form of the card</source>
        <translation>kortets form</translation>
    </message>
    <message>
        <source>where the card goes: a file, or - for standard output</source>
        <translation>hvor kortet går hen: en fil, eller - for standard ud</translation>
    </message>
    <message>
        <source>--pick must be a whole number from 1, not &apos;%1&apos;</source>
        <translation>--pick skal være et heltal fra 1, ikke &apos;%1&apos;</translation>
    </message>
    <message>
        <source>the rug has %1 picks; --pick %2 is beyond it</source>
        <translation>tæppet har %1 skud; --pick %2 ligger uden for det</translation>
    </message>
    <message>
        <source>above %1 and below %2</source>
        <translation>over %1 og under %2</translation>
    </message>
    <message>
        <source>above %1 and at most %2</source>
        <translation>over %1 og højst %2</translation>
    </message>
    <message>
        <source>from %1 and below %2</source>
        <translation>fra %1 og under %2</translation>
    </message>
    <message>
        <source>from %1 to %2</source>
        <translation>fra %1 til %2</translation>
    </message>
    <message>
        <source>a whole number %1</source>
        <translation>et heltal %1</translation>
    </message>
    <message>
        <source>a number %1</source>
        <translation>et tal %1</translation>
    </message>
    <message>
        <source> (required)</source>
        <translation> (påkrævet)</translation>
    </message>
    <message>
        <source> (default: %1)</source>
        <translation> (standard: %1)</translation>
    </message>
    <message>
        <source>end the options: every word after it is a file</source>
        <translation>afslut tilvalgene: hvert ord efter er en fil</translation>
    </message>
    <message>
        <source>A DESIGN.dmd of - is read from standard input; an output of - is written to
standard output.
</source>
        <translation>En DESIGN.dmd, der er -, læses fra standard ind; et output, der er -, skrives
til standard ud.
</translation>
    </message>
    <message>
        <source>Exit status:
  0  done
  1  bad usage: an unknown option, a bad value, a refused output name
  2  the design could not be read or was refused
  3  the output could not be written (the system&apos;s reason is given)
</source>
        <translation>Afslutningsstatus:
  0  færdig
  1  forkert brug: et ukendt tilvalg, en ugyldig værdi, et afvist outputnavn
  2  mønstret kunne ikke læses eller blev afvist
  3  output kunne ikke skrives (systemets grund oplyses)
</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>ukendt tilvalg &apos;%1&apos;</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; takes no value</source>
        <translation>tilvalget &apos;%1&apos; tager ingen værdi</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>tilvalget &apos;%1&apos; kræver en værdi</translation>
    </message>
    <message>
        <source>%1 must be %2, not &apos;%3&apos;</source>
        <translation>%1 skal være %2, ikke &apos;%3&apos;</translation>
    </message>
    <message>
        <source>%1 is needed</source>
        <translation>%1 kræves</translation>
    </message>
    <message>
        <source>too few files named</source>
        <translation>for få filer angivet</translation>
    </message>
    <message>
        <source>too many files named</source>
        <translation>for mange filer angivet</translation>
    </message>
    <message>
        <source>Prints the cutting and sewing plan of a design: the panels of each banner and, for each colour, the pieces to cut laid out on its fabric and the length to buy, as the Cutting list window shows it.</source>
        <translation>Udskriver klippe- og syplanen for et mønster: delene i hver bane og, for hver farve, stykkerne, der skal klippes, lagt ud på stoffet og længden, der skal købes, som vinduet Klippeliste viser den.</translation>
    </message>
    <message>
        <source>the width of the fabric, selvedge to selvedge, in the units</source>
        <translation>stoffets bredde, fra ægkant til ægkant, i enhederne</translation>
    </message>
    <message>
        <source>44 in or 112 cm</source>
        <translation>44 in eller 112 cm</translation>
    </message>
    <message>
        <source>the trim cut off each selvedge, in the units</source>
        <translation>det, der skæres af hver ægkant, i enhederne</translation>
    </message>
    <message>
        <source>1/2 in or 1 cm</source>
        <translation>1/2 in eller 1 cm</translation>
    </message>
    <message>
        <source>the seam allowance on each sewn edge of a panel, in the units</source>
        <translation>sømrummet på hver syet kant af en del, i enhederne</translation>
    </message>
    <message>
        <source>1/4 in or 0.6 cm</source>
        <translation>1/4 in eller 0.6 cm</translation>
    </message>
    <message>
        <source>the allowance on each end of a piece joined to another, in the units</source>
        <translation>rum på hver ende af et stykke, der samles med et andet, i enhederne</translation>
    </message>
    <message>
        <source>the seam allowance</source>
        <translation>sømrummet</translation>
    </message>
    <message>
        <source>percent added to each length for shrinking and straightening</source>
        <translation>procent, der lægges til hver længde for krympning og retning</translation>
    </message>
    <message>
        <source>the shop sells multiples of this length, in the units</source>
        <translation>butikken sælger multipla af denne længde, i enhederne</translation>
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
        <translation>skriver også klippeskitserne som et billede, UD.svg eller UD.png</translation>
    </message>
    <message>
        <source>no picture</source>
        <translation>intet billede</translation>
    </message>
    <message>
        <source>where the plan goes: a file, or - for standard output</source>
        <translation>hvor planen går hen: en fil, eller - for standard ud</translation>
    </message>
    <message>
        <source>the diagram must end in .svg or .png: &apos;%1&apos;</source>
        <translation>skitsen skal ende på .svg eller .png: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Cannot plan %1: a length of the design is too large to cut from fabric.</source>
        <translation>Kan ikke planlægge %1: en længde i mønstret er for stor til at klippe af stof.</translation>
    </message>
    <message>
        <source>could not write %1: the picture could not be made</source>
        <translation>kunne ikke skrive %1: billedet kunne ikke laves</translation>
    </message>
    <message>
        <source>the design window needs a display; the commands work without one (weftora --help lists them)</source>
        <translation>mønstervinduet kræver en skærm; kommandoerne virker uden (weftora --help viser dem)</translation>
    </message>
</context>
<context>
    <name>CuttingList</name>
    <message>
        <source>Cutting list</source>
        <translation>Klippeliste</translation>
    </message>
    <message>
        <source>inches</source>
        <translation>tommer</translation>
    </message>
    <message>
        <source>centimetres</source>
        <translation>centimeter</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiér</translation>
    </message>
    <message>
        <source>Save as CSV...</source>
        <translation>Gem som CSV...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Luk</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Enheder</translation>
    </message>
    <message>
        <source>Inches or centimetres for every length of the list</source>
        <translation>Tommer eller centimeter for hver længde på listen</translation>
    </message>
    <message>
        <source>Fabric width</source>
        <translation>Stofbredde</translation>
    </message>
    <message>
        <source>Seam allowance</source>
        <translation>Sømrum</translation>
    </message>
    <message>
        <source>The cutting list</source>
        <translation>Klippelisten</translation>
    </message>
    <message>
        <source>Every panel&apos;s width and the length of fabric to buy</source>
        <translation>Hver dels bredde og længden af stoffet, der skal købes</translation>
    </message>
    <message>
        <source>Copies the list as text</source>
        <translation>Kopierer listen som tekst</translation>
    </message>
    <message>
        <source>Save as CSV</source>
        <translation>Gem som CSV</translation>
    </message>
    <message>
        <source>Saves the list as a CSV file</source>
        <translation>Gemmer listen som en CSV-fil</translation>
    </message>
    <message>
        <source>Closes the cutting list</source>
        <translation>Lukker klippelisten</translation>
    </message>
    <message>
        <source>Seam allowance (each sewn edge)</source>
        <translation>Sømrum (hver syet kant)</translation>
    </message>
    <message>
        <source>
The list could not be saved as </source>
        <translation>
Listen kunne ikke gemmes som </translation>
    </message>
    <message>
        <source>Cutting list...</source>
        <translation>Klippeliste...</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Udskriv</translation>
    </message>
    <message>
        <source>For each colour the length to buy and how to cut it</source>
        <translation>For hver farve længden, der skal købes, og hvordan den klippes</translation>
    </message>
    <message>
        <source>The width of the fabric, selvedge to selvedge</source>
        <translation>Stoffets bredde, fra ægkant til ægkant</translation>
    </message>
    <message>
        <source>Selvedge trim</source>
        <translation>Ægkant, der skæres af</translation>
    </message>
    <message>
        <source>What is cut off each selvedge before cutting</source>
        <translation>Det, der skæres af hver ægkant før klipningen</translation>
    </message>
    <message>
        <source>The allowance on each sewn edge of a panel</source>
        <translation>Sømrummet på hver syet kant af en del</translation>
    </message>
    <message>
        <source>Join allowance</source>
        <translation>Samlingsrum</translation>
    </message>
    <message>
        <source>The allowance on each end of a piece joined to another</source>
        <translation>Rum på hver ende af et stykke, der samles med et andet</translation>
    </message>
    <message>
        <source>Extra percent</source>
        <translation>Ekstra procent</translation>
    </message>
    <message>
        <source>Added to each length for shrinking and straightening</source>
        <translation>Lægges til hver længde for krympning og udretning</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Meddelelse</translation>
    </message>
    <message>
        <source>What is wrong with a field, or where the print went</source>
        <translation>Hvad der er galt i et felt, eller hvor udskriften blev af</translation>
    </message>
    <message>
        <source>Cutting diagrams</source>
        <translation>Klippeskitser</translation>
    </message>
    <message>
        <source>Each colour&apos;s swatch, length to buy and cutting diagram</source>
        <translation>Hver farves prøvestykke, længde, der skal købes, og klippeskitse</translation>
    </message>
    <message>
        <source>Scrolls through the cutting diagrams</source>
        <translation>Ruller gennem klippeskitserne</translation>
    </message>
    <message>
        <source>Prints the list and the cutting diagrams</source>
        <translation>Udskriver listen og klippeskitserne</translation>
    </message>
    <message>
        <source>Selvedge trim (each side)</source>
        <translation>Ægkant af (hver side)</translation>
    </message>
    <message>
        <source>Join allowance (each joined end)</source>
        <translation>Samlingsrum (hver samlet ende)</translation>
    </message>
    <message>
        <source>Extra (percent)</source>
        <translation>Ekstra (procent)</translation>
    </message>
    <message>
        <source>Sheet and list</source>
        <translation>Skitse og liste</translation>
    </message>
    <message>
        <source>The cutting diagrams above the list as text</source>
        <translation>Klippeskitserne over listen som tekst</translation>
    </message>
    <message>
        <source>The fabric width must be a number, not &apos;%1&apos;.</source>
        <translation>Stofbredden skal være et tal, ikke &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>The selvedge trim must be a number, not &apos;%1&apos;.</source>
        <translation>Ægkanten, der skæres af, skal være et tal, ikke &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>The seam allowance must be a number, not &apos;%1&apos;.</source>
        <translation>Sømrummet skal være et tal, ikke &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>The join allowance must be a number, not &apos;%1&apos;.</source>
        <translation>Samlingsrummet skal være et tal, ikke &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>The extra must be a number, not &apos;%1&apos;.</source>
        <translation>Ekstra skal være et tal, ikke &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>The cutting list was printed.</source>
        <translation>Klippelisten blev udskrevet.</translation>
    </message>
    <message>
        <source>No printer found. The cutting list was saved as %1</source>
        <translation>Ingen printer fundet. Klippelisten blev gemt som %1</translation>
    </message>
    <message>
        <source>The printer did not take the cutting list. It was saved as %1</source>
        <translation>Printeren tog ikke imod klippelisten. Den blev gemt som %1</translation>
    </message>
    <message>
        <source>No printer took the cutting list, and it could not be saved as %1</source>
        <translation>Ingen printer tog imod klippelisten, og den kunne ikke gemmes som %1</translation>
    </message>
    <message>
        <source>There was not enough memory for the whole cutting list. It is incomplete: %1</source>
        <translation>Hukommelsen slog ikke til hele klippelisten. Den er ufuldstændig: %1</translation>
    </message>
    <message>
        <source>A length of the design is too large to cut from fabric.</source>
        <translation>En længde i mønstret er for stor til at klippe af stof.</translation>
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
        <translation>Stofplanen tæller %1 strimler; tæppet på skærmen væver %2; denne liste gælder tæppet på skærmen</translation>
    </message>
    <message>
        <source>%1 is wider than the fabric</source>
        <translation>%1 er bredere end stoffet</translation>
    </message>
    <message>
        <source>left panel %1</source>
        <translation>venstre del %1</translation>
    </message>
    <message>
        <source>right panel %1</source>
        <translation>højre del %1</translation>
    </message>
    <message>
        <source>panel %1</source>
        <translation>del %1</translation>
    </message>
    <message>
        <source>Cutting diagrams: SHWOOSH rug</source>
        <translation>Klippeskitser: SHWOOSH-TÆPPE</translation>
    </message>
    <message>
        <source>Cutting diagrams: ZIGZAG rug</source>
        <translation>Klippeskitser: ZIGZAGTÆPPE</translation>
    </message>
    <message>
        <source>Cutting diagrams: DIAMOND rug</source>
        <translation>Klippeskitser: DIAMANTTÆPPE</translation>
    </message>
    <message>
        <source>Cutting list: SHWOOSH rug</source>
        <translation>Klippeliste: SHWOOSH-TÆPPE</translation>
    </message>
    <message>
        <source>Cutting list: ZIGZAG rug</source>
        <translation>Klippeliste: ZIGZAGTÆPPE</translation>
    </message>
    <message>
        <source>Cutting list: DIAMOND rug</source>
        <translation>Klippeliste: DIAMANTTÆPPE</translation>
    </message>
    <message>
        <source>, file %1</source>
        <translation>, fil %1</translation>
    </message>
    <message>
        <source>Note: %1</source>
        <translation>Bemærk: %1</translation>
    </message>
    <message>
        <source>The fabric width must be a number above 0.</source>
        <translation>Stofbredden skal være et tal over 0.</translation>
    </message>
    <message>
        <source>The selvedge trim must be a number of 0 or more.</source>
        <translation>Ægkanten, der skæres af, skal være et tal på 0 eller mere.</translation>
    </message>
    <message>
        <source>The seam allowance must be a number of 0 or more.</source>
        <translation>Sømrummet skal være et tal på 0 eller mere.</translation>
    </message>
    <message>
        <source>The join allowance must be a number of 0 or more.</source>
        <translation>Samlingsrummet skal være et tal på 0 eller mere.</translation>
    </message>
    <message>
        <source>The extra must be a percentage of 0 or more.</source>
        <translation>Ekstra skal være en procentsats på 0 eller mere.</translation>
    </message>
    <message>
        <source>The shop&apos;s step must be a number above 0.</source>
        <translation>Butikkens trin skal være et tal over 0.</translation>
    </message>
    <message>
        <source>The fabric less its selvedge trim leaves no room for a panel between its seams.</source>
        <translation>Stoffet uden den afskårne ægkant giver ikke plads til en del mellem sømmene.</translation>
    </message>
    <message>
        <source>Strips %1 wide; fabric %2 wide, %3 between the selvedge trims of %4</source>
        <translation>Strimler %1 brede; stof %2 bredt, %3 mellem de afskårne ægkanter på %4</translation>
    </message>
    <message>
        <source>Seam allowance %1 on each sewn edge, %2 on each joined end; %3 percent extra; sold in steps of %4</source>
        <translation>Sømrum %1 på hver syet kant, %2 på hver samlet ende; %3 procent ekstra; sælges i trin på %4</translation>
    </message>
    <message>
        <source>Left banner: %1 panels, length %2, %3 strips</source>
        <translation>Venstre bane: %1 dele, længde %2, %3 strimler</translation>
    </message>
    <message>
        <source>Right banner: %1 panels, length %2, %3 strips</source>
        <translation>Højre bane: %1 dele, længde %2, %3 strimler</translation>
    </message>
    <message>
        <source>Banner: %1 panels, length %2, %3 strips</source>
        <translation>Bane: %1 dele, længde %2, %3 strimler</translation>
    </message>
    <message>
        <source>Panel</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Farve</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Bredde</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Øverst</translation>
    </message>
    <message>
        <source>(%1, without seam allowances)</source>
        <translation>(%1, uden sømrum)</translation>
    </message>
    <message>
        <source>Fabric to buy (%1 wide)</source>
        <translation>Stof, der skal købes (%1 bredt)</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Navn</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Areal</translation>
    </message>
    <message>
        <source>Needed (%1)</source>
        <translation>Behøves (%1)</translation>
    </message>
    <message>
        <source>Buy (%1)</source>
        <translation>Køb (%1)</translation>
    </message>
    <message>
        <source>In the shop</source>
        <translation>I butikken</translation>
    </message>
    <message>
        <source>selvedge to selvedge</source>
        <translation>ægkant til ægkant</translation>
    </message>
    <message>
        <source>along the bolt</source>
        <translation>langs rullen</translation>
    </message>
    <message>
        <source>Colour %1 (%2): cut %3 piece from %4 %5 (across x along the fabric; corner from the trim and the cut end)</source>
        <translation>Farve %1 (%2): klip %3 stykke af %4 %5 (på tværs x langs stoffet; hjørnet fra ægkanten og den klippede ende)</translation>
    </message>
    <message>
        <source>Colour %1 (%2): cut %3 pieces from %4 %5 (across x along the fabric; corner from the trim and the cut end)</source>
        <translation>Farve %1 (%2): klip %3 stykker af %4 %5 (på tværs x langs stoffet; hjørnet fra ægkanten og den klippede ende)</translation>
    </message>
    <message>
        <source>at %1, %2</source>
        <translation>ved %1; %2</translation>
    </message>
    <message>
        <source>Fabric %1 wide, %2 between the selvedge trims (grey); seams %3, joins %4</source>
        <translation>Stof %1 bredt, %2 mellem de afskårne ægkanter (grå); sømme %3, samlinger %4</translation>
    </message>
    <message>
        <source>Colour %1, %2: buy %3 (%4)</source>
        <translation>Farve %1, %2: køb %3 (%4)</translation>
    </message>
    <message>
        <source>%1 piece from %2 of fabric</source>
        <translation>%1 stykke af %2 stof</translation>
    </message>
    <message>
        <source>%1 pieces from %2 of fabric</source>
        <translation>%1 stykker af %2 stof</translation>
    </message>
    <message>
        <source>Divider of the diagrams and the list</source>
        <translation>Skillelinje mellem diagrammerne og listen</translation>
    </message>
</context>
<context>
    <name>DesignText</name>
    <message>
        <source>Shwoosh rug</source>
        <translation>Shwoosh-tæppe</translation>
    </message>
    <message>
        <source>ZigZag rug</source>
        <translation>Zigzagtæppe</translation>
    </message>
    <message>
        <source>Diamond rug</source>
        <translation>Diamanttæppe</translation>
    </message>
    <message>
        <source>Fabric plan of the Shwoosh rug</source>
        <translation>Stofplan for shwoosh-tæppet</translation>
    </message>
    <message>
        <source>Fabric plan of the ZigZag rug</source>
        <translation>Stofplan for zigzagtæppet</translation>
    </message>
    <message>
        <source>Fabric plan of the Diamond rug</source>
        <translation>Stofplan for diamanttæppet</translation>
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
        <translation>Bredde %1 tommer.</translation>
    </message>
    <message>
        <source>Length %1 inches.</source>
        <translation>Længde %1 tommer.</translation>
    </message>
    <message>
        <source>%1 picks per inch.</source>
        <translation>%1 skud pr. tomme.</translation>
    </message>
    <message>
        <source>Ratio of first repeat to width %1.</source>
        <translation>Forhold mellem første rapport og bredde %1.</translation>
    </message>
    <message>
        <source>Shwoosh increment %1.</source>
        <translation>Shwoosh-forøgelse %1.</translation>
    </message>
    <message>
        <source>%1 reversal.</source>
        <translation>%1 vending.</translation>
    </message>
    <message>
        <source>%1 reversals.</source>
        <translation>%1 vendinger.</translation>
    </message>
    <message>
        <source>Segment sizes %1 percent; colours %2.</source>
        <translation>Feltstørrelser %1 procent; farver %2.</translation>
    </message>
    <message>
        <source>Width of unwoven weft %1.</source>
        <translation>Bredde af uvævet islæt %1.</translation>
    </message>
    <message>
        <source>%1 repeats for first ratio.</source>
        <translation>%1 rapporter til første forhold.</translation>
    </message>
    <message>
        <source>%1 repeats for second ratio.</source>
        <translation>%1 rapporter til andet forhold.</translation>
    </message>
    <message>
        <source>Starting at %1, ratio goes to %2 at first reversal point and back to %1 at next reversal.</source>
        <translation>Fra %1 bliver forholdet %2 ved første vendepunkt og tilbage til %1 ved næste vending.</translation>
    </message>
    <message>
        <source>Reversals at %1.</source>
        <translation>Vendinger ved %1.</translation>
    </message>
    <message>
        <source>Reversal at %1.</source>
        <translation>Vending ved %1.</translation>
    </message>
    <message>
        <source>No reversals requested.</source>
        <translation>Ingen vendinger ønsket.</translation>
    </message>
    <message>
        <source>Two banners with %1 panels each.</source>
        <translation>To baner med %1 stykker hver.</translation>
    </message>
    <message>
        <source>Left banner</source>
        <translation>Venstre bane</translation>
    </message>
    <message>
        <source>Right banner</source>
        <translation>Højre bane</translation>
    </message>
    <message>
        <source>Tapered banner with %1 panels</source>
        <translation>Indsnævret bane med %1 stykker</translation>
    </message>
    <message>
        <source>Banner with %1 panels</source>
        <translation>Bane med %1 stykker</translation>
    </message>
    <message>
        <source>top width %1 inches, bottom width %2 inches</source>
        <translation>bredde øverst %1 tommer, bredde nederst %2 tommer</translation>
    </message>
    <message>
        <source>%1 inches wide</source>
        <translation>%1 tommer bred</translation>
    </message>
    <message>
        <source>%1, %2 plus seam allowances, %3 inches long, %4 repeats.</source>
        <translation>%1, %2 plus sømrum, %3 tommer lang, %4 rapporter.</translation>
    </message>
    <message>
        <source>panel %1, colour %2, bottom %3, top %4 inches</source>
        <translation>stykke %1, farve %2, nederst %3, øverst %4 tommer</translation>
    </message>
    <message>
        <source>panel %1, colour %2, %3 inches</source>
        <translation>stykke %1, farve %2, %3 tommer</translation>
    </message>
    <message>
        <source>Panel widths from left, without seam allowances: %1; in all bottom %2, top %3 inches.</source>
        <translation>Stykkebredder fra venstre, uden sømrum: %1; i alt nederst %2, øverst %3 tommer.</translation>
    </message>
    <message>
        <source>Panel widths from left, without seam allowances: %1; in all %2 inches.</source>
        <translation>Stykkebredder fra venstre, uden sømrum: %1; i alt %2 tommer.</translation>
    </message>
    <message>
        <source>Width of unwoven weft %1 inches.</source>
        <translation>Bredde af uvævet islæt %1 tommer.</translation>
    </message>
    <message>
        <source>Width of unwoven weft %1 inch.</source>
        <translation>Bredde af uvævet islæt %1 tomme.</translation>
    </message>
</context>
<context>
    <name>Drift</name>
    <message>
        <source>Strip %1 percent short: the colours hold to the end of the rug</source>
        <translation>Strimlen %1 procent for kort: farverne holder tæppet ud</translation>
    </message>
    <message>
        <source>Strip %1 percent long: the colours hold to the end of the rug</source>
        <translation>Strimlen %1 procent for lang: farverne holder tæppet ud</translation>
    </message>
    <message>
        <source>Strip %1 percent short: the colours stand away at pick %2, %3 woven</source>
        <translation>Strimlen %1 procent for kort: farverne glider fra hinanden ved skud %2, %3 vævet</translation>
    </message>
    <message>
        <source>Strip %1 percent long: the colours stand away at pick %2, %3 woven</source>
        <translation>Strimlen %1 procent for lang: farverne glider fra hinanden ved skud %2, %3 vævet</translation>
    </message>
</context>
<context>
    <name>DriftPreview</name>
    <message>
        <source>Drift preview</source>
        <translation>Forhåndsvisning af forskydning</translation>
    </message>
    <message>
        <source>Strip off by</source>
        <translation>Strimlen afviger med</translation>
    </message>
    <message>
        <source>inches</source>
        <translation>tommer</translation>
    </message>
    <message>
        <source>As designed</source>
        <translation>Som tegnet</translation>
    </message>
    <message>
        <source>Explore ratios</source>
        <translation>Udforsk forhold</translation>
    </message>
    <message>
        <source>Click a rug to take its ratio.</source>
        <translation>Klik på et tæppe for at tage dets forhold.</translation>
    </message>
    <message>
        <source>Drift preview...</source>
        <translation>Forhåndsvisning af forskydning...</translation>
    </message>
    <message>
        <source>Explore ratios...</source>
        <translation>Udforsk forhold...</translation>
    </message>
    <message>
        <source>Centre on this ratio</source>
        <translation>Centrér på dette forhold</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Luk</translation>
    </message>
    <message>
        <source>Builds the row anew with the design&apos;s ratio in its middle</source>
        <translation>Bygger rækken igen med mønstrets forhold i midten</translation>
    </message>
    <message>
        <source>Closes the ratio explorer</source>
        <translation>Lukker udforskningen af forhold</translation>
    </message>
    <message>
        <source>The design&apos;s ratio, %1, is framed in red.</source>
        <translation>Mønstrets forhold, %1, har rød ramme.</translation>
    </message>
    <message>
        <source>The design&apos;s ratio is not in this row.</source>
        <translation>Mønstrets forhold er ikke i denne række.</translation>
    </message>
    <message>
        <source>Strip off by, percent</source>
        <translation>Strimlen afviger med, procent</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Enheder</translation>
    </message>
    <message>
        <source>Rugs of nearby ratios</source>
        <translation>Tæpper med nærliggende forhold</translation>
    </message>
    <message>
        <source>Ratio %1, %2</source>
        <translation>Forhold %1, %2</translation>
    </message>
    <message>
        <source>Ratio %1 taken.</source>
        <translation>Forhold %1 taget.</translation>
    </message>
    <message>
        <source>Ratio %1 refused.</source>
        <translation>Forhold %1 afvist.</translation>
    </message>
</context>
<context>
    <name>Export</name>
    <message>
        <source>Export picture...</source>
        <translation>Eksportér billede...</translation>
    </message>
    <message>
        <source>The picture was not saved: %1</source>
        <translation>Billedet blev ikke gemt: %1</translation>
    </message>
    <message>
        <source>The picture was saved as %1</source>
        <translation>Billedet blev gemt som %1</translation>
    </message>
    <message>
        <source>The picture could not be saved as %1: %2</source>
        <translation>Billedet kunne ikke gemmes som %1: %2</translation>
    </message>
</context>
<context>
    <name>FabricPlan</name>
    <message>
        <source>PANEL WIDTHS (from left) </source>
        <translation>STYKKEBREDDER (fra venstre) </translation>
    </message>
    <message>
        <source>  (without seam allowances)</source>
        <translation>  (uden sømrum)</translation>
    </message>
    <message>
        <source>Width of unwoven weft = </source>
        <translation>Uvævet islæt, bredde = </translation>
    </message>
    <message>
        <source> inches</source>
        <translation> tommer</translation>
    </message>
    <message>
        <source>Width in inches</source>
        <translation>Bredde i tommer</translation>
    </message>
    <message>
        <source>Length in inches</source>
        <translation>Længde i tommer</translation>
    </message>
    <message>
        <source>picks/inch</source>
        <translation>skud/tomme</translation>
    </message>
    <message>
        <source>Ratio of</source>
        <translation>Forhold mellem</translation>
    </message>
    <message>
        <source>first repeat to width</source>
        <translation>første rapport og bredde</translation>
    </message>
    <message>
        <source>repeats</source>
        <translation>rapporter</translation>
    </message>
    <message>
        <source>inch</source>
        <translation>tomme</translation>
    </message>
    <message>
        <source>BANNER WITH </source>
        <translation>BANE MED </translation>
    </message>
    <message>
        <source> PANELS</source>
        <translation> STYKKER</translation>
    </message>
    <message>
        <source>uniform width =</source>
        <translation>ensartet bredde =</translation>
    </message>
    <message>
        <source> plus seam allowances</source>
        <translation> plus sømrum</translation>
    </message>
    <message>
        <source>length =</source>
        <translation>længde =</translation>
    </message>
    <message>
        <source>Shwoosh</source>
        <translation>Shwoosh</translation>
    </message>
    <message>
        <source>No shwoosh requested</source>
        <translation>Ingen shwoosh ønsket</translation>
    </message>
    <message>
        <source>NOTE:  All tapering is done </source>
        <translation>BEMÆRK:  Al indsnævring sker </translation>
    </message>
    <message>
        <source>TAPERED BANNER WITH </source>
        <translation>INDSNÆVRET BANE MED </translation>
    </message>
    <message>
        <source>NON-TAPERED BANNER WITH </source>
        <translation>LIGE BANE MED </translation>
    </message>
    <message>
        <source>top width =</source>
        <translation>bredde øverst =</translation>
    </message>
    <message>
        <source>banner length =</source>
        <translation>banens længde =</translation>
    </message>
    <message>
        <source>bottom width =</source>
        <translation>bredde nederst =</translation>
    </message>
    <message>
        <source>No reversals requested</source>
        <translation>Ingen vendinger ønsket</translation>
    </message>
    <message>
        <source>repeats for left panel</source>
        <translation>rapporter til venstre stykke</translation>
    </message>
    <message>
        <source>repeats for right panel</source>
        <translation>rapporter til højre stykke</translation>
    </message>
    <message>
        <source> inch</source>
        <translation> tomme</translation>
    </message>
    <message>
        <source>TWO NON-TAPERED BANNERS WITH </source>
        <translation>TO LIGE BANER MED </translation>
    </message>
    <message>
        <source> PANELS EACH</source>
        <translation> STYKKER HVER</translation>
    </message>
    <message>
        <source>Right banner:    width =</source>
        <translation>Højre bane:    bredde =</translation>
    </message>
    <message>
        <source>bottom</source>
        <translation>nederst</translation>
    </message>
    <message>
        <source>top</source>
        <translation>øverst</translation>
    </message>
    <message>
        <source>  on left-hand panel (#1)</source>
        <translation>  på venstre stykke (#1)</translation>
    </message>
    <message>
        <source> inches     </source>
        <translation> tommer     </translation>
    </message>
    <message>
        <source>Reversal at: </source>
        <translation>Vending ved: </translation>
    </message>
    <message>
        <source>Reversals at: </source>
        <translation>Vendinger ved: </translation>
    </message>
    <message>
        <source>          left      right</source>
        <translation>          venstre   højre</translation>
    </message>
    <message>
        <source>Left banner:      width =</source>
        <translation>Venstre bane:      bredde =</translation>
    </message>
    <message>
        <source>       on left-hand panel (#1)</source>
        <translation>       på venstre stykke (#1)</translation>
    </message>
    <message>
        <source> inches    </source>
        <translation> tommer    </translation>
    </message>
    <message>
        <source> Reversal at </source>
        <translation> Vending ved </translation>
    </message>
    <message>
        <source> Reversals at </source>
        <translation> Vendinger ved </translation>
    </message>
    <message>
        <source>left</source>
        <translation>venstre</translation>
    </message>
    <message>
        <source>right</source>
        <translation>højre</translation>
    </message>
    <message>
        <source>Left banner:     width =</source>
        <translation>Venstre bane:     bredde =</translation>
    </message>
</context>
<context>
    <name>FileReading</name>
    <message>
        <source>it cannot be opened</source>
        <translation>den kan ikke åbnes</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>det er ikke en almindelig fil</translation>
    </message>
    <message>
        <source>zero is not allowed here</source>
        <translation>nul er ikke tilladt her</translation>
    </message>
    <message>
        <source>the number is below 0:</source>
        <translation>tallet er under 0:</translation>
    </message>
    <message>
        <source>a ratio at or below 0.5 cannot be drawn:</source>
        <translation>et forhold på 0.5 eller derunder kan ikke tegnes:</translation>
    </message>
    <message>
        <source>there are no colored segments</source>
        <translation>der er ingen farvede felter</translation>
    </message>
    <message>
        <source>the segment widths total 0 or less</source>
        <translation>feltbredderne giver 0 eller mindre</translation>
    </message>
    <message>
        <source>the screen does not have enough pixels for an image of this rug</source>
        <translation>skærmen har for få pixel til et billede af dette tæppe</translation>
    </message>
    <message>
        <source>it is too large for a design file</source>
        <translation>den er for stor til en mønsterfil</translation>
    </message>
    <message>
        <source>the line is too long</source>
        <translation>linjen er for lang</translation>
    </message>
    <message>
        <source>the file ends early</source>
        <translation>filen slutter for tidligt</translation>
    </message>
    <message>
        <source>a number is missing</source>
        <translation>et tal mangler</translation>
    </message>
    <message>
        <source>not a number:</source>
        <translation>ikke et tal:</translation>
    </message>
    <message>
        <source>number out of range:</source>
        <translation>tallet er uden for grænserne:</translation>
    </message>
    <message>
        <source>the count is not a whole number</source>
        <translation>antallet er ikke et heltal</translation>
    </message>
    <message>
        <source>the count is below 0</source>
        <translation>antallet er under 0</translation>
    </message>
    <message>
        <source>the count is above </source>
        <translation>antallet er over </translation>
    </message>
    <message>
        <source>color number outside 0 to 101:</source>
        <translation>farvenummer uden for 0 til 101:</translation>
    </message>
    <message>
        <source>pattern kind must be 0, 1 or 2, not</source>
        <translation>mønstertypen skal være 0, 1 eller 2, ikke</translation>
    </message>
    <message>
        <source>fewer entries than the count</source>
        <translation>færre værdier end antallet</translation>
    </message>
    <message>
        <source>more entries than expected:</source>
        <translation>flere værdier end ventet:</translation>
    </message>
    <message>
        <source>it is not a design file</source>
        <translation>det er ikke en mønsterfil</translation>
    </message>
    <message>
        <source>Cannot read %1, line %2:  %3.  The design is unchanged.</source>
        <translation>Kan ikke læse %1, linje %2:  %3.  Mønstret er uændret.</translation>
    </message>
    <message>
        <source>Cannot read %1:  %2.  The design is unchanged.</source>
        <translation>Kan ikke læse %1:  %2.  Mønstret er uændret.</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>Open recent</source>
        <translation>Åbn seneste</translation>
    </message>
    <message>
        <source>The last ten designs opened or saved</source>
        <translation>De ti senest åbnede eller gemte mønstre</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>Gem som...</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Åbn...</translation>
    </message>
    <message>
        <source>The design was not saved: %1</source>
        <translation>Mønstret blev ikke gemt: %1</translation>
    </message>
    <message>
        <source>The design could not be saved as %1: %2</source>
        <translation>Mønstret kunne ikke gemmes som %1: %2</translation>
    </message>
    <message>
        <source>The design was saved as %1.</source>
        <translation>Mønstret blev gemt som %1.</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Display %1</source>
        <translation>Vis %1</translation>
    </message>
    <message>
        <source> Weftora version of March 1, 2004 </source>
        <translation> Weftora version fra 1. marts 2004 </translation>
    </message>
    <message>
        <source>Read and diplay this file</source>
        <translation>Læs og vis denne fil</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>no label</source>
        <translation>ingen etiket</translation>
    </message>
    <message>
        <source>Enter numbers</source>
        <translation>Skriv tal</translation>
    </message>
    <message>
        <source>enter data</source>
        <translation>skriv værdier</translation>
    </message>
    <message>
        <source>Label8</source>
        <translation>Label8</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afslut</translation>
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
        <translation>Zigzag</translation>
    </message>
    <message>
        <source>Fabric</source>
        <translation>Stof</translation>
    </message>
    <message>
        <source>Get file</source>
        <translation>Hent fil</translation>
    </message>
    <message>
        <source>Save file</source>
        <translation>Gem fil</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Udskriv</translation>
    </message>
    <message>
        <source>Welcome!    Use buttons on left to edit this design Or Use any available item from menu along top of screen</source>
        <translation>Velkommen!    Ret mønstret med knapperne til venstre, eller vælg noget i menuen øverst</translation>
    </message>
    <message>
        <source>Enter segment sizes in percents   (must total 100)</source>
        <translation>Skriv feltstørrelser i procent   (i alt 100)</translation>
    </message>
    <message>
        <source>Enter color numbers</source>
        <translation>Skriv farvenumre</translation>
    </message>
    <message>
        <source>Enter reversal points (in repeats) </source>
        <translation>Skriv vendepunkter (i rapporter) </translation>
    </message>
</context>
<context>
    <name>Form3</name>
    <message>
        <source>Select Weaving File</source>
        <translation>Vælg vævefil</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Drev</translation>
    </message>
    <message>
        <source>Single-click on a file name</source>
        <translation>Klik én gang på et filnavn</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>Double-click on drive letter (e.g., /) to choose new folder.    Then double-click on folder name.</source>
        <translation>Dobbeltklik på et drev (f.eks. /) for at vælge ny mappe.    Dobbeltklik så på mappens navn.</translation>
    </message>
</context>
<context>
    <name>Keeping</name>
    <message>
        <source>Another unsaved design, of %1, was kept. To bring it back: Restore unsaved design in the right-click menu, or Ctrl+R.</source>
        <translation>Endnu et ikke-gemt mønster, fra %1, blev bevaret. Hent det tilbage: Gendan ikke-gemt mønster i højrekliksmenuen, eller Ctrl+R.</translation>
    </message>
    <message>
        <source>The unsaved design of %1, was kept. To bring it back: Restore unsaved design in the right-click menu, or Ctrl+R.</source>
        <translation>Det ikke-gemte mønster fra %1 blev bevaret. Hent det tilbage: Gendan ikke-gemt mønster i højrekliksmenuen, eller Ctrl+R.</translation>
    </message>
    <message>
        <source>Unsaved changes are being kept again.</source>
        <translation>Ikke-gemte ændringer bevares igen.</translation>
    </message>
    <message>
        <source>Unsaved changes are not being kept: %1: %2.</source>
        <translation>Ikke-gemte ændringer bevares ikke: %1: %2.</translation>
    </message>
    <message>
        <source> It was removed.</source>
        <translation> Det blev fjernet.</translation>
    </message>
    <message>
        <source> It was set aside as %1.</source>
        <translation> Det blev lagt til side som %1.</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>Kept. WEFTORA_LANGUAGE=%1 chooses the language while it is set.</source>
        <translation>Gemt. WEFTORA_LANGUAGE=%1 vælger sproget, så længe den er sat.</translation>
    </message>
    <message>
        <source>The window speaks the desktop&apos;s language from its next start.</source>
        <translation>Vinduet bruger skrivebordets sprog fra næste start.</translation>
    </message>
    <message>
        <source>The window speaks %1 from its next start.</source>
        <translation>Vinduet bruger %1 fra næste start.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprog</translation>
    </message>
    <message>
        <source>The language of the window&apos;s words from its next start</source>
        <translation>Sproget i vinduets tekster fra næste start</translation>
    </message>
    <message>
        <source>The desktop&apos;s</source>
        <translation>Skrivebordets</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Too many or too few color numbers:           Re-enter values       </source>
        <translation>For mange eller for få farvenumre:           Skriv værdierne igen       </translation>
    </message>
    <message>
        <source>Color number is outside 1-90 range           Re-enter values         </source>
        <translation>Farvenummeret er uden for 1-90           Skriv værdierne igen         </translation>
    </message>
    <message>
        <source>Segments do not sum to 100.  Try again.</source>
        <translation>Felterne giver ikke 100 tilsammen.  Prøv igen.</translation>
    </message>
    <message>
        <source>Add file name or press CANCEL</source>
        <translation>Tilføj filnavn, eller tryk ANNULLER</translation>
    </message>
    <message>
        <source>SORRY!  Ratios at or below 0.5 cause can cause trouble.  Try a higher value.</source>
        <translation>DESVÆRRE!  Forhold på 0.5 eller derunder kan give problemer.  Prøv en højere værdi.</translation>
    </message>
    <message>
        <source>Letters or decimals not allowed.  Try again</source>
        <translation>Bogstaver eller decimaler er ikke tilladt.  Prøv igen</translation>
    </message>
    <message>
        <source>SORRY!  Your screen does not have enough pixels to print an image of this rug.  Reduce WIDTH, LENGTH, or PICKS/INCH</source>
        <translation>DESVÆRRE!  Skærmen har for få pixel til et billede af dette tæppe.  Mindsk BREDDE, LÆNGDE eller SKUD/TOMME</translation>
    </message>
    <message>
        <source>File name too long (LIMIT OF 8 CHARACTERS).  Try again</source>
        <translation>Filnavnet er for langt (HØJST 8 TEGN).  Prøv igen</translation>
    </message>
    <message>
        <source>Non-numeric characters not allowed (but decimals are OK)</source>
        <translation>Kun cifre er tilladt (decimaler er i orden)</translation>
    </message>
    <message>
        <source>Too many segment sizes (at most 400).  Try again</source>
        <translation>For mange feltstørrelser (højst 400).  Prøv igen</translation>
    </message>
    <message>
        <source>Too many color numbers (at most 400).  Try again</source>
        <translation>For mange farvenumre (højst 400).  Prøv igen</translation>
    </message>
    <message>
        <source>Too many reversal points (at most 50).  Try again</source>
        <translation>For mange vendepunkter (højst 50).  Prøv igen</translation>
    </message>
    <message>
        <source>Segment size is too large.  Try again</source>
        <translation>Feltet er for stort.  Prøv igen</translation>
    </message>
    <message>
        <source>Zero is not allowed here.  Enter a number greater than 0.</source>
        <translation>Nul er ikke tilladt her.  Skriv et tal større end 0.</translation>
    </message>
    <message>
        <source>No drive given.   Try again.</source>
        <translation>Intet drev angivet.   Prøv igen.</translation>
    </message>
    <message>
        <source>Bad file name.       Press &apos;Save file&apos; again</source>
        <translation>Ugyldigt filnavn.       Tryk &apos;Gem fil&apos; igen</translation>
    </message>
    <message>
        <source>There was not enough memory to print the page.</source>
        <translation>Hukommelsen slog ikke til for at udskrive siden.</translation>
    </message>
    <message>
        <source>No printer found. The page was saved as %1</source>
        <translation>Ingen printer fundet. Siden blev gemt som %1</translation>
    </message>
    <message>
        <source>The printer did not take the page. It was saved as %1</source>
        <translation>Printeren tog ikke imod siden. Den blev gemt som %1</translation>
    </message>
    <message>
        <source>No printer took the page, and it could not be saved as %1</source>
        <translation>Ingen printer tog imod siden, og den kunne ikke gemmes som %1</translation>
    </message>
    <message>
        <source>There was not enough memory for the whole page. It is incomplete: %1</source>
        <translation>Hukommelsen slog ikke til hele siden. Den er ufuldstændig: %1</translation>
    </message>
</context>
<context>
    <name>Months</name>
    <message>
        <source>January</source>
        <translation>januar</translation>
    </message>
    <message>
        <source>February</source>
        <translation>februar</translation>
    </message>
    <message>
        <source>March</source>
        <translation>marts</translation>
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
        <translation>august</translation>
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
        <translation>fra venstre ægkant</translation>
    </message>
    <message>
        <source>from the right selvedge</source>
        <translation>fra højre ægkant</translation>
    </message>
    <message>
        <source>the strip runs as designed</source>
        <translation>strimlen bliver som tegnet</translation>
    </message>
    <message>
        <source>the strip runs %1 percent long</source>
        <translation>strimlen bliver %1 procent for lang</translation>
    </message>
    <message>
        <source>the strip runs %1 percent short</source>
        <translation>strimlen bliver %1 procent for kort</translation>
    </message>
    <message>
        <source>pick %1 of %2, %3 woven</source>
        <translation>skud %1 af %2, %3 vævet</translation>
    </message>
    <message>
        <source>colour %1 at %2</source>
        <translation>farve %1 ved %2</translation>
    </message>
</context>
<context>
    <name>Prompts</name>
    <message>
        <source>FILE SAVING</source>
        <translation>GEM FIL</translation>
    </message>
    <message>
        <source>Write new file name (8-character limit -- NO SPACES)                            or HIT ENTER for no change</source>
        <translation>Skriv nyt filnavn (højst 8 tegn -- INGEN MELLEMRUM)                            eller TRYK ENTER for ingen ændring</translation>
    </message>
    <message>
        <source>Write new file name                                             No DMD extension needed                  8-character limit             -- NO SPACES --</source>
        <translation>Skriv nyt filnavn                                             Ingen DMD-endelse nødvendig                  Højst 8 tegn             -- INGEN MELLEMRUM --</translation>
    </message>
    <message>
        <source>HIT ENTER for no change</source>
        <translation>TRYK ENTER for ingen ændring</translation>
    </message>
    <message>
        <source>RUG WIDTH (inches)</source>
        <translation>TÆPPETS BREDDE (tommer)</translation>
    </message>
    <message>
        <source>RUG LENGTH (inches)</source>
        <translation>TÆPPETS LÆNGDE (tommer)</translation>
    </message>
    <message>
        <source>PICKS PER INCH</source>
        <translation>SKUD PR. TOMME</translation>
    </message>
    <message>
        <source>WIDTH OF UNWOVEN STRIPS (inches)</source>
        <translation>BREDDE AF UVÆVEDE STRIMLER (tommer)</translation>
    </message>
    <message>
        <source>REPEAT/RUG WIDTH RATIO</source>
        <translation>FORHOLD RAPPORT/TÆPPEBREDDE</translation>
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
        <translation>%1 findes allerede.
Vil du erstatte den?</translation>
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
        <translation>Genvejsmenu</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Tastaturgenveje</translation>
    </message>
    <message>
        <source>Every command of the menu bar and the context menu with its keys</source>
        <translation>Hver kommando i menulinjen og genvejsmenuen med dens taster</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Kommando</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Taster</translation>
    </message>
    <message>
        <source>One row for each command</source>
        <translation>Én række for hver kommando</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Luk</translation>
    </message>
    <message>
        <source>Closes the list of shortcuts</source>
        <translation>Lukker listen over genveje</translation>
    </message>
    <message>
        <source>Shift+F10, then the arrow keys</source>
        <translation>Skift+F10, derefter piletasterne</translation>
    </message>
    <message>
        <source>Colour check...</source>
        <translation>Farvekontrol...</translation>
    </message>
    <message>
        <source>View as</source>
        <translation>Vis som</translation>
    </message>
    <message>
        <source>Draws the rug and the plan as a colour-blind eye would see them</source>
        <translation>Tegner tæppet og planen, som et farveblindt øje ville se dem</translation>
    </message>
</context>
<context>
    <name>Summary</name>
    <message>
        <source>Length in inches</source>
        <translation>Længde i tommer</translation>
    </message>
    <message>
        <source>picks/inch</source>
        <translation>skud/tomme</translation>
    </message>
    <message>
        <source>Ratio of</source>
        <translation>Forhold mellem</translation>
    </message>
    <message>
        <source>first repeat to width</source>
        <translation>første rapport og bredde</translation>
    </message>
    <message>
        <source>Colored segments</source>
        <translation>Farvede felter</translation>
    </message>
    <message>
        <source>Shwoosh</source>
        <translation>Shwoosh</translation>
    </message>
    <message>
        <source>Reversals</source>
        <translation>Vendinger</translation>
    </message>
    <message>
        <source>No reversals requested</source>
        <translation>Ingen vendinger ønsket</translation>
    </message>
    <message>
        <source>Reversals at: </source>
        <translation>Vendinger ved: </translation>
    </message>
    <message>
        <source>Reversal at: </source>
        <translation>Vending ved: </translation>
    </message>
    <message>
        <source>Segment sizes (percent)</source>
        <translation>Feltstørrelser (procent)</translation>
    </message>
    <message>
        <source>Color numbers</source>
        <translation>Farvenumre</translation>
    </message>
    <message>
        <source>repeats</source>
        <translation>rapporter</translation>
    </message>
    <message>
        <source>repeats for second ratio</source>
        <translation>rapporter til andet forhold</translation>
    </message>
    <message>
        <source>Width in inches</source>
        <translation>Bredde i tommer</translation>
    </message>
    <message>
        <source>Width of unwoven weft</source>
        <translation>Bredde af uvævet islæt</translation>
    </message>
    <message>
        <source>Starting at </source>
        <translation>Fra </translation>
    </message>
    <message>
        <source>, ratio goes to </source>
        <translation>, forholdet bliver </translation>
    </message>
    <message>
        <source>at first </source>
        <translation>ved første </translation>
    </message>
    <message>
        <source>reversal point and back to</source>
        <translation>vendepunkt og tilbage til</translation>
    </message>
    <message>
        <source> at next reversal</source>
        <translation> ved næste vending</translation>
    </message>
    <message>
        <source>Width of rug in inches</source>
        <translation>Tæppets bredde i tommer</translation>
    </message>
    <message>
        <source>Width of unwoven weft (inches) =</source>
        <translation>Bredde af uvævet islæt (tommer) =</translation>
    </message>
    <message>
        <source>  Starting at </source>
        <translation>  Fra </translation>
    </message>
    <message>
        <source>,  ratio goes to </source>
        <translation>,  forholdet bliver </translation>
    </message>
    <message>
        <source>reversal point, back to </source>
        <translation>vendepunkt, tilbage til </translation>
    </message>
    <message>
        <source> at next reversal, etc.</source>
        <translation> ved næste vending osv.</translation>
    </message>
    <message>
        <source>DIAMOND rug:</source>
        <translation>DIAMANTTÆPPE:</translation>
    </message>
    <message>
        <source>SHWOOSH rug:</source>
        <translation>SHWOOSH-TÆPPE:</translation>
    </message>
    <message>
        <source>ZIGZAG rug:</source>
        <translation>ZIGZAGTÆPPE:</translation>
    </message>
    <message>
        <source>DIAMOND rug:    </source>
        <translation>DIAMANTTÆPPE:    </translation>
    </message>
    <message>
        <source>SHWOOSH rug:    </source>
        <translation>SHWOOSH-TÆPPE:    </translation>
    </message>
    <message>
        <source>ZIGZAG rug:     </source>
        <translation>ZIGZAGTÆPPE:     </translation>
    </message>
    <message>
        <source>FILE NAME IS: </source>
        <translation>FILNAVN: </translation>
    </message>
</context>
<context>
    <name>Undo</name>
    <message>
        <source>Undo</source>
        <translation>Fortryd</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Annuller fortryd</translation>
    </message>
    <message>
        <source>Restore unsaved design</source>
        <translation>Gendan ikke-gemt mønster</translation>
    </message>
    <message>
        <source>A kept unsaved design is damaged: %1</source>
        <translation>Et bevaret, ikke-gemt mønster er beskadiget: %1</translation>
    </message>
    <message>
        <source>A kept unsaved design could not be read: %1</source>
        <translation>Et bevaret, ikke-gemt mønster kunne ikke læses: %1</translation>
    </message>
    <message>
        <source>ratio %1</source>
        <translation>forhold %1</translation>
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
        <translation>Zigzag</translation>
    </message>
    <message>
        <source>Fabric</source>
        <translation>Stof</translation>
    </message>
    <message>
        <source>Save file</source>
        <translation>Gem fil</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Udskriv</translation>
    </message>
    <message>
        <source>rug width</source>
        <translation>tæppets bredde</translation>
    </message>
    <message>
        <source>rug length</source>
        <translation>tæppets længde</translation>
    </message>
    <message>
        <source>picks per inch</source>
        <translation>skud pr. tomme</translation>
    </message>
    <message>
        <source>unwoven width</source>
        <translation>uvævet bredde</translation>
    </message>
    <message>
        <source>repeat ratio</source>
        <translation>rapportforhold</translation>
    </message>
    <message>
        <source>Shwoosh increment</source>
        <translation>Shwoosh-forøgelse</translation>
    </message>
    <message>
        <source>segment sizes</source>
        <translation>feltstørrelser</translation>
    </message>
    <message>
        <source>segment colors</source>
        <translation>feltfarver</translation>
    </message>
    <message>
        <source>reversal points</source>
        <translation>vendepunkter</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Åbn</translation>
    </message>
    <message>
        <source>strip correction</source>
        <translation>strimmelretning</translation>
    </message>
    <message>
        <source>Open %1</source>
        <translation>Åbn %1</translation>
    </message>
    <message>
        <source>restore unsaved design</source>
        <translation>gendan ikke gemt mønster</translation>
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
        <translation>Normalt farvesyn</translation>
    </message>
    <message>
        <source>Seen as protanopia: Ctrl+Alt+0 for normal vision</source>
        <translation>Set med protanopi: Ctrl+Alt+0 for normalt farvesyn</translation>
    </message>
    <message>
        <source>Seen as deuteranopia: Ctrl+Alt+0 for normal vision</source>
        <translation>Set med deuteranopi: Ctrl+Alt+0 for normalt farvesyn</translation>
    </message>
    <message>
        <source>Seen as tritanopia: Ctrl+Alt+0 for normal vision</source>
        <translation>Set med tritanopi: Ctrl+Alt+0 for normalt farvesyn</translation>
    </message>
    <message>
        <source>The page shows simulated colours, as protanopia sees them (Ctrl+Alt+0 for the true colours).</source>
        <translation>Siden viser simulerede farver, som de ses med protanopi (Ctrl+Alt+0 for de sande farver).</translation>
    </message>
    <message>
        <source>The page shows simulated colours, as deuteranopia sees them (Ctrl+Alt+0 for the true colours).</source>
        <translation>Siden viser simulerede farver, som de ses med deuteranopi (Ctrl+Alt+0 for de sande farver).</translation>
    </message>
    <message>
        <source>The page shows simulated colours, as tritanopia sees them (Ctrl+Alt+0 for the true colours).</source>
        <translation>Siden viser simulerede farver, som de ses med tritanopi (Ctrl+Alt+0 for de sande farver).</translation>
    </message>
    <message>
        <source>Simulated vision</source>
        <translation>Simuleret farvesyn</translation>
    </message>
</context>
<context>
    <name>WeavingGuide</name>
    <message>
        <source>Weaving guide</source>
        <translation>Vævevejledning</translation>
    </message>
    <message>
        <source>inches</source>
        <translation>tommer</translation>
    </message>
    <message>
        <source>Go to pick</source>
        <translation>Gå til skud</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Skift</translation>
    </message>
    <message>
        <source>at the next selvedge</source>
        <translation>ved næste ægkant</translation>
    </message>
    <message>
        <source>in the strip length per repeat</source>
        <translation>i strimlens længde pr. rapport</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>Ret</translation>
    </message>
    <message>
        <source>Adopt the corrected ratio</source>
        <translation>Brug det rettede forhold</translation>
    </message>
    <message>
        <source>pick %1 of %2</source>
        <translation>skud %1 af %2</translation>
    </message>
    <message>
        <source>really lands at (%1 from the selvedge)</source>
        <translation>lander egentlig ved (%1 fra ægkanten)</translation>
    </message>
    <message>
        <source>

as it will come out:
</source>
        <translation>

som det vil blive:
</translation>
    </message>
    <message>
        <source>No measurement yet: the picks come out as designed.</source>
        <translation>Ingen måling endnu: skuddene bliver som tegnet.</translation>
    </message>
    <message>
        <source>Weaving guide...</source>
        <translation>Vævevejledning...</translation>
    </message>
    <message>
        <source>The pick to go to is a whole number from 1 to %1.</source>
        <translation>Skuddet, der skal gås til, er et heltal fra 1 til %1.</translation>
    </message>
    <message>
        <source>That measurement does not fit change %1 of this pick.</source>
        <translation>Målingen passer ikke til skift %1 i dette skud.</translation>
    </message>
    <message>
        <source>%1 (measured on pick %2)</source>
        <translation>%1 (målt ved skud %2)</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Enheder</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Målinger</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Fjern</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Ryd alle</translation>
    </message>
    <message>
        <source>Forgets the measurement chosen in the list</source>
        <translation>Glemmer målingen, der er valgt på listen</translation>
    </message>
    <message>
        <source>Forgets every measurement of this design</source>
        <translation>Glemmer alle målinger af dette mønster</translation>
    </message>
    <message>
        <source>Each measurement taken: the pick, the change and where it landed</source>
        <translation>Hver måling: skuddet, skiftet og hvor det landede</translation>
    </message>
    <message>
        <source>Guide message</source>
        <translation>Vejledningens meddelelse</translation>
    </message>
    <message>
        <source>A measurement is the distance from the selvedge, from 0 to %1.</source>
        <translation>En måling er afstanden fra ægkanten, fra 0 til %1.</translation>
    </message>
    <message>
        <source>The ratio is now %1. Ctrl+Z undoes it.</source>
        <translation>Forholdet er nu %1. Ctrl+Z fortryder det.</translation>
    </message>
    <message>
        <source>%1 woven</source>
        <translation>%1 vævet</translation>
    </message>
    <message>
        <source>take up %1 of strip at the end of this pick</source>
        <translation>tag %1 strimmel op ved slutningen af dette skud</translation>
    </message>
    <message>
        <source>let out %1 of strip at the end of this pick</source>
        <translation>slip %1 strimmel ud ved slutningen af dette skud</translation>
    </message>
    <message>
        <source>cut each repeat %1 shorter: ratio %2</source>
        <translation>klip hver rapport %1 kortere: forhold %2</translation>
    </message>
    <message>
        <source>cut each repeat %1 longer: ratio %2</source>
        <translation>klip hver rapport %1 længere: forhold %2</translation>
    </message>
    <message>
        <source>The rug around the pick</source>
        <translation>Tæppet omkring skuddet</translation>
    </message>
    <message>
        <source>The progress could not be kept in %1: %2</source>
        <translation>Fremskridtet kunne ikke gemmes i %1: %2</translation>
    </message>
    <message>
        <source>Pick %1 of %2</source>
        <translation>Skud %1 af %2</translation>
    </message>
    <message>
        <source>pick %1, change %2 at %3</source>
        <translation>skud %1, skift %2 ved %3</translation>
    </message>
</context>
</TS>
