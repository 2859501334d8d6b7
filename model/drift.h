// How far the colours slide when the real strip is longer or shorter than designed: the woven
// strip is the designed one stretched by a factor, every repeat alike.
#pragma once

#include "model/cutting_list.h"
#include "model/design.h"

#include <cstdint>
#include <optional>
#include <string>

namespace weftora {

// Where the colours first stand away on one side of the drift: the pick of the woven rug
// (from 1) and the woven height at its end, in inches.
struct DriftPoint {
    std::int64_t pick = 0;
    double height = 0;
    bool operator==(const DriftPoint&) const = default;
};

struct DriftFigures {
    double percent = 0;
    // Strip (1 - percent/100) times the designed length; nothing when the colours never stand
    // away within the rug.
    std::optional<DriftPoint> minus;
    // Strip (1 + percent/100) times the designed length.
    std::optional<DriftPoint> plus;
};

// Picks the rug has: the whole part of RugLength x PicksPerInch, and at least one.
std::int64_t rugPicks(const DesignRecord& design);

// The narrowest segment laid within the rug, in inches (segments of no length are no colour);
// 0 when the design lays none.
double narrowestSegment(const DesignRecord& design, const Derived& derived);

// A colour change stands away when the woven strip lays it, along the weft, more than half the
// narrowest segment from where the designed strip puts it (exactly half is not more). Gives the
// pick of the woven rug in which the first such change lands, for a strip `percent` percent
// shorter (sign -1) or longer (+1) than designed. The design and derived quantities are those of
// a redraw (computeDerived has run).
std::optional<DriftPoint> firstStandingAway(const DesignRecord& design, const Derived& derived,
                                            double percent, int sign);

// Both sides, for a drift of `percent` percent.
DriftFigures driftFigures(const DesignRecord& design, const Derived& derived, double percent);

// One side in words, for the window and the command line: "Strip 2 percent long: the colours
// stand away at pick 8, 2 in woven" or "...: the colours hold to the end of the rug". Figures
// truncated to two decimals, as the window shows figures.
std::string driftSideText(double percent, int sign, const std::optional<DriftPoint>& point,
                          Units units);

// {"percent", "minus": {"pick", "height"}, "plus": {...}, "units"}; null for a side that
// holds to the end of the rug.
std::string driftJson(const DriftFigures& figures, Units units);

// The derived quantities of a strip `factor` times as long as designed, as the rug walk reads
// them: every repeat, the Shwoosh growth and the ZigZag shift scale alike.
Derived stretchedStrip(const Derived& derived, double factor);

} // namespace weftora
