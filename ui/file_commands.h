// Get file, Display and Save file: the picker, reading the picked design into the window, and
// saving the design under a name of at most 8 characters.
#pragma once

#include <string>

namespace weftora {

class Form1;

void onMenu12Click(Form1& f);    // Get file
void onCommand12Click(Form1& f); // Display the picked file
void onMenu13Click(Form1& f);    // Save file
// Opens a design given on the command line, as picking it and clicking Display would; false
// when it was refused, the window's file names then staying as they were.
bool openDesignAtStart(Form1& f, const std::string& path);

} // namespace weftora
