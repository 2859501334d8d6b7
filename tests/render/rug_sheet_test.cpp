// The printed rug sheet's summary on a recording printer: every item, where it stands in twips,
// its pen colour and italic state, in order; the segment bar's boxes; the state it leaves.
#include "model/calculations.h"
#include "model/defaults.h"
#include "render/recording_surface.h"
#include "render/rug_sheet.h"
#include <algorithm>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace weftora {
namespace {

// NaN marks a missing position because it can't collide with a real one. It has to be tested with
// std::isnan, since a comparison with == is false even against itself.
constexpr double kFollows = std::numeric_limits<double>::quiet_NaN();
constexpr Rgb kRed{255, 0, 0};
constexpr Rgb kBlack{0, 0, 0};
// The recording printer gives every character this width, so where a following item starts can be
// worked out: "Reversals at: " has 14 characters and stands at 600, so the next item starts at 600
// + 14 x 100 = 2000.
constexpr double kCharWidth = 100;
constexpr double kLineHeight = 200;

// One printed item. A NaN x means it follows the item before on its line; a NaN y means the
// line of the item before.
struct Item {
    std::string text;
    double x;
    double y;
    Rgb colour;
    // Defaults to upright, so only the segment bar's items need to give a fifth value.
    bool italic = false;
};

// The derived figures are computed here from the start-up design. A test that changes the design
// afterwards must call computeDerived again before printing, or the sheet is made from figures of
// the old design.
State sheetState(Pattern kind, const std::string& name = {}) {
    State s = startupState();
    s.design.PatternKind = kind;
    s.file.DesignName = name;
    computeDerived(s.design, s.derived);
    return s;
}

// As Print finds the state: prepared for drawing by the last redraw.
RecordingSurface printSheet(State& s) {
    // The state comes in by reference, so what preparing and printing do to it stays visible to
    // the caller, which may check the design and the derived figures afterwards.
    prepareDrawing(s);
    RecordingSurface paper(kCharWidth, kLineHeight);
    PrintRugSheetSummary(s, paper);
    return paper;
}

// Compares the items one by one in printing order, which need not run down the page. The size
// check comes first because the loop indexes both lists with the same counter; when it fails, only
// this helper returns and the calling test goes on.
void expectItems(const std::vector<RecordedOp>& texts, const std::vector<Item>& items) {
    ASSERT_EQ(texts.size(), items.size()) << "number of printed items";
    // The first item of a list needs real coordinates: with nothing before it, a NaN would be
    // compared with 0.
    double x = 0, y = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const Item& want = items[i];
        const RecordedOp& got = texts[i];
        SCOPED_TRACE("item " + std::to_string(i) + " \"" + want.text + "\"");
        EXPECT_EQ(got.text, want.text);
        EXPECT_DOUBLE_EQ(got.x1, std::isnan(want.x) ? x : want.x);
        EXPECT_DOUBLE_EQ(got.y1, std::isnan(want.y) ? y : want.y);
        EXPECT_EQ(got.colour, want.colour);
        EXPECT_EQ(got.italic, want.italic);
        // The next expected position is reckoned from where this item was really recorded, not
        // from where it was wanted, so one misplaced item doesn't make all its followers on the
        // line fail too.
        x = got.x1 + kCharWidth * static_cast<double>(got.text.size());
        y = got.y1;
    }
}

// Only one of the two titles is used, chosen by whether there is a name; callers pass an empty
// string for the other.
std::vector<Item> titleItems(const std::string& shortTitle, const std::string& longTitle,
                             const std::string& name) {
    if (name.empty())
        return {{shortTitle, 200, 8700, kRed}};
    return {{longTitle, 200, 8700, kRed},
            {"FILE NAME IS: ", kFollows, kFollows, kRed},
            {name, kFollows, kFollows, kRed}};
}

