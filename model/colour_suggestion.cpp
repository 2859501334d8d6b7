/*
 * Walks the chart once, dropping each candidate that comes too close to the kept colour under some
 * vision and remembering the nearest of the rest.
 */
#include "model/colour_suggestion.h"

#include "model/colour_difference.h"
#include "model/colour_vision.h"

namespace weftora {

std::optional<ColourSuggestion> nearestDistinctColour(const Palette& palette, int kept,
                                                      int replaced, double least) {
    const Rgb keep = palette.colour(kept);
    const Lab from = labOf(palette.colour(replaced));
    std::optional<ColourSuggestion> best;
    for (int c = kFirstChartColour; c <= kLastChartColour; ++c) {
        const Rgb candidate = palette.colour(c);
        bool apart = true;
        for (Vision v : kAllVisions)
            apart =
                apart && ciede2000(simulateVision(keep, v), simulateVision(candidate, v)) >= least;
        if (!apart)
            continue;
        // Nearness is judged in true colours only. A replaced colour from the chart is itself a
        // candidate, at nearness 0.
        const double nearness = ciede2000(from, labOf(candidate));
        if (!best || nearness < best->nearness)
            best = ColourSuggestion{c, nearness};
    }
    return best;
}

} // namespace weftora
