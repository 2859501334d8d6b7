<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nb">
<context>
    <name>Accessibility</name>
    <message>
        <source> Typed: </source>
        <translation> Skrevet inn: </translation>
    </message>
    <message>
        <source>Reads the design file picked with Get file</source>
        <translation>Leser mønsterfilen som er valgt med Hent fil</translation>
    </message>
    <message>
        <source>Accept colour numbers</source>
        <translation>Godta fargenumrene</translation>
    </message>
    <message>
        <source>Takes the colour numbers and redraws the rug</source>
        <translation>Tar fargenumrene og tegner teppet på nytt</translation>
    </message>
    <message>
        <source>Cancel colour numbers</source>
        <translation>Avbryt fargenumrene</translation>
    </message>
    <message>
        <source>Puts back the colour numbers as they were</source>
        <translation>Setter fargenumrene tilbake slik de var</translation>
    </message>
    <message>
        <source>Accept segment sizes</source>
        <translation>Godta feltstørrelsene</translation>
    </message>
    <message>
        <source>Takes the segment sizes and redraws the rug</source>
        <translation>Tar feltstørrelsene og tegner teppet på nytt</translation>
    </message>
    <message>
        <source>Cancel segment sizes</source>
        <translation>Avbryt feltstørrelsene</translation>
    </message>
    <message>
        <source>Puts back the segment sizes as they were</source>
        <translation>Setter feltstørrelsene tilbake slik de var</translation>
    </message>
    <message>
        <source>Accept reversal points</source>
        <translation>Godta vendepunktene</translation>
    </message>
    <message>
        <source>Takes the reversal points and redraws the rug</source>
        <translation>Tar vendepunktene og tegner teppet på nytt</translation>
    </message>
    <message>
        <source>Cancel reversal points</source>
        <translation>Avbryt vendepunktene</translation>
    </message>
    <message>
        <source>Puts back the reversal points as they were</source>
        <translation>Setter vendepunktene tilbake slik de var</translation>
    </message>
    <message>
        <source>Colour numbers</source>
        <translation>Fargenumre</translation>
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
        <translation>Rapportene der sikksakken snur, skilt med mellomrom</translation>
    </message>
    <message>
        <source>Welcome text</source>
        <translation>Velkomsttekst</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Melding</translation>
    </message>
    <message>
        <source>Reversal points editor</source>
        <translation>Redigering av vendepunkter</translation>
    </message>
    <message>
        <source>Frame of the reversal points editor</source>
        <translation>Ramme rundt vendepunktene</translation>
    </message>
    <message>
        <source>Segment sizes editor</source>
        <translation>Redigering av feltstørrelser</translation>
    </message>
    <message>
        <source>Frame of the segment sizes editor</source>
        <translation>Ramme rundt feltstørrelsene</translation>
    </message>
    <message>
        <source>Colour numbers editor</source>
        <translation>Redigering av fargenumre</translation>
    </message>
    <message>
        <source>Frame of the colour numbers editor</source>
        <translation>Ramme rundt fargenumrene</translation>
    </message>
    <message>
        <source>Prompt of the reversal points editor</source>
        <translation>Ledetekst for vendepunktene</translation>
    </message>
    <message>
        <source>Prompt of the segment sizes editor</source>
        <translation>Ledetekst for feltstørrelsene</translation>
    </message>
    <message>
        <source>Prompt of the colour numbers editor</source>
        <translation>Ledetekst for fargenumrene</translation>
    </message>
    <message>
        <source>Colour chart</source>
        <translation>Fargekart</translation>
    </message>
    <message>
        <source>Design</source>
        <translation>Mønster</translation>
    </message>
    <message>
        <source>The design summary and the woven rug, or the Fabric plan</source>
        <translation>Mønsterets sammendrag og det vevde teppet, eller stoffplanen</translation>
    </message>
    <message>
        <source>Menu bar</source>
        <translation>Menylinje</translation>
    </message>
    <message>
        <source>Pick a design file to open</source>
        <translation>Velg en mønsterfil som skal åpnes</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Stasjon</translation>
    </message>
    <message>
        <source>The mounted file system to look in</source>
        <translation>Det monterte filsystemet det letes i</translation>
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
        <translation>Mønsterfilene i den åpne mappen; klikk på en for å velge den</translation>
    </message>
    <message>
        <source>Cancel picking a file</source>
        <translation>Avbryt valg av fil</translation>
    </message>
    <message>
        <source>Closes the picker without picking a file</source>
        <translation>Lukker velgeren uten å velge en fil</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Veiledning</translation>
    </message>
    <message>
        <source>Weftora: the design summary on the left, the woven rug on the right, the parameter buttons at the left edge. A right click or Shift+F10 opens more commands.</source>
        <translation>Weftora: mønsterets sammendrag til venstre, det vevde teppet til høyre, knappene for verdiene ved venstre kant. Høyreklikk eller Skift+F10 åpner flere kommandoer.</translation>
    </message>
    <message>
        <source>Rug width</source>
        <translation>Teppets bredde</translation>
    </message>
    <message>
        <source>Change the rug width</source>
        <translation>Endre teppets bredde</translation>
    </message>
    <message>
        <source>Rug length</source>
        <translation>Teppets lengde</translation>
    </message>
    <message>
        <source>Change the rug length</source>
        <translation>Endre teppets lengde</translation>
    </message>
    <message>
        <source>Picks per inch</source>
        <translation>Innslag per tomme</translation>
    </message>
    <message>
        <source>Change the picks per inch</source>
        <translation>Endre innslag per tomme</translation>
    </message>
    <message>
        <source>Unwoven weft width</source>
        <translation>Bredde på uvevd innslag</translation>
    </message>
    <message>
        <source>Change the width of the unwoven weft</source>
        <translation>Endre bredden på det uvevde innslaget</translation>
    </message>
    <message>
        <source>Repeat ratio</source>
        <translation>Rapportforhold</translation>
    </message>
    <message>
        <source>Change the ratio of the repeat length to the rug width</source>
        <translation>Endre forholdet mellom rapportlengden og teppebredden</translation>
    </message>
    <message>
        <source>Shwoosh increment</source>
        <translation>Shwoosh-økning</translation>
    </message>
    <message>
        <source>Change the Shwoosh increment</source>
        <translation>Endre shwoosh-økningen</translation>
    </message>
    <message>
        <source>Edit the segment sizes</source>
        <translation>Rediger feltstørrelsene</translation>
    </message>
    <message>
        <source>Segment colours</source>
        <translation>Feltenes farger</translation>
    </message>
    <message>
        <source>Edit the segment colour numbers</source>
        <translation>Rediger feltenes fargenumre</translation>
    </message>
    <message>
        <source>Edit the ZigZag reversal points</source>
        <translation>Rediger sikksakkens vendepunkter</translation>
    </message>
    <message>
        <source>The size of each segment in percent of the repeat, separated by blanks; they must total 100</source>
        <translation>Hvert felts størrelse i prosent av rapporten, skilt med mellomrom; summen må bli 100</translation>
    </message>
    <message>
        <source>Exit, the three pattern kinds, Fabric, Get file, Save file and Print</source>
        <translation>Avslutt, de tre mønstertypene, Stoff, Hent fil, Lagre fil og Skriv ut</translation>
    </message>
    <message>
        <source>The way down to the open folder and the folders in it; double-click one to open it</source>
        <translation>Veien ned til den åpne mappen og mappene i den; dobbeltklikk på en for å åpne den</translation>
    </message>
    <message>
        <source>The 90 palette colours in ten rows of nine numbered cells; each cell&apos;s tooltip gives its number, colour name and RGB.</source>
        <translation>Palettens 90 farger i ti rader med ni nummererte ruter; hver rutes verktøytips gir nummeret, fargenavnet og RGB.</translation>
    </message>
    <message>
        <source>One colour number from the chart, 1 to 90, for each segment, separated by blanks.</source>
        <translation>Ett fargenummer fra fargekartet, 1 til 90, for hvert felt, skilt med mellomrom.</translation>
    </message>
    <message>
        <source>%1 %2, RGB %3, %4, %5</source>
        <translation>%1 %2, RGB %3, %4, %5</translation>
    </message>
    <message>
        <source>%1 percent</source>
        <translation>%1 prosent</translation>
    </message>
    <message>
        <source>Focus frame</source>
        <translation>Fokusramme</translation>
    </message>
    <message>
        <source>Marks the item that has the focus</source>
        <translation>Markerer det som har fokus</translation>
    </message>
