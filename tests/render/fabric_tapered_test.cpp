// The fabric plan of a Shwoosh on the window (1024 x 768, scales 15): the increment line, the
// tapered banner with its slanted panel filled row by row, the two-column table and the note.
#include "fabric_support.h"

#include <algorithm>

namespace weftora {
namespace {

using namespace fabric_test;

// These two values go into each surface in this file, and the width also into runs(), which needs
// the same advance for a character to join the items of a line.
constexpr double kCharWidth = 8;
constexpr double kLineHeight = 16;
constexpr double kScale = 15;

double px(double ref) {
    return ref / kScale;
}

// The increment is set before the further change runs, so that change sees it and could replace
// it. The derived quantities are computed after both, inside planState.
State shwoosh(Value increment, const std::function<void(DesignRecord&)>& more = {}) {
    return planState(kShwoosh, [&](DesignRecord& d) {
        d.ShwooshIncrement = increment;
        if (more)
            more(d);
    });
}

// Builds the target from the state's own layout at the time of the call, so a changed scale has to
// be set before.
std::vector<TextRun> drawScreen(const State& s, RecordingSurface& rec) {
    drawFabricPlan(s, rec, screenPlanTarget(s.layout));
    return runs(rec, kCharWidth);
}

// The filled boxes of the row fill: every one ends on the boundary B of panel 1, whose colour
// it has; the rectangular panels come after them.
std::vector<RecordedOp> fillRows(const RecordingSurface& rec) {
    // The colour leaves out panels 2 to 4, and the height of at most one pixel leaves out a first
    // panel drawn as one full rectangle. The rows keep their drawing order, from top to bottom.
    std::vector<RecordedOp> rows;
    for (const RecordedOp& o : rec.filledBoxes())
        if (o.colour == kColour46 && std::abs(o.y2 - o.y1) <= 1 + 1e-3)
            rows.push_back(o);
    return rows;
}

TEST(FabricTapered, IncrementTwoTextsStandWhereTheyShould) {
    const State s = shwoosh(Value::whole(2));
    // The frame's width below is worked out from a length of 120, so the test stops if the design
    // does not give that.
    ASSERT_EQ(s.derived.ShwooshRepeatCount, 120);
    RecordingSurface rec(kCharWidth, kLineHeight);
    const auto got = drawScreen(s, rec);

    const double x0 = px(5500), y0 = px(1000), y1 = px(8500);
    // In pixels the total stands at 366.67, the repeats at 366.67 + 16 + 26.67 = 409.33, the
    // unwoven weft at 442 and the note at 442 + 16 + 20 = 478.
    const double total = px(4000 + 300 * 5);
    const double repeats = total + kLineHeight + px(400);
    const double unwoven = repeats + kLineHeight + px(250);
    const double note = unwoven + kLineHeight + 20; // Q = 300 \ 15
    // The order is that of drawing. Labels 2 and 3 carry three trailing blanks, while 1 and 4 have
    // none. The two widths differ only for panel 1, which takes all the widening: 143.022 - 0.75 x
    // 59.1 = 98.697, cut to 98.69.
    const std::vector<TextRun> want = {
        {px(200), px(30), "SHWOOSH rug:", kRed},
        {px(600), px(400), " 30 ", kBlack},
        {px(1400), px(400), "Width in inches", kBlack},
        {px(600), px(900), " 60 ", kBlack},
        {px(1400), px(900), "Length in inches", kBlack},
        {px(600), px(1400), " 4 ", kBlack},
        {px(1400), px(1400), "picks/inch", kBlack},
        {px(600), px(1900), " 1.97 ", kBlack},
        {px(1400), px(1900), "Ratio of", kBlack},
        {px(1400), px(2200), "first repeat to width", kBlack},
        {px(600), px(2600), " 2 ", kRed},
        {px(1400), px(2600), "Shwoosh", kRed},
        {px(500), px(4300), "# 1", kBlack},
        {px(1000), px(4300), " 14.77 ", kBlack},
        {px(1800), px(4300), " 98.69 ", kBlack},
        {px(500), px(4600), "# 2   ", kBlack},
        {px(1000), px(4600), " 20.68 ", kBlack},
        {px(1800), px(4600), " 20.68 ", kBlack},
        {px(500), px(4900), "# 3   ", kBlack},
        {px(1000), px(4900), " 14.77 ", kBlack},
        {px(1800), px(4900), " 14.77 ", kBlack},
        {px(500), px(5200), "# 4", kBlack},
        {px(1000), px(5200), " 8.86 ", kBlack},
        {px(1800), px(5200), " 8.86 ", kBlack},
        {px(900), px(5200), "______________ ", kBlack},
        {px(1000), total, " 59.1 ", kBlack},
        {px(1800), total, " 143.02  inches", kBlack},
        {px(600), repeats, " 120 repeats", kBlack},
        {px(600), unwoven, "Width of unwoven weft =  1 inch", kBlack},
        {px(200), note, "NOTE:  All tapering is done ", kBlack},
        {px(200), note + px(250), "  on left-hand panel (#1)", kBlack},
        {px(500), px(3500), "PANEL WIDTHS (from left) ", kBlack},
        {px(500), px(3700), "  (without seam allowances)", kBlack},
        {px(900), px(4000), "bottom", kBlack},
        {px(1900), px(4000), "top", kBlack},
        {x0, y0 - px(700), "TAPERED BANNER WITH  4  PANELS", kBlack},
        {x0, y0 - px(400), "top width = 143  inches     banner length = 120  inches", kBlack},
        {x0, y1 + px(200), "bottom width = 59.1  inches", kBlack},
    };
    expectRuns(got, want, 1e-3);
}

TEST(FabricTapered, IncrementTwoOutlineAndPanels) {
    const State s = shwoosh(Value::whole(2));
    RecordingSurface rec(kCharWidth, kLineHeight);
    drawScreen(s, rec);

    // Full height, about 8939 units wide; the bottom edge is 59.1 / 143.022 of it, at the right.
    const double x0 = px(5500), y0 = px(1000), y1 = px(8500);
    // The full height of 7500 units stands for 120 inches, so one inch is 62.5 units and 143.022
    // inches are 8938.9.
    const double x1 = px(5500 + 7500 * 143.022 / 120);
    const double w = x1 - x0;
    // N is the left end of the bottom edge: 59.1 x 62.5 = 3693.75 units in from the right, at
    // 10745.1. B is the boundary between panels 1 and 2. The other three panels take 75 percent of
    // the bottom width, which puts it at 11668.6.
    const double n = x1 - 59.1 / 143.022 * w;
    const double b = x1 - 0.75 * 59.1 / 143.022 * w;
    EXPECT_NEAR(x1, px(14439), 0.1);

    const auto lines = rec.ofKind(RecordedOp::Kind::Line);
    ASSERT_EQ(lines.size(), 4u);
    // The outline goes round panel 1 only: along the top to B, down the boundary, back along the
    // bottom to N and up the slant to the start. The order and the direction of the lines are part
    // of the check.
    const double ends[4][4] = {{x0, y0, b, y0}, {b, y0, b, y1}, {b, y1, n, y1}, {n, y1, x0, y0}};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE("outline line " + std::to_string(i + 1));
        // The wider tolerance for x is there because 143.022 is a rounded top width; the y values
        // do not depend on it.
        EXPECT_NEAR(lines[i].x1, ends[i][0], 0.05);
        EXPECT_NEAR(lines[i].y1, ends[i][1], 1e-3);
        EXPECT_NEAR(lines[i].x2, ends[i][2], 0.05);
        EXPECT_NEAR(lines[i].y2, ends[i][3], 1e-3);
        EXPECT_EQ(lines[i].colour, kBlack);
    }

