// The main window's context menu: every command the menu bar does not have, each with its
// shortcut. The menu bar keeps its eight designed commands; what the program does beyond them
// is installed here, one line per feature, and each command lives in the file of its feature.
#pragma once

namespace weftora {

class Form1;

// Called once by the window after its load sequence: every feature adds its commands to the
// window (Form1::addContextCommand), in the order the menu shows them.
void installContextCommands(Form1& f);

} // namespace weftora