</context>
<context>
    <name>ColourCheck</name>
    <message>
        <source>Colour check</source>
        <translation>Fargekontroll</translation>
    </message>
    <message>
        <source>How far apart the colours of neighbouring segments are (CIEDE2000)</source>
        <translation>Hvor langt fra hverandre nabofeltenes farger ligger (CIEDE2000)</translation>
    </message>
    <message>
        <source>What the table shows</source>
        <translation>Hva tabellen viser</translation>
    </message>
    <message>
        <source>Neighbouring pairs</source>
        <translation>Nabopar</translation>
    </message>
    <message>
        <source>One line for each pair of neighbouring segments</source>
        <translation>Én linje for hvert par nabofelt</translation>
    </message>
    <message>
        <source>Segment colours</source>
        <translation>Feltenes farger</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Lukk</translation>
    </message>
    <message>
        <source>Closes the colour check</source>
        <translation>Lukker fargekontrollen</translation>
    </message>
    <message>
        <source>Segment %1: %2</source>
        <translation>Felt %1: %2</translation>
    </message>
    <message>
        <source>Each segment&apos;s colour as a swatch, its number, name and RGB</source>
        <translation>Hvert felts farge som prøvelapp, nummer, navn og RGB</translation>
    </message>
    <message>
        <source>Colours to cut instead</source>
        <translation>Farger å klippe i stedet</translation>
    </message>
    <message>
        <source>Segments</source>
        <translation>Felt</translation>
    </message>
    <message>
        <source>For pairs too alike, cut instead</source>
        <translation>For par som er for like, klipp i stedet</translation>
    </message>
    <message>
        <source>No pair is too alike.</source>
        <translation>Ingen par er for like.</translation>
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
        <translation>Farger</translation>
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
        <translation>samme farge</translation>
    </message>
    <message>
        <source>WARNING below 10:</source>
        <translation>ADVARSEL under 10:</translation>
    </message>
    <message>
        <source>No neighbouring segments: the design has fewer than two.</source>
        <translation>Ingen nabofelt: mønsteret har færre enn to.</translation>
    </message>
    <message>
        <source>How far apart the colours of neighbouring segments are (CIEDE2000), for normal vision and as seen with protanopia, deuteranopia and tritanopia. The last segment meets the first in the next repeat. Below 10 two colours are hard to tell apart.</source>
        <translation>Hvor langt fra hverandre fargene i nabofelt ligger (CIEDE2000), for normalt fargesyn og slik de ses med protanopi, deuteranopi og tritanopi. Det siste feltet møter det første i neste rapport. Under 10 er to farger vanskelige å skille.</translation>
    </message>
    <message>
        <source>For each pair too alike, the nearest chart colour every eye tells apart from its neighbour</source>
        <translation>For hvert par som er for likt: den nærmeste fargen i fargekartet som hvert øye skiller fra naboen</translation>
    </message>
    <message>
        <source>Segments %1-%2: no chart colour stands 10 apart from colour %3 for every eye</source>
        <translation>Felt %1-%2: ingen farge i fargekartet ligger 10 fra farge %3 for hvert øye</translation>
    </message>
    <message>
        <source>Segments %1-%2: colour %3 (%4) for segment %5 in place of colour %6, %7 from it</source>
        <translation>Felt %1-%2: farge %3 (%4) for felt %5 i stedet for farge %6, %7 fra den</translation>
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
        <translation>antikkhvit</translation>
    </message>
    <message>
        <source>aquamarine</source>
        <translation>akvamarin</translation>
    </message>
    <message>
        <source>azure</source>
        <translation>asurblå</translation>
    </message>
    <message>
        <source>beige</source>
        <translation>beige</translation>
    </message>
    <message>
        <source>bisque</source>
        <translation>kjeks</translation>
    </message>
    <message>
        <source>black</source>
        <translation>svart</translation>
    </message>
    <message>
        <source>blanched almond</source>
        <translation>blansjert mandel</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>blå</translation>
    </message>
    <message>
        <source>blue violet</source>
        <translation>blåfiolett</translation>
    </message>
    <message>
        <source>brown</source>
        <translation>brun</translation>
    </message>
    <message>
        <source>burlywood</source>
        <translation>lyst tre</translation>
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
        <translation>sjokolade</translation>
    </message>
    <message>
        <source>coral</source>
        <translation>korall</translation>
    </message>
    <message>
        <source>cornflower blue</source>
        <translation>kornblomstblå</translation>
    </message>
    <message>
        <source>cornsilk</source>
        <translation>maissilke</translation>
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
        <translation>mørkeblå</translation>
    </message>
    <message>
        <source>dark cyan</source>
        <translation>mørk cyan</translation>
    </message>
    <message>
        <source>dark goldenrod</source>
        <translation>mørk gullris</translation>
    </message>
    <message>
        <source>dark gray</source>
        <translation>mørkegrå</translation>
    </message>
    <message>
        <source>dark green</source>
        <translation>mørkegrønn</translation>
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
        <translation>mørk olivengrønn</translation>
    </message>
    <message>
        <source>dark orange</source>
        <translation>mørk oransje</translation>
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
        <translation>mørk laksefarge</translation>
    </message>
    <message>
        <source>dark sea green</source>
        <translation>mørk havgrønn</translation>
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
        <translation>mørkfiolett</translation>
    </message>
    <message>
        <source>deep pink</source>
        <translation>dyp rosa</translation>
    </message>
    <message>
        <source>deep sky blue</source>
        <translation>dyp himmelblå</translation>
    </message>
    <message>
        <source>dim gray</source>
        <translation>dempet grå</translation>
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
        <translation>blomsterhvit</translation>
    </message>
    <message>
        <source>forest green</source>
        <translation>skoggrønn</translation>
    </message>
    <message>
        <source>gainsboro</source>
        <translation>gainsborough-grå</translation>
    </message>
    <message>
        <source>ghost white</source>
        <translation>spøkelseshvit</translation>
    </message>
    <message>
        <source>gold</source>
        <translation>gull</translation>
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
        <translation>grønn</translation>
    </message>
    <message>
        <source>green yellow</source>
        <translation>grønngul</translation>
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
        <translation>gressgrønn</translation>
    </message>
    <message>
        <source>lemon chiffon</source>
        <translation>sitronchiffong</translation>
    </message>
    <message>
        <source>light blue</source>
        <translation>lyseblå</translation>
    </message>
    <message>
        <source>light coral</source>
        <translation>lys korall</translation>
    </message>
    <message>
        <source>light cyan</source>
        <translation>lys cyan</translation>
    </message>
    <message>
        <source>light goldenrod yellow</source>
        <translation>lys gullrisgul</translation>
    </message>
    <message>
        <source>light gray</source>
        <translation>lysegrå</translation>
    </message>
    <message>
        <source>light green</source>
        <translation>lysegrønn</translation>
    </message>
    <message>
        <source>light pink</source>
        <translation>lyserosa</translation>
    </message>
    <message>
        <source>light salmon</source>
        <translation>lys laksefarge</translation>
    </message>
    <message>
        <source>light sea green</source>
        <translation>lys havgrønn</translation>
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
        <translation>limegrønn</translation>
    </message>
    <message>
        <source>lime green</source>
        <translation>mørk limegrønn</translation>
    </message>
    <message>
        <source>linen</source>
        <translation>lin</translation>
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
        <translation>middels akvamarin</translation>
    </message>
    <message>
        <source>medium blue</source>
        <translation>middels blå</translation>
    </message>
    <message>
        <source>medium orchid</source>
        <translation>middels orkidé</translation>
    </message>
    <message>
        <source>medium purple</source>
        <translation>middels lilla</translation>
    </message>
    <message>
        <source>medium sea green</source>
        <translation>middels havgrønn</translation>
    </message>
    <message>
        <source>medium slate blue</source>
        <translation>middels skiferblå</translation>
    </message>
    <message>
        <source>medium spring green</source>
        <translation>middels vårgrønn</translation>
    </message>
    <message>
        <source>medium turquoise</source>
        <translation>middels turkis</translation>
    </message>
    <message>
        <source>medium violet red</source>
        <translation>middels fiolettrød</translation>
    </message>
    <message>
        <source>midnight blue</source>
        <translation>midnattsblå</translation>
    </message>
    <message>
        <source>mint cream</source>
        <translation>mintkrem</translation>
    </message>
    <message>
        <source>misty rose</source>
        <translation>disig rosa</translation>
    </message>
    <message>
        <source>moccasin</source>
        <translation>mokasin</translation>
    </message>
    <message>
        <source>navajo white</source>
        <translation>navajohvit</translation>
    </message>
    <message>
        <source>navy</source>
        <translation>marineblå</translation>
    </message>
    <message>
        <source>old lace</source>
        <translation>gammel blonde</translation>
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
        <translation>oransje</translation>
    </message>
    <message>
        <source>orange red</source>
        <translation>oransjerød</translation>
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
        <translation>blekgrønn</translation>
    </message>
    <message>
        <source>pale turquoise</source>
        <translation>blek turkis</translation>
    </message>
    <message>
        <source>pale violet red</source>
        <translation>blek fiolettrød</translation>
    </message>
    <message>
        <source>papaya whip</source>
        <translation>papayakrem</translation>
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
        <translation>rosa</translation>
    </message>
    <message>
        <source>plum</source>
        <translation>plomme</translation>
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
        <translation>salbrun</translation>
    </message>
    <message>
        <source>salmon</source>
        <translation>laksefarge</translation>
    </message>
    <message>
        <source>sandy brown</source>
        <translation>sandbrun</translation>
    </message>
    <message>
        <source>sea green</source>
        <translation>havgrønn</translation>
    </message>
    <message>
        <source>seashell</source>
        <translation>skjell</translation>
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
        <translation>snøhvit</translation>
    </message>
    <message>
        <source>spring green</source>
        <translation>vårgrønn</translation>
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
        <translation>blågrønn</translation>
    </message>
    <message>
        <source>thistle</source>
        <translation>tistel</translation>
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
        <translation>fiolett</translation>
    </message>
    <message>
        <source>wheat</source>
        <translation>hvete</translation>
    </message>
    <message>
        <source>white</source>
        <translation>hvit</translation>
    </message>
    <message>
        <source>white smoke</source>
        <translation>røykhvit</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>gul</translation>
    </message>
    <message>
        <source>yellow green</source>
        <translation>gulgrønn</translation>
    </message>
    <message>
        <source>Colour %1: %2, RGB %3, %4, %5</source>
        <translation>Farge %1: %2, RGB %3, %4, %5</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: weftora </source>
        <translation>Bruk: weftora </translation>
    </message>
    <message>
        <source>Weftora designs rag rugs woven with one continuous strip of pieced fabric. With
no command it opens the design window (on DESIGN.dmd when one is named); the
window needs a display. The commands need none:
</source>
        <translation>Weftora tegner fillerye vevd med én sammenhengende strimmel skjøtt stoff. Uten
kommando åpner det mønstervinduet (med DESIGN.dmd når det er oppgitt); vinduet
trenger en skjerm. Kommandoene trenger ingen:
</translation>
    </message>
    <message>
        <source>weftora COMMAND --help tells what each option means and its default.
</source>
        <translation>weftora KOMMANDO --help forteller hva hvert valg betyr og standardverdien.
