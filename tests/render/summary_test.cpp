// The design summary as written on a recording surface: every item, where it stands, its pen
// colour and italic state, in order.
#include "model/calculations.h"
#include "model/defaults.h"
#include "render/recording_surface.h"
#include "render/summary.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace weftora {
namespace {

// Compares the summary's printed items with tables written in reference units, which do not depend
// on the drawing scale. Most tests start from the startup design, change its pattern or a few
// values, derive the dependent figures again and print to a recording surface. The recorded texts
// then go to one shared comparison, which divides the table's coordinates by the layout's scales
// and follows items along a line by their measured width. The last tests run the whole redraw
// instead, to check trimming of reversals and the order of clearing, summary and rug.
constexpr double kFollows = std::numeric_limits<double>::quiet_NaN();
constexpr Rgb kRed{255, 0, 0};
constexpr Rgb kBlack{0, 0, 0};

// One printed item. A NaN x means the item follows the one before on its line; a NaN y means
// the same line as the item before.
struct Item {
    std::string text;
    double refX;
    double refY;
    Rgb colour;
    bool italic = false;
};

// Every text is measured with these fixed sizes, so the end of an item can be worked out from its
// length alone. The surface under test has to be built with the same two numbers, because
// expectItems and secondTotalsRefY calculate with them.
constexpr double kCharWidth = 8;
constexpr double kLineHeight = 16;

// The kind is set before computeDerived runs, so the derived figures belong to this pattern and
// not to the one in the startup state.
State summaryState(Pattern kind) {
    State s = startupState();
    s.design.PatternKind = kind;
    computeDerived(s.design, s.derived);
    return s;
}

// As a redraw prints it: prepared for drawing first.
std::vector<RecordedOp> printSummary(State& s) {
    // Takes the state by reference and may change it, so a test can look at the design and derived
    // values afterwards as the printing left them.
    prepareDrawing(s);
    RecordingSurface rec(kCharWidth, kLineHeight);
    PrintSummary(s, rec);
    return rec.texts();
}

// Coordinates in the table are divided by the layout's scale: at a scale of 15, x 600 becomes 40.
// A " 30 " printed there is 4 characters of 8, so an item that follows it must start at 72.
void expectItems(const std::vector<RecordedOp>& texts, const std::vector<Item>& items,
                 const Layout& layout) {
    // The counts must agree before the loop indexes both lists by the same i. A fatal failure here
    // leaves this helper, while the calling test carries on with its next statement.
    ASSERT_EQ(texts.size(), items.size()) << "number of printed items";
    double x = 0, y = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const Item& want = items[i];
        const RecordedOp& got = texts[i];
        SCOPED_TRACE("item " + std::to_string(i) + " \"" + want.text + "\"");
        EXPECT_EQ(got.text, want.text);
        // NaN is unequal even to itself, so the marker has to be found with isnan and not with a
        // comparison.
        const double wantX = std::isnan(want.refX) ? x : want.refX / layout.ScaleX;
        const double wantY = std::isnan(want.refY) ? y : want.refY / layout.ScaleY;
        EXPECT_NEAR(got.x1, wantX, 1e-3);
        EXPECT_NEAR(got.y1, wantY, 1e-3);
        EXPECT_EQ(got.colour, want.colour);
        EXPECT_EQ(got.italic, want.italic);
        // The next start is worked out from where the item really stood, not from where it was
        // wanted. One misplaced item therefore does not make every follower on its line fail as
        // well.
        x = got.x1 + kCharWidth * static_cast<double>(got.text.size());
        y = got.y1;
    }
}

