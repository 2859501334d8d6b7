// The undo history of the main window and the kept copy of an unsaved design. A command that
// has changed the design (and redrawn it) records one step; undo and redo bring back the design,
// its labels, its file name and its view exactly as they were at a step. After every change a
// design that is in no file is kept in the state folder, so that a kill or a crash loses nothing.
#pragma once

#include <string>

namespace weftora {

class DesignKeeper;
class Form1;

// The window's undo history, once installUndoCommands has made it; null before.
DesignKeeper* designKeeperOf(Form1& f);

// The design as it now stands becomes one undoable step, named for the menu ("Undo <what>").
// Call it once per change, after the change has been applied; a refused answer or a Cancel
// records nothing, and a call that finds nothing changed takes no step.
void recordDesignStep(Form1& f, const std::string& what);

// The context menu's Undo, Redo and Restore unsaved design, the step after each of the window's
// own commands, and the offer of a design kept by an earlier run. Called once, by the menu.
void installUndoCommands(Form1& f);

// What the menu entries and their shortcuts do; each does nothing when it has nothing to do.
void undoDesignStep(Form1& f);
void redoDesignStep(Form1& f);
// Takes back the newest design kept by a program that has ended, as one undoable step.
void restoreUnsavedDesign(Form1& f);

} // namespace weftora
