// Designs on which the weft walk as woven would never end, or would take for ever: each must
// end, within a bound, and leave the state as a drawing always does.
#include "rug_test_support.h"

#include <gtest/gtest.h>
#include <limits>

namespace weftora {
namespace {

using namespace rugtest;

// Counts boxes and lines without keeping them: a runaway walk must not also eat the memory.
class CountingSurface : public Surface {
  public:
    void clear() override {}
    double textWidth(const std::string&) const override { return 0; }
    double lineHeight() const override { return 0; }
    long boxes = 0;
    long lines = 0;

  protected:
    void drawLine(double, double, double, double) override { ++lines; }
    void drawBox(double, double, double, double) override {}
    void drawFilledBox(double, double, double, double, Rgb) override { ++boxes; }
    void drawText(double, double, const std::string&) override {}
};

void setSegments(State& s, std::initializer_list<double> sizes) {
    int i = 0;
    for (double v : sizes) {
        ++i;
        s.design.SegmentSizes[i] = Value::dbl(v);
        s.design.SegmentColors[i] = Value::whole(46 + i);
    }
    s.design.SegmentCount = i;
}

struct EndCase {
    const char* name;
    std::function<void(State&)> edit;
    long minBoxes; // at least this many (0: nothing at all is drawn)
    long maxBoxes;
};

TEST(RugTermination, EveryDesignEndsWithinItsBound) {
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    constexpr double kInf = std::numeric_limits<double>::infinity();
    const EndCase cases[] = {
        {"too many picks for the screen: no pixel per pick",
         [](State& s) { s.design.PicksPerInch = Value::whole(10); }, 0, 0},
        {"no picks at all", [](State& s) { s.design.PicksPerInch = Value::whole(0); }, 0, 0},
        {"segment sizes total 0",
         [](State& s) {
             setSegments(s, {0, 0, 0});
         },
         0, 0},
        {"segment sizes total below 0",
         [](State& s) {
             setSegments(s, {50, -150});
         },
         0, 0},
        {"segment sizes total a rounding residue", [](State& s) { setSegments(s, {1e-14}); }, 0, 0},
        {"segment size not a number",
         [](State& s) {
             setSegments(s, {25, kNaN});
         },
         0, 0},
        {"no segments", [](State& s) { s.design.SegmentCount = 0; }, 0, 0},
        {"negative rug width", [](State& s) { s.design.RugWidth = Value::whole(-30); }, 0, 0},
        {"negative repeat ratio", [](State& s) { s.design.RepeatRatio = Value::dbl(-1.97); }, 0, 0},
        // Repeats of 59.1, 29.55 and then 0 inches: about three picks.
        {"Shwoosh shrinking to nothing in two repeats",
         [](State& s) {
             s.design.PatternKind = kShwoosh;
             s.design.ShwooshIncrement = Value::whole(-50);
         },
         8, 20},
        // 25 repeats of 59.1 x (1 - k / 25) inches, 768.3 inches in all: some 26 picks. The
        // 26th repeat is a rounding residue (2.5e-14 inches), the 27th negative.
        {"Shwoosh shrinking to a rounding residue",
         [](State& s) {
             s.design.PatternKind = kShwoosh;
             s.design.ShwooshIncrement = Value::whole(-4);
         },
         100, 160},
        // A ratio below one half makes the second ZigZag length negative: 15 repeats of nine
        // inches, then the first reversal.
        {"ZigZag second length negative",
         [](State& s) {
             s.design.PatternKind = kZigZag;
             s.design.RepeatRatio = Value::dbl(0.3);
         },
         60, 80},
        {"segments of one billionth of an inch: cut off at ten million runs",
         [](State& s) { s.design.RepeatRatio = Value::dbl(1e-9 / 0.3); }, 10'000'000, 10'000'010},
        // The first segment sends the weft 5.9e299 inches past the left selvedge and the
        // second brings it back: coordinates far beyond single precision, on every repeat.
        {"huge segments that cancel out",
         [](State& s) {
             setSegments(s, {-1e300, 1e300, 100});
         },
         300, 1000},
        {"infinite segment fills every pick", [](State& s) { setSegments(s, {kInf}); }, 240, 240},
        {"rug of no width: its repeat has no length",
         [](State& s) { s.design.RugWidth = Value::whole(0); }, 0, 0},
        {"rug far wider than long: no pixel per pick",
         [](State& s) { s.design.RugWidth = Value::dbl(1e300); }, 0, 0},
        // 553 rows for a tiny fraction of a pick: one pick, as high as the figure gets, whose
        // first turn ends the walk.
        {"almost no picks", [](State& s) { s.design.PicksPerInch = Value::dbl(1e-300); }, 2, 2},
        {"more segments than the design can hold",
         [](State& s) {
             s.design.SegmentCount = 100000;
             for (int i = 1; i <= kMaxSegments; ++i) {
                 s.design.SegmentSizes[i] = Value::dbl(0.25);
                 s.design.SegmentColors[i] = Value::whole(i % 90 + 1);
             }
         },
         // 48,731 segments of 0.14775 inches and 239 turns.
         48'900, 49'000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        State s = preparedState(c.edit);
        s.view.ToPrinter = true;
        CountingSurface window, paper;
        DrawRug(s, window, &paper);
        EXPECT_GE(window.boxes, c.minBoxes);
        EXPECT_LE(window.boxes, c.maxBoxes);
        if (c.maxBoxes == 0) {
            EXPECT_EQ(window.lines + paper.lines + paper.boxes, 0);
        } else {
            EXPECT_EQ(paper.boxes, window.boxes);
        }
        EXPECT_EQ(s.derived.RepeatLength, s.derived.FirstRepeatLength);
    }
}

TEST(RugTermination, ShrinkingShwooshStopsAtTheEmptyRepeat) {
    // Repeats of 59.1 and 29.55 inches: the walk lays 88.65 inches, then stops where the third
    // repeat would start, inside pick 3.
    State s = preparedState([](State& st) {
        st.design.PatternKind = kShwoosh;
        st.design.ShwooshIncrement = Value::whole(-50);
    });
    RecordingSurface window;
    DrawRug(s, window, nullptr);
    const auto runs = startupGeometryRuns(window);
    ASSERT_FALSE(runs.empty());
    double laid = 0;
    for (const auto& r : runs)
        laid += std::fabs(r.to - r.from);
    EXPECT_NEAR(laid, 59.1 * 1.5, 1e-3);
    EXPECT_EQ(runs.back().pick, 3);
}

} // namespace
} // namespace weftora
