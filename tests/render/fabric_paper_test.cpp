// The fabric plan on paper, in twips: the same drawing as on the window at the page's own
// positions, with its own texts, offsets and fitting area (x 4000 to 10000, y 1000 to 8500).
#include "fabric_support.h"

namespace weftora {
namespace {

using namespace fabric_test;

// A printer-like font: 80 twips a character, 180 a line.
constexpr double kCharWidth = 80;
// Positions that follow a printed line include this height, so the expected values below are
// written with the constant and not as finished sums.
constexpr double kLineHeight = 180;

// The paper target needs no layout from the state, so the expected positions are plain twips with
// no division by a scale. The surface stays with the caller for checks on boxes and edges.
std::vector<TextRun> drawPaper(const State& s, RecordingSurface& rec) {
    drawFabricPlan(s, rec, paperPlanTarget());
    return runs(rec, kCharWidth);
}

// The captions start at x 1200 here, against 1400 on the window. Only the last three runs take the
// colour passed in: the Diamond prints its ratio in red, the Shwoosh and the ZigZag in black.
std::vector<TextRun> parameterBlock(Rgb ratioColour) {
    return {
        {600, 400, " 30 ", kBlack},
        {1200, 400, "Width in inches", kBlack},
        {600, 900, " 60 ", kBlack},
        {1200, 900, "Length in inches", kBlack},
        {600, 1400, " 4 ", kBlack},
        {1200, 1400, "picks/inch", kBlack},
        {600, 1900, " 1.97 ", ratioColour},
        {1200, 1900, "Ratio of", ratioColour},
        {1200, 2200, "first repeat to width", ratioColour},
    };
}

// Takes the first list by value and appends to that copy, so the caller's list stays as it was.
// The order of the arguments matters, because expectRuns compares run by run in drawing order.
std::vector<TextRun> join(std::vector<TextRun> a, const std::vector<TextRun>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The uniform banner of the start-up design on paper, after its title and parameters.
std::vector<TextRun> startupUniformOnPaper() {
    // With four panels the total stands at 4000 + 300 x 5.5 = 5650, half a row lower than on the
    // window. One line of 180 and a gap of 400 put the repeats at 6230, and another line and a gap
    // of 250 put the unwoven weft at 6660.
    const double total = 4000 + 300 * 5.5;
    const double repeats = total + kLineHeight + 400;
    const double unwoven = repeats + kLineHeight + 250;
    return {
        {500, 4300, "# 1", kBlack},
        {1000, 4300, " 14.77 ", kBlack},
        {500, 4600, "# 2", kBlack},
        {1000, 4600, " 20.68 ", kBlack},
        {500, 4900, "# 3", kBlack},
        {1000, 4900, " 14.77 ", kBlack},
        {500, 5200, "# 4", kBlack},
        {1000, 5200, " 8.86 ", kBlack},
        // On the text line under the last row.
        {900, 5200 + kLineHeight, "_________", kBlack},
        {1000, 5650, " 59.1  inches", kBlack},
        {600, repeats, " 122 repeats", kBlack},
        {600, unwoven, "Width of unwoven weft =  1 inch", kBlack},
        {500, 3700, "PANEL WIDTHS (from left) ", kBlack},
        {500, 3900, "  (without seam allowances)", kBlack},
        {4000, 1000 - 500, "BANNER WITH  4  PANELS", kBlack},
        {4000, 8700, "uniform width = 59.1  inches plus seam allowances", kBlack},
        {4000, 1000 - 250, "length = 122  inches", kBlack},
    };
}

// Every rectangular panel on paper has a hairline edge on its own corners, drawn in black
// straight after it, so that a panel of the paper's colour still shows; gives their number.
std::size_t expectPanelEdges(const RecordingSurface& rec) {
    // Walks all operations and not just the boxes, because the edge must be the very next
    // operation after its panel; filtered lists would lose that order.
    const auto& ops = rec.ops();
    std::size_t edges = 0;
    for (std::size_t i = 0; i < ops.size(); ++i) {
        if (ops[i].kind != RecordedOp::Kind::FilledBox)
            continue;
        SCOPED_TRACE("panel at op " + std::to_string(i));
        // The bounds test comes first, so a panel that is the last operation is reported and ops[i
        // + 1] is not read past the end.
        if (i + 1 >= ops.size() || ops[i + 1].kind != RecordedOp::Kind::Box) {
            // Adds a failure and goes on, so one run reports all panels that lack an edge. The
            // fatal ASSERT macros cannot be used here, because they need a function that returns
            // void.
            ADD_FAILURE() << "no edge";
            continue;
        }
        const RecordedOp& edge = ops[i + 1];
        // The corners are compared exactly, without a tolerance: the edge has to reuse the panel's
        // own coordinates.
        EXPECT_EQ(edge.x1, ops[i].x1);
        EXPECT_EQ(edge.y1, ops[i].y1);
        EXPECT_EQ(edge.x2, ops[i].x2);
        EXPECT_EQ(edge.y2, ops[i].y2);
        EXPECT_EQ(edge.colour, kBlack);
        EXPECT_EQ(edge.width, 1);
        // Counts an edge even if one of its checks failed; that failure is already recorded.
        ++edges;
    }
    // A drawing without panels gives 0 and no failure, so the caller has to compare the result
    // with the number it expects.
    return edges;
}

TEST(FabricPaper, StartupDiamond) {
    const State s = planState(kDiamond);
    RecordingSurface rec(kCharWidth, kLineHeight);
    const auto got = drawPaper(s, rec);

    std::vector<TextRun> want = {{200, 30, "DIAMOND rug:", kRed}};
    // The nesting gives title, parameters, banner texts, which is the order in which the plan
    // draws them.
    want = join(join(want, parameterBlock(kRed)), startupUniformOnPaper());
    expectRuns(got, want, 1e-6);

    // 59.1 / 122 is below 0.8: the banner fills the height, 7500 x 59.1 / 122 twips wide.
    // The frame, then the four panels' edges.
    const auto frames = rec.ofKind(RecordedOp::Kind::Box);
    // The frame is drawn before the panels and so is frames[0]; it does not count as an edge,
    // since it does not follow a filled box.
    ASSERT_EQ(frames.size(), 5u);
    EXPECT_EQ(expectPanelEdges(rec), 4u);
    EXPECT_DOUBLE_EQ(frames[0].x1, 4000);
    EXPECT_DOUBLE_EQ(frames[0].y1, 1000);
    // 7500 x 59.1 / 122 is 3633.2, which added to the left edge at 4000 gives 7633.2.
    EXPECT_NEAR(frames[0].x2, 7633.2, 0.1);
    EXPECT_DOUBLE_EQ(frames[0].y2, 8500);
    const auto panels = rec.filledBoxes();
    ASSERT_EQ(panels.size(), 4u);
    EXPECT_DOUBLE_EQ(panels[0].x1, 4000);
    EXPECT_NEAR(panels[3].x2, 7633.2, 0.1);
    // The Print command ends the document, not the plan.
    EXPECT_TRUE(rec.ofKind(RecordedOp::Kind::EndDoc).empty());
}

TEST(FabricPaper, ShwooshIncrementTwo) {
    const State s =
        planState(kShwoosh, [](DesignRecord& d) { d.ShwooshIncrement = Value::whole(2); });
    RecordingSurface rec(kCharWidth, kLineHeight);
    const auto got = drawPaper(s, rec);

    // 143.022 / 120 is above 0.8: the frame fills the width and is 6000 x 120 / 143.022 tall.
    const double y0 = 8500 - 6000 * 120 / s.derived.TaperTopWidth;
    // The total at 5650 leads to the repeats at 6230 and the unwoven weft at 6660. The note
    // follows one line of 180 and a gap of 400 later, at 7240.
    const double total = 4000 + 300 * 5.5;
    const double repeats = total + kLineHeight + 400;
    const double unwoven = repeats + kLineHeight + 250;
    const double note = unwoven + kLineHeight + 400;
    std::vector<TextRun> want = {{200, 30, "SHWOOSH rug:", kRed}};
    // Only panel 1 differs between the two columns. It takes the whole widening: 143.022 less the
    // 44.325 of the other three panels leaves 98.697, cut to 98.69. The heading rounds the same
    // top width to 143.
    want =
        join(join(want, parameterBlock(kBlack)),
             {
                 {600, 2600, " 2 ", kRed},
                 {1200, 2600, "Shwoosh", kRed},
                 {500, 4300, "# 1", kBlack},
                 {1000, 4300, " 14.77 ", kBlack},
                 {1800, 4300, " 98.69 ", kBlack},
                 {500, 4600, "# 2", kBlack},
                 {1000, 4600, " 20.68 ", kBlack},
                 {1800, 4600, " 20.68 ", kBlack},
                 {500, 4900, "# 3", kBlack},
                 {1000, 4900, " 14.77 ", kBlack},
                 {1800, 4900, " 14.77 ", kBlack},
                 {500, 5200, "# 4", kBlack},
                 {1000, 5200, " 8.86 ", kBlack},
                 {1800, 5200, " 8.86 ", kBlack},
                 {900, 5350, "_______________ ", kBlack},
                 {1000, 5650, " 59.1 ", kBlack},
                 {1800, 5650, " 143.02  inches", kBlack},
                 {600, repeats, " 120 repeats", kBlack},
                 {600, unwoven, "Width of unwoven weft =  1 inch", kBlack},
                 {200, note, "NOTE:  All tapering is done ", kBlack},
                 {200, note + 200, "       on left-hand panel (#1)", kBlack},
                 {500, 3500, "PANEL WIDTHS (from left) ", kBlack},
                 {500, 3700, "  (without seam allowances)", kBlack},
                 {1000, 4000, "bottom", kBlack},
                 {1900, 4000, "top", kBlack},
                 {4000, y0 - 700, "TAPERED BANNER WITH  4  PANELS", kBlack},
                 {4000, y0 - 400, "top width = 143  inches    banner length = 120  inches", kBlack},
                 {4000, 8700, "bottom width = 59.1  inches", kBlack},
             });
    expectRuns(got, want, 1e-6);

    // One twip row per step from Y0 down to 8500, then the three rectangles to x 10000.
    const auto boxes = rec.filledBoxes();
    // Must be fatal: the size is unsigned, and subtracting 3 from a smaller one would wrap to a
    // huge row count.
    ASSERT_GT(boxes.size(), 3u);
    const std::size_t rows = boxes.size() - 3;
    // The frame is 5034.19 twips tall, so the rows start at Y0 + 0 to Y0 + 5034, which makes 5035
    // of them.
    EXPECT_EQ(rows, static_cast<std::size_t>(std::floor(8500 - y0)) + 1);
    EXPECT_DOUBLE_EQ(boxes[0].y1, y0);
    EXPECT_DOUBLE_EQ(boxes[0].x1, 4000);
    EXPECT_LE(boxes[rows - 1].y1, 8500);
    // The last row starts 0.19 above the bottom and is cut off there instead of taking its full
    // twip.
    EXPECT_DOUBLE_EQ(boxes[rows - 1].y2, 8500);
    EXPECT_NEAR(boxes.back().x2, 10000, 1e-6);
}

// The increment of -0.02 is the case that separates paper from window: here it still prints both
// lines of the note.
TEST(FabricPaper, NoteFollowsTheIncrementSign) {
    struct Case {
        Value increment;
        bool note;
    };
    // Paper prints the note for any increment but 0, the window only for a positive one.
    const Case cases[] = {
        {Value::whole(2), true}, {Value::dbl(-0.02), true}, {Value::whole(0), false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.increment.joined());
        const State s =
            planState(kShwoosh, [&](DesignRecord& d) { d.ShwooshIncrement = c.increment; });
        RecordingSurface rec(kCharWidth, kLineHeight);
        const auto got = drawPaper(s, rec);
        // Compares presence with the expected flag, so a note that is missing and a note that
        // should not be there both fail.
        EXPECT_EQ(findRun(got, "NOTE:  All tapering is done ") != nullptr, c.note);
        EXPECT_EQ(findRun(got, "       on left-hand panel (#1)") != nullptr, c.note);
        // No label carries trailing blanks on paper.
        EXPECT_NE(findRun(got, "# 2"), nullptr);
        // The window pads this label to "# 2   ", which contains the text searched for here; the
        // paper must not.
        EXPECT_FALSE(anyRunContains(got, "# 2 "));
    }
}

TEST(FabricPaper, StartupZigZag) {
    const State s = planState(kZigZag);
    RecordingSurface rec(kCharWidth, kLineHeight);
    const auto got = drawPaper(s, rec);

    // The fit works as on the window but with 6000 twips for the 132 of widths and gap: the right
    // banner is 3409.1 tall and its top lies at 5090.9.
    const double rightTop = 8500 - 6000.0 * 75 / 132;
    // The left panel's repeats stand at 5650 + 180 + 400 = 6230. The right panel's follow a fixed
    // 200 lower, without the line height, and the unwoven weft lies at 7010.
    const double left = 5650 + kLineHeight + 400;
    const double unwoven = left + 200 + kLineHeight + 400;
    std::vector<TextRun> want = {{200, 30, "ZIGZAG rug:", kRed}};
    // The reversal line is drawn straight after the parameters although it stands at the foot of
    // the page, at y 9500. It has a leading blank and no colon, unlike the window's line.
    want = join(join(want, parameterBlock(kBlack)),
                {
                    {500, 9500, " Reversals at  15  30  45  60  75 ", kRed},
                    {500, 4300, "# 1", kBlack},
                    {1000, 4300, " 14.77 ", kBlack},
                    {500, 4600, "# 2", kBlack},
                    {1000, 4600, " 20.68 ", kBlack},
                    {500, 4900, "# 3", kBlack},
                    {1000, 4900, " 14.77 ", kBlack},
                    {500, 5200, "# 4", kBlack},
                    {1000, 5200, " 8.86 ", kBlack},
                    {1800, 4300, " 15.22 ", kBlack},
                    {1800, 4600, " 21.31 ", kBlack},
                    {1800, 4900, " 15.22 ", kBlack},
                    {1800, 5200, " 9.13 ", kBlack},
                    {500, 3500, "PANEL WIDTHS (from left) ", kBlack},
                    {500, 3700, "  (without seam allowances)", kBlack},
                    {1100, 4000, "left", kBlack},
                    {1900, 4000, "right", kBlack},
                    {900, 5350, "_______________ ", kBlack},
                    {1000, 5650, " 59.1 ", kBlack},
                    {1800, 5650, " 60.9  inches", kBlack},
                    {600, left, " 45 repeats for left panel", kBlack},
                    {600, left + 200, " 75 repeats for right panel", kBlack},
                    {600, unwoven, "Width of unwoven weft =  1  inch", kBlack},
                    {4000, rightTop - 700, "TWO NON-TAPERED BANNERS WITH  4  PANELS EACH", kBlack},
                    {4000, 8700, "Left banner:     width = 59.1 ", kBlack},
                    {4000, 9000, "Right banner:    width = 60.9 ", kBlack},
                    {7300, 8700, "length = 45 ", kBlack},
                    {7300, 9000, "length = 75 ", kBlack},
                });
    expectRuns(got, want, 1e-6);

    const auto boxes = rec.filledBoxes();
    ASSERT_EQ(boxes.size(), 8u);
    EXPECT_DOUBLE_EQ(boxes[0].x1, 4000);
    // The banners are set from the two outer edges inwards: the left one ends at 6686.4, the right
    // one starts at 7231.8, and the 545.5 between them is the gap of 12 in 132.
    EXPECT_NEAR(boxes[3].x2, 4000 + 59.1 / 132 * 6000, 1e-6);
    EXPECT_NEAR(boxes[4].x1, 10000 - 60.9 / 132 * 6000, 1e-6);
    EXPECT_DOUBLE_EQ(boxes[7].x2, 10000);
    EXPECT_NEAR(boxes[0].y1, 8500 - 6000.0 * 45 / 132, 1e-6);
    EXPECT_NEAR(boxes[4].y1, rightTop, 1e-6);
    // No frame, only the panels' edges.
    EXPECT_EQ(rec.ofKind(RecordedOp::Kind::Box).size(), 8u);
    // Eight boxes and eight matched edges together mean that no box is left over that could be a
    // frame.
    EXPECT_EQ(expectPanelEdges(rec), 8u);
}

// The fit changes over at a ratio of 0.8 on paper and 1.2 on the window, so 0.88 falls on
// different sides of the two limits.
TEST(FabricPaper, PairBetweenThePaperAndTheWindowThresholdsFillsThePageWidth) {
    // 132 / 150 = 0.88: the height on the window, the width on paper.
    const State s = planState(kZigZag, [](DesignRecord& d) { d.UnwovenWidth = Value::whole(2); });
    RecordingSurface paper(kCharWidth, kLineHeight);
    drawPaper(s, paper);
    const auto boxes = paper.filledBoxes();
    ASSERT_EQ(boxes.size(), 8u);
    EXPECT_DOUBLE_EQ(boxes[7].x2, 10000);
    for (const RecordedOp& o : boxes)
        EXPECT_LE(std::max(o.x1, o.x2), 10000);
    // At 6000 twips for 132, the lengths 150 and 90 reach up to 1681.8 and 4409.1, so neither
    // banner touches the upper limit at 1000.
    EXPECT_NEAR(boxes[4].y1, 8500 - 6000.0 * 150 / 132, 1e-6);
    EXPECT_NEAR(boxes[0].y1, 8500 - 6000.0 * 90 / 132, 1e-6);

    // The same state is drawn again for the window, so a difference in the fit can only come from
    // the target.
    RecordingSurface window(8, 16);
    drawFabricPlan(s, window, screenPlanTarget(s.layout));
    EXPECT_NEAR(window.filledBoxes()[4].y1, 1000 / 15.0, 1e-3);
    // With the height deciding, the pair ends at 12100 / 15 = 806.7, well short of the right limit
    // at 966.7.
    EXPECT_LT(window.filledBoxes()[7].x2, 14500 / 15.0 - 1);
}

TEST(FabricPaper, ZigZagWithoutReversalsPrintsTheUniformBanner) {
    const State s = planState(kZigZag, [](DesignRecord& d) { d.ReversalCount = 0; });
    RecordingSurface rec(kCharWidth, kLineHeight);
    const auto got = drawPaper(s, rec);

    std::vector<TextRun> want = {{200, 30, "ZIGZAG rug:", kRed}};
    // Stands at the same foot position as the reversal line it replaces, and at the same place in
    // the drawing order.
    want = join(join(want, parameterBlock(kBlack)), {{500, 9500, "No reversals requested", kRed}});
    // From here on the texts are the very ones the start-up Diamond prints, so both tests share
    // one list.
    want = join(want, startupUniformOnPaper());
    expectRuns(got, want, 1e-6);
    // One frame and four panel edges; the edges alone are counted below.
    EXPECT_EQ(rec.ofKind(RecordedOp::Kind::Box).size(), 5u);
    EXPECT_EQ(expectPanelEdges(rec), 4u);
}

TEST(FabricPaper, OneReversal) {
    const State s = planState(kZigZag, [](DesignRecord& d) { d.ReversalCount = 1; });
    RecordingSurface rec(kCharWidth, kLineHeight);
    const auto got = drawPaper(s, rec);
    // One reversal takes the singular. The exact match also shows that the four later start-up
    // points are not printed.
    const TextRun* line = findRun(got, " Reversal at  15 ");
    ASSERT_NE(line, nullptr);
    EXPECT_DOUBLE_EQ(line->x, 500);
    EXPECT_DOUBLE_EQ(line->y, 9500);
}

} // namespace
} // namespace weftora