</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Valg:</translation>
    </message>
    <message>
        <source>print this help and exit</source>
        <translation>skriv ut denne hjelpen og avslutt</translation>
    </message>
    <message>
        <source>print the version and exit</source>
        <translation>skriv ut versjonen og avslutt</translation>
    </message>
    <message>
        <source>end the options: the word after it is the design to open</source>
        <translation>avslutt valgene: ordet etter er mønsteret som skal åpnes</translation>
    </message>
    <message>
        <source>Exit status:
  0  done
  1  bad usage: an unknown command or option, a bad value, a refused output
     name, or no display for the window
  2  the design could not be read or was refused
  3  the output could not be written (the system&apos;s reason is given)
</source>
        <translation>Avslutningsstatus:
  0  ferdig
  1  feil bruk: en ukjent kommando eller et ukjent valg, en ugyldig verdi, et
     avvist utdatanavn, eller ingen skjerm for vinduet
  2  mønsteret kunne ikke leses eller ble avvist
  3  utdata kunne ikke skrives (systemets grunn oppgis)
</translation>
    </message>
    <message>
        <source>unknown command or option &apos;%1&apos;</source>
        <translation>ukjent kommando eller valg &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Prints the colour check of a design: the neighbouring colours that are hard to tell apart, as the Colour check window shows them.</source>
        <translation>Skriver ut fargekontrollen for et mønster: nabofargene som er vanskelige å skille fra hverandre, slik vinduet Fargekontroll viser dem.</translation>
    </message>
    <message>
        <source>the form of the check</source>
        <translation>kontrollens form</translation>
    </message>
    <message>
        <source>where the check goes: a file, or - for standard output</source>
        <translation>hvor kontrollen går: en fil, eller - for standard ut</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>standard inn</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is the design itself; name another file for the output</source>
        <translation>&apos;%1&apos; er selve mønsteret; oppgi en annen fil for utdata</translation>
    </message>
    <message>
        <source> or </source>
        <translation> eller </translation>
    </message>
    <message>
        <source>the output must end in %1 (or be - for standard output): &apos;%2&apos;</source>
        <translation>utdata må slutte på %1 (eller være - for standard ut): &apos;%2&apos;</translation>
    </message>
    <message>
        <source>could not write standard output</source>
        <translation>kunne ikke skrive til standard ut</translation>
    </message>
    <message>
        <source>could not write %1: %2</source>
        <translation>kunne ikke skrive %1: %2</translation>
    </message>
    <message>
        <source>cm, or in where the locale measures in inches</source>
        <translation>cm, eller in der lokaliteten måler i tommer</translation>
    </message>
    <message>
        <source>Prints where the colours of a design stand away from their places when the strip is cut some percent short and some percent long.</source>
        <translation>Skriver ut hvor fargene i et mønster glir fra plassene sine når strimmelen klippes noen prosent for kort og noen prosent for lang.</translation>
    </message>
    <message>
        <source>how much shorter and longer the strip is, in percent</source>
        <translation>hvor mye kortere og lengre strimmelen er, i prosent</translation>
    </message>
    <message>
        <source>the units of the figures</source>
        <translation>tallenes enheter</translation>
    </message>
    <message>
        <source>the form of the figures</source>
        <translation>tallenes form</translation>
    </message>
    <message>
        <source>where the figures goes: a file, or - for standard output</source>
        <translation>hvor tallene går: en fil, eller - for standard ut</translation>
    </message>
    <message>
        <source>Draws the ratio explorer&apos;s row of rugs of a design, each woven at another repeat ratio, as a PNG picture.</source>
        <translation>Tegner utforskingens rad av tepper for et mønster, hvert vevd med et annet rapportforhold, som et PNG-bilde.</translation>
    </message>
    <message>
        <source>the first ratio of the row (0.51 at the least)</source>
        <translation>radens første forhold (minst 0.51)</translation>
    </message>
    <message>
        <source>the design&apos;s ratio less 0.3</source>
        <translation>mønsterets forhold minus 0.3</translation>
    </message>
    <message>
        <source>the last ratio of the row</source>
        <translation>radens siste forhold</translation>
    </message>
    <message>
        <source>the design&apos;s ratio plus 0.3</source>
        <translation>mønsterets forhold pluss 0.3</translation>
    </message>
    <message>
        <source>how many rugs the row has, from 1 to 100</source>
        <translation>hvor mange tepper raden har, fra 1 til 100</translation>
    </message>
    <message>
        <source>--from must not be above --to (%1 is above %2)</source>
        <translation>--from kan ikke være over --to (%1 er over %2)</translation>
    </message>
    <message>
        <source>the rug of %1 has less than one pixel per pick; there is nothing to draw</source>
        <translation>teppet i %1 har mindre enn én piksel per innslag; det er ingenting å tegne</translation>
    </message>
    <message>
        <source>could not make the picture of %1</source>
        <translation>kunne ikke lage bildet av %1</translation>
    </message>
    <message>
        <source>Draws a design as the window shows it, or as Print would print it, into a PNG, SVG or PDF file, with no window and no display. The picture&apos;s form is the output&apos;s extension.</source>
        <translation>Tegner et mønster slik vinduet viser det, eller slik Skriv ut ville skrive det ut, i en PNG-, SVG- eller PDF-fil, uten vindu og uten skjerm. Bildets form er utdataens filendelse.</translation>
    </message>
    <message>
        <source>what is drawn: the rug window, the fabric plan, or the printed sheet (PDF only)</source>
        <translation>hva som tegnes: teppevinduet, stoffplanen eller det utskrevne arket (bare PDF)</translation>
    </message>
    <message>
        <source>rug for a picture, sheet for a PDF</source>
        <translation>rug for et bilde, sheet for en PDF</translation>
    </message>
    <message>
        <source>the size of the screen the window is drawn for, in pixels</source>
        <translation>størrelsen på skjermen vinduet tegnes for, i piksler</translation>
    </message>
    <message>
        <source>the picture&apos;s pixels per screen pixel (PNG only)</source>
        <translation>bildets piksler per skjermpiksel (bare PNG)</translation>
    </message>
    <message>
        <source>the colours as seen with that colour vision, as View as shows them</source>
        <translation>fargene slik de ses med det fargesynet, slik Vis som viser dem</translation>
    </message>
    <message>
        <source>the picture&apos;s form</source>
        <translation>bildets form</translation>
    </message>
    <message>
        <source>the output&apos;s extension; png for -</source>
        <translation>utdataens filendelse; png for -</translation>
    </message>
    <message>
        <source>--screen must be WIDTHxHEIGHT in pixels (100 to %1 each), not &apos;%2&apos;</source>
        <translation>--screen må være BREDDExHØYDE i piksler (100 til %1 hver), ikke &apos;%2&apos;</translation>
    </message>
    <message>
        <source>--format %1 is not the form of &apos;%2&apos;</source>
        <translation>--format %1 er ikke formen til &apos;%2&apos;</translation>
    </message>
    <message>
        <source>--view sheet is the printed page: name an OUT.pdf</source>
        <translation>--view sheet er den utskrevne siden: oppgi en UT.pdf</translation>
    </message>
    <message>
        <source>--scale is for PNG pictures</source>
        <translation>--scale gjelder PNG-bilder</translation>
    </message>
    <message>
        <source>could not make the picture for %1 in the temporary folder %2</source>
        <translation>kunne ikke lage bildet for %1 i den midlertidige mappen %2</translation>
    </message>
    <message>
        <source>Prints the weaving guide&apos;s card for one pick of a design: its colour, where it lies and what comes next.</source>
        <translation>Skriver ut veveveiledningens kort for ett innslag i et mønster: fargen, hvor det ligger og hva som kommer etterpå.</translation>
    </message>
    <message>
        <source>the pick, counted from 1 at the start of the rug</source>
        <translation>innslaget, talt fra 1 i begynnelsen av teppet</translation>
    </message>
    <message>
        <source>the form of the card</source>
        <translation>kortets form</translation>
    </message>
    <message>
        <source>where the card goes: a file, or - for standard output</source>
        <translation>hvor kortet går: en fil, eller - for standard ut</translation>
    </message>
    <message>
        <source>--pick must be a whole number from 1, not &apos;%1&apos;</source>
        <translation>--pick må være et heltall fra 1, ikke &apos;%1&apos;</translation>
    </message>
    <message>
        <source>the rug has %1 picks; --pick %2 is beyond it</source>
        <translation>teppet har %1 innslag; --pick %2 ligger utenfor det</translation>
    </message>
    <message>
        <source>above %1 and below %2</source>
        <translation>over %1 og under %2</translation>
    </message>
    <message>
        <source>above %1 and at most %2</source>
        <translation>over %1 og høyst %2</translation>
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
        <translation>et heltall %1</translation>
    </message>
    <message>
        <source>a number %1</source>
        <translation>et tall %1</translation>
    </message>
    <message>
        <source> (required)</source>
        <translation> (påkrevd)</translation>
    </message>
    <message>
        <source> (default: %1)</source>
        <translation> (standard: %1)</translation>
    </message>
    <message>
        <source>end the options: every word after it is a file</source>
        <translation>avslutt valgene: hvert ord etter er en fil</translation>
    </message>
    <message>
        <source>A DESIGN.dmd of - is read from standard input; an output of - is written to
standard output.
</source>
        <translation>En DESIGN.dmd som er - leses fra standard inn; en utdata som er - skrives til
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
        <translation>Avslutningsstatus:
  0  ferdig
  1  feil bruk: et ukjent valg, en ugyldig verdi, et avvist utdatanavn
  2  mønsteret kunne ikke leses eller ble avvist
  3  utdata kunne ikke skrives (systemets grunn oppgis)