// The lines every kind shares before the pattern-specific ones: the four fixed parameters and
// the ratio.
std::vector<Item> parameterItems(Rgb ratioColour) {
    // The order is that of printing, not from top to bottom: the unwoven weft at y 6440 comes
    // before the ratio at 1900. The ratio's colour is a parameter because the diamond prints it in
    // red and the other two kinds in black.
    return {
        {" 30 ", 600, 400, kBlack},
        {"Width in inches", 1400, kFollows, kBlack},
        {" 60 ", 600, 900, kBlack},
        {"Length in inches", 1400, kFollows, kBlack},
        {" 4 ", 600, 1400, kBlack},
        {"picks/inch", 1400, kFollows, kBlack},
        {" 1 ", 600, 6440, kBlack},
        {"Width of unwoven weft", 1400, kFollows, kBlack},
        {" 1.97 ", 600, 1900, ratioColour},
        {"Ratio of", 1400, kFollows, ratioColour},
        {"first repeat to width", 1400, 2200, ratioColour},
    };
}

// For each segment the percentage stands above its box and the colour number below. Each pair
// starts 175 units left of the middle of its box: the first box runs from 600 to 1475, its middle
// is 1037.5, and 1037.5 - 175 gives 862.5. The four percentages, 25, 35, 25 and 15, add up to 100.
std::vector<Item> stripItems() {
    return {
        {"Segment sizes (percent)", 800, 4500, kBlack, true},
        {" 25 ", 862.5, 4800, kBlack, true},
        {" 46 ", 862.5, 5400, kBlack, true},
        {" 35 ", 1912.5, 4800, kBlack, true},
        {" 39 ", 1912.5, 5400, kBlack, true},
        {" 25 ", 2962.5, 4800, kBlack, true},
        {" 6 ", 2962.5, 5400, kBlack, true},
        {" 15 ", 3662.5, 4800, kBlack, true},
        {" 9 ", 3662.5, 5400, kBlack, true},
        {"Color numbers", 800, 5700, kBlack, true},
    };
}

// Keeps the order of the parts, which matters because expectItems compares item by item.
std::vector<Item> concat(std::initializer_list<std::vector<Item>> parts) {
    std::vector<Item> all;
    for (const auto& p : parts)
        all.insert(all.end(), p.begin(), p.end());
    return all;
}

// y of the line below the totals, as a reference number: one text line and 100 units lower.
double secondTotalsRefY(const Layout& layout) {
    // The line height is in surface units, so it is multiplied by the scale here and divided again
    // in expectItems. At a scale of 15 this gives 7149 + 240 + 100 = 7489.
    return 7149 + (kLineHeight * layout.ScaleY) + 100;
}

TEST(Summary, StartupDiamond) {
    State s = summaryState(kDiamond);
    RecordingSurface rec(kCharWidth, kLineHeight);
    PrintSummary(s, rec);

    // Guards the call to front(), which is undefined on an empty list.
    ASSERT_FALSE(rec.ops().empty());
    EXPECT_EQ(rec.ops().front().kind, RecordedOp::Kind::Clear);
    expectItems(rec.texts(),
                concat({{{"DIAMOND rug:", 200, 30, kRed}},
                        parameterItems(kRed),
                        stripItems(),
                        {{" 122 ", 600, 7149, kRed}, {"repeats", kFollows, kFollows, kRed}}}),
                s.layout);
    // The rug that follows is drawn with a black pen, upright.
    EXPECT_EQ(rec.foreColor(), kBlack);
    EXPECT_FALSE(rec.fontItalic());
}

