/*
 * Turns a pick number into the rows of the rug image around it and their places on the screen.
 * Picks count up from the rug's bottom edge while rows count down, so a later pick has a smaller
 * row.
 */
#include "render/guide_band.h"

#include "model/calculations.h"
#include "model/drift.h"
#include "render/rug_image.h"
#include "render/rug_views.h"

#include <algorithm>
#include <cmath>

namespace weftora {

GuideBand guideBand(const State& state, std::int64_t pick, int imageWidth, int imageHeight,
                    int bandWidth, int bandHeight) {
    GuideBand band;
    if (imageWidth < 1 || imageHeight < 1 || bandWidth < 1 || bandHeight < 1)
        return band;
    State geometry = state;
    ComputePixelsPerPick(geometry);
    const int ppp = static_cast<int>(std::max<std::int64_t>(geometry.PixelsPerPick, 1));
    const RugBounds exact = RugImageBounds(geometry), px = RugPixelBounds(geometry);
    const double bottom = exact.top + exact.height - px.top;
    const auto rowBelow = [&](std::int64_t p) {
        // The lower edge of pick p, which is also the upper edge of pick p - 1.
        return static_cast<int>(std::lround(bottom - static_cast<double>((p - 1) * ppp)));
    };
    const std::int64_t picks = rugPicks(state.design);
    const std::int64_t low = std::max<std::int64_t>(1, pick - kBandReach);
    const std::int64_t high = std::min<std::int64_t>(picks, pick + kBandReach);
    const int y0 = std::max(0, rowBelow(high + 1));
    const int y1 = std::min(imageHeight, rowBelow(low));
    if (y1 <= y0)
        return band;
    // The scale assumes all 17 picks, so near the rug's ends the band gets shorter instead of
    // stretching: at 2 rows a pick and bandHeight 340, pick 1 shows picks 1 to 9, 180 high.
    const double sy = static_cast<double>(bandHeight) / ((2 * kBandReach + 1) * ppp);
    const auto screenRow = [&](int row) { return static_cast<int>(std::lround((row - y0) * sy)); };
    band.shown = true;
    band.rowTop = y0;
    band.rowBottom = y1;
    band.width = bandWidth;
    band.height = std::max(1, static_cast<int>(std::lround((y1 - y0) * sy)));
    band.doneTop = screenRow(rowBelow(pick));
    band.currentTop = screenRow(rowBelow(pick + 1));
    return band;
}

} // namespace weftora
