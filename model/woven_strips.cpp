/*
 * Walks the weft repeat by repeat, adding up the length each one lays until the rug's picks are
 * used, and keeps the count and sizes.
 */
#include "model/woven_strips.h"

#include <algorithm>
#include <cmath>

namespace weftora {

WovenStrips wovenStrips(const DesignRecord& d, const Derived& q) {
    const int count = std::clamp(d.SegmentCount, 0, kMaxSegments);
    double sizeTotal = 0;
    for (int i = 1; i <= count; ++i)
        sizeTotal += d.SegmentSizes[i].number();
    const double width = d.RugWidth.number();
    const double picks = std::floor(d.RugLength.number() * d.PicksPerInch.number());
    // A rug with less than one whole pick is walked as if it had one.
    const double weft = std::max(picks, 1.0) * width;
    const double least = 1e-9 * std::fabs(width);
    // The growth is a fixed length: a first repeat of 40 with an increment of 10 gives 40, 44, 48.
    const double growth = d.ShwooshIncrement.number() * q.FirstRepeatLength / 100;
    WovenStrips s;
    s.first = q.RepeatLength;
    double repeat = q.RepeatLength;
    double laid = 0;
    for (std::int64_t k = 0; k < 10'000'000 && laid < weft; ++k) {
        if (k > 0)
            repeat = repeat + growth;
        const double advance = repeat * sizeTotal / 100;
        // Written as a negation so that a NaN advance also ends the walk.
        if (!(advance > least) || !std::isfinite(advance))
            break;
        s.widest = s.count == 0 ? repeat : std::max(s.widest, repeat);
        s.last = repeat;
        ++s.count;
        laid += advance;
    }
    return s;
}

} // namespace weftora