// The two ratios lie equally far on either side of a whole number: 1.97 and 2.03 around 2. Each
// has its own total, so the summary ends with two lines of repeats where the other kinds have one.
TEST(Summary, StartupValuesAsZigZag) {
    State s = summaryState(kZigZag);
    expectItems(printSummary(s),
                concat({{{"ZIGZAG rug:", 200, 30, kRed}},
                        parameterItems(kBlack),
                        {
                            {" 5 ", 600, 2900, kRed},
                            {"Reversals", 1400, 2900, kRed},
                            {"Starting at ", 200, 8000, kRed},
                            {" 1.97", kFollows, kFollows, kRed},
                            {", ratio goes to ", kFollows, kFollows, kRed},
                            {" 2.03 ", kFollows, kFollows, kRed},
                            {"at first ", 200, 8300, kRed},
                            {"reversal point and back to", kFollows, kFollows, kRed},
                            {" 1.97 ", 200, 8600, kRed},
                            {" at next reversal", kFollows, kFollows, kRed},
                            {"Reversals at: ", 600, 8900, kRed},
                            {" 15 ", kFollows, kFollows, kRed},
                            {" 30 ", kFollows, kFollows, kRed},
                            {" 45 ", kFollows, kFollows, kRed},
                            {" 60 ", kFollows, kFollows, kRed},
                            {" 75 ", kFollows, kFollows, kRed},
                        },
                        stripItems(),
                        {{" 45 ", 600, 7149, kRed},
                         {"repeats for first ratio", kFollows, kFollows, kRed},
                         {" 75 ", 600, secondTotalsRefY(s.layout), kRed},
                         {"repeats for second ratio", kFollows, kFollows, kRed}}}),
                s.layout);
    EXPECT_EQ(s.derived.FirstRatio, s.design.RepeatRatio);
    EXPECT_NEAR(s.derived.SecondRatio, 2.03, 1e-12);
}

// The reversal count decides what is listed, not which entries hold a value. The label changes to
// the singular as well.
TEST(Summary, ZigZagWithOneReversalListsItAlone) {
    State s = startupState();
    s.design.PatternKind = kZigZag;
    s.design.ReversalCount = 1; // entries 2 to 5 still hold 30, 45, 60, 75
    computeDerived(s.design, s.derived);
    const auto texts = printSummary(s);

    // Picks out the items of the list by their height, since everything on that line shares
    // reference y 8900.
    std::vector<std::string> line;
    for (const auto& t : texts)
        if (std::abs(t.y1 - 8900 / s.layout.ScaleY) < 1e-3)
            line.push_back(t.text);
    EXPECT_EQ(line, (std::vector<std::string>{"Reversal at: ", " 15 "}));
    // One reversal still gives both ratios and both totals.
    EXPECT_EQ(texts.back().text, "repeats for second ratio");
}

// With no reversals the sentence about the changing ratio disappears and a single total is
// printed, as for a diamond with the same values.
TEST(Summary, ZigZagWithoutReversals) {
    State s = startupState();
    s.design.PatternKind = kZigZag;
    s.design.ReversalCount = 0;
    computeDerived(s.design, s.derived);
    expectItems(printSummary(s),
                concat({{{"ZIGZAG rug:", 200, 30, kRed}},
                        parameterItems(kBlack),
                        {{" 0 ", 600, 2900, kRed},
                         {"Reversals", 1400, 2900, kRed},
                         {"No reversals requested", 600, 8900, kRed}},
                        stripItems(),
                        {{" 122 ", 600, 7149, kRed}, {"repeats", kFollows, kFollows, kRed}}}),
                s.layout);
    // The entries count from 1 up to and including kMaxReversals. The startup values left in them
    // must be zero by the time the summary has been printed.
    for (int i = 1; i <= kMaxReversals; ++i)
        EXPECT_EQ(s.design.ReversalPoints[i], 0.0f) << "entry " << i;
}

TEST(Summary, StartupValuesAsShwoosh) {
    State s = summaryState(kShwoosh);
    expectItems(printSummary(s),
                concat({{{"SHWOOSH rug:", 200, 30, kRed}},
                        parameterItems(kBlack),
                        {{" .02 ", 600, 2900, kRed}, {"Shwoosh", 1400, 2900, kRed}},
                        stripItems(),
                        {{" 122 ", 600, 7149, kRed}, {"repeats", kFollows, kFollows, kRed}}}),
                s.layout);
}