</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>ukjent valg &apos;%1&apos;</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; takes no value</source>
        <translation>valget &apos;%1&apos; tar ingen verdi</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>valget &apos;%1&apos; trenger en verdi</translation>
    </message>
    <message>
        <source>%1 must be %2, not &apos;%3&apos;</source>
        <translation>%1 må være %2, ikke &apos;%3&apos;</translation>
    </message>
    <message>
        <source>%1 is needed</source>
        <translation>%1 trengs</translation>
    </message>
    <message>
        <source>too few files named</source>
        <translation>for få filer oppgitt</translation>
    </message>
    <message>
        <source>too many files named</source>
        <translation>for mange filer oppgitt</translation>
    </message>
    <message>
        <source>Prints the cutting and sewing plan of a design: the panels of each banner and, for each colour, the pieces to cut laid out on its fabric and the length to buy, as the Cutting list window shows it.</source>
        <translation>Skriver ut klippe- og syplanen for et mønster: delene i hver bane og, for hver farge, bitene som skal klippes lagt ut på stoffet og lengden som skal kjøpes, slik vinduet Klippeliste viser den.</translation>
    </message>
    <message>
        <source>the width of the fabric, selvedge to selvedge, in the units</source>
        <translation>stoffets bredde, fra jarekant til jarekant, i enhetene</translation>
    </message>
    <message>
        <source>44 in or 112 cm</source>
        <translation>44 in eller 112 cm</translation>
    </message>
    <message>
        <source>the trim cut off each selvedge, in the units</source>
        <translation>det som skjæres bort av hver jarekant, i enhetene</translation>
    </message>
    <message>
        <source>1/2 in or 1 cm</source>
        <translation>1/2 in eller 1 cm</translation>
    </message>
    <message>
        <source>the seam allowance on each sewn edge of a panel, in the units</source>
        <translation>sømmemonnet på hver sydd kant av en del, i enhetene</translation>
    </message>
    <message>
        <source>1/4 in or 0.6 cm</source>
        <translation>1/4 in eller 0.6 cm</translation>
    </message>
    <message>
        <source>the allowance on each end of a piece joined to another, in the units</source>
        <translation>monn på hver ende av en bit som skjøtes til en annen, i enhetene</translation>
    </message>
    <message>
        <source>the seam allowance</source>
        <translation>sømmemonnet</translation>
    </message>
    <message>
        <source>percent added to each length for shrinking and straightening</source>
        <translation>prosent som legges til hver lengde for krymping og retting</translation>
    </message>
    <message>
        <source>the shop sells multiples of this length, in the units</source>
        <translation>butikken selger multipler av denne lengden, i enhetene</translation>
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
        <translation>skriver også klippeskissene som et bilde, UT.svg eller UT.png</translation>
    </message>
    <message>
        <source>no picture</source>
        <translation>ikke noe bilde</translation>
    </message>
    <message>
        <source>where the plan goes: a file, or - for standard output</source>
        <translation>hvor planen går: en fil, eller - for standard ut</translation>
    </message>
    <message>
        <source>the diagram must end in .svg or .png: &apos;%1&apos;</source>
        <translation>skissen må slutte på .svg eller .png: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Cannot plan %1: a length of the design is too large to cut from fabric.</source>
        <translation>Kan ikke planlegge %1: en lengde i mønsteret er for stor til å klippes av stoff.</translation>
    </message>
    <message>
        <source>could not write %1: the picture could not be made</source>
        <translation>kunne ikke skrive %1: bildet kunne ikke lages</translation>
    </message>
    <message>
        <source>the design window needs a display; the commands work without one (weftora --help lists them)</source>
        <translation>mønstervinduet trenger en skjerm; kommandoene virker uten (weftora --help lister dem)</translation>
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
        <translation>Kopier</translation>
    </message>
    <message>
        <source>Save as CSV...</source>
        <translation>Lagre som CSV...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Lukk</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Enheter</translation>
    </message>
    <message>
        <source>Inches or centimetres for every length of the list</source>
        <translation>Tommer eller centimeter for hver lengde i listen</translation>
    </message>
    <message>
        <source>Fabric width</source>
        <translation>Stoffbredde</translation>
    </message>
    <message>
        <source>Seam allowance</source>
        <translation>Sømmemonn</translation>
    </message>
    <message>
        <source>The cutting list</source>
        <translation>Klippelisten</translation>
    </message>
    <message>
        <source>Every panel&apos;s width and the length of fabric to buy</source>
        <translation>Hver dels bredde og lengden på stoffet som skal kjøpes</translation>
    </message>
    <message>
        <source>Copies the list as text</source>
        <translation>Kopierer listen som tekst</translation>
    </message>
    <message>
        <source>Save as CSV</source>
        <translation>Lagre som CSV</translation>
    </message>
    <message>
        <source>Saves the list as a CSV file</source>
        <translation>Lagrer listen som en CSV-fil</translation>
    </message>
    <message>
        <source>Closes the cutting list</source>
        <translation>Lukker klippelisten</translation>
    </message>
    <message>
        <source>Seam allowance (each sewn edge)</source>
        <translation>Sømmemonn (hver sydd kant)</translation>
    </message>
    <message>
        <source>
The list could not be saved as </source>
        <translation>
