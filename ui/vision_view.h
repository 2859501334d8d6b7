// What "View as" tells the weaver while a simulated vision is on: a line on the main window,
// and a word in the messages of the commands that write the simulated colours out.
#pragma once

#include "model/colour_vision.h"

#include <string>

class QLabel;

namespace weftora {

class Form1;

// The line on the main window (at the menu bar's right, outside the designed controls), shown
// only while a simulated vision is on; nullptr before the first "View as".
QLabel* seenAsLabel(Form1& f);

// Redraws what the window shows (rug or plan) through the simulation of the vision; the design
// and the palette in the state are not changed.
void viewAs(Form1& f, Vision vision);

} // namespace weftora
