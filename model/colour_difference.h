// Colour difference as the eye judges it: sRGB to CIELAB (D65) and the CIEDE2000 formula. The
// colour names, the colour check and the vision simulation all measure with it.
#pragma once

#include "model/design.h"

namespace weftora {

struct Lab {
    double L = 0, a = 0, b = 0;
};

// An 8-bit sRGB colour in CIELAB under D65.
Lab labOf(Rgb colour);

// CIEDE2000 with kL = kC = kH = 1.
double ciede2000(const Lab& first, const Lab& second);
double ciede2000(Rgb first, Rgb second);

// sRGB component (0 to 255) to linear light (0 to 1), and back, rounded and clamped.
double linearOf(int component);
int componentOf(double linear);

} // namespace weftora
