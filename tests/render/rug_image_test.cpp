// The rug image on the recording surface: image size, the runs of the weft walk, Shwoosh
// growth, ZigZag reversals with their marks, and the paper mapping while printing.
#include "rug_test_support.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <utility>

namespace weftora {
namespace {

using namespace rugtest;
using Kind = RecordedOp::Kind;

constexpr double kLeft = 5500.0 / 15;

bool isSingle(double v) {
    return static_cast<double>(static_cast<float>(v)) == v;
}

TEST(PixelsPerPick, ImageSizeOfDesignsAndScreens) {
    const struct {
        const char* name;
        double width, length, picks;
        float scaleX, scaleY;
        std::int64_t expected;
    } cases[] = {
        {"start-up design: 553 rows for 240 picks", 30, 60, 4, 15, 15, 2},
        {"wide rug: 600 columns, 300 rows", 60, 30, 4, 15, 15, 2},
        {"wide rug on a narrower scale: 900 columns", 60, 30, 4, 10, 15, 3},
        {"tall rug on a taller scale: 415 rows", 30, 60, 4, 15, 20, 1},
        {"exactly one row per pick", 30, 79, 7, 15, 15, 1},
        {"more picks than rows", 30, 60, 10, 15, 15, 0},
        {"fractional picks per inch", 30, 60, 2.5, 15, 15, 3},
        {"no length", 30, 0, 4, 15, 15, 0},
        {"no picks", 30, 60, 0, 15, 15, 0},
        {"negative length", 30, -60, 4, 15, 15, 0},
        {"length and picks beyond any screen", 30, 1e300, 1e300, 15, 15, 0},
        {"no vertical scale", 30, 60, 4, 15, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        State s = startupState();
        s.design.RugWidth = Value::dbl(c.width);
        s.design.RugLength = Value::dbl(c.length);
        s.design.PicksPerInch = Value::dbl(c.picks);
        s.layout.ScaleX = c.scaleX;
        s.layout.ScaleY = c.scaleY;
        ComputePixelsPerPick(s);
        EXPECT_EQ(s.PixelsPerPick, c.expected);
        // A redraw keeps the same figure, and the drawing gives each pick that many rows.
        s.PixelsPerPick = -1;
        computeDerived(s.design, s.derived);
        prepareDrawing(s);
        EXPECT_EQ(s.PixelsPerPick, c.expected);
        RecordingSurface window;
        DrawRug(s, window, nullptr);
        if (c.expected == 0) {
            EXPECT_TRUE(window.ops().empty());
        }
        for (const auto& b : window.filledBoxes())
            ASSERT_EQ(b.y1 - b.y2, static_cast<double>(c.expected));
    }
}

TEST(RugWalk, StartUpDesignDraws240PicksOfTwoRowsInSinglePrecision) {
    State s = preparedState();
    RecordingSurface window;
    DrawRug(s, window, nullptr);
    const auto boxes = window.filledBoxes();
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes.size(), window.ops().size()); // a Diamond draws boxes only
    double lowest = 1e9, highest = -1e9;
    for (const auto& b : boxes) {
        EXPECT_EQ(b.y1 - b.y2, 2.0);
        lowest = std::min(lowest, b.y1);
        highest = std::max(highest, b.y2);
        EXPECT_TRUE(isSingle(b.x1) && isSingle(b.x2) && isSingle(b.y1) && isSingle(b.y2));
    }
    EXPECT_EQ(lowest, 88.0);   // the lower edge of pick 240
    EXPECT_EQ(highest, 564.0); // the upper edge of pick 1
    EXPECT_EQ(startupGeometryRuns(window).back().pick, 240);
    EXPECT_EQ(s.PixelsPerPick, 2);
}

TEST(RugWalk, FirstFourPicksOfTheStartUpDesign) {
    State s = preparedState();
    RecordingSurface window;
    DrawRug(s, window, nullptr);
    const auto runs = startupGeometryRuns(window);
    const std::vector<WeftRun> expected = {
        {1, 0, 14.775, colourOf(46)},   {1, 14.775, 30, colourOf(39)}, {2, 30, 24.54, colourOf(39)},
        {2, 24.54, 9.765, colourOf(6)}, {2, 9.765, 0.9, colourOf(9)},  {2, 0.9, 0, colourOf(46)},
        {3, 0, 13.875, colourOf(46)},   {3, 13.875, 30, colourOf(39)}, {4, 30, 25.44, colourOf(39)},
    };
    expectFirstRuns(runs, expected);
    const auto first = window.filledBoxes().front();
    EXPECT_NEAR(first.x1, kLeft, 1e-4);
    EXPECT_EQ(first.y1, 566.0);
    EXPECT_EQ(first.y2, 564.0);
}

// Every pick is laid from one selvedge to the other without gap or overlap, picks alternate in
// direction, and the colours follow the segments in order, a segment going on after a turn.
TEST(RugWalk, StripIsContinuousOverTheWholeRug) {
    for (Pattern kind : kPatterns) {
        SCOPED_TRACE("PatternKind " + std::string(patternKindName(kind)));
        State s = preparedState([&](State& st) { st.design.PatternKind = kind; });
        RecordingSurface window;
        DrawRug(s, window, nullptr);
        const auto runs = startupGeometryRuns(window);
        const Rgb cycle[] = {colourOf(46), colourOf(39), colourOf(6), colourOf(9)};
        int segment = 0;
        double at = 0;
        for (std::size_t i = 0; i < runs.size(); ++i) {
            const WeftRun& r = runs[i];
            const bool rightward = r.pick % 2 == 1;
            if (i == 0 || r.pick != runs[i - 1].pick) {
                // A new pick starts at the selvedge where the one before ended.
                ASSERT_EQ(r.pick, i == 0 ? 1 : runs[i - 1].pick + 1) << "run " << i;
                ASSERT_NEAR(at, rightward ? 0 : 30, 1e-4) << "run " << i;
            }
            ASSERT_NEAR(r.from, at, 1e-4) << "run " << i;
            ASSERT_TRUE(rightward ? r.to >= r.from - 1e-9 : r.to <= r.from + 1e-9) << i;
            at = r.to;
            if (i > 0 && !(r.colour == runs[i - 1].colour))
                segment = (segment + 1) % 4;
            ASSERT_EQ(r.colour, cycle[segment]) << "run " << i;
        }
        EXPECT_EQ(runs.back().pick, 240);
        EXPECT_NEAR(at, 0, 1e-4); // the last pick, laid leftward, is complete
    }
}

TEST(RugWalk, SegmentEndingAtASelvedgeLeavesAZeroLengthRun) {
    // Two segments of 15 inches on a 30 inch rug: every second segment ends on a selvedge.
    State s = preparedState([](State& st) {
        st.design.RepeatRatio = Value::whole(1);
        st.design.SegmentCount = 2;
        st.design.SegmentSizes[1] = Value::whole(50);
        st.design.SegmentSizes[2] = Value::whole(50);
    });
    RecordingSurface window;
    DrawRug(s, window, nullptr);
    const auto runs = startupGeometryRuns(window);
    const Rgb a = colourOf(46), b = colourOf(39);
    const std::vector<WeftRun> expected = {
        {1, 0, 15, a}, {1, 15, 30, b}, {2, 30, 30, b}, {2, 30, 15, a},
        {2, 15, 0, b}, {3, 0, 0, b},   {3, 0, 15, a},  {3, 15, 30, b},
    };
    expectFirstRuns(runs, expected);
}

TEST(RugWalk, SegmentLongerThanTheRugFillsWholePicks) {
    // Repeat of 90 inches, two segments of 45: the second leaves a remainder of exactly one rug
    // width, which fills pick 3 whole and a zero-length run opens pick 4.
    State s = preparedState([](State& st) {
        st.design.RepeatRatio = Value::whole(3);
        st.design.SegmentCount = 2;
        st.design.SegmentSizes[1] = Value::whole(50);
        st.design.SegmentSizes[2] = Value::whole(50);
    });
    RecordingSurface window;
    DrawRug(s, window, nullptr);
    const auto runs = startupGeometryRuns(window);
    const Rgb a = colourOf(46), b = colourOf(39);
    const std::vector<WeftRun> expected = {
        {1, 0, 30, a},  {2, 30, 15, a}, {2, 15, 0, b}, {3, 0, 30, b},
        {4, 30, 30, b}, {4, 30, 0, a},  {5, 0, 15, a}, {5, 15, 30, b},
    };
    expectFirstRuns(runs, expected);
}

TEST(RugWalk, RemainderOfOneRugWidthAtTheRightSelvedgeFillsOnePick) {
    // The mirror of the case above: repeat of 120 inches, two segments of 60. Each reaches the
    // right selvedge with exactly one rug width left, which fills the next pick whole; a
    // zero-length run at the left selvedge then turns the weft rightward again.
    State s = preparedState([](State& st) {
        st.design.RepeatRatio = Value::whole(4);
        st.design.SegmentCount = 2;
        st.design.SegmentSizes[1] = Value::whole(50);
        st.design.SegmentSizes[2] = Value::whole(50);
    });
    RecordingSurface window;
    DrawRug(s, window, nullptr);
    const auto runs = startupGeometryRuns(window);
    const Rgb a = colourOf(46), b = colourOf(39);
    const std::vector<WeftRun> expected = {
        {1, 0, 30, a}, {2, 30, 0, a}, {3, 0, 0, a},  {3, 0, 30, b},
        {4, 30, 0, b}, {5, 0, 0, b},  {5, 0, 30, a}, {6, 30, 0, a},
    };
    expectFirstRuns(runs, expected);
}

TEST(RugWalk, ShwooshRepeatsGrowByTheIncrementOfTheFirst) {
    // Two segments (25 and 75 percent) and a 10 percent increment: repeat k is
    // 59.1 x (1 + (k - 1) / 10) long, whether it starts at a selvedge or inside a pick.
    State s = preparedState([](State& st) {
        st.design.PatternKind = kShwoosh;
        st.design.ShwooshIncrement = Value::whole(10);
        st.design.SegmentCount = 2;
        st.design.SegmentSizes[1] = Value::whole(25);
        st.design.SegmentSizes[2] = Value::whole(75);
    });
    RecordingSurface window;
    DrawRug(s, window, nullptr);
    const auto pieces = pieceLengths(startupGeometryRuns(window));
    ASSERT_GE(pieces.size(), 40u);
    for (int k = 1; k <= 19; ++k) {
        SCOPED_TRACE("repeat " + std::to_string(k));
        const double repeat = 59.1 * (1 + (k - 1) * 0.1);
        EXPECT_NEAR(pieces[2 * (k - 1)], repeat * 0.25, 1e-3);
        EXPECT_NEAR(pieces[2 * (k - 1) + 1], repeat * 0.75, 1e-3);
    }
    EXPECT_EQ(s.derived.RepeatLength, s.derived.FirstRepeatLength);
    EXPECT_EQ(s.derived.RepeatLength, 1.97 * 30);
}

TEST(RugWalk, ShwooshIncrementDoesNotChangeADiamond) {
    RecordingSurface plain, shwooshed;
    State a = preparedState();
    DrawRug(a, plain, nullptr);
    State b = preparedState([](State& st) { st.design.ShwooshIncrement = Value::whole(10); });
    DrawRug(b, shwooshed, nullptr);
    ASSERT_EQ(plain.ops().size(), shwooshed.ops().size());
    for (std::size_t i = 0; i < plain.ops().size(); ++i) {
        ASSERT_EQ(plain.ops()[i].x1, shwooshed.ops()[i].x1) << i;
        ASSERT_EQ(plain.ops()[i].x2, shwooshed.ops()[i].x2) << i;
        ASSERT_EQ(plain.ops()[i].y1, shwooshed.ops()[i].y1) << i;
    }
}

// Repeat lengths of a ZigZag, read from the pieces of the strip (four colours per repeat).
std::vector<double> repeatLengths(const RecordingSurface& window) {
    const auto pieces = pieceLengths(startupGeometryRuns(window));
    std::vector<double> repeats;
    for (std::size_t i = 0; i + 4 <= pieces.size(); i += 4)
        repeats.push_back(pieces[i] + pieces[i + 1] + pieces[i + 2] + pieces[i + 3]);
    repeats.pop_back(); // the last repeat is cut off by the end of the rug
    return repeats;
}

std::vector<const RecordedOp*> linesOf(const RecordingSurface& s) {
    std::vector<const RecordedOp*> lines;
    for (const auto& o : s.ops())
        if (o.kind == Kind::Line)
            lines.push_back(&o);
    return lines;
}

TEST(ZigZag, RepeatLengthSwitchesAtEachReversal) {
    State s = preparedState([](State& st) { st.design.PatternKind = kZigZag; });
    RecordingSurface window;
    DrawRug(s, window, nullptr);
    const auto repeats = repeatLengths(window);
    ASSERT_GE(repeats.size(), 100u);
    for (std::size_t k = 1; k <= repeats.size(); ++k) {
        // Repeats 16 to 30 and 46 to 60 and from 76 on have the second length.
        const bool second = (k > 15 && k <= 30) || (k > 45 && k <= 60) || k > 75;
        ASSERT_NEAR(repeats[k - 1], second ? 60.9 : 59.1, 1e-3) << "repeat " << k;
    }
    EXPECT_EQ(s.derived.RepeatLength, 1.97 * 30);
    EXPECT_NEAR(s.derived.ReversalShift, -1.8, 1e-12);
}

TEST(ZigZag, WindowMarkIsARedArrowAtThePickOfTheReversal) {
    State s = preparedState([](State& st) { st.design.PatternKind = kZigZag; });
    RecordingSurface window;
    DrawRug(s, window, nullptr);
    const auto& ops = window.ops();
    int marks = 0;
    for (std::size_t i = 0; i < ops.size(); ++i) {
        if (ops[i].kind != Kind::ForeColor || !(ops[i].colour == Rgb{255, 0, 0}))
            continue;
        ++marks;
        SCOPED_TRACE("mark " + std::to_string(marks));
        ASSERT_LT(i + 5, ops.size());
        // The first box after the mark is the first run of the new repeat, in the same pick.
        const double row = ops[i + 5].y1;
        EXPECT_EQ(ops[i + 5].kind, Kind::FilledBox);
        EXPECT_EQ(ops[i + 5].colour, colourOf(46));
        const double tail = 5100.0 / 15, barb = 5350.0 / 15, tip = 5450.0 / 15;
        const double expected[3][4] = {
            {tail, row, tip, row}, {barb, row - 3, tip, row}, {barb, row + 3, tip, row}};
        for (int l = 0; l < 3; ++l) {
            const RecordedOp& line = ops[i + 1 + l];
            EXPECT_EQ(line.kind, Kind::Line);
            EXPECT_EQ(line.colour, (Rgb{255, 0, 0}));
            EXPECT_NEAR(line.x1, expected[l][0], 1e-4);
            EXPECT_EQ(line.y1, expected[l][1]);
            EXPECT_NEAR(line.x2, expected[l][2], 1e-4);
            EXPECT_EQ(line.y2, expected[l][3]);
            EXPECT_TRUE(isSingle(line.x1) && isSingle(line.x2));
        }
        EXPECT_EQ(ops[i + 4].kind, Kind::ForeColor);
        EXPECT_EQ(ops[i + 4].colour, (Rgb{0, 0, 0}));
    }
    EXPECT_EQ(marks, 5);
    EXPECT_EQ(linesOf(window).size(), 15u);
}

TEST(ZigZag, ReversalPointsAreTakenStrictlyInOrder) {
    const struct {
        const char* name;
        Pattern kind;
        std::vector<float> points;
        int count; // ReversalCount, when not the number of points
        int marks;
    } cases[] = {
        {"five points", kZigZag, {15, 30, 45, 60, 75}, -1, 5},
        {"count below the list", kZigZag, {15, 30, 45, 60, 75}, 2, 2},
        {"zero never matches and blocks the rest", kZigZag, {0, 15, 30}, -1, 0},
        {"fraction never matches and blocks the rest", kZigZag, {15.5f, 30}, -1, 0},
        {"point below the one before", kZigZag, {30, 15, 45}, -1, 1},
        {"repeated point", kZigZag, {15, 15, 30}, -1, 1},
        {"no reversals", kZigZag, {}, -1, 0},
        {"diamond ignores reversals", kDiamond, {15, 30}, -1, 0},
        {"shwoosh ignores reversals", kShwoosh, {15, 30}, -1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        State s = startupState();
        s.design.PatternKind = c.kind;
        s.design.ReversalPoints.fill(0);
        for (std::size_t i = 0; i < c.points.size(); ++i)
            s.design.ReversalPoints[i + 1] = c.points[i];
        s.design.ReversalCount = c.count >= 0 ? c.count : static_cast<int>(c.points.size());
        // Drawn as the calculations leave the design, but not trimmed: these points all lie
        // inside the rug.
        computeDerived(s.design, s.derived);
        RecordingSurface window;
        DrawRug(s, window, nullptr);
        EXPECT_EQ(linesOf(window).size(), 3u * c.marks);
    }
}

TEST(ZigZag, WithoutReversalsDrawsLikeDiamond) {
    RecordingSurface diamond, zigzag;
    State a = preparedState();
    DrawRug(a, diamond, nullptr);
    State b = preparedState([](State& st) {
        st.design.PatternKind = kZigZag;
        st.design.ReversalCount = 0;
    });
    DrawRug(b, zigzag, nullptr);
    ASSERT_EQ(diamond.ops().size(), zigzag.ops().size());
    for (std::size_t i = 0; i < diamond.ops().size(); ++i) {
        ASSERT_EQ(zigzag.ops()[i].kind, Kind::FilledBox);
        ASSERT_EQ(diamond.ops()[i].x1, zigzag.ops()[i].x1);
        ASSERT_EQ(diamond.ops()[i].x2, zigzag.ops()[i].x2);
        ASSERT_EQ(diamond.ops()[i].y1, zigzag.ops()[i].y1);
    }
}

// Paper point of a screen point: 1000 twips from the left, the lower edge near 8500 twips.
struct PaperMap {
    double scale;
    double x(double sx) const { return 1000 + (sx * 15 - 5500) * scale; }
    double y(double sy) const { return 15 * 566 - scale * (15 * 566 - 15 * sy); }
};

TEST(Printing, BoxesGoToWindowAndPaperMarksToPaperOnly) {
    State s = preparedState([](State& st) { st.design.PatternKind = kZigZag; });
    RecordingSurface alone;
    {
        State t = s;
        DrawRug(t, alone, nullptr);
    }
    s.view.ToPrinter = true;
    RecordingSurface window, printer;
    DrawRug(s, window, &printer);

    // The window gets the same boxes as when not printing, and its pen turns red and black
    // again at each reversal, but no mark.
    const auto winBoxes = window.filledBoxes();
    ASSERT_EQ(winBoxes.size(), alone.filledBoxes().size());
    for (std::size_t i = 0; i < winBoxes.size(); ++i)
        ASSERT_EQ(winBoxes[i].x2, alone.filledBoxes()[i].x2) << i;
    EXPECT_TRUE(linesOf(window).empty());
    EXPECT_EQ(window.ofKind(Kind::ForeColor).size(), 10u);

    // A tall rug of 480 rows is printed 5.8 inches high.
    const PaperMap map{5.8 * 1440 / (480 * 15)};
    const auto paperBoxes = printer.filledBoxes();
    ASSERT_EQ(paperBoxes.size(), winBoxes.size());
    for (std::size_t i = 0; i < paperBoxes.size(); ++i) {
        ASSERT_NEAR(paperBoxes[i].x1, map.x(winBoxes[i].x1), 1e-3) << i;
        ASSERT_NEAR(paperBoxes[i].x2, map.x(winBoxes[i].x2), 1e-3) << i;
        ASSERT_NEAR(paperBoxes[i].y1, map.y(winBoxes[i].y1), 1e-3) << i;
        ASSERT_NEAR(paperBoxes[i].y2, map.y(winBoxes[i].y2), 1e-3) << i;
        ASSERT_EQ(paperBoxes[i].colour, winBoxes[i].colour) << i;
    }
    EXPECT_NEAR(paperBoxes.front().x1, 1000, 1e-3);
    EXPECT_NEAR(paperBoxes.front().y1, 8490, 1e-9);
    EXPECT_NEAR(paperBoxes.front().y2, 8490 - 2 * 15 * 1.16, 1e-9);
    double right = 0, top = 1e9;
    for (const auto& b : paperBoxes) {
        right = std::max({right, b.x1, b.x2});
        top = std::min({top, b.y1, b.y2});
    }
    EXPECT_NEAR(right, 1000 + 30 * 8 * 15 * 1.16, 1e-2);
    EXPECT_NEAR(top, 8490 - 8352, 1e-6);

    // Marks on paper: red, four dots wide, then one dot and black again.
    const auto& ops = printer.ops();
    int marks = 0;
    for (std::size_t i = 0; i < ops.size(); ++i) {
        if (ops[i].kind != Kind::ForeColor || !(ops[i].colour == Rgb{255, 0, 0}))
            continue;
        ++marks;
        SCOPED_TRACE("mark " + std::to_string(marks));
        ASSERT_LT(i + 7, ops.size());
        EXPECT_EQ(ops[i + 1].kind, Kind::DrawWidth);
        EXPECT_EQ(ops[i + 1].width, 4);
        const RecordedOp& next = ops[i + 7];
        ASSERT_EQ(next.kind, Kind::FilledBox);
        const double y = next.y1; // paper row of the pick of the reversal
        const double expected[3][4] = {{600, y, 950, y},
                                       {850, y - 3 * 15 * map.scale, 950, y},
                                       {850, y + 3 * 15 * map.scale, 950, y}};
        for (int l = 0; l < 3; ++l) {
            const RecordedOp& line = ops[i + 2 + l];
            EXPECT_EQ(line.kind, Kind::Line);
            EXPECT_EQ(line.width, 4);
            EXPECT_EQ(line.colour, (Rgb{255, 0, 0}));
            EXPECT_EQ(line.x1, expected[l][0]);
            EXPECT_NEAR(line.y1, expected[l][1], 1e-6);
            EXPECT_EQ(line.x2, expected[l][2]);
            EXPECT_NEAR(line.y2, expected[l][3], 1e-6);
        }
        EXPECT_EQ(ops[i + 5].kind, Kind::DrawWidth);
        EXPECT_EQ(ops[i + 5].width, 1);
        EXPECT_EQ(ops[i + 6].kind, Kind::ForeColor);
        EXPECT_EQ(ops[i + 6].colour, (Rgb{0, 0, 0}));
    }
    EXPECT_EQ(marks, 5);

    // Without ToPrinter the drawing goes to the window only.
    s.view.ToPrinter = false;
    RecordingSurface again, paperAgain;
    DrawRug(s, again, &paperAgain);
    EXPECT_TRUE(paperAgain.ops().empty());
    EXPECT_EQ(linesOf(again).size(), 15u);
}

TEST(Printing, WideRugIsPrinted9000TwipsForItsImageWidth) {
    // 60 by 30 inches is wide: 600 columns, 300 rows, 2 rows per pick, 8 pixels per inch.
    const auto draw = [](double width, double length, RecordingSurface& printer) {
        State s = preparedState([&](State& st) {
            st.design.RugWidth = Value::dbl(width);
            st.design.RugLength = Value::dbl(length);
        });
        s.view.ToPrinter = true;
        RecordingSurface window;
        DrawRug(s, window, &printer);
        return s.PixelsPerPick;
    };
    RecordingSurface printer;
    EXPECT_EQ(draw(60, 30, printer), 2);
    const auto first = printer.filledBoxes().front();
    EXPECT_NEAR(first.x1, 1000, 1e-3);
    EXPECT_NEAR(first.y1 - first.y2, 2 * 15, 1e-9); // 9000 / (600 x 15) = 1: twips = 15 x px

    // At exactly the single-precision quotient 9000 / 8300 the rug still counts as wide; a hair
    // below it, it is tall and printed 5.8 inches high.
    const double threshold = static_cast<double>(9000.0f / 8300.0f);
    RecordingSurface wide, tall;
    ASSERT_EQ(draw(threshold, 1, wide), 138);
    ASSERT_EQ(draw(std::nextafter(threshold, 0.0), 1, tall), 138);
    const auto w = wide.filledBoxes().front(), t = tall.filledBoxes().front();
    EXPECT_NEAR(w.y1 - w.y2, 138 * 15, 1e-6);
    EXPECT_NEAR(t.y1 - t.y2, 138 * 15 * (5.8 * 1440 / (552 * 15)), 1e-6);
}

} // namespace
TEST(Printing, RugKeepsItsProportionsOnPaperWhateverTheScreen) {
    // 30 by 60 inches: on paper the rug is half as wide as it is high, at 1000 twips from the
    // left, on a 4:3 screen and on wide ones alike.
    const std::pair<float, float> screens[] = {
        {15.f, 15.f}, {8.f, 15.f * 768 / 1080}, {19.2f, 14.4f}};
    for (const auto& screen : screens) {
        const float scaleX = screen.first, scaleY = screen.second;
        SCOPED_TRACE(testing::Message() << "ScaleX " << scaleX << ", ScaleY " << scaleY);
        State s = preparedState([scaleX, scaleY](State& st) {
            st.layout.ScaleX = scaleX;
            st.layout.ScaleY = scaleY;
        });
        s.view.ToPrinter = true;
        RecordingSurface window, printer;
        DrawRug(s, window, &printer);
        double left = 1e9, right = -1e9, top = 1e9, bottom = -1e9;
        for (const auto& b : printer.filledBoxes()) {
            left = std::min({left, b.x1, b.x2});
            right = std::max({right, b.x1, b.x2});
            top = std::min({top, b.y1, b.y2});
            bottom = std::max({bottom, b.y1, b.y2});
        }
        EXPECT_NEAR(left, 1000, 1e-2);
        EXPECT_NEAR(bottom - top, 5.8 * 1440, 1e-2);
        EXPECT_NEAR((right - left) / (bottom - top), 0.5, 1e-4);
    }
}

} // namespace weftora
