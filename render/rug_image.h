// The woven rug drawn pick by pick: the weft strip walked across the rug, turning at the
// selvedges, with Shwoosh growth and ZigZag reversals; on the window and, while printing, paper.
#pragma once

#include "model/design.h"
#include "render/surface.h"

#include <cstdint>
#include <vector>

namespace weftora {

// Sets state.PixelsPerPick from the design and the layout scales; draws nothing. A rug that
// leaves no whole pixel per pick (or no finite figure at all) gets 0.
void ComputePixelsPerPick(State& state);

// Draws the rug on the window and, while state.view.ToPrinter is 1, on the printer too; then
// sets ToPrinter back to 0 and RepeatLength back to FirstRepeatLength. Every design ends: with
// PixelsPerPick 0 or no segments nothing is drawn; the walk stops where a repeat no longer
// carries the weft forward (zero or negative repeat length, sizes totalling 0 or less) and, at
// the latest, after ten million runs.
void DrawRug(State& state, Surface& window, Surface* printer);

// One run of the walk: the pick (from 1, the first at the bottom), where the run begins and
// ends in inches from the left selvedge, and the segment it lays (1 to SegmentCount).
struct RugRun {
    std::int64_t pick = 0;
    double from = 0, to = 0;
    int segment = 0;
    bool operator==(const RugRun&) const = default;
};

// The runs DrawRug draws for picks first to last, in the order it draws them, whatever the
// screen (a rug with no whole pixel per pick has its runs too); state as for DrawRug.
std::vector<RugRun> RugRuns(const State& state, std::int64_t first, std::int64_t last);

// Where DrawRug puts the image on the window, in pixels; all 0 when it would draw nothing.
struct RugBounds {
    double left = 0, top = 0, width = 0, height = 0;
};
RugBounds RugImageBounds(const State& state);

} // namespace weftora
