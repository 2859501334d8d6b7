// The colour check: how far apart the colours of neighbouring segments are, for normal vision and
// for the three kinds of dichromacy, so that a weaver learns before cutting where two panels
// will look alike on the loom or to a colour-blind eye.
#pragma once

#include "model/colour_vision.h"
#include "model/design.h"

#include <array>
#include <string>
#include <vector>

namespace weftora {

// Below this CIEDE2000 difference two neighbouring colours are hard to tell apart.
inline constexpr double kColourWarning = 10;

struct NeighbourPair {
    int first = 0, second = 0;                // segment numbers, from 1
    double firstColour = 0, secondColour = 0; // their colour numbers
    // CIEDE2000 for each vision, in the order of kAllVisions.
    std::array<double, 4> difference{};
    // Both drawn in one colour (the same number, or black as 0 and 91 to 101 are): one wider
    // band on the loom, nothing to tell apart, and no warning.
    bool sameColour = false;
    bool warn = false; // some difference is below kColourWarning, of two colours

    double under(Vision v) const { return difference[static_cast<std::size_t>(v)]; }
};

// Segment 1 with 2, 2 with 3 ... and the last with the first, which it meets again in the next
// repeat; two segments make one pair, one segment none. Colours come from the palette as the
// drawing takes them.
std::vector<NeighbourPair> checkColours(const DesignRecord& design, const Palette& palette);

// {"pairs": [{"segments": [1, 2], "colours": [46, 39], "normal": 61.2, "protan": ...,
// "deutan": ..., "tritan": ..., "same_colour": false, "warn": false}, ...]}
std::string colourCheckJson(const std::vector<NeighbourPair>& pairs);
// One line a pair, differences to one decimal, "WARNING" where a pair warns and "same colour"
// where its two are one; the window and the command line show the same lines.
std::vector<std::string> colourCheckLines(const std::vector<NeighbourPair>& pairs);

} // namespace weftora
