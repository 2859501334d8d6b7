// The window's view in words, for a screen reader: the summary in the order the window shows it
// (top to bottom), and the fabric plan's figures. Built from the same values and printed forms
// the drawings use, so what is heard cannot differ from what is seen.
#pragma once

#include "model/design.h"

#include <string>
#include <vector>

namespace weftora {

// colourNames[n] names palette colour n (paletteColourNames); a colour number without a name
// is said as its number alone.
std::string summaryText(const State& state, const std::vector<std::string>& colourNames);

// The plan of the last redraw: title, the banner or banners with their size and repeats, each
// panel's colour and width as the plan's table gives it, and the strip width.
std::string fabricPlanText(const State& state, const std::vector<std::string>& colourNames);

} // namespace weftora
