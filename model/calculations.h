// The repeat and banner quantities of all three pattern kinds, from the design record.
#pragma once

#include "model/design.h"

namespace weftora {

// The first stage of a redraw: the steps below in order, the ZigZag ones only when the design
// has reversal points (without them both sides are the Diamond banner).
void computeDerived(DesignRecord& design, Derived& derived);

// computeDerived as a redraw runs it: again until ReversalCount holds, since the points after a
// dropped one took part in the count.
void computeDerivedSettled(DesignRecord& design, Derived& derived);

// The steps. Each reads the derived figures of the steps before it.
// RepeatLength, FirstRepeatLength and WeftLength.
void computeLengths(const DesignRecord& design, Derived& derived);
// RepeatCount (the smallest count from 2 whose repeats reach the weft), the banner's width and
// length.
void computeDiamondCounts(const DesignRecord& design, Derived& derived);
// ShwooshRepeatCount: every repeat after the first lengthened by the same amount.
void computeShwooshCount(const DesignRecord& design, Derived& derived);
// The taper's widths, passes and banner length, the increments accumulating.
void computeShwooshTaper(const DesignRecord& design, Derived& derived);
// ReversalShift, the repeats on each side of the reversal points and the two banners.
void computeZigZagCounts(const DesignRecord& design, Derived& derived);
// Points at or beyond the end of the weft are dropped for good: ReversalCount is lowered.
void trimReversalsBeyondWeft(DesignRecord& design, const Derived& derived);
// Without reversal points both ZigZag sides are the Diamond banner.
void useDiamondBannerOnBothSides(Derived& derived);

// FirstRatio and SecondRatio of a ZigZag, from RepeatRatio.
void computeZigZagRatios(const DesignRecord& design, Derived& derived);

// Entries ReversalCount + 1 to 50 of ReversalPoints become 0.
void clearReversalsAboveCount(DesignRecord& design);

// What drawing the summary and the rug works out as it goes, worked out before instead, so that
// every drawing takes the state as const: the ZigZag's two ratios, the reversal points above
// ReversalCount cleared, PixelsPerPick for the layout. Run it after any change of the design or
// the layout and before drawing; the derived quantities must be computed already.
void prepareDrawing(State& state);

// The redraw's first stage, before the summary and the rug are drawn: computeDerivedSettled,
// then prepareDrawing.
void prepareRedraw(State& state);

} // namespace weftora
