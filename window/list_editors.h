// The three list editors inside the main window: segment sizes, colour numbers (with the
// palette chart) and reversal points. Every change of a text box reads the whole list again;
// OK checks and redraws, Cancel puts back the copy taken at opening.
#pragma once

#include "window/controls.h"

namespace weftora {

class MainWindow;

void onSizesClicked(MainWindow& w);     // opens the segment-size editor
void onColoursClicked(MainWindow& w);   // opens the colour editor
void onReversalsClicked(MainWindow& w); // opens the reversal editor
void onSizesOkClicked(MainWindow& w);
void onSizesCancelClicked(MainWindow& w);
void onColoursOkClicked(MainWindow& w);
void onColoursCancelClicked(MainWindow& w);
void onReversalsOkClicked(MainWindow& w);
void onReversalsCancelClicked(MainWindow& w);
// Each list editor still open is cancelled, as its Cancel button does.
void cancelOpenEditors(MainWindow& w);
// Reads the list in one of the editors' text boxes (SizeBox, ColourBox, ReversalBox) into the
// design, with its message; nothing for another control.
void readListBox(MainWindow& w, Control box);

} // namespace weftora