    // Panels 2 to 4 share the bottom width from B to the right edge, full length.
    const auto boxes = rec.filledBoxes();
    ASSERT_GE(boxes.size(), 3u);
    // The rectangles are the last three boxes, after the row fill, so they are found from the end
    // whatever the number of rows. The size check above keeps this pointer inside the vector.
    const RecordedOp* rect = &boxes[boxes.size() - 3];
    // Percent of the bottom width for panels 2 to 4; the 25 missing from 100 belong to panel 1.
    const double shares[] = {35, 25, 15};
    const Rgb colours[] = {kColour39, kColour6, kColour9};
    double left = b;
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE("panel " + std::to_string(k + 2));
        // Each panel starts where the one before ended, so a wrong share also shows in the panels
        // after it.
        const double right = left + shares[k] / 100 * (x1 - n);
        EXPECT_NEAR(rect[k].x1, left, 0.05);
        EXPECT_NEAR(rect[k].x2, right, 0.05);
        EXPECT_NEAR(rect[k].y1, y0, 1e-3);
        EXPECT_NEAR(rect[k].y2, y1, 1e-3);
        EXPECT_EQ(rect[k].colour, colours[k]);
        left = right;
    }
    // The three shares must end on the frame's right edge, which confirms that B was placed 75
    // percent of the bottom width away from it.
    EXPECT_NEAR(left, x1, 0.05);
}

