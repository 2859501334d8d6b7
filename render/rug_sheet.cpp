/*
 * Draws the rug on window and paper first, then adds the summary on the printer alone.
 */
#include "render/rug_sheet.h"

#include "render/rug_image.h"
#include "render/summary.h"

namespace weftora {

void PrintRugSheetSummary(const State& state, Surface& printer) {
    drawSummary(state, printer, paperSummaryTarget());
}

void PrintRugSheet(const State& state, Surface& window, Surface& printer) {
    DrawRugOnPaper(state, window, printer);
    PrintRugSheetSummary(state, printer);
}

bool RugSheetHidesReversalButton(const DesignRecord& design) {
    // A negative count is treated like zero.
    return design.PatternKind == kZigZag && design.ReversalCount <= 0;
}

} // namespace weftora
