// The layout that start-up computes from the screen: the scales of the 1024 x 768 reference
// layout and the window's font size. The window and the command line's pictures share it.
#pragma once

#include "model/design.h"

namespace weftora {

// ScaleX, ScaleY and ScreenPixelsX of a screen given in twips per pixel and its size in twips.
Layout startupLayout(double twipsPerPixelX, double twipsPerPixelY, double screenWidthTwips,
                     double screenHeightTwips);

// The state laid out as start-up lays it out for a screen of width x height pixels at 15 twips
// per pixel, then prepared for a redraw there (prepareRedraw): what a picture of the window made
// without the window (an export, the command line) is drawn from.
void layOutForScreen(State& state, int width, int height);

// The window's text size in points: 8 below 900 screen pixels, 12 below 1580, 16 above.
double windowFontSize(float screenPixelsX);

} // namespace weftora
