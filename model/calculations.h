// The repeat and banner quantities of all three pattern kinds, from the design record.
#pragma once

#include "model/design.h"

namespace weftora {

// The first stage of a redraw: lengths, Diamond and Shwoosh counts, the taper, the ZigZag counts,
// and the trimming that lowers ReversalCount when points lie at or beyond the end of the weft.
void computeDerived(DesignRecord& design, Derived& derived);

// computeDerived as a redraw runs it: again until ReversalCount holds, since the points after a
// dropped one took part in the count.
void computeDerivedSettled(DesignRecord& design, Derived& derived);

// FirstRatio and SecondRatio of a ZigZag, from RepeatRatio.
void computeZigZagRatios(const DesignRecord& design, Derived& derived);

// Entries ReversalCount + 1 to 50 of ReversalPoints become 0.
void clearReversalsAboveCount(DesignRecord& design);

} // namespace weftora
