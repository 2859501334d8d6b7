// Files the desktop way, beside Get file and Save file: Open... with the desktop's dialog, the
// last ten designs opened or saved, and Save as... under any name ending in .dmd.
#pragma once

// The list of recent designs itself is the window layer's.
#include "window/recent_designs.h"

#include <string>
#include <vector>

namespace weftora {

class Form1;

// Adds Open... (Ctrl+O), Open recent and Save as... (Ctrl+Shift+S) to the context menu.
void installDesktopFileCommands(Form1& f);

// The commands themselves, as the menu runs them.
void openWithDialog(Form1& f);
void saveAsWithDialog(Form1& f);
// Reads the design at path as Get file and Display would; true when it was read. An opened
// design is an undoable step and, as with Get file, heads the recent designs.
bool openDesignFile(Form1& f, const std::string& path);

} // namespace weftora
