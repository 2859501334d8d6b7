// "View as": the window drawn as a dichromat would see it. The drawing code takes its colours
// from the state's palette, so the rug, the summary and the plan are drawn by the very same calls
// through a simulated palette (SeenPalette); the design record and the palette stay as they were.
#pragma once

#include "model/colour_vision.h"

#include <string>

namespace weftora {

class MainWindow;

// Draws again what the window shows (rug or plan) through the simulation of the vision.
void viewAs(MainWindow& w, Vision vision);

// The words the window shows while a simulated vision is on: the whole line, and its first words
// for a window too narrow for it. Both empty for normal vision, when nothing is shown.
struct SeenAsWords {
    std::string whole;
    std::string shortened;
};
SeenAsWords seenAsWords(Vision vision);

} // namespace weftora