// The ratio lines alone change colour with the pattern: the cases below expect red for a Diamond
// and black for Shwoosh and ZigZag. The list keeps printing order, so the unwoven weft at 13600
// comes before the ratio at 10600.
std::vector<Item> parameterItems(Rgb ratioColour) {
    return {
        {" 30 ", 600, 9100, kBlack},
        {"Width of rug in inches", 1200, kFollows, kBlack},
        {" 60 ", 600, 9600, kBlack},
        {"Length in inches", 1200, kFollows, kBlack},
        {" 4 ", 600, 10100, kBlack},
        {"picks/inch", 1200, kFollows, kBlack},
        {"Width of unwoven weft (inches) =", 6000, 13600, kBlack},
        {" 1 ", kFollows, kFollows, kBlack},
        {" 1.97 ", 600, 10600, ratioColour},
        {"Ratio of", 1200, kFollows, ratioColour},
        {"first repeat to width", 1200, 10900, ratioColour},
        {" 4 ", 600, 12800, kBlack},
        {"Colored segments", 1200, kFollows, kBlack},
    };
}

// The start-up segments: 25, 35, 25, 15 percent in colours 46, 39, 6, 9; each label stands
// 5 percent left of its segment's middle, at 35 twips per percent.
std::vector<Item> segmentBarItems() {
    // The bar starts at 600, so the label of the second segment, which runs from 25 to 60 percent
    // with its middle at 42.5, stands at 600 + (42.5 - 5) x 35 = 1912.5.
    return {
        {"Segment sizes (percent)", 800, 13200, kBlack, true},
        {" 25 ", 862.5, 13500, kBlack, true},
        {" 46 ", 862.5, 14100, kBlack, true},
        {" 35 ", 1912.5, 13500, kBlack, true},
        {" 39 ", 1912.5, 14100, kBlack, true},
        {" 25 ", 2962.5, 13500, kBlack, true},
        {" 6 ", 2962.5, 14100, kBlack, true},
        {" 15 ", 3662.5, 13500, kBlack, true},
        {" 9 ", 3662.5, 14100, kBlack, true},
        {"Color numbers", 800, 14400, kBlack, true},
    };
}

std::vector<Item> concat(std::initializer_list<std::vector<Item>> parts) {
    std::vector<Item> all;
    for (const auto& p : parts)
        all.insert(all.end(), p.begin(), p.end());
    return all;
}

struct SheetCase {
    const char* name;
    Pattern kind;
    std::string designName;
    std::vector<Item> items;
};

