// The printed rug sheet: the rug image on paper with the summary of the design below it, at
// fixed positions in twips and in the printer's current font.
#pragma once

#include "model/design.h"
#include "render/surface.h"

namespace weftora {

// The summary below the printed rug: the title line, the parameters, the ZigZag block, the
// segment bar and the repeats. Leaves the pen black; does not end the document.
void PrintRugSheetSummary(const State& state, Surface& printer);

// The whole sheet: the rug on the window and the paper, then the summary. Does not end the
// document.
void PrintRugSheet(const State& state, Surface& window, Surface& printer);

// True when printing the sheet hides the reversal button: a ZigZag without reversals.
bool RugSheetHidesReversalButton(const DesignRecord& design);

} // namespace weftora
