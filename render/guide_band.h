// The weaving guide's magnified band of the rug: a few picks either side of the current one, cut
// from the rug image drawn at its pixel bounds, stretched to the screen, the woven picks greyed
// and the current one framed. The desktop's guide and the page draw it from these figures.
#pragma once

#include "model/design.h"

#include <cstdint>

namespace weftora {

// Picks of the band on either side of the current one, its width on the screen, and the least
// height of each pick on it.
inline constexpr int kBandReach = 8;
inline constexpr int kBandWidth = 800;
inline constexpr int kBandPickHeight = 12;

struct GuideBand {
    bool shown = false;
    int rowTop = 0, rowBottom = 0; // the rows of the rug image the band is cut from
    int width = 0, height = 0;     // the band on the screen
    int doneTop = 0;               // from here down the picks already woven, greyed
    int currentTop = 0;            // the current pick's frame, from here to doneTop
};

// The band around pick `pick` of the design as a redraw leaves it, cut from a rug image
// `imageWidth` x `imageHeight` pixels (drawn at RugPixelBounds); not shown when nothing of it
// falls on the image.
GuideBand guideBand(const State& state, std::int64_t pick, int imageWidth, int imageHeight);

} // namespace weftora