TEST(RugSheet, EveryItemOfEachPatternKindAtItsPlace) {
    // The second ratio is the second repeat length in rug widths: 60.9 / 30 = 2.03. The first "
    // 1.97" has no trailing blank, because the comma of the next item follows it directly.
    const std::vector<Item> zigZagBlock = {
        {"  Starting at ", 5000, 9000, kRed},
        {" 1.97", kFollows, kFollows, kRed},
        {",  ratio goes to ", kFollows, kFollows, kRed},
        {" 2.03 ", kFollows, kFollows, kRed},
        {"at first ", kFollows, kFollows, kRed},
        {"reversal point, back to ", 5000, 9300, kRed},
        {" 1.97 ", kFollows, kFollows, kRed},
        {" at next reversal, etc.", kFollows, kFollows, kRed},
        {"Reversals at: ", 600, 11900, kRed},
        {" 15 ", kFollows, kFollows, kRed},
        {" 30 ", kFollows, kFollows, kRed},
        {" 45 ", kFollows, kFollows, kRed},
        {" 60 ", kFollows, kFollows, kRed},
        {" 75 ", kFollows, kFollows, kRed},
    };
    // The second repeats line stands one line (200) and 100 twips below the first.
    const std::vector<Item> zigZagRepeats = {
        {" 45 ", 6000, 10149, kRed},
        {"repeats for first ratio", kFollows, kFollows, kRed},
        {" 75 ", 6000, 10449, kRed},
        {"repeats for second ratio", kFollows, kFollows, kRed},
    };
    // 240 picks of 30 inches take 7200 inches of weft, and 7200 / 59.1 = 121.8, shown as 122. In
    // the ZigZag, the first length covers repeats 1 to 15, 31 to 45 and 61 to 75, which makes 45
    // repeats or 2659.5 inches; the remaining 4540.5 / 60.9 = 74.6 is shown as 75.
    const std::vector<Item> repeats122 = {{" 122 ", 6000, 10149, kRed},
                                          {"repeats", kFollows, kFollows, kRed}};
    const SheetCase cases[] = {
        {"Diamond", kDiamond, "",
         concat({titleItems("DIAMOND rug:", "", ""), parameterItems(kRed), segmentBarItems(),
                 repeats122})},
        {"Diamond with a file name", kDiamond, "RUG1.dmd",
         concat({titleItems("", "DIAMOND rug:    ", "RUG1.dmd"), parameterItems(kRed),
                 segmentBarItems(), repeats122})},
        {"Shwoosh", kShwoosh, "",
         concat({titleItems("SHWOOSH rug:", "", ""),
                 parameterItems(kBlack),
                 {{" .02 ", 600, 11600, kRed}, {"Shwoosh", 1200, kFollows, kRed}},
                 segmentBarItems(),
                 repeats122})},
        {"ZigZag with a file name", kZigZag, "ZZ",
         concat({titleItems("", "ZIGZAG rug:     ", "ZZ"), parameterItems(kBlack), zigZagBlock,
                 segmentBarItems(), zigZagRepeats})},
    };
    for (const SheetCase& c : cases) {
        SCOPED_TRACE(c.name);
        State s = sheetState(c.kind, c.designName);
        const RecordingSurface paper = printSheet(s);
        expectItems(paper.texts(), c.items);
        EXPECT_EQ(paper.foreColor(), kBlack) << "the pen is left black";
        EXPECT_FALSE(paper.fontItalic());
        EXPECT_TRUE(paper.ofKind(RecordedOp::Kind::EndDoc).empty())
            << "the command ends the document, once";
    }
}

// Reads joined lines instead of single items, so the blanks where two items meet are checked as
// well: the double blank before 2.03 is one trailing and one leading blank.
TEST(RugSheet, ZigZagExampleReadsAsThreeLines) {
    State s = sheetState(kZigZag);
    const RecordingSurface paper = printSheet(s);
    const std::string dump = paper.textDump();
    EXPECT_NE(dump.find("  Starting at  1.97,  ratio goes to  2.03 at first \n"), std::string::npos)
        << dump;
    EXPECT_NE(dump.find("reversal point, back to  1.97  at next reversal, etc.\n"),
              std::string::npos)
        << dump;
    EXPECT_NE(dump.find("Reversals at:  15  30  45  60  75 \n"), std::string::npos) << dump;
}

