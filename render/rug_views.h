// The rug as other windows show it: the drift preview's stretched strips and the explorer's
// row of small rugs, each drawn by DrawRug itself onto a spot of a canvas of its own.
#pragma once

#include "model/design.h"
#include "model/ratio_explorer.h"
#include "render/rug_image.h"
#include "render/surface.h"

#include <vector>

namespace weftora {

// The main window's colour, behind these rugs too: the edge pixels a rug leaves uncovered come
// out as on the window.
inline constexpr Rgb kViewBackground{192, 255, 255};

// True when DrawRug draws reversal arrows beside the rug: a ZigZag with reversal points.
bool drawsReversalMarks(const DesignRecord& design);

// The whole pixels of the window that the rug image covers; with the marks, from the tail of
// the ZigZag's reversal arrows left of it.
RugBounds RugPixelBounds(const State& state, bool withMarks = false);

// Draws the rug of `state` with the top-left corner of its pixel bounds at (x, y) of `target`:
// the window's pixels moved by whole pixels, so that they come out the same.
void DrawRugAt(const State& state, Surface& target, double x, double y, bool withMarks = false);

// The state as a redraw leaves it (derived quantities computed), woven with a strip `factor`
// times as long as designed.
State driftedState(const State& state, double factor);

// Where the explorer's row puts its rugs and labels, in pixels of its canvas.
struct RatioRowLayout {
    State small;                  // the design on the layout that gives its rug one pixel per pick
    RugBounds rug;                // the small rug's pixel bounds on its layout
    double cellWidth = 0;         // one rug and its margin
    double labelTop = 0;          // first label line, below the rugs
    double width = 0, height = 0; // whole pixels
    int count = 0;
};

// `state` as a redraw leaves it; `count` rugs side by side, labels two lines of `lineHeight`.
RatioRowLayout ratioRowLayout(const State& state, int count, double lineHeight);

// The rug of each ratio, its ratio and its repeats below it, on a cleared `target` at least
// layout.width x layout.height.
void DrawRatioRow(const RatioRowLayout& layout, const std::vector<ExplorerRug>& rugs,
                  Surface& target);

// The rug at a point of the row, from 0, or -1 between and beside the rugs.
int ratioRowHit(const RatioRowLayout& layout, double x, double y);

} // namespace weftora
