// The pixel rule of every surface made of pixels, and the one fast way for the rug's runs to
// reach such a surface: written straight into its pixels instead of box by box.
#pragma once

#include "model/design.h"

#include <cstddef>
#include <cstdint>

namespace weftora {

// First pixel whose centre lies at or beyond v (in pixels), held within 0 to limit; a
// coordinate that is not a number counts as 0. Written without std::ceil, which is a library
// call on baseline x86-64, and without branches: the rug image has hundreds of thousands of runs.
inline int firstCentreAtOrAfter(double v, int limit) {
    double u = v - 0.5;
    u = u > -0.5 ? u : -0.5; // anything at or left of pixel 0's centre, and NaN, gives 0
    u = u < limit ? u : static_cast<double>(limit);
    const int t = static_cast<int>(u);
    return t + (t < u ? 1 : 0);
}

// A design colour as a 32-bit pixel (0xAARRGGBB, opaque), as QImage's qRgb() makes it.
inline std::uint32_t opaquePixel(Rgb c) {
    return 0xff000000u | ((static_cast<std::uint32_t>(c.r) & 0xff) << 16) |
           ((static_cast<std::uint32_t>(c.g) & 0xff) << 8) |
           (static_cast<std::uint32_t>(c.b) & 0xff);
}

// 32-bit pixels (as QImage's RGB32 and ARGB32 hold them) that a surface lends to the rug image
// for the length of one drawing. A surface coordinate u lies at u * pixelsPerUnit - first in
// pixels, first being the whole pixel number of the raster's column or row 0 on the surface's
// own grid. A pixel takes the colour of a box when its centre lies inside the box, left and
// top edges in, right and bottom out; the canvas fills single boxes by the same rule, so runs
// written here show exactly what filledBox() would have drawn.
struct RunRaster {
    std::uint32_t* pixels = nullptr; // row 0, column 0
    int width = 0;
    int height = 0;
    std::ptrdiff_t stride = 0; // pixels from one row to the next
    double pixelsPerUnit = 1;
    double firstColumn = 0, firstRow = 0; // whole numbers
    // Written instead of a pixel where a run covers none, so that writing need not wait for
    // the test of whether it covers one.
    std::uint32_t sink = 0;

    // x or y on the raster's columns or rows, and the pixel whose centre is first at or after.
    double columnPosition(double x) const { return x * pixelsPerUnit - firstColumn; }
    double rowPosition(double y) const { return y * pixelsPerUnit - firstRow; }
    int column(double x) const { return firstCentreAtOrAfter(columnPosition(x), width); }
    int row(double y) const { return firstCentreAtOrAfter(rowPosition(y), height); }

    // Columns c0..c1-1 of rows r0..r1-1 (already held within the raster) take the colour.
    void fill(int c0, int c1, int r0, int r1, Rgb colour) {
        const std::uint32_t px = opaquePixel(colour);
        for (int r = r0; r < r1; ++r) {
            std::uint32_t* const line = pixels + r * stride;
            for (int c = c0; c < c1; ++c)
                line[c] = px;
        }
    }

    // The box's pixels take the colour, as filledBox() on the surface; true when some did.
    bool fillBox(double x1, double y1, double x2, double y2, Rgb colour) {
        const int c0 = column(x1 < x2 ? x1 : x2), c1 = column(x1 < x2 ? x2 : x1);
        if (c0 >= c1)
            return false;
        const int r0 = row(y1 < y2 ? y1 : y2), r1 = row(y1 < y2 ? y2 : y1);
        if (r0 >= r1)
            return false;
        fill(c0, c1, r0, r1, colour);
        return true;
    }
};

} // namespace weftora