TEST(RugSheet, ZigZagWithFewReversals) {
    struct Case {
        int count;
        std::vector<Item> reversalLine;
        std::vector<std::string> repeatsCaptions;
        bool hidesButton;
    };
    const Case cases[] = {
        {1,
         {{"Reversal at: ", 600, 11900, kRed}, {" 15 ", kFollows, kFollows, kRed}},
         {"repeats for first ratio", "repeats for second ratio"},
         false},
        {0, {{"No reversals requested", 600, 11900, kRed}}, {"repeats"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("reversals: " + std::to_string(c.count));
        State s = sheetState(kZigZag);
        s.design.ReversalCount = c.count;
        // sheetState computed its figures with the start-up count of reversals, so they must be
        // renewed for the smaller count.
        computeDerived(s.design, s.derived);
        const RecordingSurface paper = printSheet(s);
        const auto texts = paper.texts();

        // The reversal line is picked out by its height alone. Its first item has a real position,
        // so expectItems can follow the rest from there.
        std::vector<RecordedOp> line;
        for (const auto& t : texts)
            if (t.y1 == 11900)
                line.push_back(t);
        expectItems(line, c.reversalLine);
        EXPECT_EQ(paper.findText("  Starting at ") != nullptr, c.count > 0);

        // A search from position 0 only is a prefix test. The count is a separate item before the
        // caption, so each caption starts with the word itself.
        std::vector<std::string> captions;
        for (const auto& t : texts)
            if (t.text.rfind("repeats", 0) == 0)
                captions.push_back(t.text);
        EXPECT_EQ(captions, c.repeatsCaptions);
        if (c.count == 0) {
            const auto first = std::find_if(texts.begin(), texts.end(), [](const RecordedOp& t) {
                return t.text == "repeats";
            });
            ASSERT_NE(first, texts.end());
            // Guards the std::prev below, which must not step back from the first item.
            ASSERT_NE(first, texts.begin());
            EXPECT_DOUBLE_EQ(first->y1, 10149);
            EXPECT_EQ(std::prev(first)->text, printedNumber(s.derived.RepeatCount))
                << "all repeats";
        }
        EXPECT_EQ(RugSheetHidesReversalButton(s.design), c.hidesButton);
        // Reversal points are counted from 1, so with a count of 1 the entries from 2 up to and
        // including kMaxReversals must be zero.
        for (int i = c.count + 1; i <= kMaxReversals; ++i)
            EXPECT_EQ(s.design.ReversalPoints[i], 0.0f) << "entry " << i << " cleared";
    }
}

// A value held as text is expected without the blanks that surround a number: "30.0" here, but "
// 30 " in the start-up design.
TEST(RugSheet, TypedValuesPrintAsTypedButTheRatioLineTakesTheNumber) {
    State s = sheetState(kZigZag);
    s.design.RepeatRatio = Value::text("1.970");
    s.design.RugWidth = Value::text("30.0");
    computeDerived(s.design, s.derived);
    const RecordingSurface paper = printSheet(s);
    const auto texts = paper.texts();
    ASSERT_NE(paper.findText("30.0"), nullptr);
    EXPECT_DOUBLE_EQ(paper.findText("30.0")->x1, 600);
    const RecordedOp* starting = paper.findText("  Starting at ");
    ASSERT_NE(starting, nullptr);
    // Stepping the pointer reads the entry recorded straight after the caption, so the value has
    // to be printed directly behind it.
    EXPECT_EQ((starting + 1)->text, " 1.97") << "turned into a number, leading blank";
    const RecordedOp* back = paper.findText("reversal point, back to ");
    ASSERT_NE(back, nullptr);
    EXPECT_EQ((back + 1)->text, "1.970") << "the typed text, unchanged";
}

TEST(RugSheet, SegmentBarIs35TwipsPerPercentInThePaletteColours) {
    State s = sheetState(kDiamond);
    const RecordingSurface paper = printSheet(s);
    const auto boxes = paper.filledBoxes();
    struct Box {
        double x1, x2;
        int colour;
    };
    // Each box starts where the one before ends: 600 + 25 x 35 = 1475, then 1475 + 35 x 35 = 2700,
    // up to 4100 for the full 100 percent. The last figure is a palette index, not a colour value.
    const Box want[] = {{600, 1475, 46}, {1475, 2700, 39}, {2700, 3575, 6}, {3575, 4100, 9}};
    ASSERT_EQ(boxes.size(), std::size(want));
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        SCOPED_TRACE("segment " + std::to_string(i + 1));
        EXPECT_DOUBLE_EQ(boxes[i].x1, want[i].x1);
        EXPECT_DOUBLE_EQ(boxes[i].x2, want[i].x2);
        // The bar fits between its two rows of labels: sizes at 13500 with a line height of 200
        // reach down to 13700, and the colour numbers start at 14100, 50 twips below the boxes.
        EXPECT_DOUBLE_EQ(boxes[i].y1, 13700);
        EXPECT_DOUBLE_EQ(boxes[i].y2, 14050);
        EXPECT_EQ(boxes[i].colour, s.palette.entries[want[i].colour]);
    }
}

} // namespace
} // namespace weftora