Listen kunne ikke lagres som </translation>
    </message>
    <message>
        <source>Cutting list...</source>
        <translation>Klippeliste...</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Skriv ut</translation>
    </message>
    <message>
        <source>For each colour the length to buy and how to cut it</source>
        <translation>For hver farge lengden som skal kjøpes og hvordan den klippes</translation>
    </message>
    <message>
        <source>The width of the fabric, selvedge to selvedge</source>
        <translation>Stoffets bredde, fra jarekant til jarekant</translation>
    </message>
    <message>
        <source>Selvedge trim</source>
        <translation>Jarekant som skjæres bort</translation>
    </message>
    <message>
        <source>What is cut off each selvedge before cutting</source>
        <translation>Det som skjæres bort av hver jarekant før klippingen</translation>
    </message>
    <message>
        <source>The allowance on each sewn edge of a panel</source>
        <translation>Sømmemonnet på hver sydd kant av en del</translation>
    </message>
    <message>
        <source>Join allowance</source>
        <translation>Skjøtemonn</translation>
    </message>
    <message>
        <source>The allowance on each end of a piece joined to another</source>
        <translation>Monn på hver ende av en bit som skjøtes til en annen</translation>
    </message>
    <message>
        <source>Extra percent</source>
        <translation>Ekstra prosent</translation>
    </message>
    <message>
        <source>Added to each length for shrinking and straightening</source>
        <translation>Legges til hver lengde for krymping og retting</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Melding</translation>
    </message>
    <message>
        <source>What is wrong with a field, or where the print went</source>
        <translation>Hva som er galt i et felt, eller hvor utskriften ble av</translation>
    </message>
    <message>
        <source>Cutting diagrams</source>
        <translation>Klippeskisser</translation>
    </message>
    <message>
        <source>Each colour&apos;s swatch, length to buy and cutting diagram</source>
        <translation>Hver farges prøvelapp, lengde som skal kjøpes og klippeskisse</translation>
    </message>
    <message>
        <source>Scrolls through the cutting diagrams</source>
        <translation>Ruller gjennom klippeskissene</translation>
    </message>
    <message>
        <source>Prints the list and the cutting diagrams</source>
        <translation>Skriver ut listen og klippeskissene</translation>
    </message>
    <message>
        <source>Selvedge trim (each side)</source>
        <translation>Jarekant bort (hver side)</translation>
    </message>
    <message>
        <source>Join allowance (each joined end)</source>
        <translation>Skjøtemonn (hver skjøtt ende)</translation>
    </message>
    <message>
        <source>Extra (percent)</source>
        <translation>Ekstra (prosent)</translation>
    </message>
    <message>
        <source>Sheet and list</source>
        <translation>Skisse og liste</translation>
    </message>
    <message>
        <source>The cutting diagrams above the list as text</source>
        <translation>Klippeskissene over listen som tekst</translation>
    </message>
    <message>
        <source>The fabric width must be a number, not &apos;%1&apos;.</source>
        <translation>Stoffbredden må være et tall, ikke &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>The selvedge trim must be a number, not &apos;%1&apos;.</source>
        <translation>Jarekanten som skjæres bort må være et tall, ikke &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>The seam allowance must be a number, not &apos;%1&apos;.</source>
        <translation>Sømmemonnet må være et tall, ikke &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>The join allowance must be a number, not &apos;%1&apos;.</source>
        <translation>Skjøtemonnet må være et tall, ikke &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>The extra must be a number, not &apos;%1&apos;.</source>
        <translation>Ekstra må være et tall, ikke &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>The cutting list was printed.</source>
        <translation>Klippelisten ble skrevet ut.</translation>
    </message>
    <message>
        <source>No printer found. The cutting list was saved as %1</source>
        <translation>Fant ingen skriver. Klippelisten ble lagret som %1</translation>
    </message>
    <message>
        <source>The printer did not take the cutting list. It was saved as %1</source>
        <translation>Skriveren tok ikke imot klippelisten. Den ble lagret som %1</translation>
    </message>
    <message>
        <source>No printer took the cutting list, and it could not be saved as %1</source>
        <translation>Ingen skriver tok imot klippelisten, og den kunne ikke lagres som %1</translation>
    </message>
    <message>
        <source>There was not enough memory for the whole cutting list. It is incomplete: %1</source>
        <translation>Minnet strakk ikke til hele klippelisten. Den er ufullstendig: %1</translation>
    </message>
    <message>
        <source>A length of the design is too large to cut from fabric.</source>
        <translation>En lengde i mønsteret er for stor til å klippes av stoff.</translation>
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
        <translation>Stoffplanen teller %1 strimler; teppet på skjermen vever %2; denne listen gjelder teppet på skjermen</translation>
    </message>
    <message>
        <source>%1 is wider than the fabric</source>
        <translation>%1 er bredere enn stoffet</translation>
    </message>
    <message>
        <source>left panel %1</source>
        <translation>venstre del %1</translation>
    </message>
    <message>
        <source>right panel %1</source>
        <translation>høyre del %1</translation>
    </message>
    <message>
        <source>panel %1</source>
        <translation>del %1</translation>
    </message>
    <message>
        <source>Cutting diagrams: SHWOOSH rug</source>
        <translation>Klippeskisser: SHWOOSH-TEPPE</translation>
    </message>
    <message>
        <source>Cutting diagrams: ZIGZAG rug</source>
        <translation>Klippeskisser: SIKKSAKKTEPPE</translation>
    </message>
    <message>
        <source>Cutting diagrams: DIAMOND rug</source>
        <translation>Klippeskisser: DIAMANTTEPPE</translation>
    </message>
    <message>
        <source>Cutting list: SHWOOSH rug</source>
        <translation>Klippeliste: SHWOOSH-TEPPE</translation>
    </message>
    <message>
        <source>Cutting list: ZIGZAG rug</source>
        <translation>Klippeliste: SIKKSAKKTEPPE</translation>
    </message>
    <message>
        <source>Cutting list: DIAMOND rug</source>
        <translation>Klippeliste: DIAMANTTEPPE</translation>
    </message>
    <message>
        <source>, file %1</source>
        <translation>, fil %1</translation>
    </message>
    <message>
        <source>Note: %1</source>
        <translation>Merk: %1</translation>
    </message>
    <message>
        <source>The fabric width must be a number above 0.</source>
        <translation>Stoffbredden må være et tall over 0.</translation>
    </message>
    <message>
        <source>The selvedge trim must be a number of 0 or more.</source>
        <translation>Jarekanten som skjæres bort må være et tall på 0 eller mer.</translation>
    </message>
    <message>
        <source>The seam allowance must be a number of 0 or more.</source>
        <translation>Sømmemonnet må være et tall på 0 eller mer.</translation>
    </message>
    <message>
        <source>The join allowance must be a number of 0 or more.</source>
        <translation>Skjøtemonnet må være et tall på 0 eller mer.</translation>
    </message>
    <message>
        <source>The extra must be a percentage of 0 or more.</source>
        <translation>Ekstra må være en prosentsats på 0 eller mer.</translation>
    </message>
    <message>
        <source>The shop&apos;s step must be a number above 0.</source>
        <translation>Butikkens steg må være et tall over 0.</translation>
    </message>
    <message>
        <source>The fabric less its selvedge trim leaves no room for a panel between its seams.</source>
        <translation>Stoffet uten jarekanten som skjæres bort gir ikke plass til en del mellom sømmene.</translation>
    </message>
    <message>
        <source>Strips %1 wide; fabric %2 wide, %3 between the selvedge trims of %4</source>
        <translation>Strimler %1 brede; stoff %2 bredt, %3 mellom jarekantene som skjæres bort, %4</translation>
    </message>
    <message>
        <source>Seam allowance %1 on each sewn edge, %2 on each joined end; %3 percent extra; sold in steps of %4</source>
        <translation>Sømmemonn %1 på hver sydd kant, %2 på hver skjøtt ende; %3 prosent ekstra; selges i steg på %4</translation>
    </message>
    <message>
        <source>Left banner: %1 panels, length %2, %3 strips</source>
        <translation>Venstre bane: %1 deler, lengde %2, %3 strimler</translation>
    </message>
    <message>
        <source>Right banner: %1 panels, length %2, %3 strips</source>
        <translation>Høyre bane: %1 deler, lengde %2, %3 strimler</translation>
    </message>
    <message>
        <source>Banner: %1 panels, length %2, %3 strips</source>
        <translation>Bane: %1 deler, lengde %2, %3 strimler</translation>
    </message>
    <message>
        <source>Panel</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Farge</translation>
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
        <translation>(%1, uten sømmemonn)</translation>
    </message>
    <message>
        <source>Fabric to buy (%1 wide)</source>
        <translation>Stoff som skal kjøpes (%1 bredt)</translation>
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
        <translation>Trengs (%1)</translation>
    </message>
    <message>
        <source>Buy (%1)</source>
        <translation>Kjøp (%1)</translation>
    </message>
    <message>
        <source>In the shop</source>
        <translation>I butikken</translation>
    </message>
    <message>
        <source>selvedge to selvedge</source>
        <translation>jarekant til jarekant</translation>
    </message>
    <message>
        <source>along the bolt</source>
        <translation>langs rullen</translation>
    </message>
    <message>
        <source>Colour %1 (%2): cut %3 piece from %4 %5 (across x along the fabric; corner from the trim and the cut end)</source>
        <translation>Farge %1 (%2): klipp %3 bit av %4 %5 (på tvers x langs stoffet; hjørnet fra jarekanten og den klipte enden)</translation>
    </message>
    <message>
        <source>Colour %1 (%2): cut %3 pieces from %4 %5 (across x along the fabric; corner from the trim and the cut end)</source>
        <translation>Farge %1 (%2): klipp %3 biter av %4 %5 (på tvers x langs stoffet; hjørnet fra jarekanten og den klipte enden)</translation>
    </message>
    <message>
        <source>at %1, %2</source>
        <translation>ved %1; %2</translation>
    </message>
    <message>
        <source>Fabric %1 wide, %2 between the selvedge trims (grey); seams %3, joins %4</source>
        <translation>Stoff %1 bredt, %2 mellom jarekantene som skjæres bort (grå); sømmer %3, skjøter %4</translation>
    </message>
    <message>
        <source>Colour %1, %2: buy %3 (%4)</source>
        <translation>Farge %1, %2: kjøp %3 (%4)</translation>
    </message>
    <message>
        <source>%1 piece from %2 of fabric</source>
        <translation>%1 bit av %2 stoff</translation>
    </message>
    <message>
        <source>%1 pieces from %2 of fabric</source>
        <translation>%1 biter av %2 stoff</translation>
    </message>
    <message>
        <source>Divider of the diagrams and the list</source>
        <translation>Skillelinje mellom diagrammene og listen</translation>
    </message>
</context>
<context>
    <name>DesignText</name>
    <message>
        <source>Shwoosh rug</source>
        <translation>Shwoosh-teppe</translation>
    </message>
    <message>
        <source>ZigZag rug</source>
        <translation>Sikksakkteppe</translation>
    </message>
    <message>
        <source>Diamond rug</source>
        <translation>Diamantteppe</translation>
    </message>
    <message>
        <source>Fabric plan of the Shwoosh rug</source>
        <translation>Stoffplan for shwoosh-teppet</translation>
    </message>
    <message>
        <source>Fabric plan of the ZigZag rug</source>
        <translation>Stoffplan for sikksakkteppet</translation>
    </message>
    <message>
        <source>Fabric plan of the Diamond rug</source>
        <translation>Stoffplan for diamantteppet</translation>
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
        <translation>Lengde %1 tommer.</translation>
    </message>
    <message>
        <source>%1 picks per inch.</source>
        <translation>%1 innslag per tomme.</translation>
    </message>
    <message>
        <source>Ratio of first repeat to width %1.</source>
        <translation>Forhold mellom første rapport og bredde %1.</translation>
    </message>
    <message>
        <source>Shwoosh increment %1.</source>
        <translation>Shwoosh-økning %1.</translation>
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
        <translation>Feltstørrelser %1 prosent; farger %2.</translation>
    </message>
    <message>
        <source>Width of unwoven weft %1.</source>
        <translation>Bredde på uvevd innslag %1.</translation>
    </message>
    <message>
        <source>%1 repeats for first ratio.</source>
        <translation>%1 rapporter for første forhold.</translation>
    </message>
    <message>
        <source>%1 repeats for second ratio.</source>
        <translation>%1 rapporter for andre forhold.</translation>
    </message>
    <message>
        <source>Starting at %1, ratio goes to %2 at first reversal point and back to %1 at next reversal.</source>
        <translation>Fra %1 blir forholdet %2 ved første vendepunkt og tilbake til %1 ved neste vending.</translation>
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
        <translation>Høyre bane</translation>
    </message>
    <message>
        <source>Tapered banner with %1 panels</source>
        <translation>Innsnevret bane med %1 stykker</translation>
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
        <translation>%1, %2 pluss sømmemonn, %3 tommer lang, %4 rapporter.</translation>
    </message>
    <message>
        <source>panel %1, colour %2, bottom %3, top %4 inches</source>
        <translation>stykke %1, farge %2, nederst %3, øverst %4 tommer</translation>
    </message>
    <message>
        <source>panel %1, colour %2, %3 inches</source>
        <translation>stykke %1, farge %2, %3 tommer</translation>
    </message>
    <message>
        <source>Panel widths from left, without seam allowances: %1; in all bottom %2, top %3 inches.</source>
        <translation>Stykkebredder fra venstre, uten sømmemonn: %1; til sammen nederst %2, øverst %3 tommer.</translation>
    </message>
    <message>
        <source>Panel widths from left, without seam allowances: %1; in all %2 inches.</source>
        <translation>Stykkebredder fra venstre, uten sømmemonn: %1; til sammen %2 tommer.</translation>
    </message>
    <message>
        <source>Width of unwoven weft %1 inches.</source>
        <translation>Bredde på uvevd innslag %1 tommer.</translation>
    </message>
    <message>
        <source>Width of unwoven weft %1 inch.</source>
        <translation>Bredde på uvevd innslag %1 tomme.</translation>
    </message>
</context>
<context>
    <name>Drift</name>
    <message>
        <source>Strip %1 percent short: the colours hold to the end of the rug</source>
        <translation>Strimmelen %1 prosent for kort: fargene holder teppet ut</translation>
    </message>
    <message>
        <source>Strip %1 percent long: the colours hold to the end of the rug</source>
        <translation>Strimmelen %1 prosent for lang: fargene holder teppet ut</translation>
    </message>
    <message>
        <source>Strip %1 percent short: the colours stand away at pick %2, %3 woven</source>
        <translation>Strimmelen %1 prosent for kort: fargene glir fra hverandre ved innslag %2, %3 vevd</translation>
    </message>
    <message>
        <source>Strip %1 percent long: the colours stand away at pick %2, %3 woven</source>
        <translation>Strimmelen %1 prosent for lang: fargene glir fra hverandre ved innslag %2, %3 vevd</translation>
    </message>
