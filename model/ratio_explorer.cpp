// The explorer's ratios and labels.
#include "model/ratio_explorer.h"

#include "model/calculations.h"
#include "model/translation.h"

#include <algorithm>
#include <cmath>

namespace weftora {

double designRepeats(const DesignRecord& design, const Derived& derived) {
    switch (design.PatternKind) {
    case kShwoosh:
        return derived.ShwooshRepeatCount;
    case kZigZag:
        // A ZigZag without reversals is counted like the default kinds; with them the two counts
        // are added.
        return design.ReversalCount > 0 ? derived.FirstRatioRepeats + derived.SecondRatioRepeats
                                        : derived.RepeatCount;
    default:
        return derived.RepeatCount;
    }
}

std::vector<ExplorerRug> explorerRugs(const DesignRecord& design, const ExplorerRange& range) {
    const double current = design.RepeatRatio.number();
    double from = range.from.value_or(current - 0.3);
    double to = range.to.value_or(current + 0.3);
    const int steps = std::clamp(range.steps, 1, 1000);
    // A NaN or infinite bound is caught before the steps are spaced. The upper bound is checked
    // second because it is compared with the corrected lower one.
    if (!std::isfinite(from) || from < kLeastExploredRatio)
        from = kLeastExploredRatio;
    if (!std::isfinite(to) || to < from)
        to = from;
    std::vector<ExplorerRug> rugs;
    for (int i = 0; i < steps; ++i) {
        // With a current ratio of 1.97 and the default range, 12 steps run from 1.67 to 2.27, so
        // the second is about 1.7245, rounded to 1.72. One step is handled apart, since steps - 1
        // would divide by zero.
        const double raw = steps == 1 ? from : from + (to - from) * i / (steps - 1);
        const double ratio = std::max(std::round(raw * 100) / 100, kLeastExploredRatio);
        // The ratios never fall as i grows, so comparing with the last one kept finds every
        // duplicate.
        if (!rugs.empty() && rugs.back().ratio == ratio)
            continue;
        ExplorerRug rug;
        rug.ratio = ratio;
        rug.ratioText = Value::dbl(ratio).plain();
        DesignRecord d = design;
        // The ratio goes in as its text, so the repeats belong to the figure shown.
        d.RepeatRatio = Value::text(rug.ratioText);
        Derived q;
        computeDerivedSettled(d, q);
        rug.repeats = designRepeats(d, q);
        rug.repeatsText = withArgs(translate("RatioExplorer", "%1 repeats"),
                                   {localeDecimals(numberDigits(rug.repeats))});
        rugs.push_back(std::move(rug));
    }
    return rugs;
}

} // namespace weftora
