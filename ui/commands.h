// The commands of the main window, one function per click or change, each in the file of its
// area: pattern_menu.cpp, prompts.cpp, list_editors.cpp, file_commands.cpp,
// fabric_command.cpp, print_command.cpp.
#pragma once

#include "render/window_view.h"

#include <string>

namespace weftora {

class Form1;

// Pattern menu.
void onMenu5Click(Form1& f); // Exit
void onMenu6Click(Form1& f); // Diamond
void onMenu7Click(Form1& f); // Shwoosh
void onMenu8Click(Form1& f); // ZigZag

// Numeric prompts.
void onCommand1Click(Form1& f); // rug width
void onCommand2Click(Form1& f); // rug length
void onCommand3Click(Form1& f); // picks per inch
void onCommand4Click(Form1& f); // unwoven width
void onCommand5Click(Form1& f); // repeat ratio
void onCommand7Click(Form1& f); // Shwoosh increment

// List editors.
void onCommand8Click(Form1& f);  // open the segment-size editor
void onCommand9Click(Form1& f);  // open the colour editor
void onCommand11Click(Form1& f); // open the reversal editor
void onSizeTextChange(Form1& f);
void onColorTextChange(Form1& f);
void onRevTextChange(Form1& f);
void onCommand10Click(Form1& f); // sizes OK
void onCommand15Click(Form1& f); // sizes Cancel
void onCommand6Click(Form1& f);  // colours OK
void onCommand16Click(Form1& f); // colours Cancel
void onCommand13Click(Form1& f); // reversals OK
void onCommand14Click(Form1& f); // reversals Cancel
// Each list editor still open is cancelled, as its Cancel button does.
void cancelOpenEditors(Form1& f);

// Design files.
void onMenu12Click(Form1& f);    // Get file
void onCommand12Click(Form1& f); // Display the picked file
void onMenu13Click(Form1& f);    // Save file
// Opens a design given on the command line, as picking it and clicking Display would; false
// when it was refused, the window's file names then staying as they were.
bool openDesignAtStart(Form1& f, const std::string& path);

// Fabric plan.
void onMenu9Click(Form1& f);
// Clears the window and draws the plan of the current design on it.
void drawFabricPlanOnWindow(Form1& f);

// Printing.
void onMenu14Click(Form1& f);

} // namespace weftora
