// The weaving guide's card for one pick, read off the rug walk itself: the selvedge the pick
// starts from and every colour change along it, as a distance from that selvedge. Also the
// re-planning from a measurement: the strip's real drift and the correction that brings the
// pattern back.
#pragma once

#include "model/cutting_list.h"
#include "model/design.h"
#include "model/weaving_progress.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace weftora {

struct PickChange {
    double at = 0;     // inches from the selvedge the pick starts from
    double colour = 0; // the colour number that begins there
    bool operator==(const PickChange&) const = default;
};

struct PickCard {
    std::int64_t pick = 0;  // from 1
    std::int64_t picks = 0; // in the whole rug
    double height = 0;      // woven height at the end of the pick, in inches
    bool fromLeft = true;   // odd picks start at the left selvedge
    // The first at 0, the colour at that selvedge; then one wherever another colour begins.
    std::vector<PickChange> changes;
};

// The card of pick `pick` (held to 1 to the rug's picks) of the design as a redraw leaves it.
PickCard pickCard(const State& state, std::int64_t pick);

// {"pick", "picks", "height", "from", "changes": [{"at", "colour"}], "units"}.
std::string pickCardJson(const PickCard& card, Units units);
// The card in lines for people: "pick 3 of 240, 0.75 in woven", "from the left selvedge",
// "colour 46 at 0 in", ...
std::vector<std::string> pickCardLines(const PickCard& card, Units units);

// How many times as long as designed the strip runs, from a measurement: the change lies
// (pick - 1) rug widths plus its distance along the designed strip, and was woven that far
// plus the measured distance. Nothing when the measurement does not fit the card.
std::optional<double> measuredFactor(const State& state, const Measurement& m);

// What brings the pattern back.
struct Correction {
    // Strip to take up (positive) or let out (negative) at the selvedge that ends the pick, in
    // inches, so that the next pick starts where the design starts it.
    double atSelvedge = 0;
    // Change of each repeat's strip length from now on, in inches (negative: cut shorter).
    double perRepeat = 0;
    // The ratio that, cut from now on, weaves the design's repeat with this strip.
    double correctedRatio = 0;
};
Correction correctionFor(const State& state, std::int64_t pick, double factor);

// "the strip runs 1.8 percent long", "... short", "the strip runs as designed".
std::string driftWords(double factor);

} // namespace weftora