TEST(FabricTapered, RowFillRunsFromTheSlantedEdgeToTheBoundary) {
    const State s = shwoosh(Value::whole(2));
    RecordingSurface rec(kCharWidth, kLineHeight);
    drawScreen(s, rec);

    const double x0 = px(5500), y0 = px(1000), y1 = px(8500);
    const double x1 = px(5500 + 7500 * 143.022 / 120);
    // N and B are worked out as in the outline test, so the fill is held to the same slant and the
    // same boundary as the lines around it.
    const double n = x1 - 59.1 / 143.022 * (x1 - x0);
    const double b = x1 - 0.75 * 59.1 / 143.022 * (x1 - x0);
    const auto rows = fillRows(rec);
    // One row per pixel from the fractional top while y is not below the bottom: 500 steps of
    // 1 pixel, and a 501st when the last step lands exactly on the bottom.
    ASSERT_GE(rows.size(), 500u);
    // The height is 7500 / 15 = 500 pixels. The top at 66.67 is a fraction, so rounding in the
    // repeated steps decides whether the last one still counts as on the bottom.
    ASSERT_LE(rows.size(), 501u);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE("row " + std::to_string(i));
        const double y = y0 + static_cast<double>(i);
        EXPECT_NEAR(rows[i].y1, y, 1e-3);
        // Each row reaches the next one; the last stops on the bottom edge.
        if (i + 1 < rows.size()) {
            // Exact equality, so that neither a gap nor an overlap can appear between two rows.
            EXPECT_EQ(rows[i].y2, rows[i + 1].y1);
        }
        // The left end moves evenly from X0 at the top to N at the bottom. Halfway down, in row
        // 250, it lies at (366.67 + 716.34) / 2 = 541.5.
        EXPECT_NEAR(rows[i].x1, x0 + (n - x0) * (y - y0) / (y1 - y0), 0.05);
        EXPECT_NEAR(rows[i].x2, b, 0.05);
    }
    // Whether there are 500 or 501 rows, the fill has to end on the bottom edge and not below it.
    EXPECT_NEAR(rows.back().y2, y1, 1e-3);
}

TEST(FabricTapered, NoteMovesByTheWholeQuotientOf300AndTheScale) {
    struct Case {
        float scaleY;
        double quotient;
    };
    // Both operands rounded to whole numbers, halves to even, then the quotient truncated.
    const Case cases[] = {{15, 20}, {12.5f, 25}, {13.5f, 21}, {10.666667f, 27}, {7.4f, 42}};
    // 12.5 rounds to the even 12 and gives 300 / 12 = 25. 13.5 rounds to 14, and 21.4 is cut to
    // 21. 10.67 becomes 11 and gives 27, and 7.4 becomes 7 and gives 42.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scaleY);
        State s = shwoosh(Value::whole(2));
        // Set before drawing, because drawScreen takes the scale from this layout. The derived
        // quantities were computed before and are not touched.
        s.layout.ScaleY = c.scaleY;
        RecordingSurface rec(kCharWidth, kLineHeight);
        const auto got = drawScreen(s, rec);
        const TextRun* unwoven = findRun(got, "Width of unwoven weft =  1 inch");
        const TextRun* note = findRun(got, "NOTE:  All tapering is done ");
        const TextRun* second = findRun(got, "  on left-hand panel (#1)");
        ASSERT_TRUE(unwoven && note && second);
        // Taking off the line height, which stays 16 at each scale, leaves just the quotient.
        EXPECT_NEAR(note->y - unwoven->y - kLineHeight, c.quotient, 1e-3);
        // The step to the second line is a plain division without rounding: at 13.5 it is 18.52
        // pixels.
        EXPECT_NEAR(second->y - note->y, 250 / c.scaleY, 1e-3);
    }
}

