// Repeat and banner quantities of the three pattern kinds, worked out by hand for designs that
// show each rule: the start-up design, trimmed and odd reversal lists, ratios either side of a
// whole number, a repeat longer than the weft, and the caps of the counting loops.
#include "model/calculations.h"
#include "model/defaults.h"

#include <functional>
#include <gtest/gtest.h>
#include <initializer_list>
#include <optional>
#include <ostream>
#include <string>

namespace weftora {
namespace {

// Takes the start-up values, changes a few parameters, and checks what the calculation functions
// put into a separate Derived or write back into the design. A table of cases drives one
// parameterised test of the figures, while the single tests below it pin down what the table does
// not show: values left untouched, text kept as text and entries zeroed. Trimming links them:
// computeDerived lowers ReversalCount in the design it is given, clearReversalsAboveCount zeroes
// the points above that count, and prepareRedraw leaves both done in one call.
void setReversals(DesignRecord& d, std::initializer_list<float> points) {
    d.ReversalPoints.fill(0.0f);
    int i = 0;
    // Entries are numbered from 1, and whether an entry is odd or even matters to the calculation,
    // so {0, 30} puts 0 in entry 1 and 30 in entry 2.
    for (float p : points)
        d.ReversalPoints[++i] = p;
    d.ReversalCount = i;
}

// Expected figures; a figure left empty is not checked for that design.
struct CalcCase {
    std::string name{};
    std::function<void(DesignRecord&)> edit{};
    std::optional<double> RepeatLength{}, WeftLength{}, RepeatCount{}, BannerLength{};
    std::optional<double> ShwooshRepeatCount{}, TaperBannerLength{}, TaperTopWidth{};
    std::optional<int> TaperPasses{};
    std::optional<double> ReversalShift{}, LeftBannerWidth{}, RightBannerWidth{};
    std::optional<double> FirstRatioRepeats{}, SecondRatioRepeats{};
    std::optional<double> LeftBannerLength{}, RightBannerLength{};
    std::optional<int> ReversalCount{};
    std::optional<double> SecondRatio{};
};

// The tolerance absorbs binary rounding in products such as 30 x 1.97.
void expectNear(const char* what, std::optional<double> expected, double actual) {
    if (!expected)
        return;
    SCOPED_TRACE(what);
    EXPECT_NEAR(actual, *expected, 1e-9);
}

void PrintTo(const CalcCase& c, std::ostream* os) {
    *os << c.name;
}

class Calculations : public ::testing::TestWithParam<CalcCase> {};

TEST_P(Calculations, Figures) {
    const CalcCase& c = GetParam();
    // A copy that may change: trimming lowers its ReversalCount, which is why that figure is read
    // from d and not from q.
    DesignRecord d = startupDesign();
    if (c.edit)
        c.edit(d);
    Derived q;
    computeDerived(d, q);
    computeZigZagRatios(d, q);

    expectNear("RepeatLength", c.RepeatLength, q.RepeatLength);
    // One expected figure serves four fields: the repeat length is also the first repeat length,
    // the banner width and the taper's bottom width.
    expectNear("FirstRepeatLength", c.RepeatLength, q.FirstRepeatLength);
    expectNear("WeftLength", c.WeftLength, q.WeftLength);
    expectNear("RepeatCount", c.RepeatCount, q.RepeatCount);
    expectNear("BannerWidth", c.RepeatLength, q.BannerWidth);
    expectNear("BannerLength", c.BannerLength, q.BannerLength);
    expectNear("ShwooshRepeatCount", c.ShwooshRepeatCount, q.ShwooshRepeatCount);
    expectNear("TaperBottomWidth", c.RepeatLength, q.TaperBottomWidth);
    expectNear("TaperTopWidth", c.TaperTopWidth, q.TaperTopWidth);
    expectNear("TaperBannerLength", c.TaperBannerLength, q.TaperBannerLength);
    if (c.TaperPasses) {
        EXPECT_EQ(q.TaperPasses, *c.TaperPasses);
    }
    expectNear("ReversalShift", c.ReversalShift, q.ReversalShift);
    expectNear("LeftBannerWidth", c.LeftBannerWidth, q.LeftBannerWidth);
    expectNear("RightBannerWidth", c.RightBannerWidth, q.RightBannerWidth);
    expectNear("FirstRatioRepeats", c.FirstRatioRepeats, q.FirstRatioRepeats);
    expectNear("SecondRatioRepeats", c.SecondRatioRepeats, q.SecondRatioRepeats);
    expectNear("LeftBannerLength", c.LeftBannerLength, q.LeftBannerLength);
    expectNear("RightBannerLength", c.RightBannerLength, q.RightBannerLength);
    if (c.ReversalCount) {
        EXPECT_EQ(d.ReversalCount, *c.ReversalCount);
    }
    expectNear("SecondRatio", c.SecondRatio, q.SecondRatio);
}

// Start-up figures: 30 x 1.97 = 59.1 and 7200 / 59.1 = 121.8, so 122 repeats. Each taper pass adds
// 0.01182, and 121 passes are the first to reach 7200, ending at 59.1 + 121 x 0.01182 = 60.53022.
// The ratio mirrors about the nearest whole number, 2 x 2 - 1.97 = 2.03, so the second length is
// 60.9. Reversals at 15, 30, 45, 60 and 75 give 45 and 75 repeats, since 45 x 59.1 + 75 x 60.9 =
// 7227 first passes 7200.
const CalcCase kCases[] = {
    {.name = "StartUp",
     .RepeatLength = 59.1,
     .WeftLength = 7200,
     .RepeatCount = 122,
     .BannerLength = 122,
     .ShwooshRepeatCount = 122,
     .TaperBannerLength = 122,
     .TaperTopWidth = 60.53022,
     .TaperPasses = 121,
     .ReversalShift = -1.8,
     .LeftBannerWidth = 59.1,
     .RightBannerWidth = 60.9,
     .FirstRatioRepeats = 45,
     .SecondRatioRepeats = 75,
     .LeftBannerLength = 45,
     .RightBannerLength = 75,
     .ReversalCount = 5,
     .SecondRatio = 2.03},
    {.name = "ParametersHeldAsText",
     .edit =
         [](DesignRecord& d) {
             d.RugWidth = Value::text("30");
             d.RepeatRatio = Value::text("1.97");
             // Going from an unwoven width of 1 to 2 doubles the banner lengths, 122 x 2 = 244,
             // and leaves the repeat count alone.
             d.UnwovenWidth = Value::text("2");
         },
     .RepeatLength = 59.1,
     .WeftLength = 7200,
     .RepeatCount = 122,
     .BannerLength = 244,
     .TaperBannerLength = 244},
    {.name = "PointBeyondTheRugIsTrimmed",
     .edit =
         [](DesignRecord& d) {
             // Sides change at 15, 30, 45 and 60, so the first gets 15 + 15 + 61 = 91 and the
             // second 15 + 15 = 30. That is 121 repeats, and 200 lies beyond them.
             setReversals(d, {15, 30, 45, 60, 200});
         },
     .FirstRatioRepeats = 91,
     .SecondRatioRepeats = 30,
     .ReversalCount = 4},
    {.name = "PointAtTheEndOfTheWeftIsTrimmedWithAllAfterIt",
     // 120 repeats in all, as for the start-up design; a point equal to the total counts as
     // beyond, and the smaller (fractional, so inert) point behind it goes too.
     .edit =
         [](DesignRecord& d) {
             setReversals(d, {15, 30, 45, 60, 75, 120, 10.5f});
         },
     .FirstRatioRepeats = 45,
     .SecondRatioRepeats = 75,
     .ReversalCount = 5},
    {.name = "Ratio203MirrorsTo197",
     .edit = [](DesignRecord& d) { d.RepeatRatio = Value::dbl(2.03); },
     .RepeatLength = 60.9,
     .RepeatCount = 119,
     .ReversalShift = 1.8,
     .LeftBannerWidth = 60.9,
     .RightBannerWidth = 59.1,
     .FirstRatioRepeats = 45,
     .SecondRatioRepeats = 76,
     .ReversalCount = 5,
     .SecondRatio = 1.97},
    {.name = "HalfRatioGoesUp",
     .edit = [](DesignRecord& d) { d.RepeatRatio = Value::dbl(1.5); },
     .RepeatLength = 45,
     .ReversalShift = -30,
     .RightBannerWidth = 75,
     .SecondRatio = 2.5},
    {.name = "RepeatLongerThanTheWeft",
     .edit =
         [](DesignRecord& d) {
             // One pick of 30 is shorter than a 59.1 repeat. The repeat counts still come out at
             // 2, while the taper and the ZigZag count 1, and with one ZigZag repeat in all every
             // start-up point is trimmed.
             d.RugLength = Value::whole(1);
             d.PicksPerInch = Value::whole(1);
         },
     .RepeatLength = 59.1,
     .WeftLength = 30,
     .RepeatCount = 2,
     .BannerLength = 2,
     .ShwooshRepeatCount = 2,
     .TaperTopWidth = 59.11182,
     .TaperPasses = 1,
     .FirstRatioRepeats = 1,
     .SecondRatioRepeats = 0,
     .ReversalCount = 0},
    {.name = "WholeRatio",
     .edit = [](DesignRecord& d) { d.RepeatRatio = Value::dbl(2.0); },
     .RepeatLength = 60,
     .RepeatCount = 120,
     .ReversalShift = 0,
     .LeftBannerWidth = 60,
     .RightBannerWidth = 60,
     .FirstRatioRepeats = 45,
     .SecondRatioRepeats = 75,
     .SecondRatio = 2},
    {.name = "PointZeroStartsOnTheSecondSide",
     .edit =
         [](DesignRecord& d) {
             // Entry 1 is reached before any repeat, so the first 30 use 60.9 on the second side;
             // after that, 91 use 59.1 on the first.
             setReversals(d, {0, 30});
         },
     .FirstRatioRepeats = 91,
     .SecondRatioRepeats = 30,
     .ReversalCount = 2},
    {.name = "FractionalPointNeverMatchesButKeepsItsPlace",
     // 15.5 causes no reversal, so 30 (entry 2, even) flips the side at the first length and
     // 45 (odd) switches to the second length on the first side; 200.5 is trimmed.
     .edit =
         [](DesignRecord& d) {
             setReversals(d, {15.5f, 30, 45, 200.5f});
         },
     .FirstRatioRepeats = 105,
     .SecondRatioRepeats = 15,
     .ReversalCount = 3},
    {.name = "PointsOutOfOrder",
     .edit =
         [](DesignRecord& d) {
             // Each point reached changes the side, but its entry number picks the length: odd the
             // second, even the first. At 15 (entry 2) the side flips and the length stays 59.1;
             // at 30 (entry 1) it flips back with 60.9. The first side gets 15 + 90 = 105, the
             // second 15.
             setReversals(d, {30, 15});
         },
     .FirstRatioRepeats = 105,
     .SecondRatioRepeats = 15,
     .ReversalCount = 2},
    {.name = "NoReversalsCopiesTheDiamondBanner",
     .edit = [](DesignRecord& d) { setReversals(d, {}); },
     .RepeatCount = 122,
     .LeftBannerWidth = 59.1,
     .RightBannerWidth = 59.1,
     .FirstRatioRepeats = 122,
     .SecondRatioRepeats = 122,
     .LeftBannerLength = 122,
     .RightBannerLength = 122,
     .ReversalCount = 0},
    {.name = "TinyRepeatHitsEveryCap",
     .edit = [](DesignRecord& d) { d.RepeatRatio = Value::dbl(1e-6); },
     .RepeatCount = 10000,
     .ShwooshRepeatCount = 10000,
     .TaperPasses = 9999},
    {.name = "ShwooshIncrementsAccumulateOnlyInTheTaper",
     // Count: 59.1 + (j - 1) x 65.01 reaches 7200 at j = 111. Taper: n passes sum to
     // 59.1 n + 2.955 n (n + 1), past 7200 first at n = 40 (7210.2).
     .edit = [](DesignRecord& d) { d.ShwooshIncrement = Value::dbl(10); },
     .ShwooshRepeatCount = 111,
     .TaperBannerLength = 111,
     .TaperTopWidth = 295.5,
     .TaperPasses = 40},
};

INSTANTIATE_TEST_SUITE_P(Designs, Calculations, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return info.param.name; });

TEST(Calculations, ZigZagLoopCountsAtMost10000Repeats) {
    DesignRecord d = startupDesign();
    d.RepeatRatio = Value::dbl(1e-6);
    // A million is never reached within the cap, so every repeat stays on the first side and the
    // point is trimmed.
    setReversals(d, {1e6f});
    Derived q;
    computeDerived(d, q);
    EXPECT_EQ(q.FirstRatioRepeats + q.SecondRatioRepeats, 10000);
    EXPECT_EQ(d.ReversalCount, 0);
}

TEST(Calculations, ReversalShiftSurvivesADesignWithoutReversals) {
    DesignRecord d = startupDesign();
    Derived q;
    // Stands for a value left by an earlier design; without reversals computeDerived does not
    // change this field.
    q.ReversalShift = 7.25;
    setReversals(d, {});
    computeDerived(d, q);
    EXPECT_EQ(q.ReversalShift, 7.25);
}

TEST(ZigZagRatios, FirstRatioKeepsTheFormOfTheRatio) {
    DesignRecord d = startupDesign();
    d.RepeatRatio = Value::text("1.97");
    Derived q;
    computeZigZagRatios(d, q);
    // The first ratio stays the text it was given, while the mirrored second one is a number, 2 x
    // 2 - 1.97.
    EXPECT_EQ(q.FirstRatio, Value::text("1.97"));
    EXPECT_EQ(q.FirstRatio.printed(), "1.97");
    EXPECT_NEAR(q.SecondRatio, 2.03, 1e-12);
}

TEST(ClearReversals, EntriesAboveTheCountBecomeZero) {
    // Counts outside the array are covered too: -3 clears all 50 entries, 60 clears none, and
    // neither count is changed.
    const struct {
        int count;
        int firstCleared; // 51: none
    } cases[] = {{2, 3}, {0, 1}, {-3, 1}, {49, 50}, {50, 51}, {60, 51}};
    for (const auto& c : cases) {
        SCOPED_TRACE("ReversalCount " + std::to_string(c.count));
        DesignRecord d = startupDesign();
        for (int i = 1; i <= kMaxReversals; ++i)
            d.ReversalPoints[i] = static_cast<float>(i * 2);
        d.ReversalCount = c.count;
        clearReversalsAboveCount(d);
        for (int i = 1; i <= kMaxReversals; ++i)
            EXPECT_EQ(d.ReversalPoints[i], i >= c.firstCleared ? 0.0f : i * 2.0f) << "entry " << i;
        EXPECT_EQ(d.ReversalCount, c.count);
    }
}

TEST(ClearReversals, TrimmedPointsAreLostAfterTheRedraw) {
    DesignRecord d = startupDesign();
    setReversals(d, {15, 30, 45, 60, 200});
    Derived q;
    // Trimming has to come first: with the count still 5, clearing would begin at entry 6 and 200
    // would survive.
    computeDerived(d, q);
    clearReversalsAboveCount(d);
    EXPECT_EQ(d.ReversalCount, 4);
    EXPECT_EQ(d.ReversalPoints[4], 60.0f);
    EXPECT_EQ(d.ReversalPoints[5], 0.0f);
    // The lowered count stays: the next redraw works from four points.
    computeDerived(d, q);
    EXPECT_EQ(d.ReversalCount, 4);
}

// What the summary and the rug used to change as they drew, done before drawing.
TEST(PrepareDrawing, ZigZagWithOneReversalClearsThePointsAboveIt) {
    State s = startupState();
    s.design.PatternKind = kZigZag;
    s.design.ReversalCount = 1; // entries 2 to 5 still hold 30, 45, 60, 75
    computeDerived(s.design, s.derived);
    prepareDrawing(s);
    for (int i = 2; i <= kMaxReversals; ++i)
        EXPECT_EQ(s.design.ReversalPoints[i], 0.0f) << "entry " << i;
    EXPECT_EQ(s.design.ReversalPoints[1], 15.0f);
    EXPECT_EQ(s.design.ReversalCount, 1);
}

TEST(PrepareDrawing, RatiosForAZigZagOnlyAndPixelsPerPickForTheLayout) {
    for (Pattern kind : kPatterns) {
        SCOPED_TRACE(patternKindName(kind));
        State s = startupState();
        s.design.PatternKind = kind;
        s.design.RepeatRatio = Value::text("1.97");
        s.derived.FirstRatio = Value::whole(7); // what an earlier ZigZag left
        // Not a usable scale, so the 2 checked below must have been written by the call: 553 / 240
        // is 2.3, kept as 2.
        s.PixelsPerPick = -1;
        prepareRedraw(s);
        EXPECT_DOUBLE_EQ(s.derived.RepeatCount, 122); // derived quantities computed
        EXPECT_EQ(s.PixelsPerPick, 2);                // 553 rows for 240 picks on 1024 x 768
        if (kind == kZigZag) {
            EXPECT_EQ(s.derived.FirstRatio, Value::text("1.97"));
            EXPECT_NEAR(s.derived.SecondRatio, 2.03, 1e-12);
        } else {
            EXPECT_EQ(s.derived.FirstRatio, Value::whole(7));
        }
    }
}

TEST(PrepareDrawing, RedrawSettlesTrimmedReversals) {
    State s = startupState();
    s.design.PatternKind = kZigZag;
    setReversals(s.design, {15, 30, 45, 60, 200});
    prepareRedraw(s);
    EXPECT_EQ(s.design.ReversalCount, 4);
    EXPECT_EQ(s.design.ReversalPoints[5], 0.0f);
    // Settled: the same design prepared again keeps every figure.
    const State first = s;
    // A second run starts from four points and finds nothing more to trim, so 91 and 30 repeats
    // come out again.
    prepareRedraw(s);
    EXPECT_EQ(s.design, first.design);
    EXPECT_EQ(s.derived.FirstRatioRepeats, first.derived.FirstRatioRepeats);
    EXPECT_EQ(s.derived.SecondRatioRepeats, first.derived.SecondRatioRepeats);
}

} // namespace
} // namespace weftora
