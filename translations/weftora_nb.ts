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
        <translation>DIAMANTteppe:</translation>
    </message>
    <message>
        <source>SHWOOSH rug:</source>
        <translation>SHWOOSHteppe:</translation>
    </message>
    <message>
        <source>ZIGZAG rug:</source>
        <translation>SIKKSAKKteppe:</translation>
    </message>
    <message>
        <source>DIAMOND rug:    </source>
        <translation>DIAMANTteppe:    </translation>
    </message>
    <message>
        <source>SHWOOSH rug:    </source>
        <translation>SHWOOSHteppe:    </translation>
    </message>
    <message>
        <source>ZIGZAG rug:     </source>
        <translation>SIKKSAKKteppe:     </translation>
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
