// The chart of the 90 palette colours that the colour editor shows in the picture box: ten rows
// of nine numbered cells, drawn over whatever the surface holds.
#pragma once

#include "model/design.h"
#include "render/surface.h"

namespace weftora {

// Pen colour of a cell's number: white on dark colours (red + green + blue at most 382.5),
// black on light ones.
Rgb paletteNumberColour(Rgb cell);

// Draws cells 1 to 90 row by row on a surface in pixels; positions follow the layout scales.
void DrawPaletteChart(Surface& picture, const Palette& palette, const Layout& layout);

} // namespace weftora
