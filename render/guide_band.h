// The weaving guide's magnified band of the rug: a few picks either side of the current one, cut
// from the rug image drawn at its pixel bounds, stretched to the screen, the woven picks greyed
// and the current one framed. The desktop's guide and the page draw it from these figures.
#pragma once

#include "model/design.h"

#include <cstdint>

namespace weftora {

// Picks of the band on either side of the current one.
inline constexpr int kBandReach = 8;

struct GuideBand {
    bool shown = false;
    int rowTop = 0, rowBottom = 0; // the rows of the rug image the band is cut from
    int width = 0, height = 0;     // the band on the screen
    int doneTop = 0;               // from here down the picks already woven, greyed
    int currentTop = 0;            // the current pick's frame, from here to doneTop
};

// The band around pick `pick` of the design as a redraw leaves it, cut from a rug image
// `imageWidth` x `imageHeight` pixels (drawn at RugPixelBounds) for a place `bandWidth` x
// `bandHeight` on the screen: the rug's width across it, each of 2 * kBandReach + 1 picks an
// equal share of its height. Not shown when nothing of it falls on the image.
GuideBand guideBand(const State& state, std::int64_t pick, int imageWidth, int imageHeight,
                    int bandWidth, int bandHeight);

} // namespace weftora