TEST(FabricTapered, NoIncrementDrawsTheRectangleNonTapered) {
    const State s = shwoosh(Value::whole(0));
    RecordingSurface rec(kCharWidth, kLineHeight);
    const auto got = drawScreen(s, rec);

    const TextRun* none = findRun(got, "No shwoosh requested");
    ASSERT_NE(none, nullptr);
    EXPECT_NEAR(none->x, px(600), 1e-3);
    EXPECT_NEAR(none->y, px(2600), 1e-3);
    EXPECT_EQ(none->colour, kRed);
    EXPECT_NE(findRun(got, "NON-TAPERED BANNER WITH  4  PANELS"), nullptr);
    // The searches are case-sensitive: neither the title "SHWOOSH rug:" nor "No shwoosh requested"
    // contains "Shwoosh", so this finds only the caption of the increment.
    EXPECT_FALSE(anyRunContains(got, "Shwoosh"));
    EXPECT_FALSE(anyRunContains(got, "NOTE"));
    EXPECT_FALSE(anyRunContains(got, "left-hand"));
    // Labels 1 to 3 carry three blanks, the last none; both columns are equal.
    for (const char* label : {"# 1   ", "# 2   ", "# 3   ", "# 4"})
        EXPECT_NE(findRun(got, label), nullptr) << label;
    // The table has one total with its unit, since the top and the bottom width are the same.
    EXPECT_NE(findRun(got, " 59.1  inches"), nullptr);

    // The outline closes as a rectangle and the four panels are full-length rectangles.
    const auto lines = rec.ofKind(RecordedOp::Kind::Line);
    ASSERT_EQ(lines.size(), 4u);
    // Without taper the bottom edge reaches back to X0, so the fourth line, the slant elsewhere,
    // becomes upright.
    EXPECT_NEAR(lines[2].x2, px(5500), 1e-3);
    EXPECT_NEAR(lines[3].x1, lines[3].x2, 1e-3);
    const auto boxes = rec.filledBoxes();
    // Four boxes and no more: panel 1 is a plain rectangle here, not a stack of rows.
    ASSERT_EQ(boxes.size(), 4u);
    EXPECT_NEAR(boxes[0].x1, px(5500), 1e-3);
    for (const RecordedOp& o : boxes) {
        EXPECT_NEAR(o.y1, px(1000), 1e-3);
        EXPECT_NEAR(o.y2, px(8500), 1e-3);
    }
}

TEST(FabricTapered, NegativeIncrementStillFillsButPrintsNoTaperTexts) {
    const State s = shwoosh(Value::dbl(-0.02));
    // Makes sure that the increment really narrows the top, since the checks below depend on it.
    ASSERT_LT(s.derived.TaperTopWidth, s.derived.TaperBottomWidth);
    RecordingSurface rec(kCharWidth, kLineHeight);
    const auto got = drawScreen(s, rec);

    EXPECT_FALSE(anyRunContains(got, "Shwoosh"));
    EXPECT_FALSE(anyRunContains(got, "No shwoosh requested"));
    // The heading is missing in both its forms, tapered and non-tapered, but the lines with the
    // widths are still printed, as the next checks show.
    EXPECT_FALSE(anyRunContains(got, "BANNER WITH"));
    EXPECT_FALSE(anyRunContains(got, "NOTE"));
    EXPECT_TRUE(anyRunContains(got, "top width ="));
    EXPECT_TRUE(anyRunContains(got, "bottom width = 59.1  inches"));
    // A loose lower bound, enough to tell the row fill from a single rectangle.
    EXPECT_GT(fillRows(rec).size(), 100u);
    // The bottom edge is wider than the frame: it starts left of X0.
    const auto lines = rec.ofKind(RecordedOp::Kind::Line);
    ASSERT_EQ(lines.size(), 4u);
    // The third line runs to N, which is measured from the right edge. With a bottom wider than
    // the top, N lies left of the frame's own left edge, here by more than a pixel.
    EXPECT_LT(lines[2].x2, px(5500) - 1);
}