// With a file name the heading is padded to 16 characters, so "FILE NAME IS: " starts at the same
// x for each kind: 16 * 8 = 128 past the heading's start. Without a name the heading has no
// padding.
TEST(Summary, HeadingNamesThePickedFile) {
    struct Case {
        Pattern kind;
        std::string start;
    };
    for (const Case& c : {Case{kDiamond, "DIAMOND rug:    "}, Case{kShwoosh, "SHWOOSH rug:    "},
                          Case{kZigZag, "ZIGZAG rug:     "}}) {
        SCOPED_TRACE(c.start);
        State s = summaryState(c.kind);
        s.file.DesignName = "RUG1";
        const auto texts = printSummary(s);
        ASSERT_GE(texts.size(), 4u);
        // The fourth item, the rug's width, is included to show that nothing else is printed
        // between the file name and the parameters.
        expectItems({texts.begin(), texts.begin() + 4},
                    {{c.start, 200, 30, kRed},
                     {"FILE NAME IS: ", kFollows, kFollows, kRed},
                     {"RUG1", kFollows, kFollows, kRed},
                     {" 30 ", 600, 400, kBlack}},
                    s.layout);
    }
}

TEST(Summary, ValuesTypedAsTextPrintUnchangedButTheRatioJoinsAsANumber) {
    State s = startupState();
    s.design.PatternKind = kZigZag;
    s.design.RepeatRatio = Value::text("2.5");
    s.design.RugWidth = Value::text("30");
    computeDerived(s.design, s.derived);
    const auto texts = printSummary(s);
    auto indexOf = [&](const std::string& text) {
        for (std::size_t i = 0; i < texts.size(); ++i)
            if (texts[i].text == text)
                return i;
        // A fatal assertion needs a function returning void, so a missing text is recorded as a
        // plain failure and the lambda still returns an index.
        ADD_FAILURE() << "missing " << text;
        return texts.size() - 3;
    };
    EXPECT_EQ(texts.at(1).text, "30");
    EXPECT_EQ(texts.at(indexOf("Ratio of") - 1).text, "2.5");
    const std::size_t start = indexOf("Starting at ");
    EXPECT_EQ(texts.at(start + 1).text, " 2.5");
    EXPECT_EQ(texts.at(start + 3).text, " 3.5 ");
    const std::size_t back = indexOf("reversal point and back to");
    EXPECT_EQ(texts.at(back + 1).text, "2.5");
    EXPECT_EQ(texts.at(back + 2).text, " at next reversal");
}

TEST(Summary, SegmentStripAtEachScale) {
    const Rgb colours[] = {{50, 50, 205}, {50, 205, 50}, {255, 0, 0}, {255, 255, 0}};
    // Five edges bound four adjoining boxes, each ending where the next begins. The strip is 3500
    // units wide, so the first segment's 25 percent is 875 and ends at 1475.
    const double edges[] = {600, 1475, 2700, 3575, 4100};
    for (float scale : {15.0f, 19.2f, 9.6f}) {
        SCOPED_TRACE(scale);
        State s = summaryState(kDiamond);
        s.layout.ScaleX = s.layout.ScaleY = scale;
        RecordingSurface rec(kCharWidth, kLineHeight);
        PrintSummary(s, rec);
        const auto boxes = rec.filledBoxes();
        ASSERT_EQ(boxes.size(), 4u);
        for (int k = 0; k < 4; ++k) {
            SCOPED_TRACE(k + 1);
            EXPECT_NEAR(boxes[k].x1, edges[k] / scale, 1e-3);
            EXPECT_NEAR(boxes[k].x2, edges[k + 1] / scale, 1e-3);
            EXPECT_NEAR(boxes[k].y1, 5050 / scale, 1e-3);
            EXPECT_NEAR(boxes[k].y2, 5350 / scale, 1e-3);
            EXPECT_EQ(boxes[k].colour, colours[k]);
        }
        const RecordedOp* heading = rec.findText("DIAMOND rug:");
        ASSERT_NE(heading, nullptr);
        EXPECT_NEAR(heading->x1, 200 / scale, 1e-3);
        EXPECT_NEAR(heading->y1, 30 / scale, 1e-3);
    }
}

