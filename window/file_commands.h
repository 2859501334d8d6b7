// Get file, Display and Save file as the window layer runs them; the picker itself is the
// view's (it opens after prepareForPick).
#pragma once

#include <functional>
#include <string>

namespace weftora {

class MainWindow;

// How the input box shows a path: a name that is not UTF-8 shows with U+FFFD in it.
using ShownAsText = std::function<std::string(const std::string&)>;

// What Get file does before the picker opens: the rug view is what comes next.
void prepareForPick(MainWindow& w);
// Display: reads the picked file into the window when the whole file is sound and can be drawn
// on this screen; otherwise the message line says why and the pick is withdrawn (false).
bool displayPickedFile(MainWindow& w);
// Save file: the prompt for a name, its checks and the loop back on a refused name, and the save
// that never leaves half a file.
void saveFile(MainWindow& w, const ShownAsText& shown);
// Opens a design given on the command line, as picking it and clicking Display would; false
// when it was refused, the window's file names then staying as they were.
bool openDesignPath(MainWindow& w, const std::string& path);

} // namespace weftora
