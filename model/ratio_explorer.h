// The ratios the explorer offers around the current one, each with what its rug is labelled
// with: the ratio as it would be typed and the repeats it needs.
#pragma once

#include "model/design.h"

#include <optional>
#include <string>
#include <vector>

namespace weftora {

// The smallest ratio the explorer offers: the first hundredth above kRatioFloor, which the ratio
// prompt refuses, since the explorer works in hundredths.
inline constexpr double kLeastExploredRatio = 0.51;
static_assert(ratioAboveFloor(kLeastExploredRatio) && kLeastExploredRatio - kRatioFloor < 0.011);

struct ExplorerRange {
    std::optional<double> from; // the current ratio less 0.3 when not given
    std::optional<double> to;   // the current ratio plus 0.3 when not given
    int steps = 12;
};

struct ExplorerRug {
    double ratio = 0;
    std::string ratioText;   // as the ratio prompt takes it: "1.97", "0.51"
    double repeats = 0;      // the repeats the summary gives for the design at this ratio
    std::string repeatsText; // "31 repeats"
};

// Repeats the summary shows for a design whose derived quantities are computed: Diamond, the
// Shwoosh count, or both ZigZag counts together.
double designRepeats(const DesignRecord& design, const Derived& derived);

// Up to `steps` ratios evenly from `from` to `to`, rounded to hundredths, none below
// kLeastExploredRatio and none twice; steps below 1 count as 1.
std::vector<ExplorerRug> explorerRugs(const DesignRecord& design, const ExplorerRange& range);

} // namespace weftora
