// The recovery keeping's messages (the offer of a kept unsaved design, changes not being kept,
// a damaged copy) on a line of their own along the bottom of the main window, below the summary
// and the rug: the designed message line is a box over the summary's figures.
#pragma once

#include <string>

class QLabel;

namespace weftora {

class Form1;

// Shows the text on the line, or hides the line for an empty text. The line is made at the
// first text, so that the window stays exactly as designed until then.
void showKeepingNote(Form1& f, const std::string& text);
// The line; nullptr before the first text.
QLabel* keepingLine(Form1& f);

} // namespace weftora