</context>
<context>
    <name>DriftPreview</name>
    <message>
        <source>Drift preview</source>
        <translation>Forhåndsvisning av forskyvning</translation>
    </message>
    <message>
        <source>Strip off by</source>
        <translation>Strimmelen avviker med</translation>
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
        <translation>Utforsk forhold</translation>
    </message>
    <message>
        <source>Click a rug to take its ratio.</source>
        <translation>Klikk på et teppe for å ta forholdet.</translation>
    </message>
    <message>
        <source>Drift preview...</source>
        <translation>Forhåndsvisning av forskyvning...</translation>
    </message>
    <message>
        <source>Explore ratios...</source>
        <translation>Utforsk forhold...</translation>
    </message>
    <message>
        <source>Centre on this ratio</source>
        <translation>Sentrer på dette forholdet</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Lukk</translation>
    </message>
    <message>
        <source>Builds the row anew with the design&apos;s ratio in its middle</source>
        <translation>Bygger raden på nytt med mønsterets forhold i midten</translation>
    </message>
    <message>
        <source>Closes the ratio explorer</source>
        <translation>Lukker utforskingen av forhold</translation>
    </message>
    <message>
        <source>The design&apos;s ratio, %1, is framed in red.</source>
        <translation>Mønsterets forhold, %1, har rød ramme.</translation>
    </message>
    <message>
        <source>The design&apos;s ratio is not in this row.</source>
        <translation>Mønsterets forhold er ikke i denne raden.</translation>
    </message>
    <message>
        <source>Strip off by, percent</source>
        <translation>Strimmelen avviker med, prosent</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Enheter</translation>
    </message>
    <message>
        <source>Rugs of nearby ratios</source>
        <translation>Tepper med nærliggende forhold</translation>
    </message>
    <message>
        <source>Ratio %1, %2</source>
        <translation>Forhold %1, %2</translation>
    </message>
    <message>
        <source>Ratio %1 taken.</source>
        <translation>Forhold %1 tatt.</translation>
    </message>
    <message>
        <source>Ratio %1 refused.</source>
        <translation>Forhold %1 avvist.</translation>
    </message>
</context>
<context>
    <name>Export</name>
    <message>
        <source>Export picture...</source>
        <translation>Eksporter bilde...</translation>
    </message>
    <message>
        <source>The picture was not saved: %1</source>
        <translation>Bildet ble ikke lagret: %1</translation>
    </message>
    <message>
        <source>The picture was saved as %1</source>
        <translation>Bildet ble lagret som %1</translation>
    </message>
    <message>
        <source>The picture could not be saved as %1: %2</source>
        <translation>Bildet kunne ikke lagres som %1: %2</translation>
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
        <translation>  (uten sømmemonn)</translation>
    </message>
    <message>
        <source>Width of unwoven weft = </source>
        <translation>Uvevd innslag, bredde = </translation>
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
        <translation>Lengde i tommer</translation>
    </message>
    <message>
        <source>picks/inch</source>
        <translation>innslag/tomme</translation>
    </message>
    <message>
        <source>Ratio of</source>
        <translation>Forhold mellom</translation>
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
        <translation>jevn bredde =</translation>
    </message>
    <message>
        <source> plus seam allowances</source>
        <translation> pluss sømmemonn</translation>
    </message>
    <message>
        <source>length =</source>
        <translation>lengde =</translation>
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
        <translation>MERK:  All innsnevring gjøres </translation>
    </message>
    <message>
        <source>TAPERED BANNER WITH </source>
        <translation>INNSNEVRET BANE MED </translation>
    </message>
    <message>
        <source>NON-TAPERED BANNER WITH </source>
        <translation>RETT BANE MED </translation>
    </message>
    <message>
        <source>top width =</source>
        <translation>bredde øverst =</translation>
    </message>
    <message>
        <source>banner length =</source>
        <translation>banens lengde =</translation>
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
        <translation>rapporter for venstre stykke</translation>
    </message>
    <message>
        <source>repeats for right panel</source>
        <translation>rapporter for høyre stykke</translation>
    </message>
    <message>
        <source> inch</source>
        <translation> tomme</translation>
    </message>
    <message>
        <source>TWO NON-TAPERED BANNERS WITH </source>
        <translation>TO RETTE BANER MED </translation>
    </message>
    <message>
        <source> PANELS EACH</source>
        <translation> STYKKER HVER</translation>
    </message>
    <message>
        <source>Right banner:    width =</source>
        <translation>Høyre bane:    bredde =</translation>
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
        <translation>          venstre   høyre</translation>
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
        <translation>høyre</translation>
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
        <translation>den kan ikke åpnes</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>det er ingen vanlig fil</translation>
    </message>
    <message>
        <source>zero is not allowed here</source>
        <translation>null er ikke tillatt her</translation>
    </message>
    <message>
        <source>the number is below 0:</source>
        <translation>tallet er under 0:</translation>
    </message>
    <message>
        <source>a ratio at or below 0.5 cannot be drawn:</source>
        <translation>et forhold på 0.5 eller lavere kan ikke tegnes:</translation>
    </message>
    <message>
        <source>there are no colored segments</source>
        <translation>det finnes ingen fargede felt</translation>
    </message>
    <message>
        <source>the segment widths total 0 or less</source>
        <translation>feltbreddene blir 0 eller mindre</translation>
    </message>
    <message>
        <source>the screen does not have enough pixels for an image of this rug</source>
        <translation>skjermen har for få piksler til et bilde av dette teppet</translation>
    </message>
    <message>
        <source>it is too large for a design file</source>
        <translation>den er for stor for en mønsterfil</translation>
    </message>
    <message>
        <source>the line is too long</source>
        <translation>linjen er for lang</translation>
    </message>
    <message>
        <source>the file ends early</source>
        <translation>filen slutter for tidlig</translation>
    </message>
    <message>
        <source>a number is missing</source>
        <translation>et tall mangler</translation>
    </message>
    <message>
        <source>not a number:</source>
        <translation>ikke et tall:</translation>
    </message>
    <message>
        <source>number out of range:</source>
        <translation>tallet er utenfor grensene:</translation>
    </message>
    <message>
        <source>the count is not a whole number</source>
        <translation>antallet er ikke et heltall</translation>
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
        <translation>fargenummer utenfor 0 til 101:</translation>
    </message>
    <message>
        <source>pattern kind must be 0, 1 or 2, not</source>
        <translation>mønstertypen må være 0, 1 eller 2, ikke</translation>
    </message>
    <message>
        <source>fewer entries than the count</source>
        <translation>færre verdier enn antallet</translation>
    </message>
    <message>
        <source>more entries than expected:</source>
        <translation>flere verdier enn ventet:</translation>
    </message>
    <message>
        <source>it is not a design file</source>
        <translation>det er ingen mønsterfil</translation>
    </message>
    <message>
        <source>Cannot read %1, line %2:  %3.  The design is unchanged.</source>
        <translation>Kan ikke lese %1, linje %2:  %3.  Mønsteret er uendret.</translation>
    </message>
    <message>
        <source>Cannot read %1:  %2.  The design is unchanged.</source>
        <translation>Kan ikke lese %1:  %2.  Mønsteret er uendret.</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>Open recent</source>
        <translation>Åpne nylige</translation>
    </message>
    <message>
        <source>The last ten designs opened or saved</source>
        <translation>De ti sist åpnede eller lagrede mønstrene</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>Lagre som...</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Åpne...</translation>
    </message>
    <message>
        <source>The design was not saved: %1</source>
        <translation>Mønsteret ble ikke lagret: %1</translation>
    </message>
    <message>
        <source>The design could not be saved as %1: %2</source>
        <translation>Mønsteret kunne ikke lagres som %1: %2</translation>
    </message>
    <message>
        <source>The design was saved as %1.</source>
        <translation>Mønsteret ble lagret som %1.</translation>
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
        <translation> Weftora versjon fra 1. mars 2004 </translation>
    </message>
    <message>
        <source>Read and diplay this file</source>
        <translation>Les og vis denne filen</translation>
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
        <translation>Skriv tall</translation>
    </message>
    <message>
        <source>enter data</source>
        <translation>skriv verdier</translation>
    </message>
    <message>
        <source>Label8</source>
        <translation>Label8</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Avslutt</translation>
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
        <translation>Sikksakk</translation>
    </message>
    <message>
        <source>Fabric</source>
        <translation>Stoff</translation>
    </message>
    <message>
        <source>Get file</source>
        <translation>Hent fil</translation>
    </message>
    <message>
        <source>Save file</source>
        <translation>Lagre fil</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Skriv ut</translation>
    </message>
    <message>
        <source>Welcome!    Use buttons on left to edit this design Or Use any available item from menu along top of screen</source>
        <translation>Velkommen!    Endre mønsteret med knappene til venstre eller velg noe i menyen øverst</translation>
    </message>
    <message>
        <source>Enter segment sizes in percents   (must total 100)</source>
        <translation>Skriv feltstørrelser i prosent   (sum 100)</translation>
    </message>
    <message>
        <source>Enter color numbers</source>
        <translation>Skriv fargenumre</translation>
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
        <translation>Velg vevefil</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Stasjon</translation>
    </message>
    <message>
        <source>Single-click on a file name</source>
        <translation>Klikk én gang på et filnavn</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Double-click on drive letter (e.g., /) to choose new folder.    Then double-click on folder name.</source>
        <translation>Dobbeltklikk på en stasjon (f.eks. /) for å velge ny mappe.    Dobbeltklikk så på mappens navn.</translation>
    </message>
