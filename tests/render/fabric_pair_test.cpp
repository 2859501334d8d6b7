// The fabric plan of a ZigZag on the window (1024 x 768, scales 15): the reversal line, the
// two banners fitted side by side, their table and dimensions, and the plan without reversals.
#include "fabric_support.h"

namespace weftora {
namespace {

using namespace fabric_test;

// The surface is built with this width and runs() gets the same one, because runs() joins two
// items only where the second starts within 1e-6 of the first one's x plus 8 pixels a character.
// With two different widths the expected lines would fall apart into single items.
constexpr double kCharWidth = 8;
constexpr double kLineHeight = 16;
constexpr double kScale = 15;

double px(double ref) {
    return ref / kScale;
}

// Leaves the whole drawing in rec, so a caller can check boxes and lines after the texts it gets
// back.
std::vector<TextRun> drawScreen(const State& s, RecordingSurface& rec) {
    drawFabricPlan(s, rec, screenPlanTarget(s.layout));
    return runs(rec, kCharWidth);
}

TEST(FabricPair, StartupZigZagTextsStandWhereTheyShould) {
    const State s = planState(kZigZag);
    RecordingSurface rec(kCharWidth, kLineHeight);
    const auto got = drawScreen(s, rec);

    const double l0 = px(5500), y1 = px(8500);
    // The right banner is the taller: 9000 x 75 / 132 units above the bottom.
    const double rightTop = y1 - px(9000.0 * 75 / 132);
    // The total stands one row of 300 below the fourth table row: 4000 + 300 x 5 = 5500, or 366.67
    // pixels. Each line after it adds one text line of 16 pixels and its own gap to the line
    // before, giving 402.67, 435.33 and 478, so a change in one offset moves the lines below it
    // too.
    const double total = px(4000 + 300 * 5);
    const double left = total + kLineHeight + px(300);
    const double right = left + kLineHeight + px(250);
    const double unwoven = right + kLineHeight + px(400);
    // expectRuns compares by index, so this is the order of drawing and not the order down the
    // page: the headings at 3500 to 4000 come after the table rows. The panel widths are cut, not
    // rounded, to two decimals: 35 percent of 60.9 is 21.315 and reads 21.31.
    const std::vector<TextRun> want = {
        {px(200), px(30), "ZIGZAG rug:", kRed},
        {px(600), px(400), " 30 ", kBlack},
        {px(1400), px(400), "Width in inches", kBlack},
        {px(600), px(900), " 60 ", kBlack},
        {px(1400), px(900), "Length in inches", kBlack},
        {px(600), px(1400), " 4 ", kBlack},
        {px(1400), px(1400), "picks/inch", kBlack},
        {px(600), px(1900), " 1.97 ", kBlack},
        {px(1400), px(1900), "Ratio of", kBlack},
        {px(1400), px(2200), "first repeat to width", kBlack},
        {px(600), px(3100), "Reversals at:  15  30  45  60  75 ", kRed},
        {px(500), px(4300), "# 1", kBlack},
        {px(1000), px(4300), " 14.77 ", kBlack},
        {px(500), px(4600), "# 2", kBlack},
        {px(1000), px(4600), " 20.68 ", kBlack},
        {px(500), px(4900), "# 3", kBlack},
        {px(1000), px(4900), " 14.77 ", kBlack},
        {px(500), px(5200), "# 4", kBlack},
        {px(1000), px(5200), " 8.86 ", kBlack},
        {px(1800), px(4300), " 15.22 ", kBlack},
        {px(1800), px(4600), " 21.31 ", kBlack},
        {px(1800), px(4900), " 15.22 ", kBlack},
        {px(1800), px(5200), " 9.13 ", kBlack},
        {px(500), px(3500), "PANEL WIDTHS (from left) ", kBlack},
        {px(500), px(3700), "  (without seam allowances)", kBlack},
        {px(500), px(4000), "          left      right", kBlack},
        {px(900), px(5200), "_______________ ", kBlack},
        {px(1000), total, " 59.1 ", kBlack},
        {px(1800), total, " 60.9  inches", kBlack},
        {px(600), left, " 45 repeats for left panel", kBlack},
        {px(600), right, " 75 repeats for right panel", kBlack},
        {px(600), unwoven, "Width of unwoven weft =  1  inch", kBlack},
        {l0, rightTop - px(700), "TWO NON-TAPERED BANNERS WITH  4  PANELS EACH", kBlack},
        {l0, y1 + px(200), "Left banner:      width = 59.1 ", kBlack},
        {l0, y1 + px(500), "Right banner:    width = 60.9 ", kBlack},
        {l0 + px(3800), y1 + px(200), "length = 45 ", kBlack},
        {l0 + px(3800), y1 + px(500), "length = 75 ", kBlack},
    };
    expectRuns(got, want, 1e-3);
    // Neither banner has an outline.
    EXPECT_TRUE(rec.ofKind(RecordedOp::Kind::Box).empty());
    EXPECT_TRUE(rec.ofKind(RecordedOp::Kind::Line).empty());
}

TEST(FabricPair, BannersAreFittedSideBySide) {
    struct Case {
        const char* name;
        // An empty function keeps the start-up design, since planState calls the change only when
        // there is one.
        std::function<void(DesignRecord&)> change;
        // Reference units: left banner L0 to L1 with top TL, right banner R0 to R1 with top TR.
        double l1, r0, r1, tl, tr;
    };
    // Widths 59.1 and 60.9 with a gap of 12 make 132. Where the width decides, 132 spans 9000
    // units: the left banner ends at 5500 + 59.1 / 132 x 9000 = 9529.5 and the right one starts at
    // 14500 - 60.9 / 132 x 9000 = 10347.7. Where the height decides, a length of 150 spans 7500
    // units, 50 for each inch, so the left banner ends at 5500 + 59.1 x 50 = 8455.
    const Case cases[] = {
        // 132 / 75 is above 1.2: the pair fills the width.
        {"start-up", {}, 9529.5, 10347.7, 14500, 5431.8, 3386.4},
        // Equal widths (a whole ratio) still leave the gap of a tenth of their sum.
        {"equal widths", [](DesignRecord& d) { d.RepeatRatio = Value::whole(2); }, 9590.9, 10409.1,
         14500, 5431.8, 3386.4},
        // 132 / 150 lies below 1.2: the longer, right banner fills the height.
        {"full height", [](DesignRecord& d) { d.UnwovenWidth = Value::whole(2); }, 8455, 9055,
         12100, 4000, 1000},
        // 60 repeats on each side: both tops at y 1000.
        {"equal lengths",
         [](DesignRecord& d) {
             d.UnwovenWidth = Value::whole(2);
             d.ReversalCount = 2;
             // The points count from 1. Of 120 repeats, the stretches 0 to 30 and 90 to 120 go to
             // one side and 30 to 90 to the other. The start-up points after the second stay in
             // the array, but the count of 2 leaves them out.
             d.ReversalPoints[1] = 30;
             d.ReversalPoints[2] = 90;
         },
         9193.75, 9943.75, 13750, 1000, 1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const State s = planState(kZigZag, c.change);
        RecordingSurface rec(kCharWidth, kLineHeight);
        drawScreen(s, rec);
        const auto boxes = rec.filledBoxes();
        // Boxes 0 to 3 are the left banner's panels from left to right, 4 to 7 the right banner's.
        // The check is fatal because the lines below index up to 7.
        ASSERT_EQ(boxes.size(), 8u);
        // Half a reference unit, since some of the expected edges above are rounded to a tenth of
        // a unit.
        const double tolerance = px(0.5);
        EXPECT_NEAR(boxes[0].x1, px(5500), tolerance);
        EXPECT_NEAR(boxes[3].x2, px(c.l1), tolerance);
        EXPECT_NEAR(boxes[4].x1, px(c.r0), tolerance);
        EXPECT_NEAR(boxes[7].x2, px(c.r1), tolerance);
        const Rgb colours[] = {kColour46, kColour39, kColour6, kColour9};
        for (int k = 0; k < 4; ++k) {
            SCOPED_TRACE("panel " + std::to_string(k + 1));
            EXPECT_NEAR(boxes[k].y1, px(c.tl), tolerance);
            EXPECT_NEAR(boxes[k + 4].y1, px(c.tr), tolerance);
            EXPECT_NEAR(boxes[k].y2, px(8500), 1e-3);
            EXPECT_NEAR(boxes[k + 4].y2, px(8500), 1e-3);
            EXPECT_EQ(boxes[k].colour, colours[k]);
            EXPECT_EQ(boxes[k + 4].colour, colours[k]);
            // Each panel keeps its share of its banner.
            EXPECT_NEAR((boxes[k].x2 - boxes[k].x1) / (boxes[3].x2 - boxes[0].x1),
                        (boxes[k + 4].x2 - boxes[k + 4].x1) / (boxes[7].x2 - boxes[4].x1), 1e-5);
        }
    }
}

TEST(FabricPair, ReversalLineByCount) {
    struct Case {
        int count;
        std::string line;
    };
    const Case cases[] = {
        {1, "Reversal at:  15 "},
        {2, "Reversals at:  15  30 "},
        {5, "Reversals at:  15  30  45  60  75 "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // Only the count changes. The five start-up points stay in the design, so the line has to
        // stop after the first c.count of them.
        const State s = planState(kZigZag, [&](DesignRecord& d) { d.ReversalCount = c.count; });
        RecordingSurface rec(kCharWidth, kLineHeight);
        const auto got = drawScreen(s, rec);
        // The match is exact, which also pins the singular for one reversal and the blanks around
        // each number.
        const TextRun* line = findRun(got, c.line);
        ASSERT_NE(line, nullptr);
        EXPECT_NEAR(line->x, px(600), 1e-3);
        EXPECT_NEAR(line->y, px(3100), 1e-3);
        EXPECT_EQ(line->colour, kRed);
        // A single reversal already gives two banners of four panels each.
        EXPECT_EQ(rec.filledBoxes().size(), 8u);
    }
}

TEST(FabricPair, NoReversalsShowsTheUniformBanner) {
    const State s = planState(kZigZag, [](DesignRecord& d) { d.ReversalCount = 0; });
    RecordingSurface rec(kCharWidth, kLineHeight);
    const auto got = drawScreen(s, rec);

    ASSERT_FALSE(got.empty());
    EXPECT_EQ(got[0].text, "ZIGZAG rug:");
    const TextRun* none = findRun(got, "No reversals requested");
    ASSERT_NE(none, nullptr);
    EXPECT_NEAR(none->x, px(600), 1e-3);
    // This text stands at 2800, higher than the reversal line at 3100.
    EXPECT_NEAR(none->y, px(2800), 1e-3);
    EXPECT_EQ(none->colour, kRed);
    // The search is case-sensitive: "No reversals requested" does not match, while the singular
    // and the plural reversal line both would.
    EXPECT_FALSE(anyRunContains(got, "Reversal"));
    EXPECT_FALSE(anyRunContains(got, "TWO NON-TAPERED"));
    EXPECT_NE(findRun(got, "BANNER WITH  4  PANELS"), nullptr);
    EXPECT_NE(findRun(got, " 122 repeats"), nullptr);
    EXPECT_NE(findRun(got, "______ "), nullptr);
    // One outlined banner of four panels, its bottom on whole pixels.
    const auto frames = rec.ofKind(RecordedOp::Kind::Box);
    ASSERT_EQ(frames.size(), 1u);
    // 8500 / 15 is 566.67 and the fraction is dropped here, unlike in the pair, whose panels end
    // on 566.67 itself.
    EXPECT_DOUBLE_EQ(frames[0].y2, 566);
    EXPECT_EQ(rec.filledBoxes().size(), 4u);
}

TEST(FabricPair, BothLengthsZeroDrawNoBanners) {
    const State s = planState(kZigZag, [](DesignRecord& d) { d.UnwovenWidth = Value::whole(0); });
    // Guards the premise: with both lengths zero, the ratio of width to length that chooses the
    // fit would have a zero divisor.
    ASSERT_EQ(s.derived.LeftBannerLength, 0);
    ASSERT_EQ(s.derived.RightBannerLength, 0);
    RecordingSurface rec(kCharWidth, kLineHeight);
    const auto got = drawScreen(s, rec);
    // A division by zero length would show up here as an infinite or NaN coordinate.
    EXPECT_TRUE(allFinite(rec));
    EXPECT_TRUE(rec.filledBoxes().empty());
    // The table is still printed, because the panel widths do not depend on the lengths.
    EXPECT_NE(findRun(got, " 15.22 "), nullptr);
    EXPECT_NE(findRun(got, "length = 0 "), nullptr);
    const TextRun* heading = findRun(got, "TWO NON-TAPERED BANNERS WITH  4  PANELS EACH");
    ASSERT_NE(heading, nullptr);
    // A zero length puts the banner's top on its bottom line at 8500, and the heading keeps its
    // distance of 700 above that top.
    EXPECT_NEAR(heading->y, px(8500 - 700), 1e-3);
}

} // namespace
} // namespace weftora
