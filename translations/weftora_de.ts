<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Accessibility</name>
    <message>
        <source> Typed: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reads the design file picked with Get file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accept colour numbers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Takes the colour numbers and redraws the rug</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel colour numbers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Puts back the colour numbers as they were</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accept segment sizes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Takes the segment sizes and redraws the rug</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel segment sizes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Puts back the segment sizes as they were</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accept reversal points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Takes the reversal points and redraws the rug</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel reversal points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Puts back the reversal points as they were</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colour numbers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segment sizes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reversal points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The repeats after which the ZigZag reverses, separated by blanks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welcome text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reversal points editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frame of the reversal points editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segment sizes editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frame of the segment sizes editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colour numbers editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frame of the colour numbers editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prompt of the reversal points editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prompt of the segment sizes editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prompt of the colour numbers editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colour chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Window area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scrolls when the window is smaller than its layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Design</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The design summary and the woven rug, or the Fabric plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Menu bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick a design file to open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The mounted file system to look in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Design files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The design files of the open folder; click one to pick it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel picking a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Closes the picker without picking a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ColourCheck</name>
    <message>
        <source>Colour check</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How far apart the colours of neighbouring segments are (CIEDE2000)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What the table shows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neighbouring pairs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One line for each pair of neighbouring segments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segment colours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each segment&apos;s colour number, colour name and RGB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checks the design as it now stands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Closes the colour check</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segment %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CuttingList</name>
    <message>
        <source>Cutting list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>inches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>centimetres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as CSV...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The banners to sew, their panels and the fabric to buy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Units</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inches or centimetres for every length of the list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fabric width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The width of the fabric you buy, in the chosen units</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seam allowance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The allowance on each sewn edge, in the chosen units</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The cutting list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every panel&apos;s width and the length of fabric to buy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copies the list as text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as CSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saves the list as a CSV file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Closes the cutting list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seam allowance (each sewn edge)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The fabric width must be a number above 0 and the seam allowance a number of 0 or more.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
The list could not be saved as </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DriftPreview</name>
    <message>
        <source>Drift preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strip off by</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>inches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>As designed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Explore ratios</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click a rug to take its ratio.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drift preview...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Explore ratios...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Export</name>
    <message>
        <source>Export picture...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>Open recent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The last ten designs opened or saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Display %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Weftora version of March 1, 2004 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read and diplay this file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no label</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter numbers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>enter data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Label8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Diamond   </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shwoosh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ZigZag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fabric</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welcome!    Use buttons on left to edit this design Or Use any available item from menu along top of screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter segment sizes in percents   (must total 100)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter color numbers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter reversal points (in repeats) </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Form3</name>
    <message>
        <source>Select Weaving File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double-click on drive letter (e.g., /) to choose new folder.    Then double-click on folder name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Single-click on a file name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Too many or too few color numbers:           Re-enter values       </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color number is outside 1-90 range           Re-enter values         </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segments do not sum to 100.  Try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add file name or press CANCEL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SORRY!  Ratios at or below 0.5 cause can cause trouble.  Try a higher value.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Letters or decimals not allowed.  Try again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SORRY!  Your screen does not have enough pixels to print an image of this rug.  Reduce WIDTH, LENGTH, or PICKS/INCH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File name too long (LIMIT OF 8 CHARACTERS).  Try again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Non-numeric characters not allowed (but decimals are OK)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Too many segment sizes (at most 400).  Try again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Too many color numbers (at most 400).  Try again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Too many reversal points (at most 50).  Try again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segment size is too large.  Try again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zero is not allowed here.  Enter a number greater than 0.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No drive given.   Try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bad file name.       Press &apos;Save file&apos; again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There was not enough memory to print the page.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No printer found. The page was saved as %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The printer did not take the page. It was saved as %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No printer took the page, and it could not be saved as %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There was not enough memory for the whole page. It is incomplete: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Prompts</name>
    <message>
        <source>FILE SAVING</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write new file name (8-character limit -- NO SPACES)                            or HIT ENTER for no change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write new file name                                             No DMD extension needed                  8-character limit             -- NO SPACES --</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HIT ENTER for no change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RUG WIDTH (inches)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RUG LENGTH (inches)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PICKS PER INCH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WIDTH OF UNWOVEN STRIPS (inches)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>REPEAT/RUG WIDTH RATIO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SHWOOSH</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Shortcuts</name>
    <message>
        <source>Context menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every command of the menu bar and the context menu with its keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Command</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One row for each command</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Closes the list of shortcuts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shift+F10, then the arrow keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colour check...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View as</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draws the rug and the plan as a colour-blind eye would see them</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Undo</name>
    <message>
        <source>d MMMM yyyy, HH:mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore unsaved design</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WeavingGuide</name>
    <message>
        <source>Weaving guide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>inches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to pick</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>at the next selvedge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>in the strip length per repeat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Correct</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adopt the corrected ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pick %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>really lands at (%1 from the selvedge)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>

as it will come out:
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No measurement yet: the picks come out as designed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weaving guide...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
