// Where thin outlines land on a surface of pixels, shared by every such surface (the desktop's
// canvas and the browser's) so that both take the same pixels. `fill(c0, c1, r0, r1)` receives
// each block of pixels, columns c0..c1-1 of rows r0..r1-1, never empty.
#pragma once

#include "render/run_raster.h"

#include <algorithm>
#include <cmath>

namespace weftora {

// A one-pixel box outline on the edge pixels of the filled box with the same corners (those
// whose centres lie inside it), so that filled boxes drawn over it cover it whole, as they do on
// paper; as many device pixels thick as there are to the pixel. False, with nothing filled, for a
// box too thin to hold a pixel centre: the surface draws it as a line.
template <class Fill>
bool boxOutlinePixels(const RunRaster& grid, double x1, double y1, double x2, double y2,
                      Fill&& fill) {
    const int c0 = grid.column(std::min(x1, x2)), c1 = grid.column(std::max(x1, x2));
    const int r0 = grid.row(std::min(y1, y2)), r1 = grid.row(std::max(y1, y2));
    if (!(c0 < c1 && r0 < r1))
        return false;
    const int edge = std::max(1, static_cast<int>(std::lround(grid.pixelsPerUnit)));
    const int across = std::min(edge, c1 - c0), down = std::min(edge, r1 - r0);
    fill(c0, c1, r0, r0 + down);
    fill(c0, c1, r1 - down, r1);
    fill(c0, c0 + across, r0, r1);
    fill(c1 - across, c1, r0, r1);
    return true;
}

// An outline's edge from (x1, y1) to (x2, y2) as a strip one pixel thick on its inside, taken
// row by row (or column by column for an edge nearer the horizontal) over the rows whose centres
// lie along it, left and top ends in, right and bottom out, as a filled box takes them. An
// upright or level edge so takes the pixels of a box outline's side; a slanted one the pixels at
// and inside the slant at each centre, which boxes filled inside it, row by row from the slant,
// cover. `scale` is device pixels to the unit, `width` and `height` the surface's pixels.
template <class Fill>
void outlineEdgePixels(double scale, int width, int height, double x1, double y1, double x2,
                       double y2, Fill&& fill) {
    const double thick = std::max(1.0, std::round(scale));
    const double ax = x1 * scale, ay = y1 * scale, bx = x2 * scale, by = y2 * scale;
    const double dx = bx - ax, dy = by - ay;
    if (std::abs(dy) >= std::abs(dx)) {
        if (!(dy != 0))
            return; // a point, or not a number
        const int r0 = firstCentreAtOrAfter(std::min(ay, by), height);
        const int r1 = firstCentreAtOrAfter(std::max(ay, by), height);
        for (int r = r0; r < r1; ++r) {
            const double x = ax + (r + 0.5 - ay) * dx / dy;
            // Going up the inside is to the right; going down, to the left.
            double from = dy < 0 ? x : x - thick, to = from + thick;
            // A slant's strip stops where the edge does, not beyond its ends.
            if (dx != 0)
                from = std::max(from, std::min(ax, bx)), to = std::min(to, std::max(ax, bx));
            const int c0 = firstCentreAtOrAfter(from, width);
            const int c1 = firstCentreAtOrAfter(to, width);
            if (c0 < c1)
                fill(c0, c1, r, r + 1);
        }
    } else {
        const int c0 = firstCentreAtOrAfter(std::min(ax, bx), width);
        const int c1 = firstCentreAtOrAfter(std::max(ax, bx), width);
        for (int c = c0; c < c1; ++c) {
            const double y = ay + (c + 0.5 - ax) * dy / dx;
            // Going right the inside is below; going left, above.
            double from = dx > 0 ? y : y - thick, to = from + thick;
            if (dy != 0)
                from = std::max(from, std::min(ay, by)), to = std::min(to, std::max(ay, by));
            const int r0 = firstCentreAtOrAfter(from, height);
            const int r1 = firstCentreAtOrAfter(to, height);
            if (r0 < r1)
                fill(c, c + 1, r0, r1);
        }
    }
}

} // namespace weftora