</context>
<context>
    <name>Keeping</name>
    <message>
        <source>Another unsaved design, of %1, was kept. To bring it back: Restore unsaved design in the right-click menu, or Ctrl+R.</source>
        <translation>Enda et ulagret mønster, fra %1, ble tatt vare på. Hent det tilbake: Gjenopprett ulagret mønster i høyreklikkmenyen, eller Ctrl+R.</translation>
    </message>
    <message>
        <source>The unsaved design of %1, was kept. To bring it back: Restore unsaved design in the right-click menu, or Ctrl+R.</source>
        <translation>Det ulagrede mønsteret fra %1 ble tatt vare på. Hent det tilbake: Gjenopprett ulagret mønster i høyreklikkmenyen, eller Ctrl+R.</translation>
    </message>
    <message>
        <source>Unsaved changes are being kept again.</source>
        <translation>Ulagrede endringer blir tatt vare på igjen.</translation>
    </message>
    <message>
        <source>Unsaved changes are not being kept: %1: %2.</source>
        <translation>Ulagrede endringer blir ikke tatt vare på: %1: %2.</translation>
    </message>
    <message>
        <source> It was removed.</source>
        <translation> Det ble fjernet.</translation>
    </message>
    <message>
        <source> It was set aside as %1.</source>
        <translation> Det ble lagt til side som %1.</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>Kept. WEFTORA_LANGUAGE=%1 chooses the language while it is set.</source>
        <translation>Lagret. WEFTORA_LANGUAGE=%1 velger språket så lenge den er satt.</translation>
    </message>
    <message>
        <source>The window speaks the desktop&apos;s language from its next start.</source>
        <translation>Vinduet bruker skrivebordets språk fra neste oppstart.</translation>
    </message>
    <message>
        <source>The window speaks %1 from its next start.</source>
        <translation>Vinduet bruker %1 fra neste oppstart.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Språk</translation>
    </message>
    <message>
        <source>The language of the window&apos;s words from its next start</source>
        <translation>Språket i vinduets tekster fra neste oppstart</translation>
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
        <translation>For mange eller for få fargenumre:           Skriv verdiene på nytt       </translation>
    </message>
    <message>
        <source>Color number is outside 1-90 range           Re-enter values         </source>
        <translation>Fargenummeret er utenfor 1-90           Skriv verdiene på nytt         </translation>
    </message>
    <message>
        <source>Segments do not sum to 100.  Try again.</source>
        <translation>Feltene blir ikke 100 til sammen.  Prøv igjen.</translation>
    </message>
    <message>
        <source>Add file name or press CANCEL</source>
        <translation>Legg til filnavn eller trykk AVBRYT</translation>
    </message>
    <message>
        <source>SORRY!  Ratios at or below 0.5 cause can cause trouble.  Try a higher value.</source>
        <translation>BEKLAGER!  Forhold på 0.5 eller lavere kan gi problemer.  Prøv en høyere verdi.</translation>
    </message>
    <message>
        <source>Letters or decimals not allowed.  Try again</source>
        <translation>Bokstaver eller desimaler er ikke tillatt.  Prøv igjen</translation>
    </message>
    <message>
        <source>SORRY!  Your screen does not have enough pixels to print an image of this rug.  Reduce WIDTH, LENGTH, or PICKS/INCH</source>
        <translation>BEKLAGER!  Skjermen har for få piksler til et bilde av dette teppet.  Reduser BREDDE, LENGDE eller INNSLAG/TOMME</translation>
    </message>
    <message>
        <source>File name too long (LIMIT OF 8 CHARACTERS).  Try again</source>
        <translation>Filnavnet er for langt (HØYST 8 TEGN).  Prøv igjen</translation>
    </message>
    <message>
        <source>Non-numeric characters not allowed (but decimals are OK)</source>
        <translation>Bare sifre er tillatt (desimaler går bra)</translation>
    </message>
    <message>
        <source>Too many segment sizes (at most 400).  Try again</source>
        <translation>For mange feltstørrelser (høyst 400).  Prøv igjen</translation>
    </message>
    <message>
        <source>Too many color numbers (at most 400).  Try again</source>
        <translation>For mange fargenumre (høyst 400).  Prøv igjen</translation>
    </message>
    <message>
        <source>Too many reversal points (at most 50).  Try again</source>
        <translation>For mange vendepunkter (høyst 50).  Prøv igjen</translation>
    </message>
    <message>
        <source>Segment size is too large.  Try again</source>
        <translation>Feltet er for stort.  Prøv igjen</translation>
    </message>
    <message>
        <source>Zero is not allowed here.  Enter a number greater than 0.</source>
        <translation>Null er ikke tillatt her.  Skriv et tall større enn 0.</translation>
    </message>
    <message>
        <source>No drive given.   Try again.</source>
        <translation>Ingen stasjon oppgitt.   Prøv igjen.</translation>
    </message>
    <message>
        <source>Bad file name.       Press &apos;Save file&apos; again</source>
        <translation>Ugyldig filnavn.       Trykk &apos;Lagre fil&apos; igjen</translation>
    </message>
    <message>
        <source>There was not enough memory to print the page.</source>
        <translation>Minnet strakk ikke til for å skrive ut siden.</translation>
    </message>
    <message>
        <source>No printer found. The page was saved as %1</source>
        <translation>Fant ingen skriver. Siden ble lagret som %1</translation>
    </message>
    <message>
        <source>The printer did not take the page. It was saved as %1</source>
        <translation>Skriveren tok ikke imot siden. Den ble lagret som %1</translation>
    </message>
    <message>
        <source>No printer took the page, and it could not be saved as %1</source>
        <translation>Ingen skriver tok imot siden, og den kunne ikke lagres som %1</translation>
    </message>
    <message>
        <source>There was not enough memory for the whole page. It is incomplete: %1</source>
        <translation>Minnet strakk ikke til hele siden. Den er ufullstendig: %1</translation>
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
        <translation>mars</translation>
    </message>
    <message>
        <source>April</source>
        <translation>april</translation>
    </message>
    <message>
        <source>May</source>
        <translation>mai</translation>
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
        <translation>desember</translation>
    </message>
</context>
<context>
    <name>PickCard</name>
    <message>
        <source>from the left selvedge</source>
        <translation>fra venstre jarekant</translation>
    </message>
    <message>
        <source>from the right selvedge</source>
        <translation>fra høyre jarekant</translation>
    </message>
    <message>
        <source>the strip runs as designed</source>
        <translation>strimmelen blir som tegnet</translation>
    </message>
    <message>
        <source>the strip runs %1 percent long</source>
        <translation>strimmelen blir %1 prosent for lang</translation>
    </message>
    <message>
        <source>the strip runs %1 percent short</source>
        <translation>strimmelen blir %1 prosent for kort</translation>
    </message>
    <message>
        <source>pick %1 of %2, %3 woven</source>
        <translation>innslag %1 av %2, %3 vevd</translation>
    </message>
    <message>
        <source>colour %1 at %2</source>
        <translation>farge %1 ved %2</translation>
    </message>
</context>
<context>
    <name>Prompts</name>
    <message>
        <source>FILE SAVING</source>
        <translation>LAGRE FIL</translation>
    </message>
    <message>
        <source>Write new file name (8-character limit -- NO SPACES)                            or HIT ENTER for no change</source>
        <translation>Skriv nytt filnavn (høyst 8 tegn -- INGEN MELLOMROM)                            eller TRYKK ENTER for ingen endring</translation>
    </message>
    <message>
        <source>Write new file name                                             No DMD extension needed                  8-character limit             -- NO SPACES --</source>
        <translation>Skriv nytt filnavn                                             Ingen DMD-endelse trengs                  Høyst 8 tegn             -- INGEN MELLOMROM --</translation>
    </message>
    <message>
        <source>HIT ENTER for no change</source>
        <translation>TRYKK ENTER for ingen endring</translation>
    </message>
    <message>
        <source>RUG WIDTH (inches)</source>
        <translation>TEPPETS BREDDE (tommer)</translation>
    </message>
    <message>
        <source>RUG LENGTH (inches)</source>
        <translation>TEPPETS LENGDE (tommer)</translation>
    </message>
    <message>
        <source>PICKS PER INCH</source>
        <translation>INNSLAG PER TOMME</translation>
    </message>
    <message>
        <source>WIDTH OF UNWOVEN STRIPS (inches)</source>
        <translation>BREDDE PÅ UVEVDE STRIMLER (tommer)</translation>
    </message>
    <message>
        <source>REPEAT/RUG WIDTH RATIO</source>
        <translation>FORHOLD RAPPORT/TEPPEBREDDE</translation>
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
        <translation>%1 finnes allerede.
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
        <translation>Hurtigmeny</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Hurtigtaster</translation>
    </message>
    <message>
        <source>Every command of the menu bar and the context menu with its keys</source>
        <translation>Hver kommando i menylinjen og hurtigmenyen med tastene sine</translation>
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
        <translation>Én rad for hver kommando</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Lukk</translation>
    </message>
    <message>
        <source>Closes the list of shortcuts</source>
        <translation>Lukker listen over hurtigtaster</translation>
    </message>
    <message>
        <source>Shift+F10, then the arrow keys</source>
        <translation>Skift+F10, så piltastene</translation>
    </message>
    <message>
        <source>Colour check...</source>
        <translation>Fargekontroll...</translation>
    </message>
    <message>
        <source>View as</source>
        <translation>Vis som</translation>
    </message>
    <message>
        <source>Draws the rug and the plan as a colour-blind eye would see them</source>
        <translation>Tegner teppet og planen slik et fargeblindt øye ville se dem</translation>
    </message>
