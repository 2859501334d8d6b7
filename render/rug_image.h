// The woven rug drawn pick by pick: the weft strip walked across the rug, turning at the
// selvedges, with Shwoosh growth and ZigZag reversals; on the window and, while printing, paper.
#pragma once

#include "model/design.h"
#include "model/rug_image_size.h"
#include "render/surface.h"

#include <cstdint>
#include <vector>

namespace weftora {

// Draws the rug on the window and, while state.view.ToPrinter is set, on the printer too. The
// walk keeps its repeat length to itself, so the state's RepeatLength stays FirstRepeatLength.
// Every design ends: with no whole pixel per pick (rugImageSize) or no segments nothing is
// drawn; the walk stops where a repeat no longer carries the weft forward (zero or negative
// repeat length, sizes totalling 0 or less) and, at the latest, after ten million runs.
void DrawRug(const State& state, Surface& window, Surface* printer);

// The rug on the window and on the paper, as the printed sheet draws it.
void DrawRugOnPaper(const State& state, Surface& window, Surface& paper);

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