TEST(FabricTapered, FrameFillsTheWidthOrTheHeight) {
    struct Case {
        const char* name;
        Value unwoven;
        bool fullWidth;
    };
    // 143.022 / 120 lies below 1.2; half the unwoven width halves the length.
    const Case cases[] = {{"full height", Value::whole(1), false},
                          {"full width", Value::dbl(0.5), true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const State s =
            shwoosh(Value::whole(2), [&](DesignRecord& d) { d.UnwovenWidth = c.unwoven; });
        RecordingSurface rec(kCharWidth, kLineHeight);
        drawScreen(s, rec);
        const auto lines = rec.ofKind(RecordedOp::Kind::Line);
        ASSERT_EQ(lines.size(), 4u);
        const double top = lines[0].y1;
        // The last panel ends on the frame's right edge.
        const double right = rec.filledBoxes().back().x2;
        if (c.fullWidth) {
            EXPECT_NEAR(right, px(14500), 1e-3);
            // With 9000 units for 143.022 inches, the length of 60 takes 3775.7 units, so the top
            // lies at 4724.3 before scaling.
            EXPECT_NEAR(top, px(8500) - px(60 * 9000 / s.derived.TaperTopWidth), 1e-3);
        } else {
            EXPECT_NEAR(top, px(1000), 1e-3);
            EXPECT_NEAR(right, px(5500 + 7500 * s.derived.TaperTopWidth / 120), 1e-3);
        }
        // Both fits stand on the same bottom line; only the top and the right edge move.
        EXPECT_NEAR(lines[1].y2, px(8500), 1e-3);
    }
}

TEST(FabricTapered, SingleSegmentIsDrawnOnceAsTheTaperedPanel) {
    const State s = shwoosh(Value::whole(2), [](DesignRecord& d) {
        // The one segment gets the full 100 percent, so the boundary of panel 1 falls on the
        // frame's right edge and no rectangles follow.
        d.SegmentCount = 1;
        d.SegmentSizes[1] = Value::whole(100);
    });
    RecordingSurface rec(kCharWidth, kLineHeight);
    const auto got = drawScreen(s, rec);

    const double x1 = px(5500 + 7500 * 143.022 / 120);
    // Only the rows of the fill, from the top to the bottom edge, each ending on the right edge.
    const auto boxes = rec.filledBoxes();
    ASSERT_GE(boxes.size(), 500u);
    // Checks all the boxes and not just fillRows, so that an extra full-height rectangle for the
    // same panel would fail the height limit.
    for (const RecordedOp& o : boxes) {
        EXPECT_NEAR(o.x2, x1, 0.05);
        EXPECT_LE(o.x1, o.x2);
        EXPECT_LE(o.y2 - o.y1, 1 + 1e-3);
    }
    EXPECT_NEAR(boxes.front().y1, px(1000), 1e-3);
    EXPECT_NEAR(boxes.back().y2, px(8500), 1e-3);
    // One table row with both widths, the underline on it, the totals below.
    const auto labels = std::count_if(got.begin(), got.end(),
                                      [](const TextRun& r) { return r.text.rfind("#", 0) == 0; });
    EXPECT_EQ(labels, 1);
    // The exact match tells the panel's own top width from the total, which has the same number
    // followed by its unit.
    const TextRun* top = findRun(got, " 143.02 ");
    ASSERT_NE(top, nullptr);
    EXPECT_NEAR(top->y, px(4300), 1e-3);
    const TextRun* total = findRun(got, " 143.02  inches");
    ASSERT_NE(total, nullptr);
    // The total moves up with the number of rows: 4000 + 300 x 2 for one panel, against 4000 + 300
    // x 5 for four.
    EXPECT_NEAR(total->y, px(4600), 1e-3);
}

TEST(FabricTapered, IncrementTooSmallToWidenDrawsAnUprightPanel) {
    const State s = shwoosh(Value::dbl(1e-18));
    // 1e-18 is lost when added to a double of this size, so the widths are exactly equal although
    // the increment is above zero.
    ASSERT_EQ(s.derived.TaperTopWidth, s.derived.TaperBottomWidth);
    RecordingSurface rec(kCharWidth, kLineHeight);
    const auto got = drawScreen(s, rec);

    EXPECT_TRUE(allFinite(rec));
    // The heading goes by the increment and not by the widths, so this design still counts as
    // tapered and panel 1 is still filled by rows.
    EXPECT_NE(findRun(got, "TAPERED BANNER WITH  4  PANELS"), nullptr);
    const auto rows = fillRows(rec);
    // An empty list would pass the loop below unnoticed and make front() and back() undefined.
    ASSERT_FALSE(rows.empty());
    for (const RecordedOp& o : rows)
        EXPECT_NEAR(o.x1, px(5500), 1e-3);
    EXPECT_NEAR(rows.front().y1, px(1000), 1e-3);
    EXPECT_NEAR(rows.back().y2, px(8500), 1e-3);
}

TEST(FabricTapered, ZeroUnwovenWidthDrawsNoBanner) {
    const State s =
        shwoosh(Value::whole(2), [](DesignRecord& d) { d.UnwovenWidth = Value::whole(0); });
    RecordingSurface rec(kCharWidth, kLineHeight);
    const auto got = drawScreen(s, rec);
    // With a length of zero, both the fit and the slope of the slanted edge could divide by zero;
    // the result would show as a coordinate that is not finite.
    EXPECT_TRUE(allFinite(rec));
    EXPECT_TRUE(rec.filledBoxes().empty());
    EXPECT_TRUE(rec.ofKind(RecordedOp::Kind::Line).empty());
    // The widths do not depend on the unwoven width, so the table keeps the values it has with a
    // width of 1.
    EXPECT_NE(findRun(got, " 98.69 "), nullptr);
    // The heading is still printed and gives the length as 0.
    EXPECT_NE(findRun(got, "top width = 143  inches     banner length = 0  inches"), nullptr);
}

} // namespace
} // namespace weftora
