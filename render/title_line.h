// The title line that heads the window's summary, the printed sheet and the fabric plan:
// the pattern kind, and the design's file name once it has one.
#pragma once

#include "model/design.h"
#include "render/surface.h"

#include <string>
#include <vector>

namespace weftora {

// The items of the title line, to be printed one after the other and the line ended.
std::vector<std::string> titleLineItems(Pattern patternKind, const std::string& designName);

// Prints the items at the current position in the current pen and ends the line.
void printTitleLine(Surface& surface, Pattern patternKind, const std::string& designName);

} // namespace weftora
