// What to cut instead when two neighbouring colours are too alike: the chart colour nearest to
// the one replaced that stands far enough from its neighbour for every eye the colour check
// looks with.
#pragma once

#include "model/design.h"

#include <optional>

namespace weftora {

// The first and last colours of the chart a weaver picks from.
inline constexpr int kFirstChartColour = 1;
inline constexpr int kLastChartColour = 90;

struct ColourSuggestion {
    int colour = 0;      // the chart colour to cut instead
    double nearness = 0; // its CIEDE2000 difference from the colour it replaces
};

// Of the chart colours that differ from `kept` by `least` or more (CIEDE2000) for normal vision
// and as protanopia, deuteranopia and tritanopia see them, the one nearest to `replaced`; the
// lower number where two are as near. Nothing when no chart colour does.
std::optional<ColourSuggestion> nearestDistinctColour(const Palette& palette, int kept,
                                                      int replaced, double least);

} // namespace weftora
