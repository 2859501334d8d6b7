// The woven rug drawn pick by pick: the weft strip walked across the rug, turning at the
// selvedges, with Shwoosh growth and ZigZag reversals; on the window and, while printing, paper.
#pragma once

#include "model/design.h"
#include "render/surface.h"

namespace weftora {

// Sets state.PixelsPerPick from the design and the layout scales; draws nothing.
void ComputePixelsPerPick(State& state);

// Draws the rug on the window and, while state.view.ToPrinter is 1, on the printer too; then
// sets ToPrinter back to 0. RepeatLength is left as it was found.
void DrawRug(State& state, Surface& window, Surface* printer);

} // namespace weftora
