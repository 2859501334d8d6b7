// The design summary on the left of the main window, and the redraw that every change of the
// design ends with: the derived quantities, the summary, then the rug image.
#pragma once

#include "model/design.h"
#include "render/surface.h"

namespace weftora {

// Clears the window and writes the summary of the current design in the window's font, at the
// reference positions divided by the layout scales. Computes FirstRatio and SecondRatio for a
// ZigZag and clears the reversal points above ReversalCount. Leaves the pen black.
void PrintSummary(State& state, Surface& window);

// Computes the derived quantities (which may lower ReversalCount), prints the summary and draws
// the rug; the rug goes to the printer as well while state.view.ToPrinter is 1.
void RedrawDesign(State& state, Surface& window, Surface* printer);

} // namespace weftora