TEST(Summary, RedrawTrimsReversalsBeyondTheRugAndListsOnlyTheRest) {
    State s = startupState();
    s.design.PatternKind = kZigZag;
    // The last of the five startup points moves from 75 to 200, past what the rug holds, while the
    // count still says five.
    s.design.ReversalPoints[5] = 200;
    RecordingSurface window(kCharWidth, kLineHeight);
    prepareRedraw(s);
    RedrawDesign(s, window, nullptr);

    EXPECT_EQ(s.design.ReversalCount, 4);
    EXPECT_EQ(s.design.ReversalPoints[5], 0.0f);
    std::vector<std::string> count, points;
    for (const auto& t : window.texts()) {
        // The number and its label share this line, so the limit on x keeps the number at 600 and
        // leaves out "Reversals" at 1400.
        if (std::abs(t.y1 - 2900 / s.layout.ScaleY) < 1e-3 && t.x1 < 1000 / s.layout.ScaleX)
            count.push_back(t.text);
        if (std::abs(t.y1 - 8900 / s.layout.ScaleY) < 1e-3)
            points.push_back(t.text);
    }
    EXPECT_EQ(count, std::vector<std::string>{" 4 "});
    EXPECT_EQ(points, (std::vector<std::string>{"Reversals at: ", " 15 ", " 30 ", " 45 ", " 60 "}));
}

// Both passes draw the same design to the window; the second also hands over a printer, whose text
// measures differ from the window's.
TEST(Summary, RedrawClearsOnceThenSummaryThenRug) {
    for (bool toPrinter : {false, true}) {
        SCOPED_TRACE(toPrinter);
        State s = startupState();
        s.view.ToPrinter = toPrinter;
        RecordingSurface window(kCharWidth, kLineHeight), printer(100, 200);
        prepareRedraw(s);
        RedrawDesign(s, window, toPrinter ? &printer : nullptr);

        const auto& ops = window.ops();
        ASSERT_FALSE(ops.empty());
        EXPECT_EQ(ops.front().kind, RecordedOp::Kind::Clear);
        // PrintSummary clears the surface itself, so exactly one clear shows that the redraw adds
        // none of its own.
        EXPECT_EQ(window.ofKind(RecordedOp::Kind::Clear).size(), 1u);
        EXPECT_DOUBLE_EQ(s.derived.RepeatCount, 122);
        // The rug's runs come after the last item of the summary, drawn with a black pen.
        std::size_t lastText = 0;
        // Finds the end of the summary. Counting boxes from there leaves out the four of the
        // segment strip, which are drawn before the last text and would otherwise be taken for
        // runs of the rug.
        for (std::size_t i = 0; i < ops.size(); ++i)
            if (ops[i].kind == RecordedOp::Kind::Text)
                lastText = i;
        EXPECT_EQ(ops[lastText].text, "repeats");
        std::size_t runs = 0;
        for (std::size_t i = lastText + 1; i < ops.size(); ++i)
            if (ops[i].kind == RecordedOp::Kind::FilledBox)
                ++runs;
        // The limit comes from the startup size: 60 inches at 4 picks an inch make 240 picks.
        EXPECT_GT(runs, 240u) << "every pick of the rug holds at least one run";
        // The printer takes the same runs while printing, nothing otherwise.
        EXPECT_EQ(printer.filledBoxes().size(), toPrinter ? runs : 0u);
        // After drawing, the current repeat length must equal the first one again, with and
        // without a printer.
        EXPECT_DOUBLE_EQ(s.derived.RepeatLength, s.derived.FirstRepeatLength);
    }
}

} // namespace
} // namespace weftora
