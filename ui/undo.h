// The undo history of the main window. A command that has changed the design (and redrawn it)
// records one step; undo and redo bring back the design, its labels, its file name and its view
// exactly as they were at a step.
#pragma once

#include <string>

namespace weftora {

class Form1;

// The design as it now stands becomes one undoable step, named for the menu ("Undo <what>").
// Call it once per change, after the change has been applied; a refused answer or a Cancel
// records nothing.
void recordDesignStep(Form1& f, const std::string& what);

} // namespace weftora
