// Drift figures for a table of designs, against the definition worked out here on its own: the
// designed and the woven strip are laid out repeat by repeat from closed forms, their colour
// changes paired in order, and the first pair further apart than half the narrowest segment
// gives the pick of the woven rug in which the woven change lands.
#include "model/calculations.h"
#include "model/defaults.h"
#include "model/drift.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace weftora {
namespace {

struct Change {
    double at;     // along the weft, in inches
    double colour; // the colour that begins there
};

// Repeat k (from 1) of a strip whose first repeat is `first` and whose ZigZag second length is
// `second`: Shwoosh grows by the increment of the first, a ZigZag switches after each point.
double repeatLength(const DesignRecord& d, double first, double second, int k) {
    if (d.PatternKind == kShwoosh)
        return first * (1 + (k - 1) * d.ShwooshIncrement.number() / 100);
    if (d.PatternKind == kZigZag) {
        int passed = 0;
        for (int i = 1; i <= d.ReversalCount; ++i)
            if (d.ReversalPoints[i] < k)
                ++passed;
        return passed % 2 == 1 ? second : first;
    }
    return first;
}

// Colour changes of a strip, up to `end` inches of weft, and its narrowest segment.
std::vector<Change> changes(const DesignRecord& d, double first, double second, double end,
                            double* narrowest) {
    std::vector<Change> out;
    double at = 0;
    double last = -1;
    for (int k = 1; at < end; ++k) {
        const double repeat = repeatLength(d, first, second, k);
        for (int i = 1; i <= d.SegmentCount && at < end; ++i) {
            const double length = d.SegmentSizes[i].number() * repeat / 100;
            const double colour = d.SegmentColors[i].number();
            if (narrowest && (*narrowest == 0 || length < *narrowest))
                *narrowest = length;
            if (colour != last && last != -1)
                out.push_back({at, colour});
            last = colour;
            at += length;
        }
    }
    return out;
}

std::optional<DriftPoint> byDefinition(const DesignRecord& d, double percent, double sign) {
    const double width = d.RugWidth.number();
    const double picks = std::floor(d.RugLength.number() * d.PicksPerInch.number());
    const double ratio = d.RepeatRatio.number();
    const double frac = ratio - std::floor(ratio);
    const double shift = frac < 0.5 ? width * frac * 2 : width * (1 - frac) * -2;
    const double first = ratio * width;
    const double second = first - shift;
    const double factor = 1 + sign * percent / 100;
    // The narrowest segment is that of the rug; the designed changes go on beyond it, since a
    // short strip brings later ones into the rug.
    double narrowest = 0;
    changes(d, first, second, picks * width, &narrowest);
    const auto designed = changes(d, first, second, 2 * picks * width, nullptr);
    const auto woven = changes(d, first * factor, second * factor, picks * width, nullptr);
    for (std::size_t k = 0; k < woven.size() && k < designed.size(); ++k) {
        EXPECT_EQ(woven[k].colour, designed[k].colour);
        if (std::fabs(woven[k].at - designed[k].at) > narrowest / 2) {
            const double pick = std::floor(woven[k].at / width) + 1;
            return DriftPoint{static_cast<std::int64_t>(pick), pick / d.PicksPerInch.number()};
        }
    }
    return std::nullopt;
}

struct DriftCase {
    std::string name;
    std::function<void(DesignRecord&)> edit;
    double percent;
    bool bothFound; // false: at least one side never stands away within the rug
};

void zigzag(DesignRecord& d, double ratio, std::vector<float> points) {
    d.PatternKind = kZigZag;
    d.RepeatRatio = Value::dbl(ratio);
    d.ReversalPoints.fill(0);
    d.ReversalCount = static_cast<int>(points.size());
    for (std::size_t i = 0; i < points.size(); ++i)
        d.ReversalPoints[i + 1] = points[i];
}

void PrintTo(const DriftCase& c, std::ostream* os) {
    *os << c.name;
}

class Drift : public ::testing::TestWithParam<DriftCase> {};

TEST_P(Drift, StandsAwayWhereTheDefinitionSays) {
    const DriftCase& c = GetParam();
    DesignRecord d = startupDesign();
    c.edit(d);
    Derived q;
    computeDerived(d, q);
    const DriftFigures f = driftFigures(d, q, c.percent);
    EXPECT_EQ(f.percent, c.percent);
    const auto minus = byDefinition(d, c.percent, -1);
    const auto plus = byDefinition(d, c.percent, +1);
    ASSERT_EQ(f.minus.has_value(), minus.has_value());
    ASSERT_EQ(f.plus.has_value(), plus.has_value());
    EXPECT_EQ(minus.has_value() && plus.has_value(), c.bothFound);
    if (minus) {
        EXPECT_EQ(f.minus->pick, minus->pick);
        EXPECT_DOUBLE_EQ(f.minus->height, minus->height);
    }
    if (plus) {
        EXPECT_EQ(f.plus->pick, plus->pick);
        EXPECT_DOUBLE_EQ(f.plus->height, plus->height);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Designs, Drift,
    ::testing::Values(DriftCase{"DiamondStartup", [](DesignRecord&) {}, 2, true},
                      // At 0.5 percent the sixteenth repeat stands exactly half the narrowest
                      // segment off: a tie that rounding decides, so the table takes 0.6.
                      DriftCase{"DiamondSixTenthsPercent", [](DesignRecord&) {}, 0.6, true},
                      DriftCase{"DiamondTenPercent", [](DesignRecord&) {}, 10, true},
                      DriftCase{"Shwoosh",
                                [](DesignRecord& d) {
                                    d.PatternKind = kShwoosh;
                                    d.ShwooshIncrement = Value::dbl(3);
                                },
                                1, true},
                      // The second length is shorter and comes in before the colours stand away.
                      DriftCase{"ZigZagReversals",
                                [](DesignRecord& d) {
                                    zigzag(d, 2.2, {2, 4, 6});
                                },
                                0.5, true},
                      DriftCase{"ZigZagReversalsLonger",
                                [](DesignRecord& d) {
                                    zigzag(d, 1.7, {1, 3});
                                },
                                1, true},
                      DriftCase{"NarrowestQuarterPercent",
                                [](DesignRecord& d) {
                                    d.SegmentCount = 3;
                                    d.SegmentSizes[1] = Value::dbl(0.25);
                                    d.SegmentSizes[2] = Value::dbl(49.75);
                                    d.SegmentSizes[3] = Value::whole(50);
                                    d.SegmentColors[3] = Value::whole(12);
                                },
                                2, true},
                      // Half a percent on a short rug: the woven strip never gets far enough off.
                      DriftCase{"ShortRugNever",
                                [](DesignRecord& d) {
                                    d.RugLength = Value::whole(3);
                                    d.PicksPerInch = Value::whole(2);
                                },
                                0.5, false}),
    [](const auto& info) { return info.param.name; });

TEST(Drift, OneColourNeverStandsAway) {
    DesignRecord d = startupDesign();
    for (int i = 1; i <= d.SegmentCount; ++i)
        d.SegmentColors[i] = Value::whole(7);
    Derived q;
    computeDerived(d, q);
    const DriftFigures f = driftFigures(d, q, 10);
    EXPECT_FALSE(f.minus);
    EXPECT_FALSE(f.plus);
}

// The start-up design worked by hand: the narrowest segment is 15 percent of 59.1 inches, the
// fourth repeat's third change (colour 6 at 227.535 inches) is the first beyond 4.4325 / 0.02.
TEST(Drift, StartupDiamondByHand) {
    DesignRecord d = startupDesign();
    Derived q;
    computeDerived(d, q);
    EXPECT_DOUBLE_EQ(narrowestSegment(d, q), 8.865);
    const DriftFigures f = driftFigures(d, q, 2);
    ASSERT_TRUE(f.minus && f.plus);
    EXPECT_EQ(f.minus->pick, 8); // 222.98 inches of woven weft
    EXPECT_EQ(f.plus->pick, 8);  // 232.09 inches
    EXPECT_DOUBLE_EQ(f.plus->height, 2.0);
}

// The three-colour diamond: 24 in wide, repeats of 2.5 x 24 = 60 in, segments of the given
// sizes, all figures exact in binary.
DesignRecord threeColours(double first, double second, double third) {
    DesignRecord d = startupDesign();
    d.RugWidth = Value::whole(24);
    d.RugLength = Value::whole(36);
    d.PicksPerInch = Value::whole(4);
    d.RepeatRatio = Value::dbl(2.5);
    d.SegmentCount = 3;
    const double sizes[] = {first, second, third};
    for (int i = 1; i <= 3; ++i) {
        d.SegmentSizes[i] = Value::dbl(sizes[i - 1]);
        d.SegmentColors[i] = Value::whole(60 + i);
    }
    return d;
}

// Exactly half the narrowest segment off is not more than half: the change after it is the
// first to stand away.
TEST(Drift, ExactlyHalfTheNarrowestIsNotMore) {
    const struct {
        const char* name;
        DesignRecord design;
        double percent;
        std::int64_t minus, plus;
    } cases[] = {
        // Segments 12, 18, 30 in: at 50 percent the first change, at 12 in, is 6 in off, a tie
        // in binary too. The next, at 30 in, lands at 15 in (pick 1) and 45 in (pick 2).
        {"BinaryTie", threeColours(20, 30, 50), 50, 1, 2},
        // Segments 30, 18, 12 in: 2 percent of the change at 300 in is 6, half of 12, though
        // 0.98 - 1 is not exactly 0.02. The next, at 330 in, lands at 323.4 in (pick 14) and
        // 336.6 in (pick 15).
        {"TwoPercentTie", threeColours(50, 30, 20), 2, 14, 15},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DesignRecord d = c.design;
        Derived q;
        computeDerived(d, q);
        const DriftFigures f = driftFigures(d, q, c.percent);
        ASSERT_TRUE(f.minus && f.plus);
        EXPECT_EQ(f.minus->pick, c.minus);
        EXPECT_EQ(f.plus->pick, c.plus);
    }
}

// The narrowest segment is the narrowest the rug lays: a Shwoosh that shrinks by a tenth of a
// percent has narrower segments beyond the rug; one that shrinks by 1 percent has shrunk to
// nothing after 100 strips, well within the rug, and its walk ends there.
TEST(Drift, NarrowestOfAShrinkingShwooshIsThatOfTheRug) {
    for (const double increment : {-0.1, -1.0}) {
        SCOPED_TRACE(increment);
        DesignRecord d = startupDesign();
        d.PatternKind = kShwoosh;
        d.ShwooshIncrement = Value::dbl(increment);
        Derived q;
        computeDerived(d, q);
        // Strip k from its closed form, laid until the rug's weft is full or the strip is gone.
        const double weft =
            std::floor(d.RugLength.number() * d.PicksPerInch.number()) * d.RugWidth.number();
        double narrowest = 0, at = 0;
        for (int k = 1; at < weft; ++k) {
            const double repeat = q.FirstRepeatLength * (1 + (k - 1) * increment / 100);
            if (!(repeat > 1e-9 * d.RugWidth.number()))
                break;
            for (int i = 1; i <= d.SegmentCount && at < weft; ++i) {
                const double length = d.SegmentSizes[i].number() * repeat / 100;
                narrowest = narrowest == 0 ? length : std::min(narrowest, length);
                at += length;
            }
        }
        EXPECT_NEAR(narrowestSegment(d, q), narrowest, 1e-9 * narrowest);
    }
}

TEST(Drift, StretchedStripScalesWhatTheWalkReads) {
    DesignRecord d = startupDesign();
    zigzag(d, 2.2, {2});
    Derived q;
    computeDerived(d, q);
    const Derived s = stretchedStrip(q, 1.1);
    EXPECT_DOUBLE_EQ(s.RepeatLength, q.RepeatLength * 1.1);
    EXPECT_DOUBLE_EQ(s.FirstRepeatLength, q.FirstRepeatLength * 1.1);
    EXPECT_DOUBLE_EQ(s.ReversalShift, q.ReversalShift * 1.1);
    EXPECT_EQ(s.RepeatCount, q.RepeatCount);
}

} // namespace
} // namespace weftora