</context>
<context>
    <name>Summary</name>
    <message>
        <source>Length in inches</source>
        <translation>Lengde i tommer</translation>
    </message>
    <message>
        <source>picks/inch</source>
        <translation>innslag/tomme</translation>
    </message>
    <message>
        <source>Ratio of</source>
        <translation>Forhold mellom</translation>
    </message>
    <message>
        <source>first repeat to width</source>
        <translation>første rapport og bredde</translation>
    </message>
    <message>
        <source>Colored segments</source>
        <translation>Fargede felt</translation>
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
        <translation>Feltstørrelser (prosent)</translation>
    </message>
    <message>
        <source>Color numbers</source>
        <translation>Fargenumre</translation>
    </message>
    <message>
        <source>repeats</source>
        <translation>rapporter</translation>
    </message>
    <message>
        <source>repeats for second ratio</source>
        <translation>rapporter for andre forhold</translation>
    </message>
    <message>
        <source>Width in inches</source>
        <translation>Bredde i tommer</translation>
    </message>
    <message>
        <source>Width of unwoven weft</source>
        <translation>Bredde på uvevd innslag</translation>
    </message>
    <message>
        <source>Starting at </source>
        <translation>Fra </translation>
    </message>
    <message>
        <source>, ratio goes to </source>
        <translation>, forholdet blir </translation>
    </message>
    <message>
        <source>at first </source>
        <translation>ved første </translation>
    </message>
    <message>
        <source>reversal point and back to</source>
        <translation>vendepunkt og tilbake til</translation>
    </message>
    <message>
        <source> at next reversal</source>
        <translation> ved neste vending</translation>
    </message>
    <message>
        <source>Width of rug in inches</source>
        <translation>Teppets bredde i tommer</translation>
    </message>
    <message>
        <source>Width of unwoven weft (inches) =</source>
        <translation>Bredde på uvevd innslag (tommer) =</translation>
    </message>
    <message>
        <source>  Starting at </source>
        <translation>  Fra </translation>
    </message>
    <message>
        <source>,  ratio goes to </source>
        <translation>,  forholdet blir </translation>
    </message>
    <message>
        <source>reversal point, back to </source>
        <translation>vendepunkt, tilbake til </translation>
    </message>
    <message>
        <source> at next reversal, etc.</source>
        <translation> ved neste vending osv.</translation>
    </message>
    <message>
        <source>DIAMOND rug:</source>
        <translation>DIAMANTTEPPE:</translation>
    </message>
    <message>
        <source>SHWOOSH rug:</source>
        <translation>SHWOOSH-TEPPE:</translation>
    </message>
    <message>
        <source>ZIGZAG rug:</source>
        <translation>SIKKSAKKTEPPE:</translation>
    </message>
    <message>
        <source>DIAMOND rug:    </source>
        <translation>DIAMANTTEPPE:    </translation>
    </message>
    <message>
        <source>SHWOOSH rug:    </source>
        <translation>SHWOOSH-TEPPE:    </translation>
    </message>
    <message>
        <source>ZIGZAG rug:     </source>
        <translation>SIKKSAKKTEPPE:     </translation>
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
        <translation>Angre</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Gjør om</translation>
    </message>
    <message>
        <source>Restore unsaved design</source>
        <translation>Gjenopprett ulagret mønster</translation>
    </message>
    <message>
        <source>A kept unsaved design is damaged: %1</source>
        <translation>Et tatt vare på ulagret mønster er skadet: %1</translation>
    </message>
    <message>
        <source>A kept unsaved design could not be read: %1</source>
        <translation>Et tatt vare på ulagret mønster kunne ikke leses: %1</translation>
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
        <translation>Sikksakk</translation>
    </message>
    <message>
        <source>Fabric</source>
        <translation>Stoff</translation>
    </message>
    <message>
        <source>Save file</source>
        <translation>Lagre fil</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Skriv ut</translation>
    </message>
    <message>
        <source>rug width</source>
        <translation>teppets bredde</translation>
    </message>
    <message>
        <source>rug length</source>
        <translation>teppets lengde</translation>
    </message>
    <message>
        <source>picks per inch</source>
        <translation>innslag per tomme</translation>
    </message>
    <message>
        <source>unwoven width</source>
        <translation>uvevd bredde</translation>
    </message>
    <message>
        <source>repeat ratio</source>
        <translation>rapportforhold</translation>
    </message>
    <message>
        <source>Shwoosh increment</source>
        <translation>Shwoosh-økning</translation>
    </message>
    <message>
        <source>segment sizes</source>
        <translation>feltstørrelser</translation>
    </message>
    <message>
        <source>segment colors</source>
        <translation>feltfarger</translation>
    </message>
    <message>
        <source>reversal points</source>
        <translation>vendepunkter</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Åpne</translation>
    </message>
    <message>
        <source>strip correction</source>
        <translation>strimmelretting</translation>
    </message>
    <message>
        <source>Open %1</source>
        <translation>Åpne %1</translation>
    </message>
    <message>
        <source>restore unsaved design</source>
        <translation>gjenopprett ulagret mønster</translation>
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
        <translation>Normalt fargesyn</translation>
    </message>
    <message>
        <source>Seen as protanopia: Ctrl+Alt+0 for normal vision</source>
        <translation>Sett med protanopi: Ctrl+Alt+0 for normalt fargesyn</translation>
    </message>
    <message>
        <source>Seen as deuteranopia: Ctrl+Alt+0 for normal vision</source>
        <translation>Sett med deuteranopi: Ctrl+Alt+0 for normalt fargesyn</translation>
    </message>
    <message>
        <source>Seen as tritanopia: Ctrl+Alt+0 for normal vision</source>
        <translation>Sett med tritanopi: Ctrl+Alt+0 for normalt fargesyn</translation>
    </message>
    <message>
        <source>The page shows simulated colours, as protanopia sees them (Ctrl+Alt+0 for the true colours).</source>
        <translation>Siden viser simulerte farger, slik de ses med protanopi (Ctrl+Alt+0 for de sanne fargene).</translation>
    </message>
    <message>
        <source>The page shows simulated colours, as deuteranopia sees them (Ctrl+Alt+0 for the true colours).</source>
        <translation>Siden viser simulerte farger, slik de ses med deuteranopi (Ctrl+Alt+0 for de sanne fargene).</translation>
    </message>
    <message>
        <source>The page shows simulated colours, as tritanopia sees them (Ctrl+Alt+0 for the true colours).</source>
        <translation>Siden viser simulerte farger, slik de ses med tritanopi (Ctrl+Alt+0 for de sanne fargene).</translation>
    </message>
    <message>
        <source>Simulated vision</source>
        <translation>Simulert fargesyn</translation>
    </message>
</context>
<context>
    <name>WeavingGuide</name>
    <message>
        <source>Weaving guide</source>
        <translation>Veveveileder</translation>
    </message>
    <message>
        <source>inches</source>
        <translation>tommer</translation>
    </message>
    <message>
        <source>Go to pick</source>
        <translation>Gå til innslag</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Skifte</translation>
    </message>
    <message>
        <source>at the next selvedge</source>
        <translation>ved neste jarekant</translation>
    </message>
    <message>
        <source>in the strip length per repeat</source>
        <translation>i strimmellengden per rapport</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>Rett</translation>
    </message>
    <message>
        <source>Adopt the corrected ratio</source>
        <translation>Ta i bruk det rettede forholdet</translation>
    </message>
    <message>
        <source>pick %1 of %2</source>
        <translation>innslag %1 av %2</translation>
    </message>
    <message>
        <source>really lands at (%1 from the selvedge)</source>
        <translation>havner egentlig ved (%1 fra jarekanten)</translation>
    </message>
    <message>
        <source>

as it will come out:
</source>
        <translation>

slik det vil bli:
</translation>
    </message>
    <message>
        <source>No measurement yet: the picks come out as designed.</source>
        <translation>Ingen måling ennå: innslagene blir som tegnet.</translation>
    </message>
    <message>
        <source>Weaving guide...</source>
        <translation>Veveveileder...</translation>
    </message>
    <message>
        <source>The pick to go to is a whole number from 1 to %1.</source>
        <translation>Innslaget det skal gås til er et heltall fra 1 til %1.</translation>
    </message>
    <message>
        <source>That measurement does not fit change %1 of this pick.</source>
        <translation>Målingen passer ikke til skifte %1 i dette innslaget.</translation>
    </message>
    <message>
        <source>%1 (measured on pick %2)</source>
        <translation>%1 (målt ved innslag %2)</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Enheter</translation>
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
        <translation>Fjern alle</translation>
    </message>
    <message>
        <source>Forgets the measurement chosen in the list</source>
        <translation>Glemmer målingen som er valgt i listen</translation>
    </message>
    <message>
        <source>Forgets every measurement of this design</source>
        <translation>Glemmer alle målinger av dette mønsteret</translation>
    </message>
    <message>
        <source>Each measurement taken: the pick, the change and where it landed</source>
        <translation>Hver måling: innslaget, skiftet og hvor det havnet</translation>
    </message>
    <message>
        <source>Guide message</source>
        <translation>Veilederens melding</translation>
    </message>
    <message>
        <source>A measurement is the distance from the selvedge, from 0 to %1.</source>
        <translation>En måling er avstanden fra jarekanten, fra 0 til %1.</translation>
    </message>
    <message>
        <source>The ratio is now %1. Ctrl+Z undoes it.</source>
        <translation>Forholdet er nå %1. Ctrl+Z angrer det.</translation>
    </message>
    <message>
        <source>%1 woven</source>
        <translation>%1 vevd</translation>
    </message>
    <message>
        <source>take up %1 of strip at the end of this pick</source>
        <translation>ta opp %1 strimmel på slutten av dette innslaget</translation>
    </message>
    <message>
        <source>let out %1 of strip at the end of this pick</source>
        <translation>slipp ut %1 strimmel på slutten av dette innslaget</translation>
    </message>
    <message>
        <source>cut each repeat %1 shorter: ratio %2</source>
        <translation>klipp hver rapport %1 kortere: forhold %2</translation>
    </message>
    <message>
        <source>cut each repeat %1 longer: ratio %2</source>
        <translation>klipp hver rapport %1 lengre: forhold %2</translation>
    </message>
    <message>
        <source>The rug around the pick</source>
        <translation>Teppet rundt innslaget</translation>
    </message>
    <message>
        <source>The progress could not be kept in %1: %2</source>
        <translation>Fremdriften kunne ikke lagres i %1: %2</translation>
    </message>
    <message>
        <source>Pick %1 of %2</source>
        <translation>Innslag %1 av %2</translation>
    </message>
    <message>
        <source>pick %1, change %2 at %3</source>
        <translation>innslag %1, skifte %2 ved %3</translation>
    </message>
</context>
</TS>
