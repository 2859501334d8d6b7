// The drift figures: the strip walked repeat by repeat as the rug walk lays it (Shwoosh growth
// and ZigZag reversals at the end of a repeat), without the picks.
#include "model/drift.h"

#include "model/figures.h"

#include "model/units.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace weftora {

namespace {

// As the rug walk's own guard: no design lays more segments than this.
constexpr std::int64_t kMaxSegmentsLaid = 20'000'000;

// Follows the strip from its beginning, one segment after the other; `visit(start, length,
// colour)` gets every segment of positive length and returns false to stop. The strip ends
// where a repeat no longer carries the weft forward, or at `end` inches.
template <class Visit>
void walkStrip(const DesignRecord& d, const Derived& q, double end, Visit visit) {
    // The drawing's own end: a repeat that no longer carries the weft a billionth of the rug
    // width forward (a Shwoosh shrunk to nothing, give or take the noise of its sums).
    const double least = 1e-9 * std::fabs(d.RugWidth.number());
    const int count = std::clamp(d.SegmentCount, 0, kMaxSegments);
    const int reversals = std::clamp(d.ReversalCount, 0, kMaxReversals);
    double sizeTotal = 0;
    for (int i = 1; i <= count; ++i)
        sizeTotal += d.SegmentSizes[i].number();
    const double increment = d.ShwooshIncrement.number();
    double repeat = q.RepeatLength;
    double start = 0;
    int nextReversal = 1;
    std::int64_t laid = 0;
    for (std::int64_t done = 0;; ++done) {
        if (done > 0) {
            if (d.PatternKind == kShwoosh)
                repeat += increment * q.FirstRepeatLength / 100;
            if (d.PatternKind == kZigZag && reversals != 0 && nextReversal <= reversals &&
                static_cast<double>(d.ReversalPoints[nextReversal]) == static_cast<double>(done)) {
                repeat += nextReversal % 2 == 0 ? q.ReversalShift : -q.ReversalShift;
                ++nextReversal;
            }
        }
        if (!(repeat * sizeTotal / 100 > least))
            return;
        for (int i = 1; i <= count; ++i) {
            const double length = d.SegmentSizes[i].number() * repeat / 100;
            if (!(length > 0))
                continue;
            if (start >= end || ++laid > kMaxSegmentsLaid)
                return;
            if (!visit(start, length, d.SegmentColors[i].number()))
                return;
            start += length;
        }
    }
}

// Whether p x s > q x t, on the exact products: each is its rounded double and the remainder
// fma gives, so a tie in the figures stays a tie (2 percent of 300 is half of 12).
bool productGreater(double p, double s, double q, double t) {
    const double a = p * s, b = q * t;
    return (a - b) + (std::fma(p, s, -a) - std::fma(q, t, -b)) > 0;
}

double rugWeft(const DesignRecord& d) {
    return static_cast<double>(rugPicks(d)) * d.RugWidth.number();
}

} // namespace

std::int64_t rugPicks(const DesignRecord& design) {
    const double picks = std::floor(design.RugLength.number() * design.PicksPerInch.number());
    if (!(picks >= 1))
        return 1;
    return picks > 1e15 ? static_cast<std::int64_t>(1e15) : static_cast<std::int64_t>(picks);
}

double narrowestSegment(const DesignRecord& design, const Derived& derived) {
    double narrowest = 0;
    walkStrip(design, derived, rugWeft(design), [&](double, double length, double) {
        if (narrowest == 0 || length < narrowest)
            narrowest = length;
        return true;
    });
    return narrowest;
}

std::optional<DriftPoint> firstStandingAway(const DesignRecord& design, const Derived& derived,
                                            double percent, int sign) {
    const double factor = 1 + (sign < 0 ? -percent : percent) / 100;
    const double narrowest = narrowestSegment(design, derived);
    const double width = design.RugWidth.number();
    if (!(percent > 0) || !(narrowest > 0) || !(width > 0) || !(factor > 0))
        return std::nullopt;
    const std::int64_t picks = rugPicks(design);
    // A change the designed strip lays beyond this lands beyond the woven rug's last pick.
    const double end = static_cast<double>(picks) * width / factor;
    std::optional<DriftPoint> found;
    bool first = true;
    double colour = 0;
    walkStrip(design, derived, end, [&](double start, double, double next) {
        const bool change = !first && next != colour;
        first = false;
        colour = next;
        // More than half the narrowest: percent / 100 x start > narrowest / 2, decided exactly.
        if (!change || !productGreater(percent, 2 * start, 100, narrowest))
            return true;
        const double pick = std::floor(factor * start / width) + 1;
        if (pick <= static_cast<double>(picks))
            found =
                DriftPoint{static_cast<std::int64_t>(pick), pick / design.PicksPerInch.number()};
        return false;
    });
    return found;
}

DriftFigures driftFigures(const DesignRecord& design, const Derived& derived, double percent) {
    DriftFigures f;
    f.percent = percent;
    f.minus = firstStandingAway(design, derived, percent, -1);
    f.plus = firstStandingAway(design, derived, percent, +1);
    return f;
}

std::string driftSideText(double percent, int sign, const std::optional<DriftPoint>& point,
                          Units units) {
    std::string text =
        "Strip " + percentFigure(percent) + " percent " + (sign < 0 ? "short" : "long");
    if (!point)
        return text + ": the colours hold to the end of the rug";
    return text + ": the colours stand away at pick " + std::to_string(point->pick) + ", " +
           lengthText(inUnits(point->height, units), units) + " woven";
}

std::string driftJson(const DriftFigures& f, Units units) {
    std::ostringstream out;
    const auto side = [&](const std::optional<DriftPoint>& p) {
        if (!p)
            return std::string("null");
        return "{\"pick\": " + std::to_string(p->pick) +
               ", \"height\": " + roundedDecimal(inUnits(p->height, units), 4) + "}";
    };
    out << "{\"percent\": " << roundedDecimal(f.percent, 4) << ", \"minus\": " << side(f.minus)
        << ", \"plus\": " << side(f.plus) << ", \"units\": \"" << unitName(units) << "\"}\n";
    return out.str();
}

Derived stretchedStrip(const Derived& derived, double factor) {
    Derived d = derived;
    d.RepeatLength *= factor;
    d.FirstRepeatLength *= factor;
    d.ReversalShift *= factor;
    return d;
}

} // namespace weftora
