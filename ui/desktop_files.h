// Files the desktop way on the desktop: the context menu's Open..., Open recent and Save as...
// over the window layer's commands (window/desktop_files.h).
#pragma once

#include "window/desktop_files.h"
// The list of recent designs itself is the window layer's.
#include "window/recent_designs.h"

#include <string>

namespace weftora {

class Form1;

// Adds Open... (Ctrl+O), Open recent and Save as... (Ctrl+Shift+S) to the context menu.
void installDesktopFileCommands(Form1& f);

// The commands themselves, as the menu runs them.
void openWithDialog(Form1& f);
void saveAsWithDialog(Form1& f);
// Reads the design at path as Get file and Display would; true when it was read. An opened
// design is an undoable step and, as with Get file, heads the recent designs.
[[nodiscard]] bool openDesignFile(Form1& f, const std::string& path);

} // namespace weftora
