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
        <translation>DIAMANTmatta:</translation>
    </message>
    <message>
        <source>SHWOOSH rug:</source>
        <translation>SHWOOSHmatta:</translation>
    </message>
    <message>
        <source>ZIGZAG rug:</source>
        <translation>SICKSACKmatta:</translation>
    </message>
    <message>
        <source>DIAMOND rug:    </source>
        <translation>DIAMANTmatta:    </translation>
    </message>
    <message>
        <source>SHWOOSH rug:    </source>
        <translation>SHWOOSHmatta:    </translation>
    </message>
    <message>
        <source>ZIGZAG rug:     </source>
        <translation>SICKSACKmatta:     </translation>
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
